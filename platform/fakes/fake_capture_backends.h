#pragma once

#include "platform/capture_backends.h"

namespace platform {

// Capture backends as a test sets them, counting every probe. A successful start sets the
// service running.
class FakeCaptureBackends final : public CaptureBackends {
public:
    bool reboot = false;
    bool packet_opens = false;
    FlowServiceStatus service{FlowServiceLookup::not_installed, 0, 0, 0};
    int start_error = 0;
    FlowFilterBackend flow_backend;

    int reboot_queries = 0;
    int packet_probes = 0;
    int service_queries = 0;
    int service_starts = 0;
    int backend_queries = 0;

    bool reboot_pending() override {
        ++reboot_queries;
        return reboot;
    }
    bool packet_filter_opens() override {
        ++packet_probes;
        return packet_opens;
    }
    FlowServiceStatus flow_filter_service() override {
        ++service_queries;
        return service;
    }
    int start_flow_filter_service() override {
        ++service_starts;
        if (start_error == 0) {
            service.current_state = flow_service_running;
        }
        return start_error;
    }

    FlowFilterBackend flow_filter_backend() override {
        ++backend_queries;
        return flow_backend;
    }

    [[nodiscard]] int probes() const noexcept {
        return reboot_queries + packet_probes + service_queries + service_starts + backend_queries;
    }
};

} // namespace platform
