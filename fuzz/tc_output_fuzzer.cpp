// Feeds arbitrary text to the readers of the traffic-control tool's class and filter lists. A
// class list either reads whole or fails saying where; every filter rule read has a protocol and
// a preference that fits its 16 bits. A qdisc's option and a device's hardware address, the marks
// the helper's undo reads, are single words.
#include "helper/tc_output.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto classes = platform::parse_tc_class_bytes(text);
    if (const auto* error = std::get_if<std::string>(&classes)) {
        check(error->starts_with("line "));
    }
    for (const auto& rule : platform::parse_tc_filters(text)) {
        check(!rule.protocol.empty() && rule.preference <= 0xffff);
    }
    for (const auto& mark : {platform::tc_qdisc_option(text, "qdisc htb 51: root", "default"),
                             platform::tc_qdisc_option(text, "qdisc ingress ffff:", "ingress_block"),
                             platform::link_hardware_address(text)}) {
        check(mark.find_first_of(" \t\r\n") == std::string::npos);
    }
    platform::TcClassId id = 0;
    if (platform::parse_tc_class_id(text, id)) {
        platform::TcClassId again = 0;
        check(platform::parse_tc_class_id(platform::tc_class_id_text(id), again) && again == id);
    }
    return 0;
}
