#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Reading DNS answers captured on their way to a local program. Every read is bounds-checked
// against the captured payload; a record that does not fit ends the walk. Qt-free so the fuzzer
// builds it alone.
namespace quorvel {

inline constexpr std::uint16_t dns_port = 53;
inline constexpr std::size_t dns_header_length = 12;
inline constexpr std::uint16_t dns_type_a = 1;
inline constexpr std::uint16_t dns_type_cname = 5;
inline constexpr std::uint16_t dns_type_aaaa = 28;
inline constexpr std::uint16_t dns_class_in = 1;

// One resource record inside a DNS message: its fixed fields, and its data, which lies wholly
// inside the message.
struct DnsRecord {
    // The owner name's first byte.
    std::size_t offset = 0;
    std::uint16_t type = 0;
    std::uint16_t record_class = 0;
    std::uint32_t ttl = 0;
    std::size_t data_offset = 0;
    std::uint16_t data_length = 0;

    // Where the next record starts.
    [[nodiscard]] std::size_t end() const noexcept { return data_offset + data_length; }
};

// The first answer record of a response, or nothing when the payload is no answer: it must be
// longer than the header, have the QR bit set, and the question (up to the first zero byte
// from offset 12, then type and class) must end before the payload does.
[[nodiscard]] std::optional<std::size_t> dns_answer_section(std::span<const std::uint8_t> message) noexcept;

// ANCOUNT; 0 for a payload shorter than the header.
[[nodiscard]] std::uint16_t dns_answer_count(std::span<const std::uint8_t> message) noexcept;

// Where the name written at `offset` ends: after its zero length byte, or after the two bytes of
// a compression pointer (which is not followed). Nothing when a label runs past the end or a
// length byte has the reserved top bits 01 or 10.
[[nodiscard]] std::optional<std::size_t> dns_skip_name(std::span<const std::uint8_t> message,
                                                       std::size_t offset) noexcept;

// The record at `offset`, or nothing when its name is malformed or its fixed fields or its data
// do not fit in the message.
[[nodiscard]] std::optional<DnsRecord> dns_read_record(std::span<const std::uint8_t> message,
                                                       std::size_t offset) noexcept;

// The address of a class IN record of type A with 4 data bytes or AAAA with 16; nothing for any
// other record.
[[nodiscard]] std::optional<boost::asio::ip::address>
dns_record_address(std::span<const std::uint8_t> message, const DnsRecord& record);

// The question name from offset 12 read as plain labels (length byte, then that many bytes,
// until a zero length byte); nothing when a label runs past the end.
[[nodiscard]] std::optional<std::vector<std::string>>
dns_question_labels(std::span<const std::uint8_t> message);

// "x.b.c"
[[nodiscard]] std::string join_dns_labels(const std::vector<std::string>& labels);

// Credits the A and AAAA addresses of a DNS answer to the name the program asked for, so the
// addresses at the end of an alias chain count for that name. At the first usable record
// `match(labels)` is asked once about the question name; when it (or the name's reading) fails
// the walk ends. Then `credit(labels, address)` for each usable record, in order. Records other
// than IN A of 4 bytes and IN AAAA of 16 are skipped; a record cut short ends the walk, keeping
// what was credited before it.
template <typename Match, typename Credit>
void sniff_dns_answer(std::span<const std::uint8_t> message, Match&& match, Credit&& credit) {
    std::optional<std::size_t> offset = dns_answer_section(message);
    if (!offset) {
        return;
    }
    std::optional<std::vector<std::string>> question;
    for (std::uint16_t left = dns_answer_count(message); left > 0; --left) {
        const std::optional<DnsRecord> record = dns_read_record(message, *offset);
        if (!record) {
            return;
        }
        offset = record->end();
        const std::optional<boost::asio::ip::address> address = dns_record_address(message, *record);
        if (!address) {
            continue;
        }
        if (!question) {
            question = dns_question_labels(message);
            if (!question || !match(*question)) {
                return;
            }
        }
        credit(*question, *address);
    }
}

} // namespace quorvel
