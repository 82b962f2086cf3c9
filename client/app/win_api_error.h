#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorvel {

// Raised after a failed system call. It captures the calling thread's error number at
// construction, so build it right after the failing call, before anything else can change it.
class WinApiError : public std::runtime_error {
public:
    explicit WinApiError(const std::string& message);
    // For callers that already hold the error number (for example a returned status).
    WinApiError(const std::string& message, std::uint32_t code);

    [[nodiscard]] std::uint32_t code() const noexcept { return error_code; }

private:
    std::uint32_t error_code;
};

} // namespace quorvel
