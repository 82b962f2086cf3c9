#include "client/proxy/prefix_tree.h"

#include <algorithm>
#include <bit>

namespace quorvel::detail {

namespace {

bool test_bit(const PrefixKey& key, unsigned bit) noexcept {
    return bit < 64 ? ((key.high >> (63 - bit)) & 1) != 0 : ((key.low >> (127 - bit)) & 1) != 0;
}

bool same_leading_bits(const PrefixKey& a, const PrefixKey& b, unsigned count) noexcept {
    if (count == 0) {
        return true;
    }
    if (count <= 64) {
        return ((a.high ^ b.high) >> (64 - count)) == 0;
    }
    return a.high == b.high && ((a.low ^ b.low) >> (128 - count)) == 0;
}

// The first bit below `count` where the keys differ, or `count`.
unsigned first_difference(const PrefixKey& a, const PrefixKey& b, unsigned count) noexcept {
    unsigned at = 128;
    if (const std::uint64_t high = a.high ^ b.high; high != 0) {
        at = unsigned(std::countl_zero(high));
    } else if (const std::uint64_t low = a.low ^ b.low; low != 0) {
        at = 64 + unsigned(std::countl_zero(low));
    }
    return std::min(at, count);
}

} // namespace

unsigned PrefixTree::side(const PrefixKey& key, std::uint32_t bit) const noexcept {
    return bit < max_bits_ && test_bit(key, bit) ? 1 : 0;
}

int PrefixTree::add(const PrefixKey& key, unsigned length, std::uint64_t value, bool replace) {
    if (const std::uint32_t found = find_exact(key, length); found != none) {
        if (replace) {
            nodes_[found].value = value;
        }
        return 1;
    }
    nodes_[insert(key, length)].value = value;
    return 0;
}

std::uint32_t PrefixTree::find_exact(const PrefixKey& key, unsigned length) const noexcept {
    std::uint32_t at = root_;
    while (at != none && nodes_[at].bit < length) {
        at = nodes_[at].child[side(key, nodes_[at].bit)];
    }
    if (at == none || nodes_[at].bit != length || !nodes_[at].has_prefix ||
        !same_leading_bits(key, nodes_[at].address, length)) {
        return none;
    }
    return at;
}

std::uint32_t PrefixTree::longest_match(const PrefixKey& key, unsigned length) const noexcept {
    // Prefix lengths grow down the path, so the last match on the way down is the longest.
    std::uint32_t best = none;
    std::uint32_t at = root_;
    while (at != none && nodes_[at].bit < length) {
        const Node& node = nodes_[at];
        if (node.has_prefix && same_leading_bits(key, node.address, node.bit)) {
            best = at;
        }
        at = node.child[side(key, node.bit)];
    }
    if (at != none && nodes_[at].has_prefix && nodes_[at].bit <= length &&
        same_leading_bits(key, nodes_[at].address, nodes_[at].bit)) {
        best = at;
    }
    return best;
}

std::uint32_t PrefixTree::make_node(std::uint32_t bit, const PrefixKey* prefix) {
    Node& node = nodes_.emplace_back();
    node.bit = bit;
    if (prefix != nullptr) {
        node.has_prefix = true;
        node.address = *prefix;
    }
    return std::uint32_t(nodes_.size() - 1);
}

void PrefixTree::take_place(std::uint32_t old_node, std::uint32_t new_node) noexcept {
    const std::uint32_t parent = nodes_[old_node].parent;
    nodes_[new_node].parent = parent;
    if (parent == none) {
        root_ = new_node;
    } else {
        Node& above = nodes_[parent];
        above.child[above.child[1] == old_node ? 1 : 0] = new_node;
    }
    nodes_[old_node].parent = new_node;
}

std::uint32_t PrefixTree::insert(const PrefixKey& key, unsigned length) {
    // Room for the new node and a glue node first: after this nothing throws, so a failed
    // allocation leaves the tree as it was.
    nodes_.reserve(nodes_.size() + 2);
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
    const PrefixKey reached = nodes_[at].address;
    const unsigned differ = first_difference(key, reached, std::min(unsigned(nodes_[at].bit), length));

    // Up to the highest node that still tests a bit at or after the difference.
    while (nodes_[at].parent != none && nodes_[nodes_[at].parent].bit >= differ) {
        at = nodes_[at].parent;
    }

    if (differ == length && nodes_[at].bit == length) {
        // The same prefix: a glue node takes it over.
        if (!nodes_[at].has_prefix) {
            nodes_[at].has_prefix = true;
            nodes_[at].address = key;
        }
        return at;
    }

    const std::uint32_t added = make_node(length, &key);
    if (nodes_[at].bit == differ) {
        // A child of `at` on the side the new prefix takes there.
        nodes_[added].parent = at;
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
    nodes_[added].parent = glue;
    take_place(at, glue);
    return added;
}

} // namespace quorvel::detail
