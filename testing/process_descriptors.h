#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/epoll.h>

// The descriptors this process holds, and what its epoll sets ask about them, as the kernel lists
// them in /proc.
namespace testing_support {

// What this process's epoll sets ask the kernel about `descriptor` (EPOLLIN, EPOLLOUT, ...), as the
// kernel itself reports it; nothing when no set holds the descriptor.
inline std::optional<std::uint32_t> reactor_interest(int descriptor) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
        std::error_code link_error;
        if (fs::read_symlink(entry.path(), link_error).string() != "anon_inode:[eventpoll]") {
            continue;
        }
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        for (std::string line; std::getline(info, line);) {
            std::istringstream fields(line);
            std::string tag;
            std::string events_tag;
            int watched = -1;
            std::uint32_t events = 0;
            if (fields >> tag >> watched >> events_tag >> std::hex >> events && tag == "tfd:" &&
                watched == descriptor) {
                return events;
            }
        }
    }
    return std::nullopt;
}

inline bool asks_for_room(int descriptor) {
    const auto interest = reactor_interest(descriptor);
    return interest && (*interest & EPOLLOUT) != 0;
}

// How many descriptors this process holds open.
inline std::size_t open_descriptors() {
    std::size_t count = 0;
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator("/proc/self/fd", error);
         entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        ++count;
    }
    return count;
}

} // namespace testing_support
