#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The DNS pinger's reading of answers: a pure function over the received bytes, Qt-free, so the
// fuzzer reaches it without a socket.
namespace quorvel {

// How many IN A records of 4 data bytes and IN AAAA records of 16 the answer section of a
// response holds. The header, every question and every record (owner names plain or compressed)
// are walked with each length checked against the message; the walk ends at the first part that
// does not fit, counting the records before it. 0 for anything that is no response.
[[nodiscard]] std::size_t dns_address_record_count(std::span<const std::uint8_t> message) noexcept;

} // namespace quorvel
