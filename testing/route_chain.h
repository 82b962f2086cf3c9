#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace testing_support {

// A route of three hops from the caller's network namespace: two routers and a server, each a
// named namespace of its own joined to the next by a veth pair, the routers forwarding. The
// caller's side is 10.158.1.2 with its default route through the first router. Build it only
// inside a private network (run_in_private_network): it changes the caller's namespace. The
// namespaces go with the object.
class RouteChain {
public:
    // The addresses that answer probes of time-to-live 1, 2 and 3, the server's last.
    static constexpr std::array<const char*, 3> hops{"10.158.1.1", "10.158.2.2", "10.158.3.2"};
    static constexpr const char* server = "10.158.3.2";

    // The chain, or what went wrong (everything made so far is undone).
    [[nodiscard]] static std::variant<std::unique_ptr<RouteChain>, std::string> build();
    ~RouteChain();
    RouteChain(const RouteChain&) = delete;
    RouteChain& operator=(const RouteChain&) = delete;

    // From now on the router of hop 1 or 2 sends no time-exceeded reports (a firewall rule in its
    // own namespace); empty on success, else what went wrong.
    [[nodiscard]] std::string silence_router(int hop);

private:
    RouteChain();
    std::string make();

    std::array<std::string, 3> names;
    int made = 0;
};

} // namespace testing_support
