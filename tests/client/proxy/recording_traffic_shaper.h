#pragma once

#include "client/shaper/traffic_shaper.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace proxy_test {

// A traffic shaper that records the flow-control calls of the capture engine and answers with
// one shaping class for every process (none when `shaping_class` is null).
class RecordingTrafficShaper final : public quorvel::TrafficShaper {
public:
    struct Shape {
        std::uint64_t id;
        int protocol;
        bool shape;
        bool proxified;
    };

    std::shared_ptr<quorvel::ShapingClass> shaping_class =
        std::make_shared<quorvel::ShapingClass>(QStringLiteral("games"), 0);
    bool shape_answer = true;
    bool init_answer = true;
    bool shaping_active = true;

    bool initFlowControl(platform::FlowControl* /*control*/) override {
        note("init");
        return init_answer;
    }
    void resetFlowControl() override { note("reset"); }
    std::shared_ptr<quorvel::ShapingClass> bindEndpoint(std::uint64_t id, int protocol,
                                                        std::uint32_t process_id) override {
        note("bind " + std::to_string(id) + " " + std::to_string(protocol) + " " +
             std::to_string(process_id));
        return shaping_class;
    }
    bool shapeConnection(std::uint64_t id, int protocol, const std::shared_ptr<quorvel::ShapingClass>&,
                         bool shape, bool proxified, quorvel::App*) override {
        const std::lock_guard lock(mutex);
        shapes.push_back({id, protocol, shape, proxified});
        return shape_answer;
    }
    bool ignoreFlow(std::uint64_t id, int protocol) override {
        note("ignore " + std::to_string(id) + " " + std::to_string(protocol));
        return true;
    }
    void unbindEndpoint(std::uint64_t id, int protocol) override {
        note("unbind " + std::to_string(id) + " " + std::to_string(protocol));
    }
    bool isShapingActive() const override { return shaping_active; }

    std::vector<std::string> calls() const {
        const std::lock_guard lock(mutex);
        return recorded;
    }
    std::vector<Shape> shaped() const {
        const std::lock_guard lock(mutex);
        return shapes;
    }
    void clear() {
        const std::lock_guard lock(mutex);
        recorded.clear();
        shapes.clear();
    }

private:
    void note(std::string call) {
        const std::lock_guard lock(mutex);
        recorded.push_back(std::move(call));
    }

    mutable std::mutex mutex;
    std::vector<std::string> recorded;
    std::vector<Shape> shapes;
};

} // namespace proxy_test
