#include "platform/acting_user.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace platform {

namespace {

bool user_id_of(const char* name, std::uint32_t& id) noexcept {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return false;
    }
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, id);
    return error == std::errc{} && stop == end;
}

} // namespace

std::uint32_t acting_user_id() noexcept {
    const auto real = static_cast<std::uint32_t>(::getuid());
    std::uint32_t starter = 0;
    if (real == 0 && (user_id_of("PKEXEC_UID", starter) || user_id_of("SUDO_UID", starter))) {
        return starter;
    }
    return real;
}

} // namespace platform
