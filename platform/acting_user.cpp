#include "platform/acting_user.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

// Set once by a process that acts for someone other than its own ids say; -1 until then.
std::atomic<std::int64_t> told_user{-1};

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
    if (const auto told = told_user.load(); told >= 0) {
        return static_cast<std::uint32_t>(told);
    }
    const auto real = static_cast<std::uint32_t>(::getuid());
    std::uint32_t starter = 0;
    if (real == 0 && (user_id_of("PKEXEC_UID", starter) || user_id_of("SUDO_UID", starter))) {
        return starter;
    }
    return real;
}

void act_for_user(std::uint32_t user) noexcept {
    told_user.store(user);
}

std::string user_name(std::uint32_t user) {
    std::array<char, 1024> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return found->pw_name;
    }
    return std::to_string(user);
}

} // namespace platform
