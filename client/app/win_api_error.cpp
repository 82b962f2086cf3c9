#include "client/app/win_api_error.h"

#include <cerrno>

namespace quorvel {
namespace {

std::string with_code(const std::string& message, std::uint32_t code) {
    return message + " (error " + std::to_string(code) + ")";
}

} // namespace

// errno is read in the member initialiser, before the text is built: building it may allocate,
// and allocation may change errno.
WinApiError::WinApiError(const std::string& message)
    : WinApiError(message, static_cast<std::uint32_t>(errno)) {
}

WinApiError::WinApiError(const std::string& message, std::uint32_t code)
    : std::runtime_error(with_code(message, code))
    , error_code(code) {
}

} // namespace quorvel
