// Feeds packet numbers chosen by the relay to the inbound ordering of a pool: the TCP stream, the
// UDP flow and the retransmission requests. Whatever the numbers, the stream delivers 1, 2, 3...
// each once, the flow never delivers a number twice, and no store grows past its bound.
//
// An input is read up to max_records records: the orderings it can reach need no more, and a
// long input of far jumps (each a window of numbers to remember or request) would only slow the
// run down.
#include "libquorvel/bridgepool/inbound_store.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

using namespace libquorvel;
using namespace libquorvel::downstream;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Each record is one control byte and eight bytes: bit 0 of the control byte makes the eight
// bytes an absolute number, otherwise their low byte is an offset around the next expected one;
// bits 1-3 choose the payload length; bits 4-7 advance the clock by that many half-seconds.
struct Arrival {
    std::uint64_t number = 0;
    std::size_t payload = 0;
    std::chrono::milliseconds advance{0};
};

Arrival decode(const std::uint8_t* record, std::uint64_t next) {
    std::uint64_t raw = 0;
    std::memcpy(&raw, record + 1, sizeof(raw));
    Arrival arrival;
    arrival.number = (record[0] & 1) != 0 ? raw : next + static_cast<std::int8_t>(raw & 0xFF);
    arrival.payload = ((record[0] >> 1) & 7) * 100;
    arrival.advance = std::chrono::milliseconds(500 * (record[0] >> 4));
    return arrival;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t record_size = 9;
    constexpr std::size_t max_records = 64;
    static const std::uint8_t payload[700] = {};
    InboundStream stream;
    InboundDatagrams flow;
    RequestedRetransmissions requests;
    std::set<std::uint64_t> delivered_datagrams;
    std::uint64_t delivered_stream = 0;
    SteadyTime now{std::chrono::hours(1)};
    int socket = 0;

    const std::size_t end = std::min(size, max_records * record_size);
    for (std::size_t offset = 0; offset + record_size <= end; offset += record_size) {
        const auto arrival = decode(data + offset, stream.next_expected());
        now += arrival.advance;

        const auto expected = stream.next_expected();
        switch (stream.accept(arrival.number, BufferView(payload, arrival.payload))) {
        case InboundStream::Arrival::deliver:
            check(arrival.number == ++delivered_stream);
            while (auto ready = stream.take_ready()) {
                check(ready->first == ++delivered_stream);
            }
            break;
        case InboundStream::Arrival::stored: {
            const auto first = stream.first_pending();
            check(first.has_value() && *first > expected);
            for (const auto& run : requests.unrequested_runs(expected, *first - 1, &socket)) {
                check(run.first >= expected && run.last < *first && run.last - run.first < accepted_window);
                requests.record(run, &socket);
            }
            break;
        }
        default:
            break;
        }
        requests.forget(arrival.number);
        check(stream.pending_count() < accepted_window);
        check(stream.pending_bytes() <= max_pending_bytes);

        const auto number = decode(data + offset, flow.next_expected()).number;
        const auto outcome = flow.accept(number, now);
        if (outcome != InboundDatagrams::Arrival::duplicate) {
            check(delivered_datagrams.insert(number).second);
        }
        check(flow.missing_count() <= accepted_window);
        check(requests.size() <= end / record_size * accepted_window);
    }
    return 0;
}
