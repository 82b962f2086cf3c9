// Feeds arbitrary UDP payloads from port 53 to the rewrite of DNS answers for redirected names,
// as the capture threads would once a name matched: the question's reading, the record walk
// over owner names in labels or pointers, the in-place overwrite of A records and the made-up
// answers. The payload lives in a buffer of exactly its size, so a write past it is caught; an
// in-place rewrite keeps the length and touches only A records' data, and a made-up answer is
// the question plus at most one 16-byte record.
#include "client/proxy/dns_answer.h"
#include "client/proxy/dns_answer_rewrite.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

using namespace quorvel;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

constexpr std::uint8_t redirected[4] = {10, 20, 30, 40};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto payload = std::make_unique<std::uint8_t[]>(size == 0 ? 1 : size);
    std::memcpy(payload.get(), data, size);
    const std::span<std::uint8_t> message(payload.get(), size);

    const std::optional<DnsAnswerQuestion> question = read_dns_answer_question(message);
    if (!question) {
        return 0;
    }
    check(question->end > dns_header_length && question->end <= size);

    std::uint32_t address = 0;
    std::memcpy(&address, redirected, sizeof address);
    std::vector<std::uint8_t> output;
    const auto verdict = rewrite_dns_answer(message, *question, address, output);
    if (!verdict) {
        check(std::memcmp(message.data(), data, size) == 0);
        check(output.empty());
        return 0;
    }
    if (*verdict == UdpPacketFilter::Verdict::modified) {
        check(output.empty());
        // Only the A records' data changed, and each now holds the address.
        const std::span<const std::uint8_t> original(data, size);
        std::vector<bool> in_a_record(size, false);
        std::size_t offset = question->end;
        for (std::uint16_t left = dns_answer_count(original); left > 0; --left) {
            const auto record = dns_read_record(original, offset);
            check(record.has_value());
            offset = record->end();
            if (record->record_class == dns_class_in && record->type == dns_type_a &&
                record->data_length == 4) {
                check(std::memcmp(message.data() + record->data_offset, redirected, 4) == 0);
                std::fill_n(in_a_record.begin() + std::ptrdiff_t(record->data_offset), 4, true);
            }
        }
        for (std::size_t i = 0; i < size; ++i) {
            check(message[i] == data[i] || in_a_record[i]);
        }
        return 0;
    }
    check(*verdict == UdpPacketFilter::Verdict::replaced);
    check(std::memcmp(message.data(), data, size) == 0);
    check(output.size() == question->end || output.size() == question->end + 16);
    check(std::memcmp(output.data() + 12, data + 12, question->end - 12) == 0);
    // The made-up answer reads back as one A record of the address.
    if (output.size() > question->end) {
        const std::span<const std::uint8_t> made(output);
        const auto record = dns_read_record(made, question->end);
        check(record && record->end() == made.size());
        const auto read = dns_record_address(made, *record);
        check(read && read->is_v4() && read->to_v4().to_bytes()[0] == redirected[0]);
        check(dns_answer_count(made) == 1 && (made[3] & 0x0F) == 0);
    } else {
        check(dns_answer_count(std::span<const std::uint8_t>(output)) == 0);
        check((output[3] & 0x0F) == 3);
    }
    return 0;
}
