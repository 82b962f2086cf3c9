#pragma once

#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <variant>

namespace testing_support {

// A second network namespace beside the caller's, held by a thread of its own for as long as the
// object lives. Devices move into it by the holder's thread id ("ip link set DEV netns ID"), and
// code runs inside it on a short-lived thread (sockets made there belong to it).
class PeerNamespace {
public:
    // The namespace, or why it cannot be made.
    [[nodiscard]] static std::variant<std::unique_ptr<PeerNamespace>, std::string> make();
    ~PeerNamespace();
    PeerNamespace(const PeerNamespace&) = delete;
    PeerNamespace& operator=(const PeerNamespace&) = delete;

    [[nodiscard]] pid_t thread_id() const noexcept;
    // Runs `body` on a thread inside the namespace and answers what it returned (an exception
    // becomes its text).
    std::string run(const std::function<std::string()>& body) const;

private:
    PeerNamespace();

    struct Holder;
    std::unique_ptr<Holder> holder;
};

} // namespace testing_support
