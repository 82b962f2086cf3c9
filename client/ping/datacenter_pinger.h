#pragma once

class QObject;

namespace quorvel {

struct Datacenter;
class Pinger;

// The pinger of a game datacenter's own ping method, a child of `parent`: ICMP with its
// defaults, TCP to the ping port, or UDP to the ping port with the datacenter's payload. Null for
// any other method.
[[nodiscard]] Pinger* make_datacenter_pinger(const Datacenter& datacenter, QObject* parent);

} // namespace quorvel
