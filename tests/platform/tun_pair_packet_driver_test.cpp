#include "platform/manual_reset_event.h"
#include "platform/tun_pair_packet_driver.h"
#include "testing/capture_network.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/temp_dir.h"

#include <boost/asio/ip/address.hpp>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

using testing_support::capture_echo_ipv4;
using testing_support::capture_echo_ipv6;
using testing_support::capture_echo_port;
using testing_support::CaptureNetwork;
using Bytes = std::vector<std::uint8_t>;

const TunPairConfig devices{"qvs0", "qvw0"};

TEST(TunPairConfiguration, ReadsBothDeviceNamesAndRejectsWhatIsNotAConfiguration) {
    const auto good =
        parse_tun_pair_configuration("# capture pair\n stack_device = qvs0\r\n\nwire_device=qv.w-0\n");
    ASSERT_TRUE(std::holds_alternative<TunPairConfig>(good)) << std::get<std::string>(good);
    EXPECT_EQ(std::get<TunPairConfig>(good), (TunPairConfig{"qvs0", "qv.w-0"}));

    const struct {
        const char* text;
        const char* complaint;
    } bad[] = {
        {"", "both stack_device and wire_device"},
        {"stack_device = a\n", "both stack_device and wire_device"},
        {"stack_device = a\nwire_device = a\n", "must differ"},
        {"stack_device = a\nstack_device = b\n", "line 2: stack_device is set twice"},
        {"stack_device a\n", "line 1: expected NAME = VALUE"},
        {"mtu = 9000\n", "unknown setting \"mtu\""},
        {"stack_device = ../x\n", "not a network device name"},
        {"stack_device = a b\n", "not a network device name"},
        {"stack_device = sixteen_chars_xx\n", "not a network device name"},
        {"stack_device = ..\n", "not a network device name"},
    };
    for (const auto& [text, complaint] : bad) {
        const auto parsed = parse_tun_pair_configuration(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
        EXPECT_NE(std::get<std::string>(parsed).find(complaint), std::string::npos)
            << text << " -> " << std::get<std::string>(parsed);
    }
}

TEST(TunPairConfiguration, NamesTheFileItCannotUse) {
    const testing_support::TempDir directory;
    const auto missing = read_tun_pair_configuration(directory.path() / "missing.conf");
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    EXPECT_NE(std::get<std::string>(missing).find("missing.conf"), std::string::npos);

    const auto file = directory.path() / "pair.conf";
    std::ofstream(file) << "stack_device = qvs0\nwire_device = nope nope\n";
    const auto parsed = read_tun_pair_configuration(file);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_NE(std::get<std::string>(parsed).find("pair.conf: line 2"), std::string::npos);

    std::ofstream(file) << std::string(5000, '#');
    const auto huge = read_tun_pair_configuration(file);
    ASSERT_TRUE(std::holds_alternative<std::string>(huge));
    EXPECT_NE(std::get<std::string>(huge).find("too long"), std::string::npos);
}

TEST(TunPairPacketDriver, WithoutItsDevicesItIsNotLoadedAndRefusesEveryCall) {
    TunPairPacketDriver driver({"qvs0", "qvs0"});
    EXPECT_FALSE(driver.is_driver_loaded());
    EXPECT_FALSE(driver.open_error().empty());
    EXPECT_FALSE(driver.adapters().has_value());
    EXPECT_FALSE(driver.set_adapter_mode(TunPairPacketDriver::adapter_handle, adapter_mode_divert_both));
    EXPECT_FALSE(driver.set_filter_table({}));
    IntermediateBuffer buffer{};
    buffer.length = 40;
    IntermediateBuffer* const one = &buffer;
    EXPECT_FALSE(driver.send_packets_to_adapter(TunPairPacketDriver::adapter_handle, {&one, 1}));
}

// Sockets of the test, all in the client namespace with a time limit on every wait: one that a
// loaded machine's scheduler cannot reach, since the echo crosses the driver's own thread.
struct Socket {
    int fd = -1;
    Socket(int family, int type) : fd(::socket(family, type | SOCK_CLOEXEC, 0)) {
        const timeval limit{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    }
    ~Socket() { ::close(fd); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
};

sockaddr_storage endpoint(const std::string& address, std::uint16_t port, socklen_t& length) {
    sockaddr_storage storage{};
    if (address.find(':') == std::string::npos) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        ::inet_pton(AF_INET, address.c_str(), &v4.sin_addr);
        length = sizeof v4;
    } else {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        ::inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr);
        length = sizeof v6;
    }
    return storage;
}

Bytes pattern(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = std::uint8_t(i * 7 + 3);
    }
    return bytes;
}

// A UDP round trip to the echo destination: empty when the same bytes came back. UDP may lose a
// datagram on a loaded machine (the driver's thread or the echo may fall behind), so the same
// datagram goes again from the same socket, up to the socket's whole wait; a resend that did
// reach the echo is the same contact, by port.
std::string udp_round_trip(const std::string& address, std::size_t size) {
    socklen_t length = 0;
    const auto to = endpoint(address, capture_echo_port, length);
    Socket socket(to.ss_family, SOCK_DGRAM);
    const timeval resend_after{1, 0};
    ::setsockopt(socket.fd, SOL_SOCKET, SO_RCVTIMEO, &resend_after, sizeof resend_after);
    const Bytes sent = pattern(size);
    Bytes received(65536);
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (::sendto(socket.fd, sent.data(), sent.size(), 0, reinterpret_cast<const sockaddr*>(&to), length) !=
            static_cast<ssize_t>(sent.size())) {
            return "udp send to " + address + ": " + std::strerror(errno);
        }
        const auto n = ::recv(socket.fd, received.data(), received.size(), 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        }
        if (n < 0) {
            return "no udp echo from " + address + ": " + std::strerror(errno);
        }
        received.resize(static_cast<std::size_t>(n));
        return received == sent ? "" : "udp echo from " + address + " differs";
    }
    return "no udp echo from " + address + " in 20 sends";
}

// The echo's contacts, a resent datagram's counted once.
std::size_t distinct_contacts(const CaptureNetwork& network) {
    std::set<std::tuple<std::string, std::string, std::uint16_t>> seen;
    for (const auto& contact : network.contacts()) {
        seen.emplace(contact.service, contact.peer.to_string(), contact.peer_port);
    }
    return seen.size();
}

std::string tcp_round_trip(const std::string& address, std::size_t size) {
    socklen_t length = 0;
    const auto to = endpoint(address, capture_echo_port, length);
    Socket socket(to.ss_family, SOCK_STREAM);
    if (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&to), length) != 0) {
        return "tcp connect to " + address + ": " + std::strerror(errno);
    }
    const Bytes sent = pattern(size);
    if (::send(socket.fd, sent.data(), sent.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(sent.size())) {
        return "tcp send to " + address + ": " + std::strerror(errno);
    }
    Bytes received;
    while (received.size() < sent.size()) {
        std::uint8_t chunk[4096];
        const auto n = ::recv(socket.fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            return "tcp echo from " + address + " ended early";
        }
        received.insert(received.end(), chunk, chunk + n);
    }
    return received == sent ? "" : "tcp echo from " + address + " differs";
}

// Runs the body with the driver open and the network built around it; skips where the system
// does not allow it.
#define RUN_ON_TUN_PAIR(...)                                                                                 \
    do {                                                                                                     \
        std::string skip_reason;                                                                             \
        const auto outcome = testing_support::run_in_capture_namespace(                                      \
            testing_support::current_gtest(),                                                                \
            [&]() -> std::string {                                                                           \
                auto open_driver = std::make_unique<TunPairPacketDriver>(devices);                           \
                if (!open_driver->is_driver_loaded()) {                                                      \
                    return "driver: " + open_driver->open_error();                                           \
                }                                                                                            \
                auto built = CaptureNetwork::build(devices.stack_device, devices.wire_device);               \
                if (auto* error = std::get_if<std::string>(&built)) {                                        \
                    return "network: " + *error;                                                             \
                }                                                                                            \
                auto& built_network = *std::get<std::unique_ptr<CaptureNetwork>>(built);                     \
                const std::string result = (__VA_ARGS__)(*open_driver, built_network);                       \
                open_driver.reset();                                                                         \
                return result;                                                                               \
            },                                                                                               \
            skip_reason);                                                                                    \
        if (!outcome) {                                                                                      \
            QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip_reason;                                                \
        }                                                                                                    \
        EXPECT_EQ(*outcome, "");                                                                             \
    } while (false)

TEST(TunPairPacketDriver, ForwardsBothWaysOnItsOwnWhileNothingIsDiverted) {
    RUN_ON_TUN_PAIR([](TunPairPacketDriver& driver, CaptureNetwork& network) -> std::string {
        const auto listed = driver.adapters();
        if (!listed || listed->size() != 1 || (*listed)[0].name != "qvs0" ||
            (*listed)[0].mac != TunPairPacketDriver::adapter_mac || (*listed)[0].mtu != 1500) {
            return "adapter list";
        }
        for (const char* address : {capture_echo_ipv4, capture_echo_ipv6}) {
            for (auto failure : {udp_round_trip(address, 200), tcp_round_trip(address, 20000)}) {
                if (!failure.empty()) {
                    return failure;
                }
            }
        }
        // Capturing with a table that lets everything pass forwards the same way; a datagram
        // larger than the MTU crosses in fragments and is whole again at the other end.
        const PacketFilter pass_all{.direction = packet_sent_by_stack | packet_received_from_adapter,
                                    .action = filter_action_pass};
        if (!driver.set_filter_table({&pass_all, 1}) ||
            !driver.set_adapter_mode(TunPairPacketDriver::adapter_handle, adapter_mode_divert_both)) {
            return "capture settings refused";
        }
        if (auto failure = udp_round_trip(capture_echo_ipv4, 3000); !failure.empty()) {
            return failure;
        }
        for (const auto& contact : network.contacts()) {
            const auto expected = contact.peer.is_v4() ? testing_support::capture_client_ipv4
                                                       : testing_support::capture_client_ipv6;
            if (contact.peer != boost::asio::ip::make_address(expected)) {
                return "the echo saw " + contact.peer.to_string();
            }
        }
        const auto counts = driver.counters();
        if (counts.diverted != 0 || counts.passed_to_wire == 0 || counts.passed_to_stack == 0) {
            return "counters";
        }
        const auto contacts = distinct_contacts(network);
        return contacts == 5 ? "" : "echo contacts: " + std::to_string(contacts);
    });
}

// Waits for the driver's event and reads the one frame it announces.
std::string read_one(TunPairPacketDriver& driver, const ManualResetEvent& event, IntermediateBuffer& buffer) {
    const int fds[] = {event.fd()};
    for (int i = 0; i < 200 && !event.is_set(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!event.is_set() || driver.wait_for_events(fds).outcome != EventWait::Outcome::signalled) {
        return "no frame was diverted";
    }
    IntermediateBuffer* const one = &buffer;
    return driver.read_packets(TunPairPacketDriver::adapter_handle, {&one, 1}) == 1 ? "" : "read nothing";
}

TEST(TunPairPacketDriver, QueuesDivertedFramesForTheProgramAndInjectsThemTowardsEitherSide) {
    RUN_ON_TUN_PAIR([](TunPairPacketDriver& driver, CaptureNetwork& network) -> std::string {
        std::error_code error;
        const auto event = ManualResetEvent::create(error);
        // Only IPv4 UDP to the echo port is the program's; TCP to the same port passes.
        PacketFilter udp_to_echo{.direction = packet_sent_by_stack | packet_received_from_adapter,
                                 .action = filter_action_divert,
                                 .valid_layers = filter_layer_network | filter_layer_transport,
                                 .network = filter_network_ipv4,
                                 .network_fields = filter_field_protocol,
                                 .protocol = 17,
                                 .transport = filter_transport_tcp_udp};
        PacketFilter udp_from_echo = udp_to_echo;
        udp_to_echo.transport_fields = filter_field_destination_port;
        udp_to_echo.destination_ports = {capture_echo_port, capture_echo_port};
        udp_from_echo.transport_fields = filter_field_source_port;
        udp_from_echo.source_ports = {capture_echo_port, capture_echo_port};
        const PacketFilter table[] = {udp_to_echo, udp_from_echo};
        PacketFilter unsupported{.direction = packet_sent_by_stack, .action = 2};
        if (!driver.set_packet_event(TunPairPacketDriver::adapter_handle, event.fd()) ||
            !driver.set_filter_table(table) || driver.set_filter_table({&unsupported, 1}) ||
            !driver.set_adapter_mode(TunPairPacketDriver::adapter_handle, adapter_mode_divert_both)) {
            return "capture settings";
        }
        if (auto failure = tcp_round_trip(capture_echo_ipv4, 5000); !failure.empty()) {
            return failure;
        }

        socklen_t length = 0;
        const auto to = endpoint(capture_echo_ipv4, capture_echo_port, length);
        Socket game(AF_INET, SOCK_DGRAM);
        const Bytes datagram = pattern(200);
        ::sendto(game.fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                 length);
        auto buffer = std::make_unique<IntermediateBuffer>();
        if (auto failure = read_one(driver, event, *buffer); !failure.empty()) {
            return "sent: " + failure;
        }
        const std::uint8_t* frame = buffer->frame;
        if (buffer->device_flags != packet_sent_by_stack || buffer->filter_id != 1 ||
            buffer->length != 14 + 20 + 8 + 200 || frame[12] != 0x08 || frame[13] != 0x00 ||
            !std::equal(TunPairPacketDriver::adapter_mac.begin(), TunPairPacketDriver::adapter_mac.end(),
                        frame + 6) ||
            event.is_set()) {
            return "the diverted frame as read";
        }
        if (network.contacts().size() != 1) {
            return "a diverted datagram went on by itself";
        }
        IntermediateBuffer* const one = buffer.get();
        if (!driver.send_packets_to_adapter(TunPairPacketDriver::adapter_handle, {&one, 1})) {
            return "injection towards the adapter refused";
        }
        // The echo's answer comes back diverted as received, and reaches the game once injected.
        if (auto failure = read_one(driver, event, *buffer); !failure.empty()) {
            return "received: " + failure;
        }
        if (buffer->device_flags != packet_received_from_adapter || buffer->filter_id != 2 ||
            !std::equal(TunPairPacketDriver::adapter_mac.begin(), TunPairPacketDriver::adapter_mac.end(),
                        buffer->frame)) {
            return "the received frame as read";
        }
        if (!driver.send_packet_to_stack({TunPairPacketDriver::adapter_handle, buffer.get()})) {
            return "injection towards the stack refused";
        }
        Bytes answer(1000);
        const auto n = ::recv(game.fd, answer.data(), answer.size(), 0);
        if (n != static_cast<ssize_t>(datagram.size()) ||
            !std::equal(datagram.begin(), datagram.end(), answer.begin())) {
            return "the injected answer did not reach the game";
        }

        // Refusals: a frame over the limit, an unknown adapter; a flush empties the queue.
        buffer->length = max_frame_length + 1;
        if (driver.send_packet_to_adapter({TunPairPacketDriver::adapter_handle, buffer.get()}) ||
            driver.send_packet_to_stack({7, buffer.get()}) ||
            driver.set_adapter_mode(7, adapter_mode_normal)) {
            return "a bad injection was accepted";
        }
        ::sendto(game.fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                 length);
        for (int i = 0; i < 200 && driver.queued() == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!event.is_set() || !driver.flush_adapter_queue(TunPairPacketDriver::adapter_handle) ||
            driver.queued() != 0 || event.is_set()) {
            return "flush";
        }
        const auto counts = driver.counters();
        return counts.diverted == 3 && counts.injected_to_wire == 1 && counts.injected_to_stack == 1
                   ? ""
                   : "counters: diverted " + std::to_string(counts.diverted);
    });
}

TEST(TunPairPacketDriver, StopsCapturingWhenTheAdapterIsBackInNormalMode) {
    RUN_ON_TUN_PAIR([](TunPairPacketDriver& driver, CaptureNetwork&) -> std::string {
        // No table: a capturing adapter diverts everything, so nothing reaches the echo.
        if (!driver.set_adapter_mode(TunPairPacketDriver::adapter_handle, adapter_mode_divert_sent)) {
            return "mode";
        }
        socklen_t length = 0;
        const auto to = endpoint(capture_echo_ipv6, capture_echo_port, length);
        Socket socket(AF_INET6, SOCK_DGRAM);
        const timeval short_wait{0, 300000};
        ::setsockopt(socket.fd, SOL_SOCKET, SO_RCVTIMEO, &short_wait, sizeof short_wait);
        std::uint8_t byte = 1;
        ::sendto(socket.fd, &byte, 1, 0, reinterpret_cast<const sockaddr*>(&to), length);
        if (::recv(socket.fd, &byte, 1, 0) >= 0 || driver.queued() == 0) {
            return "a captured datagram was answered";
        }
        if (!driver.set_adapter_mode(TunPairPacketDriver::adapter_handle, adapter_mode_normal)) {
            return "mode";
        }
        return udp_round_trip(capture_echo_ipv6, 100);
    });
}

// Diverts the IPv4 UDP datagrams the stack sends to the echo port.
PacketFilter sent_udp_to_echo() {
    return {.direction = packet_sent_by_stack,
            .action = filter_action_divert,
            .valid_layers = filter_layer_network | filter_layer_transport,
            .network = filter_network_ipv4,
            .network_fields = filter_field_protocol,
            .protocol = 17,
            .transport = filter_transport_tcp_udp,
            .transport_fields = filter_field_destination_port,
            .destination_ports = {capture_echo_port, capture_echo_port}};
}

// The queue holds its limit and drops beyond it; frames come out in order, and a queue drained
// past its end fills and drains again through the same slots.
TEST(TunPairPacketDriver, QueueHoldsItsLimitInOrderAndWrapsAround) {
    RUN_ON_TUN_PAIR([](TunPairPacketDriver& driver, CaptureNetwork&) -> std::string {
        const PacketFilter to_echo = sent_udp_to_echo();
        if (!driver.set_filter_table({&to_echo, 1}) ||
            !driver.set_adapter_mode(TunPairPacketDriver::adapter_handle, adapter_mode_divert_sent)) {
            return "capture settings";
        }
        socklen_t length = 0;
        const auto to = endpoint(capture_echo_ipv4, capture_echo_port, length);
        Socket game(AF_INET, SOCK_DGRAM);
        const auto send = [&](std::uint32_t number) {
            ::sendto(game.fd, &number, sizeof number, 0, reinterpret_cast<const sockaddr*>(&to), length);
        };
        const auto taken = [&driver] {
            const auto counts = driver.counters();
            return counts.diverted + counts.dropped_queue_full;
        };
        const auto wait_for = [&taken](std::uint64_t count) {
            for (int i = 0; i < 2000 && taken() < count; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return taken() >= count;
        };
        const std::uint32_t limit = TunPairPacketDriver::queue_limit;
        std::uint32_t next_read = 0;
        std::uint32_t sent = 0;
        auto buffers = std::vector<IntermediateBuffer>(16);
        std::vector<IntermediateBuffer*> slots;
        for (auto& buffer : buffers) {
            slots.push_back(&buffer);
        }
        const auto read_in_order = [&](std::uint32_t up_to) -> bool {
            while (next_read < up_to) {
                const std::size_t n = driver.read_packets(TunPairPacketDriver::adapter_handle, slots);
                if (n == 0) {
                    return false;
                }
                for (std::size_t i = 0; i < n; ++i) {
                    std::uint32_t number = 0;
                    std::memcpy(&number, buffers[i].frame + 14 + 20 + 8, sizeof number);
                    if (number != next_read++) {
                        return false;
                    }
                }
            }
            return true;
        };
        for (; sent < limit + 10; ++sent) {
            send(sent);
            // The device's own queue is as long as this one: it must not overflow first.
            if (sent % 1024 == 1023 && !wait_for(sent + 1)) {
                return "the forwarding thread fell behind";
            }
        }
        if (!wait_for(sent) || driver.queued() != limit || driver.counters().dropped_queue_full != 10) {
            return "queued " + std::to_string(driver.queued()) + ", dropped " +
                   std::to_string(driver.counters().dropped_queue_full);
        }
        if (!read_in_order(limit) || driver.queued() != 0) {
            return "frames out of order after " + std::to_string(next_read);
        }
        // The ring starts over where the drained one ended.
        for (std::uint32_t i = 0; i < 20; ++i) {
            send(limit + i);
        }
        next_read = limit;
        if (!wait_for(sent + 20) || !read_in_order(limit + 20)) {
            return "frames out of order after wrapping: " + std::to_string(next_read);
        }
        return {};
    });
}

TEST(TunPairPacketDriver, TheEventAnnouncesEachBurstUntilReadsEmptyTheQueue) {
    RUN_ON_TUN_PAIR([](TunPairPacketDriver& driver, CaptureNetwork&) -> std::string {
        std::error_code error;
        const auto event = ManualResetEvent::create(error);
        const PacketFilter to_echo = sent_udp_to_echo();
        if (!driver.set_packet_event(TunPairPacketDriver::adapter_handle, event.fd()) ||
            !driver.set_filter_table({&to_echo, 1}) ||
            !driver.set_adapter_mode(TunPairPacketDriver::adapter_handle, adapter_mode_divert_sent)) {
            return "capture settings";
        }
        socklen_t length = 0;
        const auto to = endpoint(capture_echo_ipv4, capture_echo_port, length);
        Socket game(AF_INET, SOCK_DGRAM);
        const auto send = [&](std::uint32_t count) {
            for (std::uint32_t i = 0; i < count; ++i) {
                ::sendto(game.fd, &i, sizeof i, 0, reinterpret_cast<const sockaddr*>(&to), length);
            }
        };
        const auto queued = [&driver](std::size_t count) {
            for (int i = 0; i < 2000 && driver.queued() < count; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return driver.queued() == count;
        };
        std::vector<IntermediateBuffer> buffers(4);
        std::vector<IntermediateBuffer*> slots;
        for (auto& buffer : buffers) {
            slots.push_back(&buffer);
        }
        const auto read = [&] { return driver.read_packets(TunPairPacketDriver::adapter_handle, slots); };

        // A burst longer than one read: set from its first frame until the reads have taken all.
        send(10);
        if (!queued(10) || !event.is_set()) {
            return "the burst was not announced";
        }
        if (read() != 4 || read() != 4 || !event.is_set()) {
            return "the event went before the frames";
        }
        if (read() != 2 || event.is_set() || read() != 0 || event.is_set()) {
            return "the emptied queue left the event set";
        }
        // The next burst is announced again.
        send(3);
        if (!queued(3) || !event.is_set()) {
            return "the second burst was not announced";
        }
        // The program resets the event itself before it reads, as its loop does; reads that then
        // empty the queue leave the next frame to set it.
        event.reset();
        if (read() != 3 || read() != 0 || event.is_set()) {
            return "the queue was not emptied";
        }
        send(1);
        if (!queued(1) || !event.is_set()) {
            return "the frame after a reset by the program was not announced";
        }
        if (!driver.flush_adapter_queue(TunPairPacketDriver::adapter_handle) || event.is_set()) {
            return "the flushed queue left the event set";
        }
        send(1);
        if (!queued(1) || !event.is_set()) {
            return "the frame after a flush was not announced";
        }
        return {};
    });
}

} // namespace
} // namespace platform
