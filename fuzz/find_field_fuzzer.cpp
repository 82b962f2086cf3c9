// Feeds arbitrary bytes to the relay packet field finder: whatever it returns must lie inside
// the packet's declared body, and a found value written into a new packet must read back whole.
#include "libquorvel/bridgepool/proxy_protocol/fields.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using namespace libquorvel;
using namespace libquorvel::proxy_protocol;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void check_found_value(BufferView packet, std::uint32_t field_id) {
    const auto found = find_field(packet, field_id);
    if (!found.present()) {
        check(found.size == 0);
        return;
    }
    const std::uint64_t body_end = 4 + (packet.data[1] | (packet.data[2] << 8) | (packet.data[3] << 16));
    check(found.data > packet.data + 4 && found.data + found.size <= packet.data + body_end);
    (void)read_uint<std::uint64_t>(found);

    Buffer copy;
    append_bytes_field(copy, field_id, found.data, found.size);
    const auto again = find_field(copy.view(), field_id);
    check(again.present() && again.size == found.size);
    check(found.size == 0 || std::memcmp(again.data, found.data, found.size) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first three bytes name the field looked up; the rest is the packet.
    if (size < 3) {
        return 0;
    }
    const std::uint32_t field_id = data[0] | (data[1] << 8) | (data[2] << 16);
    const BufferView packet(data + 3, size - 3);
    check_found_value(packet, field_id);
    // The fields every relay message is dispatched and read by.
    for (const std::uint32_t common : {1u, 30u, 34u, 35u}) {
        check_found_value(packet, common);
    }
    return 0;
}
