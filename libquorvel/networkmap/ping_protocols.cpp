/*
 * Settles which IP versions and which protocols bridge probes use, from two atomic settings for
 * each question. Both effective() functions run their pair through one lookup that takes the first
 * value other than automatic, user before remote, and otherwise a fixed fallback.
 */
#include "libquorvel/networkmap/ping_protocols.h"

namespace libquorvel {
namespace {

template <typename Code>
Code resolve(const std::atomic<Code>& user, const std::atomic<Code>& remote, Code fallback) noexcept {
    // Each atomic is loaded once, so the value tested is the value returned even if another thread
    // stores meanwhile.
    if (const auto value = user.load(std::memory_order_relaxed); value != Code::automatic) {
        return value;
    }
    if (const auto value = remote.load(std::memory_order_relaxed); value != Code::automatic) {
        return value;
    }
    return fallback;
}

} // namespace

std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_user_protocols{LowerPingProtocols::automatic};
std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_remote_protocols{LowerPingProtocols::automatic};
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_user_protocols{UpperPingProtocols::automatic};
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_remote_protocols{UpperPingProtocols::automatic};

LowerPingProtocols::Code LowerPingProtocols::effective() noexcept {
    return resolve(m_user_protocols, m_remote_protocols, ipv4_and_ipv6);
}

UpperPingProtocols::Effective UpperPingProtocols::effective() noexcept {
    return static_cast<Effective>(resolve(m_user_protocols, m_remote_protocols, icmp));
}

} // namespace libquorvel
