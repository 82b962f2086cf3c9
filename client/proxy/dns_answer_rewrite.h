#pragma once

#include "client/proxy/udp_packet_filter.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Rewriting a DNS answer so that a redirected name resolves to the address an app wants. Qt-free
// and lookup-free, so the fuzzer builds it alone; the redirector decides whether and to which
// address an answer is rewritten.
namespace quorvel {

// The single question of an answer, read as plain labels from offset 12.
struct DnsAnswerQuestion {
    std::vector<std::string> labels;
    std::uint16_t type = 0;
    // Just after the question's type and class, inside the payload.
    std::size_t end = 0;
};

// Nothing unless the payload is a response (QR set) longer than the header whose question name
// and its type and class end inside it.
[[nodiscard]] std::optional<DnsAnswerQuestion>
read_dns_answer_question(std::span<const std::uint8_t> payload);

// Makes the answer carry `address` (IPv4, network order):
// - an AAAA question: `output` becomes the answer cut after its question, with "no such name"
//   and no records (`replaced`), so that the program falls back to IPv4;
// - every IN A record of 4 bytes in the payload is overwritten in place (`modified`);
// - an answer without A records, when it is empty or has an alias (CNAME): `output` becomes an
//   answer with one A record of the address and no error (`replaced`).
// Nothing, with the payload unchanged, for an answer with no A record and no alias, and for one
// whose records do not fit: the walk is finished before the first byte is written.
[[nodiscard]] std::optional<UdpPacketFilter::Verdict> rewrite_dns_answer(std::span<std::uint8_t> payload,
                                                                         const DnsAnswerQuestion& question,
                                                                         std::uint32_t address,
                                                                         std::vector<std::uint8_t>& output);

} // namespace quorvel
