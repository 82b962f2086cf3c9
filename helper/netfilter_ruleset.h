#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct mnl_socket;
struct nft_ctx;

// The netfilter objects of the flow driver in the network namespace it runs in: one nf_tables
// table of the driver's own name holding all of them, so that removing the table removes
// everything, also what a run that crashed left. The table holds outgoing TCP connects (their
// first SYN) on a user-space queue, steers a held connection to the destination the driver chose
// by NAT, and refuses a connection the driver marks with a reset. UDP datagrams go to a second
// queue: those the user's sockets send, and those received on a flow whose connection-tracking
// entry is the user's (a mark another user's socket clears by sending on the flow), except those
// of sockets let through by port, loopback's and the ones a driver writes itself (they carry its
// mark). Other users' datagrams never wait there. An entry becomes the user's at the verdict on a
// datagram sent on it, once the driver has found that the kernel gives the flow's answers to one
// of the user's sockets: any local socket may send with another socket's source address.
//
// A UDP flow (one of the user's sockets and one peer) whose verdict let its datagram go is then
// carried by the kernel alone: the verdict gives its datagram the driver's passed mark of the
// current generation, which the hook's next chain moves to the flow's connection-tracking entry
// (this kernel takes no entry mark with a verdict), and the rules let every later datagram of the
// entry go without a queue, both ways, while the socket sending is still the user's. A new generation (the
// rules changed) leaves the marks of the old one without effect: their flows are taken again.
//
// A UDP flow the driver steers (one of the user's sockets and one peer) goes to a port on
// loopback instead by NAT, its answers come back as from the peer, and neither way is queued:
// the flow's first datagram after the steer makes a new entry, which the NAT chain marks as
// steered; datagrams the peer itself sends to the socket are dropped. Removing the steer and the
// flow's entry ends it; the next datagram is taken again. The loopback port and the local address
// exchange datagrams only through the NAT while the loopback socket lives, its steer ended or not.
namespace platform {

// The packet mark of a connect to refuse.
inline constexpr std::uint32_t refused_connect_mark = 0x51560001;
// The packet marks of the datagrams a driver writes back carry these bits: they pass every
// driver's queues untaken.
inline constexpr std::uint32_t written_mark_base = 0x51570000;
inline constexpr std::uint32_t written_mark_mask = 0xffff0000;
// The mark of one driver, named by its datagram queue (which no other live driver in the network
// namespace has): the packet mark of the datagrams it writes, and the connection-tracking mark of
// the UDP flows that are its user's.
[[nodiscard]] constexpr std::uint32_t driver_mark(std::uint16_t datagram_queue) noexcept {
    return written_mark_base | datagram_queue;
}

// The packet mark of a verdict on a sent datagram whose flow is the user's: the hook's next chain
// gives the flow's entry the driver's mark and clears it. Not a written mark.
[[nodiscard]] constexpr std::uint32_t taken_mark(std::uint16_t datagram_queue) noexcept {
    return 0x51580000 | datagram_queue;
}

// The connection-tracking mark of a flow the driver let go, in generation `generation` (12 bits,
// counting round): its own kind of mark, apart from driver_mark's, with the driver's queue in it.
inline constexpr std::uint32_t passed_mark_base = 0x60000000;
// Selects the driver's passed marks of every generation.
inline constexpr std::uint32_t passed_mark_mask = 0xf000ffff;
[[nodiscard]] constexpr std::uint32_t passed_mark(std::uint16_t datagram_queue,
                                                  std::uint32_t generation) noexcept {
    return passed_mark_base | ((generation & 0xfff) << 16) | datagram_queue;
}

// The connection-tracking mark of a UDP flow the driver steers to a local port by NAT: a kind of
// its own again, with the driver's queue in it.
inline constexpr std::uint32_t steered_mark_base = 0x70000000;
[[nodiscard]] constexpr std::uint32_t steered_mark(std::uint16_t datagram_queue) noexcept {
    return steered_mark_base | datagram_queue;
}

// The nft script of the table of one family (AF_INET or AF_INET6), its queue rules aside: what
// `install` sends, and what the program's probe has the kernel check without committing it.
// Connects and datagrams are taken only of sockets of user `user`: other users' traffic never
// passes the queues. `datagram_queue` names the driver's marks.
// `mark`, when given, goes in the table's comment (netfilter_table_comment): what tells the
// capture helper's table from another of the name.
[[nodiscard]] std::string netfilter_table_text(const std::string& table, int family, std::uint32_t user,
                                               std::uint16_t datagram_queue,
                                               const std::string& table_mark = {});
// The comment of a table made with `mark`.
[[nodiscard]] std::string netfilter_table_comment(const std::string& mark);

class NetfilterRuleset {
public:
    NetfilterRuleset();
    ~NetfilterRuleset();
    NetfilterRuleset(const NetfilterRuleset&) = delete;
    NetfilterRuleset& operator=(const NetfilterRuleset&) = delete;

    // Whether a table of this name is in this namespace (for IPv4 or IPv6).
    [[nodiscard]] bool exists(const std::string& table);
    // The families of the driver's own ("ip", "ip6") that hold a table of this name.
    [[nodiscard]] std::vector<std::string> families_of(const std::string& table);
    // The same, each with its comment (empty
    // where it has none).
    [[nodiscard]] std::vector<std::pair<std::string, std::string>>
    commented_families(const std::string& table);
    // Removes the tables of this name, whoever made them; empty when they are gone, otherwise why
    // not.
    std::string remove(const std::string& table);
    // Removes the tables of this name that carry `mark` in their comment, and no other; empty when
    // none of them is left, otherwise why not.
    std::string remove_marked(const std::string& table, const std::string& mark);
    // Builds the tables (one for IPv4, one for IPv6), marked `mark`, the SYNs of user `user`'s
    // sockets going to queue `connect_queue` and datagrams to `datagram_queue` (both passed on
    // when nobody listens). Empty when done, otherwise why not (nothing is left behind then).
    std::string install(const std::string& table, std::uint16_t connect_queue, std::uint16_t datagram_queue,
                        std::uint32_t user, const std::string& mark);

    // The connection from local_ip:local_port (AF_INET: the first 4 bytes of each address, or
    // AF_INET6) goes to to_ip:to_port instead. `forget` once the connection's first packet has
    // passed: the connection keeps its destination.
    std::string redirect(const std::string& table, int family, const std::array<std::uint8_t, 16>& local_ip,
                         std::uint16_t local_port, const std::array<std::uint8_t, 16>& to_ip,
                         std::uint16_t to_port);
    std::string forget(const std::string& table, int family, const std::array<std::uint8_t, 16>& local_ip,
                       std::uint16_t local_port);

    // The datagrams of UDP port `port` (either family, both ways) pass untaken, or again not.
    std::string pass_port(const std::string& table, std::uint16_t port);
    std::string take_port(const std::string& table, std::uint16_t port);

    // The UDP flow from local_ip:local_port to remote_ip:remote_port (one family) goes to
    // loopback's `to_port` instead, or again not. A flow the kernel already tracks keeps its way
    // until its entry is deleted.
    std::string steer(const std::string& table, int family, const std::array<std::uint8_t, 16>& local_ip,
                      std::uint16_t local_port, const std::array<std::uint8_t, 16>& remote_ip,
                      std::uint16_t remote_port, std::uint16_t to_port);
    std::string unsteer(const std::string& table, int family, const std::array<std::uint8_t, 16>& local_ip,
                        std::uint16_t local_port, const std::array<std::uint8_t, 16>& remote_ip,
                        std::uint16_t remote_port);

    // Datagrams between local_ip:local_port and loopback's `to_port` (one family), either way, go
    // only through a steer's NAT, or again as any: whoever holds either port may send to the other.
    std::string guard_target(bool add, const std::string& table, int family,
                             const std::array<std::uint8_t, 16>& local_ip, std::uint16_t local_port,
                             std::uint16_t to_port);

    // The flows marked `from` are no longer carried by the kernel, those marked `to` are (the
    // table starts with the generation 0 mark of its driver).
    std::string move_passed_mark(const std::string& table, std::uint32_t from, std::uint32_t to);

private:
    std::string run(const std::string& commands);
    // One element of a set (or map, with `data`) added or deleted as a netlink message of its
    // own: a text command would have the library list the ruleset first. Measured, a redirect and
    // its forget take some 16 us (p50; 44 us p99) against 470 us (4.8 ms p99) as commands.
    std::string element(bool add, int family, const std::string& table, const char* set,
                        std::span<const std::uint8_t> key, std::span<const std::uint8_t> data = {},
                        std::uint64_t timeout_ms = 0);
    std::string install_family(const std::string& table, int family, std::uint16_t connect_queue,
                               std::uint16_t datagram_queue, std::uint32_t user, const std::string& mark);

    std::mutex mutex;
    nft_ctx* context;
    // Kept open for the elements; opened with the first.
    mnl_socket* elements = nullptr;
    std::uint32_t sequence = 0;
};

} // namespace platform
