/*
 * Counts the address records in a DNS answer by moving one offset through the header, the
 * questions and the answers, each step starting where the last one ended.
 */
#include "client/ping/dns_reply.h"

#include "client/proxy/dns_answer.h"

namespace quorvel {
namespace {

constexpr std::uint8_t response_flag = 0x80;
// Question type and class after the name.
constexpr std::size_t question_tail = 4;

// Does no bounds check: the caller must know that both bytes exist, as it does for the header
// counts.
std::uint16_t read_u16(std::span<const std::uint8_t> message, std::size_t offset) noexcept {
    return static_cast<std::uint16_t>((message[offset] << 8) | message[offset + 1]);
}

} // namespace

std::size_t dns_address_record_count(std::span<const std::uint8_t> message) noexcept {
    if (message.size() < dns_header_length || (message[2] & response_flag) == 0) {
        return 0;
    }
    std::size_t offset = dns_header_length;
    for (std::uint16_t questions = read_u16(message, 4); questions > 0; --questions) {
        const std::optional<std::size_t> name_end = dns_skip_name(message, offset);
        if (!name_end || message.size() - *name_end < question_tail) {
            // Without the end of the questions the answers cannot be located, so nothing is
            // counted.
            return 0;
        }
        offset = *name_end + question_tail;
    }
    std::size_t count = 0;
    for (std::uint16_t answers = read_u16(message, 6); answers > 0; --answers) {
        const std::optional<DnsRecord> record = dns_read_record(message, offset);
        if (!record) {
            break;
        }
        const bool address = record->record_class == dns_class_in &&
                             ((record->type == dns_type_a && record->data_length == 4) ||
                              (record->type == dns_type_aaaa && record->data_length == 16));
        if (address) {
            ++count;
        }
        // Records of other types, such as a CNAME before the address, are stepped over too.
        offset = record->end();
    }
    return count;
}

} // namespace quorvel
