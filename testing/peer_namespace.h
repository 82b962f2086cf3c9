#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

namespace testing_support {

// A network namespace of its own beside the caller's, held by a thread that waits until the
// object goes; "ip link set ... netns" names it by that thread's id. The namespace ends with the
// object unless something else still holds it.
class PeerNamespace {
public:
    PeerNamespace() = default;
    ~PeerNamespace();
    PeerNamespace(const PeerNamespace&) = delete;
    PeerNamespace& operator=(const PeerNamespace&) = delete;

    // Makes the namespace: empty when done, otherwise why it cannot be made.
    [[nodiscard]] std::string open();
    [[nodiscard]] pid_t thread_id() const noexcept { return holder_id; }
    // Runs `body` on a thread inside the namespace (sockets and commands made there belong to
    // it): its answer, or what went wrong entering it.
    std::string run(const std::function<std::string()>& body) const;

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool ready = false;
    bool release = false;
    std::string error;
    int ns_fd = -1;
    pid_t holder_id = 0;
    std::thread holder;
};

} // namespace testing_support
