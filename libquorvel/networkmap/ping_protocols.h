#pragma once

#include "libquorvel/api/export.h"

#include <atomic>
#include <cstdint>

namespace libquorvel {

// Which IP versions bridge probes use. The program writes the user's choice, the service's
// choice arrives as the remote value; each probe start reads them afresh.
struct QUORVEL_API LowerPingProtocols {
    enum Code : std::uint8_t { automatic = 0, ipv4_only = 1, ipv4_and_ipv6 = 2 };

    static std::atomic<Code> m_user_protocols;
    static std::atomic<Code> m_remote_protocols;

    // The user's value unless automatic, else the remote one unless automatic, else both versions.
    [[nodiscard]] static Code effective() noexcept;
};

// Which protocols bridge probes use.
struct QUORVEL_API UpperPingProtocols {
    enum Code : std::uint8_t { automatic = 0, icmp = 1, tcp = 2, udp = 3, tcp_and_udp = 4 };
    // A resolved code: never automatic, but possibly a value outside 1-4 that a newer peer set,
    // which starts no probe at all.
    enum class Effective : std::uint8_t { icmp = 1, tcp = 2, udp = 3, tcp_and_udp = 4 };

    static std::atomic<Code> m_user_protocols;
    static std::atomic<Code> m_remote_protocols;

    // The user's value unless automatic, else the remote one unless automatic, else ICMP.
    [[nodiscard]] static Effective effective() noexcept;
};

} // namespace libquorvel
