#pragma once

#include "helper/capture_helper_shaping.h"
#include "platform/flow_driver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The capture helper's side of its socket: it runs the flow driver for the one program at the
// other end and forwards the driver's events to it. The conversation starts with a hello naming
// the user the program acts for, which must be the helper's own; anything else, and any message
// that does not read exactly, ends it. When the socket closes, for whatever reason the program
// ended, the driver is freed, which removes everything it installed.
namespace platform {

class CaptureHelperMachineSettings;

struct CaptureHelperDriver {
    std::unique_ptr<FlowDriver> driver;
    // Why the last init failed, and why it has no bandwidth control; either may be empty.
    std::function<std::string()> init_error;
    std::function<std::string()> flow_control_error;
};

struct CaptureHelperServiceConfig {
    // The only user the helper acts for (the user who started it).
    std::uint32_t user = 0;
    // Set for a helper the superuser started, which may act for any user, as the superuser could
    // without it: told the user the program acts for before the driver starts.
    std::function<void(std::uint32_t user)> act_for;
    // Whether the capture can run here: empty when it can, otherwise why not.
    std::function<std::string()> refusal;
    // The driver for the devices bandwidth control shapes.
    std::function<CaptureHelperDriver(const std::vector<std::string>& devices)> open_driver;
    // Traffic control where no driver runs.
    HelperShapingConfig shaping;
    // Readable when the helper is asked to stop (its signals); -1 for none.
    int stop_descriptor = -1;
    // Whether another process (the supervisor) keeps a copy of the socket until what this
    // conversation made is undone: then its end reaches the program by the last copy's close, not
    // by this service shutting it.
    bool end_by_last_close = false;
    // The machine-wide settings it may change, restored when the conversation ends; none when
    // null.
    std::shared_ptr<CaptureHelperMachineSettings> machine_settings;
    // How many events handed to the program may wait for its answer at once. The driver stops
    // taking datagrams while many wait, but the closes of the sockets it knows come however many
    // wait: past this many, the program answers none of them and its conversation ends, as that
    // of a program that stops reading does.
    std::size_t unanswered_events_limit = 4096;
};

// Serves the program on `socket` (a SOCK_SEQPACKET Unix socket) until it closes, a message is
// refused or the stop descriptor becomes readable; returns once everything the driver made is
// gone. Gives why it ended: empty when the program closed its end.
std::string serve_capture_helper(int socket, CaptureHelperServiceConfig config);

} // namespace platform
