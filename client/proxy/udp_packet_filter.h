#pragma once

#include "client/proxy/proxy_conn.h"

#include <cstdint>
#include <optional>
#include <span>

namespace quorvel {

// An object that looks at the UDP datagrams the capture engine sees and may decide what happens
// to them. Handlers run on the capture threads, several at a time and alongside the GUI thread
// that owns the object, so an implementation guards its own state; they are on the path of every
// captured datagram, so one returns at once when a datagram is not of its kind.
//
// Both handlers get the datagram's flow with this machine's side as "local" (for an inbound
// datagram the remote port is the sender's) and its UDP payload, writable in place. No verdict
// lets the caller go on as if the handler had not been called. The defaults give no verdict, so
// an implementation overrides only what it needs.
//
// What the capture paths promise the filters (and must keep):
// - Packet-filter mode, inbound: a later IPv4 fragment is shown to no handler; a datagram for
//   the local relay server's UDP port is `pass` before any handler. Then the engine's registered
//   filters in registration order, then (after the direct-connection drop and the owner lookup)
//   the handlers of the enabled apps matching the owner; the first verdict ends the walk, so a
//   `pass` hides the datagram from every later filter, app and the DNS answer rewriter.
//   `modified`: fix the UDP checksum and re-inject the changed frame; `drop`: consume it;
//   `replaced` is not supported there and counts as no verdict; `pass` and no verdict go on to
//   the DNS override step.
// - Packet-filter mode, outbound: each app matching the owner, enabled or not, in the engine's
//   app order, before that app's drop check and rules. `pass` forwards the frame unchanged (no
//   DNS override), `drop` consumes it, `modified`, `replaced` and no verdict go on with that
//   app's checks.
// - Flow-filter mode, received datagram: only a non-empty DNS response from remote port 53 is
//   shown, to every registered filter whatever each answers; the answers are not used.
// - Flow-filter mode, sent datagram: no handler is called.
class UdpPacketFilter {
public:
    enum class Verdict : std::uint32_t {
        // Let the datagram through unchanged; the path's remaining filter steps are skipped.
        pass = 0,
        // Consumed: not forwarded.
        drop = 1,
        // Changed in place: fix the checksums and forward it.
        modified = 3,
        // A new payload in a buffer the caller supplied is delivered instead (the DNS answer
        // rewriter only, through its own call).
        replaced = 4,
    };

    virtual ~UdpPacketFilter() = default;

    // A datagram a local program sends.
    virtual std::optional<Verdict> on_outbound_packet(const ProxyConn& connection,
                                                      std::span<std::uint8_t> payload);
    // A datagram that arrives for a local program.
    virtual std::optional<Verdict> on_inbound_packet(const ProxyConn& connection,
                                                     std::span<std::uint8_t> payload);
};

} // namespace quorvel
