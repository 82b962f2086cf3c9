#include "client/proxy/ip_prefix_set.h"

#include "client/proxy/prefix_tree.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cstring>
#include <new>
#include <optional>

namespace quorvel {

namespace {

using detail::Ipv6Key;
using detail::PrefixTree;
using Ipv4Tree = PrefixTree<std::uint32_t>;
using Ipv6Tree = PrefixTree<Ipv6Key>;

constexpr unsigned ipv4_bits = 32;
constexpr unsigned ipv6_bits = 128;
constexpr std::size_t max_address_text = 1023;

struct ParsedPrefix {
    bool ipv6 = false;
    std::uint32_t ipv4 = 0;
    Ipv6Key ipv6_key;
    unsigned length = 0;
};

Ipv6Key ipv6_key(const std::array<unsigned char, 16>& bytes) noexcept {
    Ipv6Key key;
    for (int i = 0; i < 8; ++i) {
        key.high = (key.high << 8) | bytes[std::size_t(i)];
        key.low = (key.low << 8) | bytes[std::size_t(i) + 8];
    }
    return key;
}

bool is_blank(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// Read like the standard decimal conversion: leading blanks, a sign, then digits up to the
// first other character. Unlike it, text without a digit is refused rather than read as 0, so
// a mistyped length cannot become a match-all /0. Negative or above `max_bits` is refused too.
std::optional<unsigned> parse_length(std::string_view text, unsigned max_bits) noexcept {
    std::size_t at = 0;
    while (at < text.size() && is_blank(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t digits_start = at;
    unsigned length = 0;
    for (; at < text.size() && is_digit(text[at]); ++at) {
        length = std::min(length * 10 + unsigned(text[at] - '0'), max_bits + 1);
    }
    if (at == digits_start || (negative && length != 0) || length > max_bits) {
        return std::nullopt;
    }
    return length;
}

// One to four decimal parts of at most 255, each starting with a digit; missing parts are 0.
std::optional<std::uint32_t> parse_ipv4(std::string_view text) noexcept {
    std::uint32_t address = 0;
    int parts = 0;
    std::size_t at = 0;
    while (true) {
        if (at >= text.size() || !is_digit(text[at]) || parts == 4) {
            return std::nullopt;
        }
        unsigned part = 0;
        for (; at < text.size() && is_digit(text[at]); ++at) {
            part = part * 10 + unsigned(text[at] - '0');
            if (part > 255) {
                return std::nullopt;
            }
        }
        address |= std::uint32_t(part) << (24 - 8 * parts);
        ++parts;
        if (at == text.size()) {
            return address;
        }
        if (text[at] != '.') {
            return std::nullopt;
        }
        ++at;
    }
}

std::optional<std::array<unsigned char, 16>> parse_ipv6(std::string_view text) noexcept {
    // The system conversion reads a C string: a text with a zero byte is not one address.
    if (text.size() > max_address_text || text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    char terminated[max_address_text + 1];
    std::memcpy(terminated, text.data(), text.size());
    terminated[text.size()] = '\0';
    std::array<unsigned char, 16> bytes{};
    if (::inet_pton(AF_INET6, terminated, bytes.data()) != 1) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<ParsedPrefix> parse_prefix(std::string_view text) noexcept {
    ParsedPrefix parsed;
    parsed.ipv6 = text.find(':') != std::string_view::npos;
    const unsigned max_bits = parsed.ipv6 ? ipv6_bits : ipv4_bits;
    std::string_view address = text;
    parsed.length = max_bits;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const std::string_view length_text = text.substr(slash + 1);
        if (length_text.empty() || length_text.find('/') != std::string_view::npos) {
            return std::nullopt;
        }
        const auto length = parse_length(length_text, max_bits);
        if (!length) {
            return std::nullopt;
        }
        parsed.length = *length;
        address = text.substr(0, slash);
    }
    if (address.size() > max_address_text) {
        return std::nullopt;
    }
    if (parsed.ipv6) {
        const auto bytes = parse_ipv6(address);
        if (!bytes) {
            return std::nullopt;
        }
        parsed.ipv6_key = ipv6_key(*bytes);
    } else {
        const auto ipv4 = parse_ipv4(address);
        if (!ipv4) {
            return std::nullopt;
        }
        parsed.ipv4 = *ipv4;
    }
    return parsed;
}

template <class Key>
bool find(const PrefixTree<Key>* tree, const Key& key, unsigned length, std::uint64_t* value) noexcept {
    if (tree == nullptr) {
        return false;
    }
    const std::uint32_t node = tree->longest_match(key, length);
    if (node == PrefixTree<Key>::none) {
        return false;
    }
    if (value != nullptr) {
        *value = tree->value(node);
    }
    return true;
}

template <class Key>
int add_to(std::unique_ptr<PrefixTree<Key>>& tree, const Key& key, unsigned length, std::uint64_t value,
           bool replace) noexcept {
    try {
        if (!tree) {
            tree = std::make_unique<PrefixTree<Key>>();
        }
        return tree->add(key, length, value, replace);
    } catch (const std::bad_alloc&) {
        return IpPrefixSet::out_of_memory;
    }
}

constexpr const char* special_ipv4_before_192_168[] = {
    "0.0.0.0/8",     "10.0.0.0/8",   "100.64.0.0/10", "127.0.0.0/8",    "169.254.0.0/16",
    "172.16.0.0/12", "192.0.0.0/24", "192.0.2.0/24",  "192.88.99.0/24",
};
constexpr const char* special_ipv4_after_192_168[] = {
    "198.18.0.0/15",  "198.51.100.0/24", "203.0.113.0/24",     "224.0.0.0/4",
    "233.252.0.0/24", "240.0.0.0/4",     "255.255.255.255/32",
};
constexpr const char* special_ipv6[] = {
    "::/128",         "::1/128",      "::ffff:127.0.0.1/128", "64:ff9b:1::/48", "100::/64",
    "2001:0000::/32", "2001:20::/28", "2001:db8::/32",        "2002::/16",      "fc00::/7",
    "fe80::/10",      "ff00::/8",
};

} // namespace

IpPrefixSet::IpPrefixSet() noexcept = default;

IpPrefixSet::IpPrefixSet(const IpPrefixSet& other) {
    // Only an allocation can fail; half a copy must not pass for a whole one.
    if (!copy_from(other)) {
        throw std::bad_alloc();
    }
}

IpPrefixSet& IpPrefixSet::operator=(const IpPrefixSet& other) {
    if (this != &other) {
        IpPrefixSet copy(other);
        move_from(copy);
    }
    return *this;
}

IpPrefixSet::IpPrefixSet(IpPrefixSet&& other) noexcept {
    move_from(other);
}

IpPrefixSet& IpPrefixSet::operator=(IpPrefixSet&& other) noexcept {
    if (this != &other) {
        move_from(other);
    }
    return *this;
}

IpPrefixSet::~IpPrefixSet() = default;

int IpPrefixSet::add(std::string_view text, std::uint64_t value, bool replace) {
    const auto parsed = parse_prefix(text);
    if (!parsed) {
        return malformed;
    }
    return parsed->ipv6 ? add_to(ipv6_, parsed->ipv6_key, parsed->length, value, replace)
                        : add_to(ipv4_, parsed->ipv4, parsed->length, value, replace);
}

void IpPrefixSet::add_special_purpose_ranges(bool include_192_168) {
    for (const char* prefix : special_ipv4_before_192_168) {
        (void)add(prefix);
    }
    if (include_192_168) {
        (void)add("192.168.0.0/16");
    }
    for (const char* prefix : special_ipv4_after_192_168) {
        (void)add(prefix);
    }
    for (const char* prefix : special_ipv6) {
        (void)add(prefix);
    }
}

bool IpPrefixSet::lookup(const boost::asio::ip::address& address, std::uint64_t* value) const noexcept {
    if (address.is_v4()) {
        return find(ipv4_.get(), address.to_v4().to_uint(), ipv4_bits, value);
    }
    return find(ipv6_.get(), ipv6_key(address.to_v6().to_bytes()), ipv6_bits, value);
}

bool IpPrefixSet::lookup_text(std::string_view text, std::uint64_t* value) const noexcept {
    const auto parsed = parse_prefix(text);
    if (!parsed) {
        return false;
    }
    return parsed->ipv6 ? find(ipv6_.get(), parsed->ipv6_key, parsed->length, value)
                        : find(ipv4_.get(), parsed->ipv4, parsed->length, value);
}

bool IpPrefixSet::is_empty() const noexcept {
    return (!ipv4_ || ipv4_->is_empty()) && (!ipv6_ || ipv6_->is_empty());
}

bool IpPrefixSet::copy_from(const IpPrefixSet& other) {
    if (this == &other) {
        return false;
    }
    bool complete = true;
    const auto copy_family = [&complete](const auto& from, auto& to) {
        if (!from) {
            return;
        }
        try {
            from->for_each_prefix([&](const auto& key, unsigned length, std::uint64_t value) {
                const int result = add_to(to, key, length, value, true);
                complete = complete && (result == added || result == already_present);
            });
        } catch (const std::bad_alloc&) {
            complete = false;
        }
    };
    copy_family(other.ipv4_, ipv4_);
    copy_family(other.ipv6_, ipv6_);
    return complete;
}

void IpPrefixSet::move_from(IpPrefixSet& other) noexcept {
    ipv4_ = std::move(other.ipv4_);
    ipv6_ = std::move(other.ipv6_);
}

} // namespace quorvel
