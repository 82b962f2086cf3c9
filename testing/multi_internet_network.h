#pragma once

#include "testing/test_pki.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <variant>
#include <vector>

namespace testing_support {

// Runs the "ip" tool with these arguments: empty when it exits 0, otherwise what went wrong.
std::string run_ip(std::vector<std::string> arguments);
// Each call in turn, up to the first that fails: empty, or that one's reason.
std::string run_ip_steps(const std::vector<std::vector<std::string>>& steps);

// Three Internet connections for multi-internet tests. The calling process's namespace is the
// client's: it gets veth ends mi0, mi1 and mi2 (MAC 02:00:00:00:00:0N, 10.N.0.2/24 and
// fdN::2/64), each with a source rule to a table 10N whose default route leaves through it
// (binding alone does not choose the route here). Each peer end sits in a namespace of its own,
// the provider ispN (10.N.0.1, fdN::1), whose loopback holds the one public host address every
// provider answers on: TCP 443 with an HTTPS stand-in of the public-IP lookup, signed for that
// address by the test CA, that tells each caller {"ip":"198.51.100.N","isp":"ISP-N"}. Build it
// only inside a namespace of the test's own (enter_capture_namespace); everything it made goes
// with the object.
class MultiInternetNetwork {
public:
    static constexpr int links = 3;
    static constexpr const char* public_host = "203.0.113.10";
    static constexpr std::uint16_t public_port = 443;

    [[nodiscard]] static std::variant<std::unique_ptr<MultiInternetNetwork>, std::string> build();
    ~MultiInternetNetwork();
    MultiInternetNetwork(const MultiInternetNetwork&) = delete;
    MultiInternetNetwork& operator=(const MultiInternetNetwork&) = delete;

    [[nodiscard]] static std::string device(int link) { return "mi" + std::to_string(link); }
    [[nodiscard]] static std::string client_ipv4(int link) { return "10." + std::to_string(link) + ".0.2"; }
    [[nodiscard]] static std::string hardware_address(int link) {
        return "02:00:00:00:00:0" + std::to_string(link);
    }

    // Each returns empty when done, otherwise what went wrong.
    std::string set_link_up(int link, bool up);
    // "ip addr add|del <cidr> dev miN" in the client's namespace.
    std::string add_address(int link, const std::string& cidr);
    std::string delete_address(int link, const std::string& cidr);
    // Another veth pair in the client's namespace, both ends up, the first with the address.
    std::string add_veth(const std::string& name, const std::string& peer,
                         const std::string& hardware_address, const std::string& cidr);
    // Routes the link's table into a blackhole (or back through its provider).
    std::string blackhole(int link, bool on);
    // Holds the provider's public-IP answers back until released; a held answer goes out on release.
    void hold_answers(int link, bool hold);
    // Public-IP requests the provider answered so far.
    [[nodiscard]] int answered(int link) const;
    // Runs `body` on a thread inside the provider's namespace; its answer, or why it could not.
    std::string in_provider(int link, const std::function<std::string()>& body) const;
    // The thread id that names the provider's namespace to "ip link set ... netns".
    [[nodiscard]] pid_t provider_thread_id(int link) const;

    struct Provider;

private:
    MultiInternetNetwork() = default;
    std::vector<std::unique_ptr<Provider>> providers;
    std::vector<std::string> extra_links;
};

} // namespace testing_support
