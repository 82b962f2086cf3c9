/*
 * Finds out whose socket would answer a connection to a local address and port by reading the
 * kernel's text tables. Each row passes cheap checks first (state, port), then the address test,
 * and only rows that pass all of them have their uid compared with the effective user. One foreign
 * match settles the answer at once, while "own" needs both tables read to the end.
 */
#include "platform/tcp_listener_owner.h"

#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace platform {

namespace {

// The state column's value for a listening socket.
constexpr std::string_view listen_state = "0A";

// Takes the whole text or nothing: an empty text, a stray character or a value over 32 bits gives
// nothing.
std::optional<std::uint32_t> hex_word(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "0100007F:2AE2": the address as the kernel holds it, printed 32 bits at a time in the
// machine's byte order, then the port in hexadecimal.
struct ListedAddress {
    // An IPv4 address fills the first 4 bytes only; `size` (4 or 16) tells which family was
    // listed.
    std::array<std::uint8_t, 16> bytes{};
    std::size_t size = 0;
    std::uint16_t port = 0;
};

std::optional<ListedAddress> parse_listed(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || (colon != 8 && colon != 32)) {
        return std::nullopt;
    }
    ListedAddress listed;
    listed.size = colon / 2;
    for (std::size_t word = 0; word < colon / 8; ++word) {
        const auto value = hex_word(text.substr(word * 8, 8));
        if (!value) {
            return std::nullopt;
        }
        // Each word went out as the number it is in memory: its bytes are in memory order.
        const std::uint32_t host = *value;
        std::memcpy(listed.bytes.data() + word * 4, &host, 4);
    }
    const auto port = hex_word(text.substr(colon + 1));
    // hex_word accepts up to 32 bits, so the range is checked before the cast would cut it.
    if (!port || *port > 0xffff) {
        return std::nullopt;
    }
    listed.port = static_cast<std::uint16_t>(*port);
    return listed;
}

bool is_zero(const std::uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

// Whether a connection to `target` reaches a listener bound to `listed`.
bool lands_on(const ListedAddress& listed, const boost::asio::ip::address& target) {
    if (listed.size == 4) {
        if (!target.is_v4()) {
            return false;
        }
        const auto wanted = target.to_v4().to_bytes();
        return is_zero(listed.bytes.data(), 4) || std::memcmp(listed.bytes.data(), wanted.data(), 4) == 0;
    }
    if (is_zero(listed.bytes.data(), 16)) {
        return true;
    }
    // A listener on a specific IPv6 address is compared in 16 bytes, so an IPv4 target takes its
    // mapped form, ::ffff:a.b.c.d.
    const auto wanted =
        target.is_v4()
            ? boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped, target.to_v4()).to_bytes()
            : target.to_v6().to_bytes();
    return std::memcmp(listed.bytes.data(), wanted.data(), 16) == 0;
}

} // namespace

ListenerOwner tcp_listener_owner(const boost::asio::ip::address& address, std::uint16_t port,
                                 const std::filesystem::path& proc_root) {
    const std::uint32_t user = ::geteuid();
    bool read_any = false;
    bool found = false;
    for (const char* table : {"net/tcp", "net/tcp6"}) {
        std::ifstream in(proc_root / table);
        // A table that cannot be opened is passed over; only when neither opens is the answer
        // unknown.
        if (!in) {
            continue;
        }
        read_any = true;
        std::string line;
        std::getline(in, line); // the heading
        while (std::getline(in, line)) {
            // sl local_address rem_address st tx:rx tr:when retrnsmt uid ...
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits;
            std::uint32_t uid = 0;
            // The paired columns (tx:rx, tr:when) hold no blank and count as one field each, which
            // makes uid the eighth.
            if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid)) {
                continue;
            }
            if (state != listen_state) {
                continue;
            }
            const auto listed = parse_listed(local);
            if (!listed || listed->port != port || !lands_on(*listed, address)) {
                continue;
            }
            if (uid != user) {
                return ListenerOwner::other;
            }
            found = true;
        }
    }
    if (!read_any) {
        return ListenerOwner::unknown;
    }
    return found ? ListenerOwner::own : ListenerOwner::none;
}

} // namespace platform
