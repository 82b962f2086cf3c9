#include "client/proxy/prefix_tree.h"

#include <algorithm>
#include <bit>

namespace quorvel::detail {

namespace {

bool test_bit(std::uint32_t key, unsigned bit) noexcept {
    return ((key >> (31 - bit)) & 1) != 0;
}

bool test_bit(const Ipv6Key& key, unsigned bit) noexcept {
    // Without a branch: the walk crosses from one half to the other at no predictable depth.
    const std::uint64_t half = bit < 64 ? key.high : key.low;
    return ((half >> (63 - (bit & 63))) & 1) != 0;
}

bool same_leading_bits(std::uint32_t a, std::uint32_t b, unsigned count) noexcept {
    return count == 0 || ((a ^ b) >> (32 - count)) == 0;
}

bool same_leading_bits(const Ipv6Key& a, const Ipv6Key& b, unsigned count) noexcept {
    if (count == 0) {
        return true;
    }
    if (count <= 64) {
        return ((a.high ^ b.high) >> (64 - count)) == 0;
    }
    return a.high == b.high && ((a.low ^ b.low) >> (128 - count)) == 0;
}

// The first bit below `count` where the keys differ, or `count`.
unsigned first_difference(std::uint32_t a, std::uint32_t b, unsigned count) noexcept {
    const std::uint32_t differ = a ^ b;
    return std::min(differ == 0 ? 32u : unsigned(std::countl_zero(differ)), count);
}

unsigned first_difference(const Ipv6Key& a, const Ipv6Key& b, unsigned count) noexcept {
    unsigned at = 128;
    if (const std::uint64_t high = a.high ^ b.high; high != 0) {
        at = unsigned(std::countl_zero(high));
    } else if (const std::uint64_t low = a.low ^ b.low; low != 0) {
        at = 64 + unsigned(std::countl_zero(low));
    }
    return std::min(at, count);
}

} // namespace

template <class Key>
unsigned PrefixTree<Key>::side(const Key& key, unsigned bit) noexcept {
    return bit < max_bits && test_bit(key, bit) ? 1 : 0;
}

template <class Key>
int PrefixTree<Key>::add(const Key& key, unsigned length, std::uint64_t value, bool replace) {
    if (const std::uint32_t found = find_exact(key, length); found != none) {
        if (replace) {
            values_[found] = value;
        }
        return 1;
    }
    values_[insert(key, length)] = value;
    return 0;
}

template <class Key>
std::uint32_t PrefixTree<Key>::find_exact(const Key& key, unsigned length) const noexcept {
    std::uint32_t at = root_;
    while (at != none && nodes_[at].bit < length) {
        at = nodes_[at].child[side(key, nodes_[at].bit)];
    }
    if (at == none || nodes_[at].bit != length || !nodes_[at].has_prefix ||
        !same_leading_bits(key, addresses_[at], length)) {
        return none;
    }
    return at;
}

template <class Key>
std::uint32_t PrefixTree<Key>::longest_match(const Key& key, unsigned length) const noexcept {
    // The walk only notes the nodes that hold a prefix; their prefixes are compared afterwards,
    // deepest (longest) first, so a lookup usually compares once.
    std::uint32_t held[max_bits + 1];
    unsigned count = 0;
    std::uint32_t at = root_;
    while (at != none && nodes_[at].bit < length) {
        const Node& node = nodes_[at];
        held[count] = at;
        count += node.has_prefix ? 1 : 0;
        at = node.child[test_bit(key, node.bit) ? 1 : 0]; // bit < length <= max_bits
    }
    if (at != none && nodes_[at].has_prefix) {
        held[count++] = at;
    }
    while (count != 0) {
        const std::uint32_t candidate = held[--count];
        const unsigned bits = nodes_[candidate].bit;
        if (bits <= length && same_leading_bits(key, addresses_[candidate], bits)) {
            return candidate;
        }
    }
    return none;
}

template <class Key>
std::uint32_t PrefixTree<Key>::make_node(unsigned bit, const Key* prefix) {
    Node& node = nodes_.emplace_back();
    addresses_.push_back(prefix != nullptr ? *prefix : Key{});
    parents_.push_back(none);
    values_.push_back(0);
    node.bit = std::uint16_t(bit);
    node.has_prefix = prefix != nullptr;
    return std::uint32_t(nodes_.size() - 1);
}

template <class Key>
void PrefixTree<Key>::take_place(std::uint32_t old_node, std::uint32_t new_node) noexcept {
    const std::uint32_t parent = parents_[old_node];
    parents_[new_node] = parent;
    if (parent == none) {
        root_ = new_node;
    } else {
        Node& above = nodes_[parent];
        above.child[above.child[1] == old_node ? 1 : 0] = new_node;
    }
    parents_[old_node] = new_node;
}

template <class Key>
std::uint32_t PrefixTree<Key>::insert(const Key& key, unsigned length) {
    // Room for the new node and a glue node first: after this nothing throws, so a failed
    // allocation leaves the tree as it was.
    nodes_.reserve(nodes_.size() + 2);
    addresses_.reserve(nodes_.size() + 2);
    parents_.reserve(nodes_.size() + 2);
    values_.reserve(nodes_.size() + 2);
    if (root_ == none) {
        root_ = make_node(length, &key);
        return root_;
    }

    // Down to the node where the new prefix would hang. Glue nodes always have both children,
    // so the walk ends on a node that holds a prefix.
    std::uint32_t at = root_;
    while (nodes_[at].bit < length || !nodes_[at].has_prefix) {
        const std::uint32_t next = nodes_[at].child[side(key, nodes_[at].bit)];
        if (next == none) {
            break;
        }
        at = next;
    }
    const Key reached = addresses_[at];
    const unsigned differ = first_difference(key, reached, std::min(unsigned(nodes_[at].bit), length));

    // Up to the highest node that still tests a bit at or after the difference.
    while (parents_[at] != none && nodes_[parents_[at]].bit >= differ) {
        at = parents_[at];
    }

    if (differ == length && nodes_[at].bit == length) {
        // The same prefix: a glue node takes it over.
        if (!nodes_[at].has_prefix) {
            nodes_[at].has_prefix = true;
            addresses_[at] = key;
        }
        return at;
    }

    const std::uint32_t added = make_node(length, &key);
    if (nodes_[at].bit == differ) {
        // A child of `at` on the side the new prefix takes there.
        parents_[added] = at;
        nodes_[at].child[side(key, differ)] = added;
        return added;
    }
    if (differ == length) {
        // The new prefix is shorter: it takes the place of `at`, which hangs below it.
        nodes_[added].child[side(reached, length)] = at;
        take_place(at, added);
        return added;
    }
    // The two part at a bit neither tests yet: a glue node there joins them.
    const std::uint32_t glue = make_node(differ, nullptr);
    const unsigned added_side = side(key, differ);
    nodes_[glue].child[added_side] = added;
    nodes_[glue].child[1 - added_side] = at;
    parents_[added] = glue;
    take_place(at, glue);
    return added;
}

template class PrefixTree<std::uint32_t>;
template class PrefixTree<Ipv6Key>;

} // namespace quorvel::detail
