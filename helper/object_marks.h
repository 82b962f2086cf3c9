#pragma once

#include <cstdint>
#include <string>

// The marks the capture helper gives what it makes on the machine (a qdisc, an ifb device, an
// nftables table), written in its record beside the object's name. An undo removes an object only
// where it still carries its mark: what someone else made under the same name while no helper ran
// (an administrator's htb tree, ingress qdisc, ifb device or table) carries none of ours, and stays.
namespace platform {

// A random value of `bits` bits (1 to 64), never 0, from the kernel's random source.
[[nodiscard]] std::uint64_t random_mark(unsigned bits);

// The same as hexadecimal digits, as a table's comment and the record carry it.
[[nodiscard]] std::string random_mark_text();

} // namespace platform
