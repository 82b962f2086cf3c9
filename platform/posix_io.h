#pragma once

#include <string_view>
#include <system_error>
#include <utility>

namespace platform {

// Owns a file descriptor and closes it on the way out; a negative value owns nothing.
class Descriptor {
public:
    explicit Descriptor(int value) noexcept : fd(value) {}
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    [[nodiscard]] int get() const noexcept { return fd; }
    // Closes now so the caller sees the result (a delayed write error can surface here): 0 or errno.
    int close() noexcept;

private:
    int fd;
};

// Writes all of `bytes`, going on after interrupted writes: 0, or the errno of the failed write.
// Safe in a signal handler.
int write_all(int fd, std::string_view bytes) noexcept;

// The calling thread's errno as an error code.
[[nodiscard]] std::error_code last_error() noexcept;

} // namespace platform
