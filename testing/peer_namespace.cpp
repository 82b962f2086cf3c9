#include "testing/peer_namespace.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

namespace {

std::string peer_errno_text(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

} // namespace

PeerNamespace::~PeerNamespace() {
    {
        const std::lock_guard lock(mutex);
        release = true;
    }
    changed.notify_all();
    if (holder.joinable()) {
        holder.join();
    }
    if (ns_fd >= 0) {
        ::close(ns_fd);
    }
}

std::string PeerNamespace::open() {
    holder = std::thread([this] {
        std::unique_lock lock(mutex);
        if (::unshare(CLONE_NEWNET) != 0) {
            error = peer_errno_text("unshare(CLONE_NEWNET) for the peer");
        } else {
            holder_id = static_cast<pid_t>(::syscall(SYS_gettid));
            ns_fd = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
            if (ns_fd < 0) {
                error = peer_errno_text("peer namespace");
            }
        }
        ready = true;
        changed.notify_all();
        changed.wait(lock, [this] { return release; });
    });
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return ready; });
    return error;
}

std::string PeerNamespace::run(const std::function<std::string()>& body) const {
    std::string result;
    std::thread worker([&] {
        if (::setns(ns_fd, CLONE_NEWNET) != 0) {
            result = peer_errno_text("entering the peer namespace");
            return;
        }
        try {
            result = body();
        } catch (const std::exception& failure) {
            result = std::string("exception in the peer namespace: ") + failure.what();
        }
    });
    worker.join();
    return result;
}

} // namespace testing_support
