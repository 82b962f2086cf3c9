#include "libquorvel/schema/subnet_set.h"

#include "libquorvel/api/error.h"

#include <algorithm>
#include <new>

namespace libquorvel {
namespace {

// A binary search whose step count depends only on the size, so that each step's comparison
// compiles to a conditional move rather than a branch that mispredicts half of the time.
bool holds(const std::vector<std::uint32_t>& sorted, std::uint32_t key) noexcept {
    if (sorted.empty()) {
        return false;
    }
    const std::uint32_t* base = sorted.data();
    std::size_t count = sorted.size();
    while (count > 1) {
        const std::size_t half = count / 2;
        base = base[half] <= key ? base + half : base;
        count -= half;
    }
    return *base == key;
}

} // namespace

SubnetSet::SubnetSet(std::vector<QUORVEL_IP_RANGE>& ranges) {
    std::sort(ranges.begin(), ranges.end(), [](const QUORVEL_IP_RANGE& a, const QUORVEL_IP_RANGE& b) {
        return a.mask != b.mask ? a.mask > b.mask : a.subnet < b.subnet;
    });
    for (const QUORVEL_IP_RANGE& range : ranges) {
        if (by_mask.empty() || by_mask.back().mask != range.mask) {
            by_mask.push_back(Group{range.mask, {}});
        }
        const std::uint32_t network = range.subnet & range.mask;
        // Sorting by subnet keeps the masked networks ascending too: masking is monotonic.
        by_mask.back().networks.push_back(network);
        lowest = std::min(lowest, network);
        // The range's true last address; adding ~mask to an unaligned subnet could wrap past
        // 255.255.255.255 and shut the whole set out by its bounds.
        highest = std::max(highest, range.subnet | ~range.mask);
    }
}

bool SubnetSet::contains(std::uint32_t address) const noexcept {
    if (address < lowest || address > highest) {
        return false;
    }
    return std::any_of(by_mask.begin(), by_mask.end(),
                       [address](const Group& group) { return holds(group.networks, address & group.mask); });
}

RangeListReader::RangeListReader(std::vector<QUORVEL_IP_RANGE>& target) noexcept : ranges(target) {
    ranges.clear();
}

QUORVEL_IP_RANGE* RangeListReader::range_at(std::size_t index) noexcept {
    try {
        if (index >= ranges.size()) {
            ranges.resize(index + 1);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (const std::length_error&) {
        return nullptr;
    }
    return &ranges[index];
}

std::int32_t RangeListReader::add_subnet(std::uint32_t subnet) noexcept {
    QUORVEL_IP_RANGE* range = range_at(subnets);
    if (range == nullptr) {
        return out_of_memory;
    }
    range->subnet = subnet;
    ++subnets;
    return success;
}

std::int32_t RangeListReader::add_mask_length(std::uint32_t length) noexcept {
    if (length > 32) {
        return bad_ip_mask_length;
    }
    QUORVEL_IP_RANGE* range = range_at(masks);
    if (range == nullptr) {
        return out_of_memory;
    }
    range->mask = mask_of_prefix_length(length);
    ++masks;
    return success;
}

} // namespace libquorvel
