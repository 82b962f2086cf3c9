#pragma once

#include "libquorvel/api/export.h"

#include <cstdint>
#include <vector>

// One IPv4 range as the service describes it: addresses and masks are host-order integers
// (10.0.0.0 is 0x0A000000).
struct QUORVEL_IP_RANGE {
    std::uint32_t mask = 0;
    std::uint32_t subnet = 0;
    bool operator==(const QUORVEL_IP_RANGE&) const = default;
};

namespace libquorvel {

// A set of IPv4 ranges that answers membership with a bounds test and one binary search per
// distinct mask, never allocating. Ranges are grouped by mask, longest prefix first.
class QUORVEL_API SubnetSet {
public:
    struct Group {
        std::uint32_t mask = 0;
        // Network addresses (already masked), ascending; duplicates are kept.
        std::vector<std::uint32_t> networks;
        bool operator==(const Group&) const = default;
    };

    // An empty set: it owns nothing.
    SubnetSet() = default;
    // Sorts `ranges` in place (mask descending, then subnet ascending) and builds the groups.
    explicit SubnetSet(std::vector<QUORVEL_IP_RANGE>& ranges);

    [[nodiscard]] bool contains(std::uint32_t address) const noexcept;

    // The smallest network address; 0xFFFFFFFF when there is no range.
    [[nodiscard]] std::uint32_t min_address() const noexcept { return lowest; }
    // The largest last address of any range (subnet OR NOT mask); 0 when there is no range.
    [[nodiscard]] std::uint32_t max_address() const noexcept { return highest; }
    [[nodiscard]] const std::vector<Group>& groups() const noexcept { return by_mask; }

private:
    std::uint32_t lowest = 0xFFFFFFFFu;
    std::uint32_t highest = 0;
    std::vector<Group> by_mask;
};

// The mask of a prefix length: the top `length` bits set (0 gives 0, 32 gives 0xFFFFFFFF).
[[nodiscard]] constexpr std::uint32_t mask_of_prefix_length(std::uint32_t length) noexcept {
    return length == 0 ? 0u : ~std::uint32_t{0} << (32 - length);
}

// Collects the parallel lists ranges__subnet and ranges__mask of a message into ranges: the
// n-th value of each list fills its half of the n-th range, so when the lists differ in length
// the unpaired ranges keep 0 in their missing half. Both return a code of the error table.
class RangeListReader {
public:
    // Empties `ranges` and fills it from then on.
    explicit RangeListReader(std::vector<QUORVEL_IP_RANGE>& ranges) noexcept;

    [[nodiscard]] std::int32_t add_subnet(std::uint32_t subnet) noexcept;
    // bad_ip_mask_length for a prefix length above 32.
    [[nodiscard]] std::int32_t add_mask_length(std::uint32_t length) noexcept;

private:
    // The range at `index`, appending empty ranges up to it; null when memory runs out.
    QUORVEL_IP_RANGE* range_at(std::size_t index) noexcept;

    std::vector<QUORVEL_IP_RANGE>& ranges;
    std::size_t subnets = 0;
    std::size_t masks = 0;
};

} // namespace libquorvel
