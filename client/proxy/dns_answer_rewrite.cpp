#include "client/proxy/dns_answer_rewrite.h"

#include "client/app/log_format.h"
#include "client/proxy/dns_answer.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cstring>

namespace quorvel {
namespace {

constexpr std::uint8_t rcode_no_error = 0;
constexpr std::uint8_t rcode_no_such_name = 3;
// A made-up answer lives long enough for the game's session yet is asked again now and then.
constexpr std::uint32_t made_up_ttl = 900;

std::uint16_t dns_u16(std::span<const std::uint8_t> bytes, std::size_t at) noexcept {
    return std::uint16_t((unsigned(bytes[at]) << 8) | bytes[at + 1]);
}

void put_dns_u16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) noexcept {
    bytes[at] = std::uint8_t(value >> 8);
    bytes[at + 1] = std::uint8_t(value & 0xFF);
}

void append_u16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(std::uint8_t(value >> 8));
    bytes.push_back(std::uint8_t(value & 0xFF));
}

boost::asio::ip::address_v4 to_address(const std::uint8_t* network_order) {
    boost::asio::ip::address_v4::bytes_type bytes;
    std::copy_n(network_order, bytes.size(), bytes.begin());
    return boost::asio::ip::address_v4(bytes);
}

// The answer's header and question with the response code and the record counts given.
void copy_header_and_question(std::span<const std::uint8_t> payload, const DnsAnswerQuestion& question,
                              std::uint8_t response_code, std::uint16_t answers,
                              std::vector<std::uint8_t>& output) {
    output.assign(payload.begin(), payload.begin() + std::ptrdiff_t(question.end));
    output[3] = std::uint8_t((output[3] & 0xF0) | response_code);
    put_dns_u16(output, 6, answers);
    put_dns_u16(output, 8, 0);
    put_dns_u16(output, 10, 0);
}

UdpPacketFilter::Verdict make_up_answer(std::span<const std::uint8_t> payload,
                                        const DnsAnswerQuestion& question, std::uint32_t address,
                                        std::vector<std::uint8_t>& output) {
    copy_header_and_question(payload, question, rcode_no_error, 1, output);
    append_u16(output, 0xC000 | dns_header_length);
    append_u16(output, dns_type_a);
    append_u16(output, dns_class_in);
    append_u16(output, std::uint16_t(made_up_ttl >> 16));
    append_u16(output, std::uint16_t(made_up_ttl & 0xFFFF));
    append_u16(output, 4);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&address);
    output.insert(output.end(), bytes, bytes + 4);
    if (logging_enabled()) {
        log_debug_fmt(log_format("Created fake DNS-answer instead of non-existing: %1% -> %2%") %
                      join_dns_labels(question.labels) % to_address(bytes).to_string());
    }
    return UdpPacketFilter::Verdict::replaced;
}

} // namespace

std::optional<DnsAnswerQuestion> read_dns_answer_question(std::span<const std::uint8_t> payload) {
    if (payload.size() <= dns_header_length || (payload[2] & 0x80) == 0) {
        return std::nullopt;
    }
    DnsAnswerQuestion question;
    std::size_t offset = dns_header_length;
    for (;;) {
        if (offset >= payload.size()) {
            return std::nullopt;
        }
        const std::size_t length = payload[offset++];
        if (length == 0) {
            break;
        }
        if (payload.size() - offset < length) {
            return std::nullopt;
        }
        question.labels.emplace_back(reinterpret_cast<const char*>(payload.data() + offset), length);
        offset += length;
    }
    if (payload.size() - offset < 4) {
        return std::nullopt;
    }
    question.type = dns_u16(payload, offset);
    question.end = offset + 4;
    return question;
}

std::optional<UdpPacketFilter::Verdict> rewrite_dns_answer(std::span<std::uint8_t> payload,
                                                           const DnsAnswerQuestion& question,
                                                           std::uint32_t address,
                                                           std::vector<std::uint8_t>& output) {
    if (question.end > payload.size() || question.end <= dns_header_length) {
        return std::nullopt;
    }
    if (question.type == dns_type_aaaa) {
        copy_header_and_question(payload, question, rcode_no_such_name, 0, output);
        if (logging_enabled()) {
            log_debug_fmt(log_format("Create fake DNS-answer \"No such name\" for IPv6 for \"%1%\"") %
                          join_dns_labels(question.labels));
        }
        return UdpPacketFilter::Verdict::replaced;
    }
    const std::uint16_t count = dns_answer_count(payload);
    if (count == 0) {
        return make_up_answer(payload, question, address, output);
    }
    // Owner names are skipped as written (labels or a pointer), so a record never shifts the walk;
    // nothing is written until every record is known to fit.
    boost::container::small_vector<std::size_t, 8> a_records;
    bool has_alias = false;
    std::size_t offset = question.end;
    for (std::uint16_t left = count; left > 0; --left) {
        const std::optional<DnsRecord> record = dns_read_record(payload, offset);
        if (!record) {
            return std::nullopt;
        }
        offset = record->end();
        if (record->record_class != dns_class_in) {
            continue;
        }
        if (record->type == dns_type_cname) {
            has_alias = true;
        } else if (record->type == dns_type_a && record->data_length == 4) {
            a_records.push_back(record->data_offset);
        }
    }
    if (a_records.empty()) {
        if (has_alias) {
            return make_up_answer(payload, question, address, output);
        }
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&address);
    for (const std::size_t data : a_records) {
        if (logging_enabled()) {
            log_debug_fmt(log_format("Overwrite address in DNS-answer for %1%: %2% -> %3%") %
                          join_dns_labels(question.labels) % to_address(payload.data() + data).to_string() %
                          to_address(bytes).to_string());
        }
        std::memcpy(payload.data() + data, bytes, 4);
    }
    return UdpPacketFilter::Verdict::modified;
}

} // namespace quorvel
