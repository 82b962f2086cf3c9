#include "testing/peer_namespace.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sched.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

namespace {

std::string errno_text(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

} // namespace

struct PeerNamespace::Holder {
    std::mutex mutex;
    std::condition_variable changed;
    bool ready = false;
    bool release = false;
    std::string error;
    int ns_fd = -1;
    pid_t thread_id = 0;
    std::thread thread;

    ~Holder() {
        {
            const std::lock_guard lock(mutex);
            release = true;
        }
        changed.notify_all();
        if (thread.joinable()) {
            thread.join();
        }
        if (ns_fd >= 0) {
            ::close(ns_fd);
        }
    }
};

PeerNamespace::PeerNamespace() : holder(std::make_unique<Holder>()) {
}

PeerNamespace::~PeerNamespace() = default;

std::variant<std::unique_ptr<PeerNamespace>, std::string> PeerNamespace::make() {
    std::unique_ptr<PeerNamespace> peer(new PeerNamespace());
    Holder& held = *peer->holder;
    held.thread = std::thread([&held] {
        std::unique_lock lock(held.mutex);
        if (::unshare(CLONE_NEWNET) != 0) {
            held.error = errno_text("unshare(CLONE_NEWNET) for the peer");
        } else {
            held.thread_id = static_cast<pid_t>(::syscall(SYS_gettid));
            held.ns_fd = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
            if (held.ns_fd < 0) {
                held.error = errno_text("peer namespace");
            }
        }
        held.ready = true;
        held.changed.notify_all();
        held.changed.wait(lock, [&held] { return held.release; });
    });
    std::unique_lock lock(held.mutex);
    held.changed.wait(lock, [&held] { return held.ready; });
    if (!held.error.empty()) {
        return held.error;
    }
    lock.unlock();
    return peer;
}

pid_t PeerNamespace::thread_id() const noexcept {
    return holder->thread_id;
}

std::string PeerNamespace::run(const std::function<std::string()>& body) const {
    std::string result;
    std::thread worker([&] {
        if (::setns(holder->ns_fd, CLONE_NEWNET) != 0) {
            result = errno_text("entering the peer namespace");
            return;
        }
        try {
            result = body();
        } catch (const std::exception& error) {
            result = std::string("exception in the peer namespace: ") + error.what();
        }
    });
    worker.join();
    return result;
}

} // namespace testing_support
