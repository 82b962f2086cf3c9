#pragma once

#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_host.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/shaper/proc_tree.h"
#include "tests/client/shaper/shaper_rig.h"

#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace shaper_test {

// A real engine on a process tree of the test's own and the driver's flow control in memory,
// with the host the controller and the rule model are made with. The engine appears on `load`.
struct ModelRig {
    // Without a desktop shell in the tree each process is classed by its own executable.
    ModelRig() { rig.processes = tree.table(); }

    // Makes (or replaces) the engine with the stored settings and announces it.
    void load() {
        engine = std::shared_ptr<quorvel::TrafficShaper>(rig.make());
        engine->initFlowControl(&rig.control);
        for (const auto& [context, handler] : loaded) {
            if (context) {
                handler();
            }
        }
    }

    quorvel::TrafficShaperHost host() {
        quorvel::TrafficShaperHost host;
        host.engine = [this] { return engine; };
        host.onEngineLoaded = [this](QObject* context, std::function<void()> handler) {
            loaded.emplace_back(context, std::move(handler));
        };
        host.settings = &rig.store->traffic_shaper;
        host.ownPid = own;
        return host;
    }

    // A TCP flow of the process, counted on its class's unlimited handle; with a game, one the
    // game's route carries, which makes the class optimized.
    void openFlow(std::uint64_t endpoint, std::uint32_t pid, quorvel::App* game = nullptr) {
        const auto shaping_class = engine->bindEndpoint(endpoint, tcp, pid);
        engine->shapeConnection(endpoint, tcp, shaping_class, false, game != nullptr, game);
    }
    void closeFlow(std::uint64_t endpoint) { engine->unbindEndpoint(endpoint, tcp); }
    // Bytes that pass the flow in one second.
    void traffic(std::uint64_t endpoint, std::uint64_t in_bytes, std::uint64_t out_bytes) {
        const platform::SimFlowControl::Offer offer{endpoint, true, in_bytes, out_bytes};
        rig.control.tick(std::chrono::seconds(1), {&offer, 1});
    }

    ProcTree tree;
    Rig rig;
    std::shared_ptr<quorvel::TrafficShaper> engine;
    // What a new engine is announced to, as long as each receiver exists.
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> loaded;
    // The client's own process in the tree.
    std::uint32_t own = 900;
};

} // namespace shaper_test
