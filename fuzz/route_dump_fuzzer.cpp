// Feeds arbitrary bytes to the route dump reader as the datagrams of one dump: the whole input,
// then its second half again. The request's sequence number is taken from the first message, so
// the reader gets past the sequence check. A failed dump keeps no routes and says why; a finished
// one refuses more.
#include "platform/route_table.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A buffer of exactly the input's size, so any read past it is caught.
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::uint32_t sequence = 0;
    if (bytes.size() >= 12) {
        std::memcpy(&sequence, bytes.data() + 8, sizeof sequence);
    }
    platform::RouteDumpReader reader(sequence);
    using Progress = platform::RouteDumpReader::Progress;
    const std::span<const std::uint8_t> input(bytes);
    for (const auto datagram : {input, input.subspan(input.size() / 2)}) {
        const Progress progress = reader.feed(datagram);
        if (progress == Progress::failed) {
            check(reader.routes().empty() && !reader.error().empty() && reader.error_number() > 0);
            break;
        }
        for (const auto& route : reader.routes()) {
            check(route.gateway.is_v4() || route.gateway.is_v6());
        }
    }
    return 0;
}
