#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace quorvel {

// Renews the computer's IP addresses through NetworkManager: each device is disconnected and
// connected again, which makes it ask for its addresses anew.
struct AddressRenewalTools {
    QString nmcli = QStringLiteral("/usr/bin/nmcli");
    // Whether NetworkManager runs; by default asked on the system bus.
    std::function<bool()> network_manager_running;
    // Of each command; one that runs longer is killed.
    std::chrono::milliseconds limit{60000};
};

// Whether a renewal can run here.
[[nodiscard]] bool address_renewal_available(const AddressRenewalTools& tools);

// Blocks: runs "nmcli device disconnect DEVICE" then "nmcli device connect DEVICE" for each device,
// by absolute path and without a shell. Stops at the first command that cannot start, fails or
// runs past the limit and returns what went wrong; empty when every command succeeded.
[[nodiscard]] QString renew_addresses(const AddressRenewalTools& tools, const QStringList& devices);

} // namespace quorvel
