#pragma once

#include "client/proxy/proxy_conn.h"
#include "platform/flow_driver.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

namespace quorvel {

// Watches the IP packets the flow-filter driver shows it and reports the TCP and UDP packets of
// other processes, with their owner and payload size, for game-request monitoring. It only
// reads: a packet is never changed, held or dropped here. The driver calls both handlers from
// its worker threads, several at a time.
class PacketSniffer final : public platform::FlowIpEventHandler {
public:
    enum class Direction : std::uint8_t { inbound, outbound };

    // Where the two notifications go; the engine turns them into its signals. Called on the
    // driver's threads.
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void inbound_packet_intercepted(const ProxyConn& conn,
                                                const std::shared_ptr<ProxyConnOwner>& conn_owner,
                                                int payload_size) = 0;
        virtual void outbound_packet_intercepted(const ProxyConn& conn,
                                                 const std::shared_ptr<ProxyConnOwner>& conn_owner,
                                                 int payload_size) = 0;
    };

    // Null when the connection has no owner. Need not be safe to call from several threads: the
    // sniffer calls it under a lock of its own.
    using OwnerLookup = std::function<std::shared_ptr<ProxyConnOwner>(const ProxyConn&)>;

    struct Packet {
        ProxyConn conn;
        int payload_size = 0;
    };

    // Both must outlive the sniffer. The process id of the running program is taken now.
    PacketSniffer(Sink& sink, OwnerLookup owner_of);
    PacketSniffer(const PacketSniffer&) = delete;
    PacketSniffer& operator=(const PacketSniffer&) = delete;

    void ip_received(std::span<const std::uint8_t> packet) override;
    void ip_sent(std::span<const std::uint8_t> packet) override;

    // The connection of a TCP or UDP packet that starts with its IP header, and the payload bytes
    // it carries: the smaller of what was captured and what its headers declare. Nothing for a
    // family other than the driver's IPv4 and IPv6 values, another protocol, or a packet too
    // short for its headers.
    [[nodiscard]] static std::optional<Packet> parse_packet(std::uint16_t family, Direction direction,
                                                            const std::uint8_t* bytes, std::size_t length);

    // The driver's family value of a packet, from its IP version; 0 when it is neither.
    [[nodiscard]] static std::uint16_t family_of(std::span<const std::uint8_t> packet) noexcept;

    [[nodiscard]] std::uint32_t own_process_id() const noexcept { return own_pid; }

private:
    void handle(Direction direction, std::span<const std::uint8_t> packet) noexcept;

    Sink& sink;
    const OwnerLookup owner_of;
    const std::uint32_t own_pid;
    std::mutex lookup_mutex;
};

} // namespace quorvel
