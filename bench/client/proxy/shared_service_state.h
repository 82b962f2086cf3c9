#pragma once

#include "testing/private_network.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace client_bench {

// The service stand-in's state folder (its RSA key and the account's password), one for every
// relayed benchmark of a program run. Each of them starts a stand-in in a process of its own, and a
// fresh 2048-bit key costs every start a few tenths of a CPU-second; kept here, only the first one
// makes it. The program's own process makes the folder, owner-only, on its first call and removes
// it at its end: call this there before the benchmark's private network starts. A process started
// in a private network finds its parent's folder by the parent's id. Empty where there is none (the
// stand-in then makes a key of its own).
inline std::filesystem::path shared_service_state() {
    namespace fs = std::filesystem;
    const bool started = testing_support::inside_private_network();
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error) /
                            ("quorvel-bench-service-" + std::to_string(started ? ::getppid() : ::getpid()));
    if (error) {
        return {};
    }
    if (started) {
        struct stat made {};
        const bool ours = ::lstat(folder.c_str(), &made) == 0 && S_ISDIR(made.st_mode) &&
                          made.st_uid == ::getuid() && (made.st_mode & 077) == 0;
        return ours ? folder : fs::path();
    }
    // Removes only what it made: a folder left by another process of the same id stays, unused.
    struct Made {
        explicit Made(fs::path candidate) {
            if (::mkdir(candidate.c_str(), 0700) == 0) {
                path = std::move(candidate);
            }
        }
        ~Made() {
            if (!path.empty()) {
                std::error_code ignored;
                fs::remove_all(path, ignored);
            }
        }
        Made(const Made&) = delete;
        Made& operator=(const Made&) = delete;
        fs::path path;
    };
    static const Made made(folder);
    return made.path;
}

} // namespace client_bench
