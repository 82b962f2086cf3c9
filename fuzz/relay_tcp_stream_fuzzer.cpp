// Feeds arbitrary bytes to a TCP relay socket's receive path as the relay's stream, arriving in
// reads of sizes the input chooses, and cuts it into packets as the pool does. Whatever the
// reads, the packets handed over are the ones a reading of the whole stream finds, in order and
// each once, with their own bytes; the stream is declared corrupted exactly where that reading
// finds it so; and the buffer never grows past its limit.
#include "libquorvel/api/error.h"
#include "libquorvel/bridgepool/bridge_connection_rules.h"
#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace libquorvel;
using proxy_protocol::PacketBuffer;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct Cut {
    std::vector<std::uint64_t> sizes;
    bool corrupted = false;
};

// The whole stream at once.
Cut cut_whole(const std::uint8_t* stream, std::size_t size) {
    Cut cut;
    std::uint64_t offset = 0;
    for (;;) {
        const auto detection = PacketBuffer::find_complete_packet(BufferView(stream + offset, size - offset));
        if (detection.state != PacketBuffer::State::complete) {
            cut.corrupted = detection.state == PacketBuffer::State::corrupted;
            return cut;
        }
        cut.sizes.push_back(detection.packet.size);
        offset += detection.packet.size;
    }
}

} // namespace

// The first byte chooses the read sizes, the second after how many packets the pool closes (0:
// never); the rest is the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::uint32_t pattern = data[0];
    const std::size_t close_after = data[1];
    const std::uint8_t* stream = data + 2;
    const std::size_t length = size - 2;
    const Cut whole = cut_whole(stream, length);

    Buffer buffer;
    buffer.reserve(bridge_connection::tcp_receive_block);
    std::vector<std::uint64_t> handed;
    std::uint64_t consumed = 0;
    std::size_t fed = 0;
    auto state = bridge_connection::StreamCut::need_more;
    for (std::uint32_t read = 0; fed < length; ++read) {
        const auto held = buffer.size();
        if (bridge_connection::make_tcp_receive_room(buffer) != success) {
            check(held > bridge_connection::tcp_receive_limit);
            return 0;
        }
        check(buffer.size() > held);
        check(buffer.size() <= bridge_connection::tcp_receive_limit + bridge_connection::tcp_receive_growth);
        // Reads of 1 to 1,500 bytes in a pattern of the first byte, some as large as the room.
        std::size_t wanted = 1 + (pattern * 2654435761U + read * 40503U) % 1500;
        if ((pattern & 0x80) != 0 && read % 3 == 0) {
            wanted = buffer.size() - held;
        }
        const std::size_t received =
            std::min({wanted, static_cast<std::size_t>(buffer.size() - held), length - fed});
        std::memcpy(buffer.data() + held, stream + fed, received);
        buffer.resize(held + received);
        fed += received;

        state = bridge_connection::cut_stream_packets(
            buffer,
            [&](BufferView packet, PacketBuffer::CompletePacket complete) {
                check(packet.size == complete.size && packet.size != 0);
                check(consumed + packet.size <= length);
                check(std::memcmp(packet.data, stream + consumed, static_cast<std::size_t>(packet.size)) ==
                      0);
                consumed += packet.size;
                handed.push_back(packet.size);
            },
            [&] { return close_after == 0 || handed.size() < close_after; });
        if (state != bridge_connection::StreamCut::need_more) {
            break;
        }
        // What is left over is the stream's next bytes.
        check(consumed + buffer.size() == fed);
    }

    check(handed.size() <= whole.sizes.size());
    check(std::equal(handed.begin(), handed.end(), whole.sizes.begin()));
    switch (state) {
    case bridge_connection::StreamCut::stopped:
        check(handed.size() == close_after);
        break;
    case bridge_connection::StreamCut::corrupted:
        check(whole.corrupted && handed.size() == whole.sizes.size());
        break;
    case bridge_connection::StreamCut::need_more:
        check(!whole.corrupted && handed.size() == whole.sizes.size());
        break;
    }
    return 0;
}
