#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"

#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

namespace libquorvel::proxy_protocol {
namespace {

using State = PacketBuffer::State;
using Detection = PacketBuffer::Detection;

constexpr std::uint64_t field_header_size = 4;
constexpr std::uint64_t report_header_size = 8;

Detection complete(std::uint8_t kind, std::uint64_t size, std::uint64_t available) noexcept {
    return {State::complete, {kind, size}, available - size};
}

Detection field_packet(const std::uint8_t* p, std::uint64_t available) noexcept {
    // Until the header is in, the packet counts as a bare header.
    std::uint64_t total = field_header_size;
    if (available >= field_header_size) {
        total += p[1] | (p[2] << 8) | (p[3] << 16);
        if (available >= total) {
            return complete(1, total, available);
        }
    }
    return {total <= PacketBuffer::max_announced_size ? State::incomplete : State::corrupted};
}

Detection report_packet(const std::uint8_t* p, std::uint64_t available) noexcept {
    if (available < report_header_size) {
        return {State::incomplete};
    }
    const std::uint64_t body = (std::uint64_t{p[4]} << 24) | (p[5] << 16) | (p[6] << 8) | p[7];
    const auto total = report_header_size + body;
    if (total > PacketBuffer::max_announced_size) {
        return {State::corrupted};
    }
    if (available < total) {
        return {State::incomplete};
    }
    return complete(2, total, available);
}

} // namespace

PacketBuffer::Detection PacketBuffer::find_complete_packet(BufferView received) noexcept {
    if (received.size == 0) {
        return {State::incomplete};
    }
    switch (received.data[0]) {
    case 1:
        return field_packet(received.data, received.size);
    case 2:
        return report_packet(received.data, received.size);
    default:
        return {State::corrupted};
    }
}

void PacketBuffer::consume_packet(Buffer& buffer, const Detection& detection) {
    if (detection.remaining == 0) {
        buffer.resize(0);
        return;
    }
    const auto start = detection.packet.size;
    const auto end = start + detection.remaining;
    if (end < start) {
        throw std::out_of_range("Cannot detect size of the packet tail to copy due to out-of-range error.");
    }
    if (end > buffer.size()) {
        throw std::out_of_range(fmt::format(
            "Buffer contains only {} bytes, but requested byte {} (index from 0)", buffer.size(), end - 1));
    }
    std::memmove(buffer.data(), buffer.data() + start, static_cast<std::size_t>(detection.remaining));
    buffer.resize(detection.remaining);
}

} // namespace libquorvel::proxy_protocol
