#pragma once

#include "client/proxy/udp_packet_filter.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvel {

// What the capture paths ask about an inbound DNS answer (a datagram from remote port 53) once
// every filter and app has let it by: the rewriter of the names that apps send elsewhere.
class DnsAnswerRewriter {
public:
    virtual ~DnsAnswerRewriter() = default;

    // `modified`: the payload was changed in place; `replaced`: a new payload is in
    // `replacement`; no verdict: not an answer it rewrites. Capture threads, concurrently.
    virtual std::optional<UdpPacketFilter::Verdict>
    process_answer(std::span<std::uint8_t> payload, std::vector<std::uint8_t>& replacement) = 0;
};

} // namespace quorvel
