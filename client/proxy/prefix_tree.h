#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace quorvel::detail {

// An IPv6 address as two halves, most significant bit first: bit 0 is the top bit of `high`.
// An IPv4 address is a plain 32-bit number in host order.
struct Ipv6Key {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

// A PATRICIA trie (path-compressed binary radix trie) of the prefixes of one address family,
// each with a 64-bit value. Nodes live in one vector and name each other by index: the set only
// grows, and a lookup walks 12-byte nodes (bit index and links) and reads a stored address only
// for the few nodes it has to compare, so the addresses, parent links and values live apart. A
// node tests one bit of an address; a node holding a prefix has the prefix's length as its bit
// index, a glue node only joins two subtrees.
template <class Key>
class PrefixTree {
public:
    static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    static constexpr unsigned max_bits = sizeof(Key) * 8;

    // 0 added, 1 already present (value replaced only when `replace`); throws std::bad_alloc
    // with the tree unchanged.
    int add(const Key& key, unsigned length, std::uint64_t value, bool replace);

    // The node of the longest stored prefix of at most `length` bits that holds the first
    // `length` bits of `key`, or none.
    [[nodiscard]] std::uint32_t longest_match(const Key& key, unsigned length) const noexcept;

    [[nodiscard]] bool is_empty() const noexcept { return root_ == none; }
    [[nodiscard]] std::uint64_t value(std::uint32_t node) const noexcept { return values_[node]; }

    // Every stored prefix in pre-order (node, its 0 side, its 1 side).
    template <class Visit>
    void for_each_prefix(Visit&& visit) const {
        std::vector<std::uint32_t> pending;
        if (root_ != none) {
            pending.push_back(root_);
        }
        while (!pending.empty()) {
            const std::uint32_t at = pending.back();
            pending.pop_back();
            const Node& node = nodes_[at];
            if (node.has_prefix) {
                visit(addresses_[at], unsigned(node.bit), values_[at]);
            }
            for (const std::uint32_t child : {node.child[1], node.child[0]}) {
                if (child != none) {
                    pending.push_back(child);
                }
            }
        }
    }

private:
    struct Node {
        std::uint32_t child[2] = {none, none};
        std::uint16_t bit = 0;
        bool has_prefix = false;
    };

    [[nodiscard]] std::uint32_t find_exact(const Key& key, unsigned length) const noexcept;
    std::uint32_t insert(const Key& key, unsigned length);
    std::uint32_t make_node(unsigned bit, const Key* prefix);
    void take_place(std::uint32_t old_node, std::uint32_t new_node) noexcept;
    [[nodiscard]] static unsigned side(const Key& key, unsigned bit) noexcept;

    std::vector<Node> nodes_;
    std::vector<Key> addresses_;
    std::vector<std::uint32_t> parents_;
    std::vector<std::uint64_t> values_;
    std::uint32_t root_ = none;
};

extern template class PrefixTree<std::uint32_t>;
extern template class PrefixTree<Ipv6Key>;

} // namespace quorvel::detail
