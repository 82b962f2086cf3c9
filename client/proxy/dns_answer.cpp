#include "client/proxy/dns_answer.h"

#include <algorithm>

namespace quorvel {

namespace {

std::uint16_t read_message_u16(std::span<const std::uint8_t> message, std::size_t at) noexcept {
    return std::uint16_t((unsigned(message[at]) << 8) | message[at + 1]);
}

std::uint32_t dns_u32(std::span<const std::uint8_t> message, std::size_t at) noexcept {
    return (std::uint32_t(read_message_u16(message, at)) << 16) | read_message_u16(message, at + 2);
}

// Type, class, TTL and data length after the owner name.
constexpr std::size_t record_fixed_length = 10;

} // namespace

std::optional<std::size_t> dns_answer_section(std::span<const std::uint8_t> message) noexcept {
    if (message.size() <= dns_header_length || (message[2] & 0x80) == 0) {
        return std::nullopt;
    }
    // The end of the question name is taken as the first zero byte, as answers name their
    // question in plain labels.
    const auto zero = std::find(message.begin() + dns_header_length, message.end(), std::uint8_t(0));
    if (zero == message.end()) {
        return std::nullopt;
    }
    const auto section = std::size_t(zero - message.begin()) + 5;
    if (section >= message.size()) {
        return std::nullopt;
    }
    return section;
}

std::uint16_t dns_answer_count(std::span<const std::uint8_t> message) noexcept {
    return message.size() < dns_header_length ? 0 : read_message_u16(message, 6);
}

std::optional<std::size_t> dns_skip_name(std::span<const std::uint8_t> message, std::size_t offset) noexcept {
    // Each step moves forward, so the walk ends; a pointer ends the name where it stands.
    while (offset < message.size()) {
        const std::uint8_t length = message[offset];
        switch (length & 0xC0) {
        case 0xC0:
            if (message.size() - offset < 2) {
                return std::nullopt;
            }
            return offset + 2;
        case 0x00:
            if (length == 0) {
                return offset + 1;
            }
            if (message.size() - offset - 1 < length) {
                return std::nullopt;
            }
            offset += 1 + std::size_t(length);
            break;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<DnsRecord> dns_read_record(std::span<const std::uint8_t> message, std::size_t offset) noexcept {
    const std::optional<std::size_t> fixed = dns_skip_name(message, offset);
    if (!fixed || message.size() - *fixed < record_fixed_length) {
        return std::nullopt;
    }
    DnsRecord record;
    record.offset = offset;
    record.type = read_message_u16(message, *fixed);
    record.record_class = read_message_u16(message, *fixed + 2);
    record.ttl = dns_u32(message, *fixed + 4);
    record.data_length = read_message_u16(message, *fixed + 8);
    record.data_offset = *fixed + record_fixed_length;
    if (message.size() - record.data_offset < record.data_length) {
        return std::nullopt;
    }
    return record;
}

std::optional<boost::asio::ip::address> dns_record_address(std::span<const std::uint8_t> message,
                                                           const DnsRecord& record) {
    if (record.record_class != dns_class_in) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> data = message.subspan(record.data_offset, record.data_length);
    if (record.type == dns_type_a && data.size() == 4) {
        boost::asio::ip::address_v4::bytes_type bytes;
        std::copy(data.begin(), data.end(), bytes.begin());
        return boost::asio::ip::address_v4(bytes);
    }
    if (record.type == dns_type_aaaa && data.size() == 16) {
        boost::asio::ip::address_v6::bytes_type bytes;
        std::copy(data.begin(), data.end(), bytes.begin());
        return boost::asio::ip::address_v6(bytes);
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> dns_question_labels(std::span<const std::uint8_t> message) {
    std::vector<std::string> labels;
    for (std::size_t offset = dns_header_length; offset < message.size();) {
        const std::size_t length = message[offset++];
        if (length == 0) {
            return labels;
        }
        if (message.size() - offset < length) {
            return std::nullopt;
        }
        labels.emplace_back(reinterpret_cast<const char*>(message.data() + offset), length);
        offset += length;
    }
    return std::nullopt;
}

std::string join_dns_labels(const std::vector<std::string>& labels) {
    std::string name;
    for (const std::string& label : labels) {
        if (&label != &labels.front()) {
            name += '.';
        }
        name += label;
    }
    return name;
}

} // namespace quorvel
