#pragma once

#include "client/multiinternet/multi_internet_host.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "testing/io_thread.h"

#include <boost/asio/post.hpp>

#include <exception>
#include <future>
#include <mutex>
#include <stdexcept>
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
        // As the session does: the job runs on the I/O thread, its exception comes back here.
        std::promise<void> done;
        boost::asio::post(io.io_context(), [this, list, &done] {
            std::exception_ptr failure;
            try {
                map.set_multi_internet_interfaces(list);
            } catch (...) {
                failure = std::current_exception();
            }
            // Handed over outside the catch and moved, so that this thread keeps no hold on the
            // exception: the thread that reads it also frees it, which the thread checker sees.
            if (failure) {
                done.set_exception(std::move(failure));
            } else {
                done.set_value();
            }
        });
        done.get_future().get();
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
