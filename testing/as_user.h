#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testing_support {

// Runs `body` in a child that has become `user` (with the group of the same number, and of the
// others only `groups`) and returns what it gave; for root tests of what another user may do.
inline std::string as_user(uid_t user, const std::function<std::string()>& body,
                           const std::vector<gid_t>& groups = {}) {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) {
        return "pipe failed";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) {
            ::_exit(120);
        }
        const std::string said = body();
        (void)!::write(ends[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string said;
    std::array<char, 512> buffer{};
    ssize_t length = 0;
    while ((length = ::read(ends[0], buffer.data(), buffer.size())) > 0) {
        said.append(buffer.data(), std::size_t(length));
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

// A socket of `user`, as a socket is its creator's: made in a child that has become `user` (with
// no other group) and handed over unbound; -1 when it could not be made (becoming another user
// needs root).
inline int socket_of_user(uid_t user, int domain, int type) {
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Only system calls from here on: the parent may have threads.
        ::close(ends[0]);
        const int made = ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0
                             ? ::socket(domain, type | SOCK_CLOEXEC, 0)
                             : -1;
        char byte = made >= 0 ? 'y' : 'n';
        iovec data{&byte, 1};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))]{};
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        if (made >= 0) {
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            cmsghdr* header = CMSG_FIRSTHDR(&message);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_RIGHTS;
            header->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(header), &made, sizeof made);
        }
        (void)!::sendmsg(ends[1], &message, 0);
        ::_exit(0);
    }
    ::close(ends[1]);
    int received = -1;
    if (child > 0) {
        char byte = 0;
        iovec data{&byte, 1};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))]{};
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        if (::recvmsg(ends[0], &message, MSG_CMSG_CLOEXEC) == 1 && byte == 'y') {
            if (const cmsghdr* header = CMSG_FIRSTHDR(&message);
                header != nullptr && header->cmsg_type == SCM_RIGHTS) {
                std::memcpy(&received, CMSG_DATA(header), sizeof received);
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    ::close(ends[0]);
    return received;
}

} // namespace testing_support
