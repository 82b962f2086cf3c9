// Feeds arbitrary bytes to the receive path of a relay socket: as a TCP byte stream arriving in
// reads of varying size, cut into packets by the detector, and as one UDP datagram. Every packet
// the detector calls complete is read like the dispatcher reads it.
#include "libquorvel/bridgepool/proxy_protocol/error_report.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

using namespace libquorvel;
using namespace libquorvel::proxy_protocol;
using State = PacketBuffer::State;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void read_packet(BufferView packet, std::uint8_t kind) {
    if (kind == 1) {
        (void)read_uint<std::uint32_t>(find_field(packet, 1));
        return;
    }
    check(kind == 2);
    // The detector has seen the whole report, so splitting it cannot fail.
    const auto report = read_report_packet(packet);
    check(report.body.data + report.body.size == packet.data + packet.size);
    std::size_t texts = 0;
    (void)for_each_error_text(report.body, [&](std::string_view text) {
        check(text.data() >= reinterpret_cast<const char*>(report.body.data));
        ++texts;
    });
}

void receive_stream(const std::uint8_t* data, std::size_t size, std::size_t read_size) {
    Buffer received;
    for (std::size_t at = 0; at < size; at += read_size) {
        const auto n = std::min(read_size, size - at);
        const auto held = received.size();
        received.resize(held + n);
        std::memcpy(received.data() + held, data + at, n);
        for (;;) {
            const auto d = PacketBuffer::find_complete_packet(received.view());
            if (d.state == State::corrupted) {
                return;
            }
            if (d.state == State::incomplete) {
                break;
            }
            check(d.packet.size >= 4 && d.packet.size + d.remaining == received.size());
            read_packet(BufferView(received.data(), d.packet.size), d.packet.kind);
            const auto before = received.size();
            PacketBuffer::consume_packet(received, d);
            check(received.size() == before - d.packet.size);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The first byte sets the size of the stream's reads; the rest is what arrives.
    const std::size_t read_size = 1 + data[0] % 64;
    try {
        receive_stream(data + 1, size - 1, read_size);
        const BufferView datagram(data + 1, size - 1);
        const auto d = PacketBuffer::find_complete_packet(datagram);
        if (d.state == State::complete) {
            read_packet(BufferView(datagram.data, d.packet.size), d.packet.kind);
        }
    } catch (const std::exception&) {
        // Nothing on this path may throw for bytes the detector accepted.
        std::abort();
    }
    return 0;
}
