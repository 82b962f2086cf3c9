/*
 * Picks a directory for this user's private files by trying up to three places in turn and
 * returning the first that passes an ownership and permission check. The places are read from the
 * environment into a plain structure, so the search itself depends only on its arguments, the
 * effective user and the file system. Each refusal leaves its reason in one string, from which
 * both the list of refusals and the final error are filled.
 */
#include "platform/runtime_directory.h"

#include "platform/file_io.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A directory (not a link to one) of this user that only this user can write into.
bool is_private_directory(const std::string& path, std::string* why) {
    struct stat status {};
    // lstat, not stat: a symbolic link is judged as a link and so fails the directory test below,
    // wherever it points.
    if (::lstat(path.c_str(), &status) != 0) {
        *why = path + ": " + platform::system_error_words(errno);
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        *why = filled(QUORVEL_TRANSLATABLE("platform", "%1 is not a directory"), {path});
        return false;
    }
    if (status.st_uid != ::geteuid()) {
        *why = filled(QUORVEL_TRANSLATABLE("platform", "%1 belongs to another user"), {path});
        return false;
    }
    // Only the write bits count: 0755 passes, as 0755 & 0022 is 0, while 0775 leaves 0020 and is
    // refused.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        *why = filled(QUORVEL_TRANSLATABLE("platform", "%1 can be changed by other users"), {path});
        return false;
    }
    return true;
}

// Makes the folder for this user alone (its missing parents too, when asked) and checks it.
bool make_private_directory(const std::string& path, bool parents, std::string* why) {
    if (parents) {
        (void)create_directories(std::filesystem::path(path).parent_path(), 0700);
    }
    // An existing entry is no error yet: mkdir leaves its owner and mode as they were, and the
    // check below decides about it.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        *why = path + ": " + platform::system_error_words(errno);
        return false;
    }
    return is_private_directory(path, why);
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

RuntimePlaces runtime_places() {
    RuntimePlaces places;
    places.xdg_runtime_dir = environment("XDG_RUNTIME_DIR");
    places.cache_home = environment("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is treated like an unset one. HOME must be absolute too; otherwise
    // cache_home stays empty and runtime_directory skips its last place.
    if (places.cache_home.empty() || places.cache_home[0] != '/') {
        const std::string home = environment("HOME");
        places.cache_home = home.empty() || home[0] != '/' ? std::string() : home + "/.cache";
    }
    return places;
}

std::optional<std::string> runtime_directory(const RuntimePlaces& places, std::vector<std::string>* refused,
                                             std::string* error) {
    std::string why;
    const auto refuse = [&] {
        if (refused != nullptr) {
            refused->push_back(
                filled(QUORVEL_TRANSLATABLE("platform", "Refused the runtime folder: %1"), {why}));
        }
    };
    if (!places.xdg_runtime_dir.empty()) {
        if (places.xdg_runtime_dir[0] == '/' && is_private_directory(places.xdg_runtime_dir, &why)) {
            return places.xdg_runtime_dir;
        }
        if (places.xdg_runtime_dir[0] != '/') {
            // A relative path never reached the directory check, so `why` has to be filled here
            // before refuse uses it.
            why = filled(QUORVEL_TRANSLATABLE("platform", "%1 is not an absolute path"),
                         {places.xdg_runtime_dir});
        }
        refuse();
    }
    const std::string shared = places.temporary + "/quorvel-" + std::to_string(::geteuid());
    if (make_private_directory(shared, false, &why)) {
        return shared;
    }
    refuse();
    if (!places.cache_home.empty()) {
        const std::string own = places.cache_home + "/quorvel-runtime";
        if (make_private_directory(own, true, &why)) {
            return own;
        }
        refuse();
    }
    if (error != nullptr) {
        *error = why;
    }
    return std::nullopt;
}

std::optional<std::string> runtime_directory(std::string* error, std::vector<std::string>* refused) {
    // The two overloads take `error` and `refused` in opposite order.
    return runtime_directory(runtime_places(), refused, error);
}

} // namespace platform
