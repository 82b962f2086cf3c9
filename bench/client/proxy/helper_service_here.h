#pragma once

#include "testing/capture_helper_service.h"

#include <optional>
#include <utility>
#include <variant>

namespace client_bench {

// The capture helper's service in this process's network namespace, as root starts it where no
// systemd runs, with the program's side pointed at it while this lives. Where it cannot start, the
// capture on netfilter says why.
struct HelperServiceHere {
    HelperServiceHere() {
        auto started = testing_support::HelperService::start({QUORVEL_CAPTURE_HELPER_PROGRAM});
        if (auto* running = std::get_if<testing_support::HelperService>(&started)) {
            service.emplace(std::move(*running));
            socket.emplace(service->socket());
        }
    }

    std::optional<testing_support::HelperService> service;
    std::optional<testing_support::HelperSocketVariable> socket;
};

} // namespace client_bench
