#pragma once

#include "client/proxy/driver_detection.h"
#include "platform/fakes/fake_capture_backends.h"

#include <chrono>
#include <memory>

namespace client_test {

// A driver detection over backends the test sets: which drivers open, and whether a driver
// installation waits for a restart (which makes the packet filter unavailable).
inline std::shared_ptr<quorvel::DriverDetection> driver_detection(bool packet_filter, bool flow_filter,
                                                                  bool reboot_pending = false) {
    auto backends = std::make_shared<platform::FakeCaptureBackends>();
    backends->packet_opens = packet_filter;
    backends->reboot = reboot_pending;
    if (flow_filter) {
        backends->service = {platform::FlowServiceLookup::found, platform::flow_service_running, 0, 0};
    }
    return std::make_shared<quorvel::DriverDetection>(backends, [](std::chrono::milliseconds) {});
}

} // namespace client_test
