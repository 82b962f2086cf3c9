#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace quorvel::detail {

// An address of up to 128 bits, most significant bit first: bit 0 is the top bit of `high`. An
// IPv4 address fills the top 32 bits of `high`.
struct PrefixKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

// A PATRICIA trie (path-compressed binary radix trie) of address prefixes of one family, each
// with a 64-bit value. Nodes live in one vector and name each other by index: the set only grows,
// and a lookup walks contiguous memory. A node tests one bit of an address; a node holding a
// prefix tests the bit right after it (its index is the prefix's length), a glue node only joins
// two subtrees.
class PrefixTree {
public:
    static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

    explicit PrefixTree(unsigned max_bits) noexcept : max_bits_(max_bits) {}

    // 0 added, 1 already present (value replaced only when `replace`); throws std::bad_alloc
    // with the tree unchanged.
    int add(const PrefixKey& key, unsigned length, std::uint64_t value, bool replace);

    // The node of the longest stored prefix of at most `length` bits that holds the first
    // `length` bits of `key`, or none.
    [[nodiscard]] std::uint32_t longest_match(const PrefixKey& key, unsigned length) const noexcept;

    [[nodiscard]] bool is_empty() const noexcept { return root_ == none; }
    [[nodiscard]] std::uint64_t value(std::uint32_t node) const noexcept { return nodes_[node].value; }

    // Every stored prefix in pre-order (node, its 0 side, its 1 side).
    template <class Visit>
    void for_each_prefix(Visit&& visit) const {
        std::vector<std::uint32_t> pending;
        if (root_ != none) {
            pending.push_back(root_);
        }
        while (!pending.empty()) {
            const Node& node = nodes_[pending.back()];
            pending.pop_back();
            if (node.has_prefix) {
                visit(node.address, unsigned(node.bit), node.value);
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
        std::uint32_t bit = 0;
        std::uint32_t child[2] = {none, none};
        std::uint32_t parent = none;
        bool has_prefix = false;
        PrefixKey address;
        std::uint64_t value = 0;
    };

    [[nodiscard]] std::uint32_t find_exact(const PrefixKey& key, unsigned length) const noexcept;
    std::uint32_t insert(const PrefixKey& key, unsigned length);
    std::uint32_t make_node(std::uint32_t bit, const PrefixKey* prefix);
    void take_place(std::uint32_t old_node, std::uint32_t new_node) noexcept;
    [[nodiscard]] unsigned side(const PrefixKey& key, std::uint32_t bit) const noexcept;

    std::vector<Node> nodes_;
    std::uint32_t root_ = none;
    unsigned max_bits_;
};

} // namespace quorvel::detail
