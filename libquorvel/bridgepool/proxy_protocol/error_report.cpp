#include "libquorvel/bridgepool/proxy_protocol/error_report.h"

#include <protozero/pbf_reader.hpp>

#include <stdexcept>

namespace libquorvel::proxy_protocol {

ReportPacket read_report_packet(BufferView packet) {
    constexpr std::uint64_t header_size = 8;
    if (packet.size < header_size) {
        throw std::logic_error("Buffer is too short to contain a packet header");
    }
    const auto* p = packet.data;
    const auto body_length = (std::uint64_t{p[4]} << 24) | (p[5] << 16) | (p[6] << 8) | p[7];
    if (packet.size - header_size < body_length) {
        throw std::out_of_range("Buffer is too short to get specified message boundaries");
    }
    return {static_cast<std::uint16_t>((p[2] << 8) | p[3]), {p + header_size, body_length}};
}

Error for_each_error_text(BufferView body, const std::function<void(std::string_view)>& on_text) {
    constexpr protozero::pbf_tag_type error_text_field = 1;
    try {
        protozero::pbf_reader message(reinterpret_cast<const char*>(body.data),
                                      static_cast<std::size_t>(body.size));
        while (message.next()) {
            if (message.tag() == error_text_field &&
                message.wire_type() == protozero::pbf_wire_type::length_delimited) {
                const auto text = message.get_view();
                on_text({text.data(), text.size()});
            } else {
                message.skip();
            }
        }
    } catch (const protozero::exception& e) {
        return make_error("{}", e.what());
    }
    return {};
}

} // namespace libquorvel::proxy_protocol
