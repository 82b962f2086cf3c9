/*
 * Checks how a netlink route dump is read into a list of default routes. Recorded dumps are kept
 * as hex text and turned back into bytes, while small builders put together messages with one
 * chosen property or fault. A reader is made with the sequence number it should expect, is fed one
 * datagram after another until it reports done or failed, and is then asked for its routes or its
 * error. The last test asks the running system instead and needs a loopback interface that holds
 * 127.0.0.1.
 */
#include "platform/route_table.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <utility>
#include <vector>

using platform::DefaultRoute;
using platform::RouteDumpReader;
using Progress = RouteDumpReader::Progress;

namespace {

// Recorded in a namespace of our own whose interfaces were lo (1), d0 (3) and d1 (5) with:
//   default via 10.9.0.1 dev d0                 (main table)
//   default via 10.8.0.1 dev d1 metric 50       (main table)
//   default via 10.8.0.1 dev d1 table 100
//   192.0.2.0/24 via 10.8.0.1 dev d1, the connected and the local table's routes
//   default via fe80::1 dev d0                  (IPv6, main table)
//   default via 2001:db8:1::1 dev d0 table 100  (IPv6)
// IPv4 asked with sequence 81, IPv6 with 82; each dump is two datagrams, the routes and the end.
// datagram 1
const std::string ipv4_dump_1 =
    "3400000018000200510000000740000002000000640300010000000008000f0064000000080005000a08000108000400"
    "050000003400000018000200510000000740000002000000fe0300010000000008000f00fe000000080005000a090001"
    "08000400030000003c00000018000200510000000740000002000000fe0300010000000008000f00fe00000008000600"
    "32000000080005000a08000108000400050000003c00000018000200510000000740000002180000fe02fd0100000000"
    "08000f00fe000000080001000a080000080007000a08000208000400050000003c000000180002005100000007400000"
    "02180000fe02fd010000000008000f00fe000000080001000a090000080007000a09000208000400030000003c000000"
    "18000200510000000740000002180000fe0300010000000008000f00fe00000008000100c0000200080005000a080001"
    "08000400050000003c00000018000200510000000740000002200000ff02fe020000000008000f00ff00000008000100"
    "0a080002080007000a08000208000400050000003c00000018000200510000000740000002200000ff02fd0300000000"
    "08000f00ff000000080001000a0800ff080007000a08000208000400050000003c000000180002005100000007400000"
    "02200000ff02fe020000000008000f00ff000000080001000a090002080007000a09000208000400030000003c000000"
    "18000200510000000740000002200000ff02fd030000000008000f00ff000000080001000a0900ff080007000a090002"
    "08000400030000003c00000018000200510000000740000002080000ff02fe020000000008000f00ff00000008000100"
    "7f000000080007007f00000108000400010000003c00000018000200510000000740000002200000ff02fe0200000000"
    "08000f00ff000000080001007f000001080007007f00000108000400010000003c000000180002005100000007400000"
    "02200000ff02fd030000000008000f00ff000000080001007fffffff080007007f0000010800040001000000";
// datagram 2
const std::string ipv4_dump_2 = "1400000003000200510000000740000000000000";
// datagram 1
const std::string ipv6_dump_1 =
    "7400000018000200520000003e4000000a000000640300010000000008000f0064000000080006000004000014000500"
    "20010db8000100000000000000000001080004000300000024000c000000000000000000000000000000000000000000"
    "00000000000000000000000005001400000000007400000018000200520000003e4000000a400000fe02000100000000"
    "08000f00fe0000001400010020010db80001000000000000000000000800060000010000080004000300000024000c00"
    "000000000000000000000000000000000000000000000000000000000000000005001400000000007400000018000200"
    "520000003e4000000a400000fe0200010000000008000f00fe00000014000100fe800000000000000000000000000000"
    "0800060000010000080004000200000024000c0000000000000000000000000000000000000000000000000000000000"
    "0000000005001400000000007400000018000200520000003e4000000a400000fe0200010000000008000f00fe000000"
    "14000100fe8000000000000000000000000000000800060000010000080004000300000024000c000000000000000000"
    "00000000000000000000000000000000000000000000000005001400000000007400000018000200520000003e400000"
    "0a400000fe0200010000000008000f00fe00000014000100fe8000000000000000000000000000000800060000010000"
    "080004000400000024000c00000000000000000000000000000000000000000000000000000000000000000005001400"
    "000000007400000018000200520000003e4000000a400000fe0200010000000008000f00fe00000014000100fe800000"
    "0000000000000000000000000800060000010000080004000500000024000c0000000000000000000000000000000000"
    "0000000000000000000000000000000005001400000000007400000018000200520000003e4000000a000000fe030001"
    "0000000008000f00fe000000080006000004000014000500fe8000000000000000000000000000010800040003000000"
    "24000c000000000000000000000000000000000000000000000000000000000000000000050014000000000074000000"
    "18000200520000003e4000000a800000ff0200020000000008000f00ff00000014000100000000000000000000000000"
    "000000010800060000000000080004000100000024000c00000000000000000000000000000000000000000000000000"
    "000000000000000005001400000000007400000018000200520000003e4000000a800000ff0200020000000008000f00"
    "ff0000001400010020010db80001000000000000000000020800060000000000080004000300000024000c0000000000"
    "000000000000000000000000000000000000000000000000000000000500140000000000740000001800020052000000"
    "3e4000000a800000ff0200020000000008000f00ff00000014000100fe8000000000000028b1edfffea1229f08000600"
    "00000000080004000500000024000c000000000000000000000000000000000000000000000000000000000000000000"
    "05001400000000007400000018000200520000003e4000000a800000ff0200020000000008000f00ff00000014000100"
    "fe8000000000000070e5b6fffe24b54c0800060000000000080004000200000024000c00000000000000000000000000"
    "000000000000000000000000000000000000000005001400000000007400000018000200520000003e4000000a800000"
    "ff0200020000000008000f00ff00000014000100fe80000000000000e83d80fffe3679d2080006000000000008000400"
    "0400000024000c0000000000000000000000000000000000000000000000000000000000000000000500140000000000"
    "7400000018000200520000003e4000000a800000ff0200020000000008000f00ff00000014000100fe80000000000000"
    "f8cb3bfffeca67c10800060000000000080004000300000024000c000000000000000000000000000000000000000000"
    "00000000000000000000000005001400000000007400000018000200520000003e4000000a080000ff02000500000000"
    "08000f00ff00000014000100ff0000000000000000000000000000000800060000010000080004000200000024000c00"
    "000000000000000000000000000000000000000000000000000000000000000005001400000000007400000018000200"
    "520000003e4000000a080000ff0200050000000008000f00ff00000014000100ff000000000000000000000000000000"
    "0800060000010000080004000300000024000c0000000000000000000000000000000000000000000000000000000000"
    "0000000005001400000000007400000018000200520000003e4000000a080000ff0200050000000008000f00ff000000"
    "14000100ff0000000000000000000000000000000800060000010000080004000400000024000c000000000000000000"
    "00000000000000000000000000000000000000000000000005001400000000007400000018000200520000003e400000"
    "0a080000ff0200050000000008000f00ff00000014000100ff0000000000000000000000000000000800060000010000"
    "080004000500000024000c00000000000000000000000000000000000000000000000000000000000000000005001400"
    "00000000";
// datagram 2
const std::string ipv6_dump_2 = "1400000003000200520000003e40000000000000";

// Reads two hex digits for each byte. The bound i + 1 keeps substr on whole pairs, so a single
// digit left at the end is dropped and empty text gives no bytes. Text that does not start with a
// hex digit makes stoi throw.
std::vector<std::uint8_t> bytes(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// Appends the value in host byte order, as netlink headers carry it. The old size is kept as an
// offset because resize may move the buffer, and memcpy is used because the offset need not be
// aligned for a 32-bit store.
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    const auto at = out.size();
    out.resize(at + 4);
    std::memcpy(out.data() + at, &value, 4);
}

// The 16-bit counterpart of put32. Neither adds padding, so the order of the calls alone decides
// the layout of a header.
void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    const auto at = out.size();
    out.resize(at + 2);
    std::memcpy(out.data() + at, &value, 2);
}

// A netlink message in host order: length, type (2 done, 2 error, 24 new route), flags,
// sequence, port, then `payload`.
std::vector<std::uint8_t> message(std::uint16_t type, std::uint32_t sequence,
                                  const std::vector<std::uint8_t>& payload, std::uint16_t flags = 2) {
    std::vector<std::uint8_t> out;
    // The length counts the 16-byte header as well, so a payload of one int gives 20. No padding
    // is added after the payload: to put another message behind this one in a datagram, the
    // payload size has to be a multiple of four.
    put32(out, static_cast<std::uint32_t>(16 + payload.size()));
    put16(out, type);
    put16(out, flags);
    put32(out, sequence);
    // The port is left at 0. The recorded dumps carry another number there, and both kinds have to
    // be accepted.
    put32(out, 0);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// The payload of an end or error message: 0 for success, or a negative errno value. The cast keeps
// the bits of a negative number, so the reader gets the same int back.
std::vector<std::uint8_t> with_int(int value) {
    std::vector<std::uint8_t> out;
    put32(out, static_cast<std::uint32_t>(value));
    return out;
}

// Type 3 ends a dump (NLMSG_DONE). The recorded second datagrams show it as 0300 right after their
// length of 14000000, which is 20.
constexpr std::uint16_t done_type = 3;
constexpr std::uint16_t error_type = 2;

// Throws on text that is not an address, so a mistyped literal stops the test instead of comparing
// as some other address.
boost::asio::ip::address ip(const char* text) {
    return boost::asio::ip::make_address(text);
}

} // namespace

// With their metrics (none sent reads 0) and who added them (RTPROT_BOOT here).
// What tells the routes apart: interface, gateway, metric and protocol (what else a route carries
// is kept whole for its rewrite, and tested where routes are rewritten).
std::vector<DefaultRoute> told_apart(std::vector<DefaultRoute> routes) {
    // The list is taken by value, so the reader's own routes stay as they are.
    for (auto& route : routes) {
        // Fields not named in the braces go back to their defaults. This lets a recorded route
        // with further details equal the short four-field routes written in the expectations.
        route = {route.interface_index, route.gateway, route.metric, route.protocol};
    }
    return routes;
}

TEST(RouteDumpReader, RecordedDumpsGiveTheMainTablesDefaultRoutesInOrder) {
    // The sequence has to be the one the dump was asked with: 81 is the 51000000 in every IPv4
    // header, and 82 is the 52000000 in the IPv6 ones.
    RouteDumpReader v4(81);
    // The first datagram holds only routes. The end arrives in a datagram of its own, so the
    // reader must ask for more and not take the last route for the end.
    EXPECT_EQ(v4.feed(bytes(ipv4_dump_1)), Progress::more);
    EXPECT_EQ(v4.feed(bytes(ipv4_dump_2)), Progress::done);
    // The default route in table 100 and all routes with a destination are left out. Metric 50
    // comes from the attribute 08000600 32000000, as 0x32 is 50; the other route has no such
    // attribute and reads 0.
    EXPECT_EQ(told_apart(v4.routes()),
              (std::vector<DefaultRoute>{{3, ip("10.9.0.1"), 0, 3}, {5, ip("10.8.0.1"), 50, 3}}));

    RouteDumpReader v6(82);
    EXPECT_EQ(v6.feed(bytes(ipv6_dump_1)), Progress::more);
    EXPECT_EQ(v6.feed(bytes(ipv6_dump_2)), Progress::done);
    // The kernel gave this route a metric although none was asked for: 08000600 00040000 holds
    // 0x400, which is 1024. The IPv6 default route of table 100 is left out here too.
    EXPECT_EQ(told_apart(v6.routes()), (std::vector<DefaultRoute>{{3, ip("fe80::1"), 1024, 3}}));
}

TEST(RouteDumpReader, MalformedOrForeignAnswersFailTheDump) {
    const auto routes = bytes(ipv4_dump_1);
    struct Case {
        const char* name;
        std::vector<std::vector<std::uint8_t>> datagrams;
        int error_number;
    };
    // Errors from the kernel arrive negative and are reported positive, so -EPERM is expected as
    // EPERM. Flag 0x10 is NLM_F_DUMP_INTR, which the kernel sets when the table changed during the
    // dump. The routes may then not fit together, and the dump fails with EINTR. Faults in the
    // layout itself give EPROTO.
    const std::vector<Case> cases{
        {"message cut short", {std::vector(routes.begin(), routes.end() - 10)}, EPROTO},
        {"header cut short", {std::vector(routes.begin(), routes.begin() + 10)}, EPROTO},
        {"another request's answer", {bytes(ipv4_dump_1)}, EPROTO}, // read with sequence 80 below
        {"length below the header",
         {[] {
             auto m = message(done_type, 81, with_int(0));
             // On a little-endian host this is the low byte of the length, which was 20 and now
             // reads 8. That is less than the 16 bytes of the header, so the length cannot be used
             // to find where the message ends.
             m[0] = 8;
             return m;
         }()},
         EPROTO},
        {"kernel error", {message(error_type, 81, with_int(-EPERM))}, EPERM},
        {"error cut short", {message(error_type, 81, {1, 2})}, EPROTO},
        {"dump ends with an error", {message(done_type, 81, with_int(-ENOBUFS))}, ENOBUFS},
        {"interrupted by a change", {message(24, 81, std::vector<std::uint8_t>(12), 2 | 0x10)}, EINTR},
        {"route header cut short", {message(24, 81, std::vector<std::uint8_t>(6))}, EPROTO},
        {"attribute longer than its message",
         {[] {
             // Twelve zero bytes take the place of the route header. One attribute follows that
             // claims 40 bytes, while only 8 are left in the message.
             std::vector<std::uint8_t> payload(12);
             put16(payload, 40); // rta_len
             put16(payload, 5);  // RTA_GATEWAY
             put32(payload, 0x0100000a);
             return message(24, 81, payload);
         }()},
         EPROTO},
        {"datagram after the end",
         {message(done_type, 81, with_int(0)), message(done_type, 81, with_int(0))},
         EPROTO},
    };
    for (const Case& c : cases) {
        // The case is picked by its name, so renaming it in the table means renaming it here. The
        // recorded answer has sequence 81, which is foreign to a reader expecting 80. The
        // std::string makes this a comparison of text and not of pointers.
        RouteDumpReader reader(std::string(c.name) == "another request's answer" ? 80 : 81);
        Progress last = Progress::more;
        // Only the last result is checked. In the two-datagram case the first one ends the dump
        // properly, and it is the extra one that has to turn a finished reader into a failed one.
        for (const auto& datagram : c.datagrams) {
            last = reader.feed(datagram);
        }
        EXPECT_EQ(last, Progress::failed) << c.name;
        EXPECT_EQ(reader.error_number(), c.error_number) << c.name << ": " << reader.error();
        EXPECT_FALSE(reader.error().empty()) << c.name;
        // A failed dump must not offer part of the table. The datagram that is cut short still has
        // whole default routes before the cut, and those have to be gone as well.
        EXPECT_TRUE(reader.routes().empty()) << c.name;
    }
}

namespace {

void put_attribute(std::vector<std::uint8_t>& out, std::uint16_t type,
                   const std::vector<std::uint8_t>& data) {
    // The length covers the four header bytes and the data but not the padding, as route
    // attributes require.
    put16(out, static_cast<std::uint16_t>(4 + data.size()));
    put16(out, type);
    out.insert(out.end(), data.begin(), data.end());
    // Rounds the size up to a multiple of four, where the next attribute has to start: 30 becomes
    // 33 / 4 * 4 = 32. The size is counted from the start of the buffer, so the buffer itself has
    // to begin on such a boundary within the message.
    out.resize((out.size() + 3) / 4 * 4);
}

// A default route of the main table at `metric` whose next hops are {interface, gateway} each, in
// one route message as the kernel joins them; `first_hop_length` overrides the first hop's length.
std::vector<std::uint8_t> joined_route(std::uint8_t family, std::uint32_t metric,
                                       const std::vector<std::pair<int, std::vector<std::uint8_t>>>& hops,
                                       std::optional<std::uint16_t> first_hop_length = std::nullopt) {
    // rtmsg: family, lengths of destination and source, tos, table (main), protocol (boot), scope,
    // type (unicast), flags.
    std::vector<std::uint8_t> payload{family, 0, 0, 0, 254, 3, 0, 1};
    // The flags complete the 12-byte route header; the attributes start right after it.
    put32(payload, 0);
    put_attribute(payload, 6, with_int(static_cast<int>(metric))); // RTA_PRIORITY
    std::vector<std::uint8_t> next_hops;
    for (const auto& [interface, gateway] : hops) {
        std::vector<std::uint8_t> hop;
        put_attribute(hop, 5, gateway); // RTA_GATEWAY
        std::vector<std::uint8_t> header;
        // A hop's length counts its own 8-byte header and its attributes: 16 with an IPv4 gateway,
        // 28 with an IPv6 one. The override applies only while next_hops is still empty, which is
        // during the first pass.
        put16(header, first_hop_length && next_hops.empty() ? *first_hop_length
                                                            : static_cast<std::uint16_t>(8 + hop.size()));
        header.push_back(0); // flags
        header.push_back(0); // hops
        put32(header, static_cast<std::uint32_t>(interface));
        next_hops.insert(next_hops.end(), header.begin(), header.end());
        next_hops.insert(next_hops.end(), hop.begin(), hop.end());
    }
    put_attribute(payload, 9, next_hops); // RTA_MULTIPATH
    // The sequence is fixed at 9, so a reader for these messages has to be made with 9.
    return message(24, 9, payload);
}

// Gives the address in network byte order, 4 or 16 bytes long as the gateway attribute holds it.
// The family passed to joined_route is separate and has to match.
std::vector<std::uint8_t> address_bytes(const char* text) {
    const auto address = ip(text);
    if (address.is_v4()) {
        const auto bytes = address.to_v4().to_bytes();
        return {bytes.begin(), bytes.end()};
    }
    const auto bytes = address.to_v6().to_bytes();
    return {bytes.begin(), bytes.end()};
}

} // namespace

// IPv6 joins the default routes of one metric into one message but keeps each a route of its own:
// each next hop reads as one route. An IPv4 route of several next hops is one route, which a change
// of one hop would take whole: it is left out. A next hop that does not fit fails the dump.
TEST(RouteDumpReader, JoinedIPv6RoutesReadHopByHopAndAnIPv4OneIsLeftOut) {
    RouteDumpReader v6(9);
    EXPECT_EQ(
        v6.feed(joined_route(AF_INET6, 200, {{3, address_bytes("fd81::1")}, {5, address_bytes("fd82::1")}})),
        Progress::more);
    EXPECT_EQ(v6.feed(message(done_type, 9, with_int(0))), Progress::done);
    // Interface and gateway come from each hop, while metric 200 and protocol 3 come from the one
    // message and are repeated. The routes are compared without told_apart, so nothing else may be
    // set in them.
    EXPECT_EQ(v6.routes(),
              (std::vector<DefaultRoute>{{3, ip("fd81::1"), 200, 3}, {5, ip("fd82::1"), 200, 3}}));

    RouteDumpReader v4(9);
    // Leaving the route out is not an error: the reader carries on and the dump ends normally,
    // just without a route.
    EXPECT_EQ(v4.feed(joined_route(AF_INET, 200,
                                   {{3, address_bytes("10.81.0.1")}, {5, address_bytes("10.82.0.1")}})),
              Progress::more);
    EXPECT_EQ(v4.feed(message(done_type, 9, with_int(0))), Progress::done);
    EXPECT_TRUE(v4.routes().empty());

    // 4 is shorter than a hop's 8-byte header, and 200 reaches past the 28 bytes that are there.
    // The first could not be stepped over properly, and the second would read beyond the
    // attribute.
    for (const std::uint16_t length : {std::uint16_t(4), std::uint16_t(200)}) {
        RouteDumpReader bad(9);
        EXPECT_EQ(bad.feed(joined_route(AF_INET6, 200, {{3, address_bytes("fd81::1")}}, length)),
                  Progress::failed)
            << "a next hop of length " << length;
        EXPECT_EQ(bad.error_number(), EPROTO);
    }
}

TEST(RouteDumpReader, AcknowledgementsAndOtherMessagesAreSkipped) {
    RouteDumpReader reader(7);
    // An error message with code 0 is an acknowledgement, so it neither fails the dump nor ends
    // it.
    auto datagram = message(error_type, 7, with_int(0));
    // Type 1 is NLMSG_NOOP, here a bare header without payload.
    const auto noop = message(1, 7, {});
    // Both messages share one datagram, so the reader has to step over the 20 bytes of the first
    // to reach the second.
    datagram.insert(datagram.end(), noop.begin(), noop.end());
    EXPECT_EQ(reader.feed(datagram), Progress::more);
    EXPECT_EQ(reader.feed(message(done_type, 7, with_int(0))), Progress::done);
    EXPECT_TRUE(reader.routes().empty());
}

TEST(SystemRouteTable, ListsTheLoopbackWithoutGateway) {
    const auto table = platform::make_system_route_table();
    const auto listed = table->adapters(platform::AddressFamily::ipv4);
    // With an error the list says nothing about the machine, so the test stops here.
    ASSERT_EQ(listed.error, 0);
    bool loopback = false;
    for (const auto& adapter : listed.adapters) {
        for (const auto& address : adapter.unicast) {
            EXPECT_TRUE(address.is_v4());
            if (address == ip("127.0.0.1")) {
                loopback = true;
                // The loopback must list no gateway even when the host has default routes on other
                // interfaces.
                EXPECT_TRUE(adapter.gateways.empty());
            }
        }
    }
    // Without this, an empty list would pass, as the checks in the loops would never run.
    EXPECT_TRUE(loopback);
}
