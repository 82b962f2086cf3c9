#include "platform/fakes/sim_packet_driver.h"
#include "platform/manual_reset_event.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/network_v4.hpp>
#include <boost/asio/ip/network_v6.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

namespace ip = boost::asio::ip;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t ipproto_tcp = 6;
constexpr std::uint8_t ipproto_udp = 17;
constexpr std::uint8_t icmp = 1;
constexpr MacAddress some_mac{0x02, 0x00, 0x00, 0x00, 0x00, 0x01};

void put_u16(Bytes& bytes, std::uint16_t value) {
    bytes.push_back(std::uint8_t(value >> 8));
    bytes.push_back(std::uint8_t(value));
}

struct PacketShape {
    std::string source;
    std::string destination;
    std::uint8_t protocol = ipproto_tcp;
    std::uint16_t source_port = 50000;
    std::uint16_t destination_port = 443;
    bool vlan = false;
    // IPv6 only: a hop-by-hop options header before the transport header.
    bool hop_by_hop = false;
};

// An Ethernet frame carrying the packet: a transport header of 20 bytes (enough for the ports),
// no payload. Checksums are left zero; the driver does not look at them.
Bytes frame(const PacketShape& shape) {
    const ip::address source = ip::make_address(shape.source);
    const ip::address destination = ip::make_address(shape.destination);
    Bytes bytes(12, 0x02);
    if (shape.vlan) {
        put_u16(bytes, 0x8100);
        put_u16(bytes, 42);
    }
    Bytes transport;
    put_u16(transport, shape.source_port);
    put_u16(transport, shape.destination_port);
    transport.resize(20);
    if (source.is_v4()) {
        put_u16(bytes, 0x0800);
        const std::size_t ip_start = bytes.size();
        bytes.insert(bytes.end(), {0x45, 0});
        put_u16(bytes, std::uint16_t(20 + transport.size()));
        bytes.insert(bytes.end(), {0, 0, 0, 0, 64, shape.protocol, 0, 0});
        const auto s = source.to_v4().to_bytes();
        const auto d = destination.to_v4().to_bytes();
        bytes.insert(bytes.end(), s.begin(), s.end());
        bytes.insert(bytes.end(), d.begin(), d.end());
        EXPECT_EQ(bytes.size() - ip_start, 20U);
    } else {
        put_u16(bytes, 0x86DD);
        const std::size_t extension = shape.hop_by_hop ? 8 : 0;
        bytes.insert(bytes.end(), {0x60, 0, 0, 0});
        put_u16(bytes, std::uint16_t(extension + transport.size()));
        bytes.push_back(shape.hop_by_hop ? 0 : shape.protocol);
        bytes.push_back(64);
        const auto s = source.to_v6().to_bytes();
        const auto d = destination.to_v6().to_bytes();
        bytes.insert(bytes.end(), s.begin(), s.end());
        bytes.insert(bytes.end(), d.begin(), d.end());
        if (shape.hop_by_hop) {
            bytes.insert(bytes.end(), {shape.protocol, 0, 1, 4, 0, 0, 0, 0});
        }
    }
    bytes.insert(bytes.end(), transport.begin(), transport.end());
    return bytes;
}

PacketFilter pass_outbound_to(const std::string& prefix) {
    PacketFilter filter;
    filter.direction = packet_sent_by_stack;
    filter.action = filter_action_pass;
    filter.valid_layers = filter_layer_network;
    filter.network_fields = filter_field_destination_address;
    filter.address_type = filter_address_with_mask;
    if (prefix.find(':') == std::string::npos) {
        const ip::network_v4 network = ip::make_network_v4(prefix);
        filter.network = filter_network_ipv4;
        const auto address = network.address().to_bytes();
        const auto mask = network.netmask().to_bytes();
        std::memcpy(filter.destination_address.data(), address.data(), 4);
        std::memcpy(filter.destination_mask.data(), mask.data(), 4);
    } else {
        const ip::network_v6 network = ip::make_network_v6(prefix);
        filter.network = filter_network_ipv6;
        filter.destination_address = network.address().to_bytes();
        for (unsigned bit = 0; bit < network.prefix_length(); ++bit) {
            filter.destination_mask[bit / 8] |= std::uint8_t(0x80 >> (bit % 8));
        }
    }
    return filter;
}

PacketFilter divert_protocol(std::uint32_t network, std::uint8_t protocol) {
    PacketFilter filter;
    filter.direction = packet_sent_by_stack | packet_received_from_adapter;
    filter.action = filter_action_divert;
    filter.valid_layers = filter_layer_network;
    filter.network = network;
    filter.network_fields = filter_field_protocol;
    filter.protocol = protocol;
    return filter;
}

PacketFilter divert_dns(std::uint32_t direction, std::uint8_t protocol) {
    PacketFilter filter = divert_protocol(filter_network_ipv4, protocol);
    filter.direction = direction;
    filter.valid_layers = filter_layer_network | filter_layer_transport;
    filter.transport = filter_transport_tcp_udp;
    const bool sent = direction == packet_sent_by_stack;
    filter.transport_fields = sent ? filter_field_destination_port : filter_field_source_port;
    (sent ? filter.destination_ports : filter.source_ports) = {53, 53};
    return filter;
}

// The capture engine's table: DNS rules while DNS override is on, outbound special-purpose
// destinations pass, TCP and UDP are diverted, everything else passes.
std::vector<PacketFilter> capture_table(bool dns_override, bool pass_192_168) {
    std::vector<PacketFilter> table;
    if (dns_override) {
        table.push_back(divert_dns(packet_sent_by_stack, ipproto_udp));
        table.push_back(divert_dns(packet_received_from_adapter, ipproto_udp));
        table.push_back(divert_dns(packet_sent_by_stack, ipproto_tcp));
        table.push_back(divert_dns(packet_received_from_adapter, ipproto_tcp));
    }
    for (const char* prefix : {"0.0.0.0/8", "10.0.0.0/8", "100.64.0.0/10", "127.0.0.0/8", "169.254.0.0/16",
                               "172.16.0.0/12", "192.0.0.0/24", "192.0.2.0/24", "192.88.99.0/24"}) {
        table.push_back(pass_outbound_to(prefix));
    }
    if (pass_192_168) {
        table.push_back(pass_outbound_to("192.168.0.0/16"));
    }
    for (const char* prefix : {"198.18.0.0/15", "198.51.100.0/24", "203.0.113.0/24", "224.0.0.0/4",
                               "233.252.0.0/24", "240.0.0.0/4", "255.255.255.255/32"}) {
        table.push_back(pass_outbound_to(prefix));
    }
    for (const char* prefix : {"::/128", "::1/128", "::ffff:0:0/96", "::ffff:0:0:0/96", "64:ff9b::/96",
                               "64:ff9b:1::/48", "100::/64", "2001::/32", "2001:20::/28", "2001:db8::/32",
                               "2002::/16", "fc00::/7", "fe80::/10", "ff00::/8"}) {
        table.push_back(pass_outbound_to(prefix));
    }
    table.push_back(divert_protocol(filter_network_ipv4, ipproto_tcp));
    table.push_back(divert_protocol(filter_network_ipv6, ipproto_tcp));
    table.push_back(divert_protocol(filter_network_ipv4, ipproto_udp));
    table.push_back(divert_protocol(filter_network_ipv6, ipproto_udp));
    PacketFilter rest;
    rest.direction = packet_sent_by_stack | packet_received_from_adapter;
    rest.action = filter_action_pass;
    table.push_back(rest);
    return table;
}

class SimPacketDriverTest : public ::testing::Test {
protected:
    SimPacketDriverTest() {
        adapter = driver.add_adapter("Ethernet", some_mac);
        EXPECT_TRUE(driver.set_adapter_mode(adapter, adapter_mode_divert_both));
    }

    ManualResetEvent new_event() {
        std::error_code error;
        ManualResetEvent event = ManualResetEvent::create(error);
        EXPECT_FALSE(error) << error.message();
        return event;
    }

    // Reads everything queued, one buffer at a time.
    std::vector<Bytes> drain() {
        std::vector<Bytes> frames;
        auto buffer = std::make_unique<IntermediateBuffer>();
        IntermediateBuffer* const slot = buffer.get();
        while (driver.read_packets(adapter, {&slot, 1}) == 1) {
            frames.emplace_back(buffer->frame, buffer->frame + buffer->length);
        }
        return frames;
    }

    SimPacketDriver driver;
    AdapterHandle adapter = 0;
};

struct TableCase {
    const char* name;
    bool outbound;
    PacketShape shape;
    bool dns_override;
    bool pass_192_168;
    SimPacketDriver::Fate fate;
};

using Fate = SimPacketDriver::Fate;

TEST_F(SimPacketDriverTest, TheFirstMatchingFilterOfTheCaptureTableDecides) {
    const TableCase cases[] = {
        {"public TCP is diverted", true, {"192.0.2.10", "93.184.216.34"}, false, true, Fate::diverted},
        {"public UDP is diverted",
         true,
         {"192.0.2.10", "93.184.216.34", ipproto_udp, 50000, 27015},
         false,
         true,
         Fate::diverted},
        {"a pass rule for 10/8 beats the divert rule",
         true,
         {"10.0.0.2", "10.0.0.5"},
         false,
         true,
         Fate::passed},
        {"the reply from 10/8 is diverted",
         false,
         {"10.0.0.5", "10.0.0.2", ipproto_tcp, 443, 50000},
         false,
         true,
         Fate::diverted},
        {"ICMP passes", true, {"192.0.2.10", "93.184.216.34", icmp}, false, true, Fate::passed},
        {"inbound ICMP passes", false, {"93.184.216.34", "192.0.2.10", icmp}, false, true, Fate::passed},
        {"multicast passes",
         true,
         {"192.0.2.10", "224.0.0.251", ipproto_udp, 5353, 5353},
         false,
         true,
         Fate::passed},
        {"broadcast passes",
         true,
         {"192.0.2.10", "255.255.255.255", ipproto_udp, 68, 67},
         false,
         true,
         Fate::passed},
        {"192.168/16 passes", true, {"192.168.1.5", "192.168.1.10"}, false, true, Fate::passed},
        {"192.168/16 is diverted when not ignored",
         true,
         {"192.168.1.5", "192.168.1.10"},
         false,
         false,
         Fate::diverted},
        {"a VLAN-tagged public frame is diverted",
         true,
         {"192.0.2.10", "93.184.216.34", ipproto_tcp, 50000, 443, true},
         false,
         true,
         Fate::diverted},
        {"a VLAN-tagged local frame passes",
         true,
         {"10.0.0.2", "10.0.0.5", ipproto_tcp, 50000, 443, true},
         false,
         true,
         Fate::passed},
        {"public IPv6 TCP is diverted", true, {"2a00:1450::1", "2a00:1450::2"}, false, true, Fate::diverted},
        {"the protocol is read behind IPv6 options",
         true,
         {"2a00:1450::1", "2a00:1450::2", ipproto_udp, 50000, 27015, false, true},
         false,
         true,
         Fate::diverted},
        {"link-local IPv6 passes", true, {"fe80::1", "fe80::2"}, false, true, Fate::passed},
        {"IPv4-mapped IPv6 passes", true, {"2a00:1450::1", "::ffff:1.2.3.4"}, false, true, Fate::passed},
        {"NAT64 IPv6 passes", true, {"2a00:1450::1", "64:ff9b::808:808"}, false, true, Fate::passed},
        {"local DNS passes without override",
         true,
         {"10.0.0.2", "10.0.0.1", ipproto_udp, 50000, 53},
         false,
         true,
         Fate::passed},
        {"local DNS is diverted with override",
         true,
         {"10.0.0.2", "10.0.0.1", ipproto_udp, 50000, 53},
         true,
         true,
         Fate::diverted},
        {"local DNS over TCP is diverted with override",
         true,
         {"10.0.0.2", "10.0.0.1", ipproto_tcp, 50000, 53},
         true,
         true,
         Fate::diverted},
        {"other local UDP still passes with override",
         true,
         {"10.0.0.2", "10.0.0.1", ipproto_udp, 50000, 5353},
         true,
         true,
         Fate::passed},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = capture_table(c.dns_override, c.pass_192_168);
        ASSERT_EQ(table.size(), (c.dns_override ? 40U : 36U) - (c.pass_192_168 ? 0 : 1));
        ASSERT_TRUE(driver.set_filter_table(table));
        const Bytes bytes = frame(c.shape);
        const Fate fate =
            c.outbound ? driver.send_from_stack(adapter, bytes) : driver.receive_from_network(adapter, bytes);
        EXPECT_EQ(fate, c.fate);
        EXPECT_EQ(drain().size(), fate == Fate::diverted ? 1U : 0U);
    }
}

TEST_F(SimPacketDriverTest, FramesKeepTheirDirectionAndPassedOnesReachTheOtherSide) {
    const Bytes out = frame({"192.0.2.10", "93.184.216.34"});
    const Bytes in = frame({"93.184.216.34", "192.0.2.10", ipproto_tcp, 443, 50000});
    // No table: every frame of a capturing direction is diverted.
    const struct {
        std::uint32_t mode;
        Fate sent;
        Fate received;
    } cases[] = {
        {adapter_mode_normal, Fate::passed, Fate::passed},
        {adapter_mode_divert_sent, Fate::diverted, Fate::passed},
        {adapter_mode_divert_received, Fate::passed, Fate::diverted},
        {adapter_mode_divert_both, Fate::diverted, Fate::diverted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        driver.clear_records();
        ASSERT_TRUE(driver.set_adapter_mode(adapter, c.mode));
        EXPECT_EQ(driver.send_from_stack(adapter, out), c.sent);
        EXPECT_EQ(driver.receive_from_network(adapter, in), c.received);
        const std::vector<SimPacketDriver::Delivery> no_frames;
        const std::vector<SimPacketDriver::Delivery> out_passed{{adapter, out, false}};
        const std::vector<SimPacketDriver::Delivery> in_passed{{adapter, in, false}};
        EXPECT_EQ(driver.sent_to_network(), c.sent == Fate::passed ? out_passed : no_frames);
        EXPECT_EQ(driver.delivered_to_stack(), c.received == Fate::passed ? in_passed : no_frames);

        auto buffers = std::make_unique<IntermediateBuffer[]>(4);
        IntermediateBuffer* slots[4] = {&buffers[0], &buffers[1], &buffers[2], &buffers[3]};
        const std::size_t read = driver.read_packets(adapter, slots);
        std::vector<std::uint32_t> directions;
        for (std::size_t i = 0; i < read; ++i) {
            directions.push_back(slots[i]->device_flags);
            const Bytes& expected = slots[i]->device_flags == packet_sent_by_stack ? out : in;
            EXPECT_EQ(Bytes(slots[i]->frame, slots[i]->frame + slots[i]->length), expected);
        }
        std::vector<std::uint32_t> expected_directions;
        if (c.sent == Fate::diverted) {
            expected_directions.push_back(packet_sent_by_stack);
        }
        if (c.received == Fate::diverted) {
            expected_directions.push_back(packet_received_from_adapter);
        }
        EXPECT_EQ(directions, expected_directions);
    }
}

TEST_F(SimPacketDriverTest, ReinjectedFramesLandOnTheNamedSideAndAreNotDivertedAgain) {
    const Bytes out = frame({"192.0.2.10", "93.184.216.34"});
    const Bytes in = frame({"93.184.216.34", "192.0.2.10", ipproto_tcp, 443, 50000});
    ASSERT_EQ(driver.send_from_stack(adapter, out), Fate::diverted);
    ASSERT_EQ(driver.receive_from_network(adapter, in), Fate::diverted);
    ASSERT_EQ(driver.send_from_stack(adapter, out), Fate::diverted);

    auto buffers = std::make_unique<IntermediateBuffer[]>(3);
    IntermediateBuffer* slots[3] = {&buffers[0], &buffers[1], &buffers[2]};
    ASSERT_EQ(driver.read_packets(adapter, slots), 3U);
    // The batch send of the outbound frame, the single send of the inbound one, and a turned
    // frame (the outbound one) sent up to the stack on its own.
    IntermediateBuffer* outbound_batch[] = {slots[0]};
    EXPECT_TRUE(driver.send_packets_to_adapter(adapter, outbound_batch));
    EXPECT_TRUE(driver.send_packet_to_stack({adapter, slots[1]}));
    EXPECT_TRUE(driver.send_packets_to_stack(adapter, {&slots[2], 1}));
    EXPECT_TRUE(driver.send_packet_to_adapter({adapter, slots[2]}));

    const std::vector<SimPacketDriver::Delivery> network{{adapter, out, true}, {adapter, out, true}};
    const std::vector<SimPacketDriver::Delivery> stack{{adapter, in, true}, {adapter, out, true}};
    EXPECT_EQ(driver.sent_to_network(), network);
    EXPECT_EQ(driver.delivered_to_stack(), stack);
    EXPECT_EQ(driver.queued(adapter), 0U);

    // A batch with a frame longer than an Ethernet frame sends none of its frames; an unknown
    // adapter or a failing send sends nothing either.
    slots[1]->length = max_frame_length + 1;
    EXPECT_FALSE(driver.send_packets_to_adapter(adapter, {slots, 2}));
    EXPECT_FALSE(driver.send_packet_to_stack({adapter + 100, slots[0]}));
    driver.fail(SimPacketDriver::Failure::send_to_stack, adapter);
    EXPECT_FALSE(driver.send_packet_to_stack({adapter, slots[0]}));
    EXPECT_TRUE(driver.send_packet_to_adapter({adapter, slots[0]}));
    EXPECT_EQ(driver.sent_to_network().size(), 3U);
    EXPECT_EQ(driver.delivered_to_stack().size(), 2U);
}

TEST_F(SimPacketDriverTest, ThePacketEventIsSetExactlyWhileFramesAreQueued) {
    const ManualResetEvent event = new_event();
    ASSERT_TRUE(driver.set_packet_event(adapter, event.fd()));
    const Bytes out = frame({"192.0.2.10", "93.184.216.34"});
    auto buffer = std::make_unique<IntermediateBuffer>();
    IntermediateBuffer* const slot = buffer.get();

    EXPECT_FALSE(event.is_set());
    driver.send_from_stack(adapter, out);
    driver.send_from_stack(adapter, out);
    EXPECT_TRUE(event.is_set());
    ASSERT_EQ(driver.read_packets(adapter, {&slot, 1}), 1U);
    EXPECT_TRUE(event.is_set());
    ASSERT_EQ(driver.read_packets(adapter, {&slot, 1}), 1U);
    EXPECT_FALSE(event.is_set());
    EXPECT_EQ(driver.read_packets(adapter, {&slot, 1}), 0U);

    // A reset by the reader while frames wait is the reader's business; the next frame sets it.
    driver.send_from_stack(adapter, out);
    event.reset();
    EXPECT_FALSE(event.is_set());
    driver.send_from_stack(adapter, out);
    EXPECT_TRUE(event.is_set());

    // Back to normal mode and a flush: the waiting frames are dropped and the event is reset.
    EXPECT_TRUE(driver.set_adapter_mode(adapter, adapter_mode_normal));
    EXPECT_TRUE(driver.flush_adapter_queue(adapter));
    EXPECT_FALSE(event.is_set());
    EXPECT_EQ(driver.queued(adapter), 0U);
    EXPECT_EQ(driver.flushed(adapter), 2U);
    EXPECT_EQ(driver.send_from_stack(adapter, out), Fate::passed);
    EXPECT_FALSE(event.is_set());

    // An event attached while frames wait is set at once.
    ASSERT_TRUE(driver.set_adapter_mode(adapter, adapter_mode_divert_both));
    ASSERT_TRUE(driver.set_packet_event(adapter, -1));
    driver.send_from_stack(adapter, out);
    const ManualResetEvent late = new_event();
    ASSERT_TRUE(driver.set_packet_event(adapter, late.fd()));
    EXPECT_TRUE(late.is_set());
}

TEST_F(SimPacketDriverTest, OnlyNonBlockingEventDescriptorsAreAccepted) {
    const int blocking = ::eventfd(0, EFD_CLOEXEC);
    ASSERT_GE(blocking, 0);
    int pipe_ends[2];
    ASSERT_EQ(::pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK), 0);
    EXPECT_FALSE(driver.set_packet_event(adapter, blocking));
    EXPECT_FALSE(driver.set_packet_event(adapter, pipe_ends[0]));
    EXPECT_FALSE(driver.set_adapter_list_change_event(blocking));
    EXPECT_FALSE(driver.set_packet_event(adapter + 1, -1));
    for (const int fd : {blocking, pipe_ends[0], pipe_ends[1]}) {
        ::close(fd);
    }
}

TEST_F(SimPacketDriverTest, AdapterListChangesSetTheListEvent) {
    const ManualResetEvent event = new_event();
    ASSERT_TRUE(driver.set_adapter_list_change_event(event.fd()));
    EXPECT_FALSE(event.is_set());

    const AdapterHandle vpn = driver.add_adapter("VPN", {0x02, 0, 0, 0, 0, 2}, 1400);
    EXPECT_TRUE(event.is_set());
    auto list = driver.adapters();
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2U);
    EXPECT_EQ((*list)[1].name, "VPN");
    EXPECT_EQ((*list)[1].handle, vpn);
    EXPECT_EQ((*list)[1].mtu, 1400);
    EXPECT_NE(vpn, adapter);

    event.reset();
    EXPECT_TRUE(driver.remove_adapter(vpn));
    EXPECT_TRUE(event.is_set());
    EXPECT_FALSE(driver.remove_adapter(vpn));
    EXPECT_FALSE(driver.set_adapter_mode(vpn, adapter_mode_normal));
    EXPECT_EQ(driver.send_from_stack(vpn, frame({"192.0.2.10", "93.184.216.34"})), Fate::refused);

    // The list holds at most 32 adapters, names of at most 256 bytes; a failing listing answers
    // nothing.
    driver.add_adapter(std::string(300, 'n'), some_mac);
    for (int i = 0; i < 40; ++i) {
        driver.add_adapter("more", some_mac);
    }
    list = driver.adapters();
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), max_listed_adapters);
    EXPECT_EQ((*list)[1].name.size(), max_adapter_name_length);
    driver.fail(SimPacketDriver::Failure::list_adapters);
    EXPECT_FALSE(driver.adapters().has_value());
}

TEST_F(SimPacketDriverTest, ATableTheDriverCannotApplyIsRefusedAndTheOldOneStays) {
    const auto table = capture_table(false, true);
    ASSERT_TRUE(driver.set_filter_table(table));
    PacketFilter drop = table.back();
    drop.action = 2;
    PacketFilter source_address = table.front();
    source_address.network_fields |= 1;
    for (const PacketFilter& refused : {drop, source_address}) {
        EXPECT_FALSE(driver.set_filter_table({&refused, 1}));
        EXPECT_EQ(driver.filter_table().size(), table.size());
    }
    driver.fail(SimPacketDriver::Failure::set_filter_table);
    EXPECT_FALSE(driver.set_filter_table(table));

    const auto calls = driver.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), (SimPacketDriver::Call{SimPacketDriver::CallKind::set_filter_table, 0,
                                                   std::uint32_t(table.size()), false}));
}

TEST_F(SimPacketDriverTest, AFilterForOneAdapterLeavesTheOthersAlone) {
    const AdapterHandle other = driver.add_adapter("Wi-Fi", some_mac);
    ASSERT_TRUE(driver.set_adapter_mode(other, adapter_mode_divert_both));
    PacketFilter divert_all;
    divert_all.adapter = other;
    divert_all.direction = packet_sent_by_stack | packet_received_from_adapter;
    divert_all.action = filter_action_divert;
    ASSERT_TRUE(driver.set_filter_table({&divert_all, 1}));
    const Bytes out = frame({"192.0.2.10", "93.184.216.34"});
    EXPECT_EQ(driver.send_from_stack(other, out), Fate::diverted);
    EXPECT_EQ(driver.send_from_stack(adapter, out), Fate::passed);
}

} // namespace
} // namespace platform
