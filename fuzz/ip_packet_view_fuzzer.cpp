// Feeds arbitrary frames to the packet view the way the capture handlers use it: the view of an
// Ethernet frame, its transport header, the lengths, the address swap and every checksum
// routine, each over a buffer of exactly the captured size. The extension-header walk also runs
// alone over raw IPv6 packets of every captured length.
#include "client/proxy/ip_packet_view.h"
#include "client/proxy/packet_checksum.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace quorvel;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Reads each byte so that a sanitizer build reports any that lie outside the buffer; the sum may
// wrap, and callers discard it.
std::uint8_t touch(const std::uint8_t* bytes, std::size_t count) {
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum = std::uint8_t(sum + bytes[i]);
    }
    return sum;
}

// After a successful recompute the segment with its pseudo header sums to all ones.
void check_checksum(const IpPacketView& packet, const std::uint8_t* header, std::uint8_t protocol) {
    std::size_t length = 0;
    std::uint32_t start = 0;
    if (packet.ipv4_header != nullptr) {
        // The length comes from the declared total, not from the capture: a total of 60 with the
        // segment 20 bytes in leaves 40. Callers come here only after a recompute returned true.
        length = ipv4_total_length(packet.ipv4_header) - std::size_t(header - packet.ipv4_header);
        start = ipv4_pseudo_header_sum(packet.ipv4_header, protocol, std::uint16_t(length));
    } else {
        length = ipv6_upper_layer_length(packet.ipv6_header, header);
        start = ipv6_pseudo_header_sum(packet.ipv6_header, protocol, std::uint32_t(length));
    }
    // The stored checksum is among the summed bytes, so a right one gives 0xFFFF, whose complement
    // is 0.
    check(internet_checksum(header, length, start) == 0);
}

void fuzz_frame(std::vector<std::uint8_t>& frame) {
    const IpPacketView packet = IpPacketView::from_ethernet_frame(frame.data(), frame.size());
    if (!packet.is_ip()) {
        return;
    }
    const std::uint8_t* ip = packet.ipv4_header != nullptr ? packet.ipv4_header : packet.ipv6_header;
    check(ip + packet.captured_length == frame.data() + frame.size());

    if (packet.ipv4_header != nullptr) {
        // Volatile keeps the compiler from dropping these reads; their values are not checked.
        volatile std::size_t fields = ipv4_payload_length(packet.ipv4_header) +
                                      ipv4_fragment_offset(packet.ipv4_header) +
                                      ipv4_identification(packet.ipv4_header) +
                                      std::size_t(ipv4_is_first_fragment(packet.ipv4_header)) +
                                      std::size_t(ipv4_is_fragment(packet.ipv4_header));
        (void)fields;
        // The input's own checksum is arbitrary, so it is rewritten before the next line verifies
        // it over the whole header, options included.
        check(recalculate_ip_checksum(frame.data(), frame.size()));
        check(internet_checksum(packet.ipv4_header, ipv4_header_length(packet.ipv4_header)) == 0);
    }

    const UpperLayer upper = packet.upper_layer();
    if (upper.header != nullptr) {
        // Four bytes from the transport header on cover both ports and are all that is relied on
        // here; anything further needs its own length test.
        const std::size_t available = packet.captured_length - std::size_t(upper.header - ip);
        check(available >= 4);
        (void)touch(upper.header, 4);
        volatile std::size_t lengths = packet.tcp_payload_length(upper.header) +
                                       transport_source_port(upper.header) +
                                       transport_destination_port(upper.header);
        (void)lengths;
        // The UDP length field sits at bytes 4 and 5, beyond those four, so it is read only when
        // the full header was captured.
        if (available >= udp_header_length) {
            volatile std::size_t udp = udp_payload_length(upper.header);
            (void)udp;
        }
        if (packet.ipv6_header != nullptr) {
            volatile std::size_t upper_length = ipv6_upper_layer_length(packet.ipv6_header, upper.header);
            (void)upper_length;
        }

        const bool ipv6 = packet.ipv6_header != nullptr;
        // False counts as a refusal, so only a claimed success is verified. That happens before
        // the UDP routine, which may write into the same bytes.
        if (ipv6 ? recalc_tcp_ipv6_checksum(packet, upper.header)
                 : recalc_tcp_ipv4_checksums(packet, upper.header)) {
            check_checksum(packet, upper.header, ip_protocol_tcp);
        }
        if (ipv6 ? recalc_udp_ipv6_checksum(packet, upper.header)
                 : recalc_udp_ipv4_checksum(packet, upper.header)) {
            check_checksum(packet, upper.header, ip_protocol_udp);
            // A zero UDP checksum field means that none was computed, so a computed 0 has to be
            // stored as 0xFFFF. Both add up alike, so the check above cannot tell them apart.
            check(read_u16(upper.header + 6) != 0);
        }
        (void)set_udp_checksum(upper.header, available, 0);
    }
    (void)recalculate_tcp_checksum(frame.data(), frame.size());
    (void)recalculate_udp_checksum(frame.data(), frame.size());

    // Taken after the recalculations, which write to the frame; an earlier copy would differ for
    // that reason alone. Two swaps must restore every byte.
    const std::vector<std::uint8_t> before = frame;
    packet.swap_addresses();
    packet.swap_addresses();
    check(frame == before);
}

void fuzz_walk(const std::uint8_t* data, std::size_t size) {
    // Every captured length from the fixed header to the whole input, each over its own buffer.
    for (std::size_t length = ipv6_header_length; length <= size; ++length) {
        // The allocation holds just this many bytes, so reading one too many leaves it; in the
        // full input the same read would land on valid data.
        std::vector<std::uint8_t> packet(data, data + length);
        const UpperLayer upper = ipv6_find_upper_layer(packet.data(), packet.size());
        if (upper.header != nullptr) {
            check(upper.header >= packet.data() + ipv6_header_length);
            check(upper.header + 4 <= packet.data() + packet.size());
            (void)touch(upper.header, 4);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) {
        return 0;
    }
    // The fuzzer's input must stay unchanged, while the checksum routines and the swap write in
    // place.
    std::vector<std::uint8_t> frame(data, data + size);
    fuzz_frame(frame);
    // One copy per length makes the cost grow with the square of the size; 512 bytes already mean
    // 473 walks, from 40 to 512.
    if (size <= 512) {
        fuzz_walk(data, size);
    }
    return 0;
}
