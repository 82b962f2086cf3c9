#pragma once

#include <system_error>

namespace platform {

// A manual-reset event over an eventfd: it stays signalled, and its descriptor readable for
// poll(), from a set until the next reset, however many sets came in between. The descriptor is
// non-blocking, so a reset of an event that another thread reset first does not block.
class ManualResetEvent {
public:
    // No event; valid() is false.
    ManualResetEvent() noexcept = default;
    ManualResetEvent(ManualResetEvent&& other) noexcept;
    ManualResetEvent& operator=(ManualResetEvent&& other) noexcept;
    ManualResetEvent(const ManualResetEvent&) = delete;
    ManualResetEvent& operator=(const ManualResetEvent&) = delete;
    ~ManualResetEvent();

    // A new event, not signalled; an invalid one with `error` set when the system refuses it.
    [[nodiscard]] static ManualResetEvent create(std::error_code& error) noexcept;

    [[nodiscard]] bool valid() const noexcept { return descriptor >= 0; }
    // The descriptor to wait on; -1 without an event.
    [[nodiscard]] int fd() const noexcept { return descriptor; }

    void set() const noexcept;
    void reset() const noexcept;
    [[nodiscard]] bool is_set() const noexcept;

    // Closes the descriptor; the event is invalid afterwards.
    void close() noexcept;

private:
    explicit ManualResetEvent(int descriptor) noexcept : descriptor(descriptor) {}

    int descriptor = -1;
};

// The same operations on a descriptor a driver was handed: an event made by ManualResetEvent.
// Invalid descriptors are ignored (and never set).
void set_event(int fd) noexcept;
void reset_event(int fd) noexcept;
[[nodiscard]] bool event_is_set(int fd) noexcept;
// Whether the descriptor is an open non-blocking eventfd, the only kind a driver accepts.
[[nodiscard]] bool is_event_descriptor(int fd) noexcept;

} // namespace platform
