#pragma once

#include <string>

// Whether this process may use a TUN device as the TUN pair opens it. A user without
// CAP_NET_ADMIN can neither create a TUN device nor change one's MTU or bring it up; it can
// attach to one that an administrator made for them (`ip tuntap add mode tun user USER name NAME`)
// and set up.
namespace platform {

// Empty when the device may be opened here as it is; otherwise why not, naming the device and
// what an administrator runs. A device missing from this network namespace counts as usable
// when `missing_is_usable` (it may have moved on after this program opened it).
[[nodiscard]] std::string tun_device_refusal(const std::string& name, bool missing_is_usable = false);

} // namespace platform
