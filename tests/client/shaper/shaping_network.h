#pragma once

#include "helper/netfilter_probe.h"
#include "testing/capture_network.h"

#include <memory>
#include <string>
#include <unistd.h>
#include <variant>

namespace shaper_test {

// The veth pair a shaping test on the flow-filter backend runs on, made in the namespace the
// program entered (`namespace_refusal`: why it could not). `skip` names a capability the machine
// lacks, `failure` what went wrong with one it has.
struct ShapingNetwork {
    std::unique_ptr<testing_support::CaptureNetwork> network;
    std::string skip;
    std::string failure;
};

inline ShapingNetwork shaping_network(const std::string& namespace_refusal, const char* stack_device,
                                      const char* wire_device) {
    if (!namespace_refusal.empty()) {
        return {nullptr, namespace_refusal, {}};
    }
    if (auto refusal = platform::netfilter_flow_refusal(); !refusal.empty()) {
        return {nullptr, std::move(refusal), {}};
    }
    if (::access("/usr/sbin/tc", X_OK) != 0) {
        return {nullptr, "the tc tool is not installed", {}};
    }
    auto built = testing_support::CaptureNetwork::build_on_veth(stack_device, wire_device);
    if (auto* error = std::get_if<std::string>(&built)) {
        return {nullptr, {}, std::move(*error)};
    }
    return {std::move(std::get<std::unique_ptr<testing_support::CaptureNetwork>>(built)), {}, {}};
}

} // namespace shaper_test
