#include "platform/runtime_directory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A directory (not a link to one) of this user that only this user can write into.
bool is_private_directory(const std::string& path, std::string* why) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        *why = path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        *why = path + " is not a directory";
        return false;
    }
    if (status.st_uid != ::geteuid() || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        *why = path + " can be changed by other users";
        return false;
    }
    return true;
}

} // namespace

std::optional<std::string> runtime_directory(std::string* error) {
    std::string why;
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && xdg[0] == '/') {
        if (is_private_directory(xdg, &why)) {
            return std::string(xdg);
        }
    }
    const std::string fallback = "/tmp/quorvel-" + std::to_string(::geteuid());
    if (::mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) {
        why = fallback + ": " + std::strerror(errno);
    } else if (is_private_directory(fallback, &why)) {
        return fallback;
    }
    if (error != nullptr) {
        *error = why;
    }
    return std::nullopt;
}

} // namespace platform
