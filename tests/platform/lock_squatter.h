#pragma once

#include <array>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

// A process of user `user` that holds the abstract name an owner lock once went by, with a socket
// of each of `types` (a stream one listening, as that lock's own did), until it is killed: anyone
// may bind any abstract name.
class LockSquatter {
public:
    LockSquatter(const std::string& name, uid_t user, std::initializer_list<int> types) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = "quorvel-owner/" + name;
        std::memcpy(address.sun_path + 1, path.data(), path.size());
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size());
        const std::array<int, 2> kinds{types.size() > 0 ? *types.begin() : -1,
                                       types.size() > 1 ? *(types.begin() + 1) : -1};
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) {
            return;
        }
        process = ::fork();
        if (process == 0) {
            // System calls only: forked from a threaded program.
            bool bound = ::setuid(user) == 0;
            for (const int type : kinds) {
                if (type >= 0) {
                    const int fd = ::socket(AF_UNIX, type, 0);
                    bound = bound && fd >= 0 &&
                            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                            (type != SOCK_STREAM || ::listen(fd, 4) == 0);
                }
            }
            const char answer = bound ? 'y' : 'n';
            [[maybe_unused]] const auto written = ::write(ready[1], &answer, 1);
            while (true) {
                ::pause();
            }
        }
        ::close(ready[1]);
        char answer = 'n';
        holding = process > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~LockSquatter() {
        if (process > 0) {
            ::kill(process, SIGKILL);
            ::waitpid(process, nullptr, 0);
        }
    }
    LockSquatter(const LockSquatter&) = delete;
    LockSquatter& operator=(const LockSquatter&) = delete;

    bool holding = false;

private:
    pid_t process = 0;
};

} // namespace platform
