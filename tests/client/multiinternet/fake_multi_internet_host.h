#pragma once

#include "client/multiinternet/multi_internet_host.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "testing/io_thread.h"

#include <boost/asio/post.hpp>

#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace multiinternet_test {

// The routing library's network map as the hand-over reaches it: on an I/O thread of its own,
// keeping a copy of every list it was given, or refusing one as a map whose list is in use does.
class FakeNetworkMap {
public:
    void
    set_multi_internet_interfaces(const std::vector<std::shared_ptr<libquorvel::NetworkInterface>>& list) {
        const std::lock_guard lock(mutex);
        if (refuse) {
            throw std::logic_error("the interface list is in use");
        }
        std::vector<libquorvel::NetworkInterface> copy;
        for (const auto& entry : list) {
            copy.push_back(*entry);
        }
        received.push_back(std::move(copy));
        on_own_thread = on_own_thread && std::this_thread::get_id() != caller;
    }

    [[nodiscard]] std::vector<std::vector<libquorvel::NetworkInterface>> lists() const {
        const std::lock_guard lock(mutex);
        return received;
    }
    void setRefusing(bool value) {
        const std::lock_guard lock(mutex);
        refuse = value;
    }
    // Every list came on the map's thread, not the caller's.
    [[nodiscard]] bool onOwnThread() const {
        const std::lock_guard lock(mutex);
        return on_own_thread;
    }

    std::thread::id caller = std::this_thread::get_id();

private:
    mutable std::mutex mutex;
    std::vector<std::vector<libquorvel::NetworkInterface>> received;
    bool refuse = false;
    bool on_own_thread = true;
};

// The application as the interface list sees it, with the session's I/O thread and the route
// pings it was asked for.
class FakeMultiInternetHost : public quorvel::MultiInternetHost {
public:
    std::optional<quorvel::DivertDriver> selectDivertDriver() override { return driver; }
    [[nodiscard]] bool multiInternetEnabled() const override { return enabled; }
    [[nodiscard]] quorvel::DiskStorage* storage() const override { return settings; }
    void setMultiInternetInterfaces(
        const std::vector<std::shared_ptr<libquorvel::NetworkInterface>>& list) override {
        // As the session does: the job runs on the I/O thread, its refusal comes back here. Only
        // its text crosses the threads, and it is thrown again on this one: an exception object
        // released by the I/O thread after this one read it is freed through reference counts in
        // the uninstrumented C++ runtime, which the thread checker takes for a race.
        std::promise<std::optional<std::string>> done;
        boost::asio::post(io.io_context(), [this, list, &done] {
            std::optional<std::string> refusal;
            try {
                map.set_multi_internet_interfaces(list);
            } catch (const std::logic_error& error) {
                refusal = std::string(error.what());
            }
            done.set_value(std::move(refusal));
        });
        if (const auto refusal = done.get_future().get()) {
            throw std::logic_error(*refusal);
        }
    }
    [[nodiscard]] bool canPingRoutes() const override { return pinger; }
    bool scheduleRoutePing(quorvel::RoutesOptimizationReason reason) override {
        if (!pinger) {
            return false;
        }
        pings.push_back(reason);
        return true;
    }

    std::optional<quorvel::DivertDriver> driver = quorvel::DivertDriver::flow_filter;
    bool enabled = true;
    quorvel::DiskStorage* settings = nullptr;
    bool pinger = true;
    std::vector<quorvel::RoutesOptimizationReason> pings;
    FakeNetworkMap map;
    testing_support::IoThread io;
};

} // namespace multiinternet_test
