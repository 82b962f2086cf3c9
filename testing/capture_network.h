#pragma once

#include "testing/private_network.h"

#include <boost/asio/ip/udp.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A two-namespace network around a TUN pair, for tests of the real capture path. The calling
// process's namespace is the client's: it gets the stack-side device with 10.77.0.2/24 and
// fd77::2/64 and default routes through it. A peer namespace made here gets the wire-side device,
// routes back to the client prefixes, an echo destination (TCP and UDP on port 7000 of
// 45.10.20.30 and 2a0c:77::30) and a DNS stub on two addresses. Each service logs who reached it
// on which of its addresses. Build it only inside a namespace of the test's own
// (run_in_capture_namespace); the peer namespace and its services go with the object.
namespace testing_support {

inline constexpr const char* capture_client_ipv4 = "10.77.0.2";
inline constexpr const char* capture_client_ipv6 = "fd77::2";
// The TUN pair the program's own backend opens (its "tun-pair.conf") in the end-to-end runs.
inline constexpr const char* capture_stack_device = "qps0";
inline constexpr const char* capture_wire_device = "qpw0";
// The relay stand-in's own addresses on the stack side: from them it reaches the destinations
// through the capture, as a process no app names.
inline constexpr const char* capture_relay_ipv4 = "10.77.0.3";
inline constexpr const char* capture_relay_ipv6 = "fd77::3";
inline constexpr const char* capture_echo_ipv4 = "45.10.20.30";
inline constexpr const char* capture_echo_ipv6 = "2a0c:77::30";
inline constexpr std::uint16_t capture_echo_port = 7000;
// A TCP service of the echo addresses that reads an upload and sends an answer, closing in the order
// the client's header asks for (see CaptureNetwork::transfers).
inline constexpr std::uint16_t capture_transfer_port = 7001;
// A UDP port of the echo addresses that takes datagrams without answering, counting them.
inline constexpr std::uint16_t capture_discard_port = 9;
// The name of the thread that runs these services in the process that built the network.
inline constexpr const char* destination_thread_name = "destination";
inline constexpr const char* capture_dns_first = "45.10.20.53";
inline constexpr const char* capture_dns_second = "45.10.20.54";
inline constexpr std::uint16_t capture_dns_port = 53;

// One arrival at a peer service: "tcp", "transfer", "udp" or "dns", the service's own address it came to,
// and the sender's address and port.
struct PeerContact {
    std::string service;
    std::string local;
    boost::asio::ip::address peer;
    std::uint16_t peer_port = 0;
};

// One connection the transfer service served: the mode its header named, the upload bytes it read
// and how reading ended ("eof", "reset" or the error's text).
struct TransferRecord {
    std::string mode;
    std::size_t received = 0;
    std::string end;
};

class CaptureNetwork {
public:
    // Needs both devices open already in this namespace (the wire side is moved away from here).
    // Answers the network, or what went wrong (everything made so far is undone).
    [[nodiscard]] static std::variant<std::unique_ptr<CaptureNetwork>, std::string>
    build(const std::string& stack_device, const std::string& wire_device);
    // The same network on a veth pair it makes here, for a capture that needs no TUN device (the
    // flow filter's); only inside a network namespace of the test's own.
    [[nodiscard]] static std::variant<std::unique_ptr<CaptureNetwork>, std::string>
    build_on_veth(const std::string& stack_device, const std::string& wire_device);
    ~CaptureNetwork();
    CaptureNetwork(const CaptureNetwork&) = delete;
    CaptureNetwork& operator=(const CaptureNetwork&) = delete;

    [[nodiscard]] std::vector<PeerContact> contacts() const;
    // Datagrams the discard port took (they are not contacts).
    [[nodiscard]] std::uint64_t discarded() const;
    [[nodiscard]] std::vector<TransferRecord> transfers() const;
    // Clears the contacts and the transfer records.
    void clear_contacts();
    // From now on, counts TCP segments that reach the peer from the given source port (IPv4 and
    // IPv6 each its own; host order): segments that should never have left the client.
    std::string watch_tcp_source_ports(std::uint16_t ipv4_port, std::uint16_t ipv6_port);
    [[nodiscard]] std::uint64_t watched_tcp_segments() const;
    // A datagram from the UDP echo's own socket on the address family of `to`.
    void send_from_echo(const boost::asio::ip::udp::endpoint& to, const std::vector<std::uint8_t>& payload);

    // Runs `body` on a thread inside the peer namespace (sockets made there belong to it).
    std::string in_peer(const std::function<std::string()>& body);

    struct Services;

private:
    CaptureNetwork();

    struct Peer;
    std::unique_ptr<Peer> peer;
    std::string wire_device;
    std::shared_ptr<Services> services;
};

// Runs `body` in a new process of the test `test` inside a network namespace of its own (see
// run_in_private_network), where the TUN device opens. nullopt when namespaces or TUN devices are
// refused here, with the reason in `skip_reason`; otherwise empty for success or what went wrong.
[[nodiscard]] std::optional<std::string> run_in_capture_namespace(const TestCommand& test,
                                                                  const std::function<std::string()>& body,
                                                                  std::string& skip_reason);

// Moves the whole process into a network namespace of its own with loopback up, for tests whose
// program and every child it starts must live there; call it before any thread exists. Empty
// when done, otherwise why the capture network cannot be built here.
[[nodiscard]] std::string enter_capture_namespace();

// As enter_capture_namespace, for tests that build their network on a veth pair and need no TUN
// device: empty when done, otherwise why not.
[[nodiscard]] std::string enter_own_network_namespace();

// Runs a command by absolute path with a time limit: empty when it exits 0, otherwise the
// command with its status and error output.
[[nodiscard]] std::string run_command(const std::vector<std::string>& arguments, int time_limit_ms = 10000);

// Writes a setting under /proc/sys ("net/ipv4/ip_forward") of the calling thread's namespace:
// empty when done, otherwise what went wrong.
[[nodiscard]] std::string write_sysctl(const std::string& name, const std::string& value);

// The absolute path of the "ip" tool; empty when it is not installed.
[[nodiscard]] std::string ip_tool();

} // namespace testing_support
