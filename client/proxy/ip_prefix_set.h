#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <memory>
#include <string_view>

namespace quorvel {

namespace detail {
template <class Key>
class PrefixTree;
struct Ipv6Key;
} // namespace detail

// IPv4 and IPv6 address prefixes (CIDR blocks) with a longest-prefix membership test: one
// PATRICIA trie per family, created by the first prefix of that family. Not synchronised: built
// by one thread, then only read; lookups never change the set.
class IpPrefixSet {
public:
    // Answers of add().
    static constexpr int added = 0;
    static constexpr int already_present = 1;
    static constexpr int malformed = 2;
    static constexpr int out_of_memory = 3;

    IpPrefixSet() noexcept;
    IpPrefixSet(const IpPrefixSet& other);
    IpPrefixSet& operator=(const IpPrefixSet& other);
    // The moved-from set is empty.
    IpPrefixSet(IpPrefixSet&& other) noexcept;
    IpPrefixSet& operator=(IpPrefixSet&& other) noexcept;
    ~IpPrefixSet();

    // "address" or "address/length"; IPv6 when the text holds a ':'. IPv4 addresses take one to
    // four decimal parts ("10/8" is 10.0.0.0/8); bits beyond the length are ignored, so
    // 10.1.2.3/8 and 10.0.0.0/8 are one prefix. A present prefix keeps its value unless
    // `replace` is set.
    int add(std::string_view text, std::uint64_t value = 0, bool replace = false);

    // The special-purpose (local, documentation, multicast, reserved) ranges of both families.
    void add_special_purpose_ranges(bool include_192_168);

    // Whether a prefix of the address's family holds it; the longest one's value when asked.
    [[nodiscard]] bool lookup(const boost::asio::ip::address& address,
                              std::uint64_t* value = nullptr) const noexcept;
    // The same for an address text; with "/length", the longest stored prefix of at most that
    // length that holds the given prefix. False for text add() would refuse.
    [[nodiscard]] bool lookup_text(std::string_view text, std::uint64_t* value = nullptr) const noexcept;

    [[nodiscard]] bool is_empty() const noexcept;

    // Adds every prefix of `other` with its value, replacing values of prefixes present in both.
    // True when every prefix went in; false, doing nothing, for the set itself.
    bool copy_from(const IpPrefixSet& other);
    // Takes both families of `other` in place of this set's; `other` is left empty.
    void move_from(IpPrefixSet& other) noexcept;

private:
    std::unique_ptr<detail::PrefixTree<std::uint32_t>> ipv4_;
    std::unique_ptr<detail::PrefixTree<detail::Ipv6Key>> ipv6_;
};

} // namespace quorvel
