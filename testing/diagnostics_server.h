#pragma once

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The greeting prefix the client is built with.
extern const char* const diagnostics_prefix;

// One frame as the diagnostics server read it.
struct DiagnosticsFrame {
    std::string bytes; // the whole frame, length digits included
    std::int64_t time = 0;
    std::uint64_t sequence = 0;
    std::string event;
    std::string payload;
};

// Splits a frame's body ("|time|sequence|event|payload"); nullopt when it is not one.
[[nodiscard]] std::optional<DiagnosticsFrame> parse_diagnostics_body(const std::string& body);

struct DiagnosticsServerOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0; // 0: any free port
    // The greeting line without its "\n"; empty: the prefix, a blank and "v1".
    std::string greeting;
    bool greet = true;
    // Stop reading after this many frames (0: right after the answer), until `resume`.
    std::optional<std::size_t> stall_after;
    // Close the connection after this many frames.
    std::optional<std::size_t> close_after;
};

// The local stand-in of the diagnostics server: greets each client, reads its answer, then reads
// frames by their length, recording them (and handing each to `on_frame` on the context's
// thread). A connection that sends anything that is not a frame is closed and counted.
class DiagnosticsServer {
public:
    using FrameHandler = std::function<void(const DiagnosticsFrame&)>;

    DiagnosticsServer(boost::asio::io_context& context, DiagnosticsServerOptions options,
                      FrameHandler on_frame = {});
    ~DiagnosticsServer();
    DiagnosticsServer(const DiagnosticsServer&) = delete;
    DiagnosticsServer& operator=(const DiagnosticsServer&) = delete;

    [[nodiscard]] std::uint16_t port() const noexcept { return bound_port; }

    struct Recording {
        std::size_t accepted = 0;
        std::vector<std::string> answers; // what each client answered the greeting
        std::vector<DiagnosticsFrame> frames;
        std::size_t bad_streams = 0;
        std::size_t closed_connections = 0; // by either side, after the answer
    };
    [[nodiscard]] Recording recording() const;

    // Waits until the recording satisfies `condition` or a minute passes; the last recording.
    [[nodiscard]] Recording wait_for(const std::function<bool(const Recording&)>& condition) const;

    // Reads again after a stall.
    void resume();

    struct State;

private:
    std::shared_ptr<State> state;
    std::uint16_t bound_port = 0;
};

} // namespace testing_support
