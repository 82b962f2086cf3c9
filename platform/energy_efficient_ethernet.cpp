#include "platform/energy_efficient_ethernet.h"

#include "platform/posix_io.h"
#include "platform/privileges.h"
#include "platform/translatable.h"

#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// One ethtool request on the interface; the answer is left in `data`.
std::error_code ethtool_request(const std::string& interface, ethtool_eee& data) noexcept {
    ifreq request{};
    if (interface.empty() || interface.size() >= sizeof request.ifr_name) {
        return std::make_error_code(std::errc::no_such_device);
    }
    std::memcpy(request.ifr_name, interface.data(), interface.size());
    request.ifr_data = reinterpret_cast<char*>(&data);
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return last_error();
    }
    std::error_code error;
    if (::ioctl(fd, SIOCETHTOOL, &request) != 0) {
        error = last_error();
    }
    ::close(fd);
    return error;
}

class EthtoolEeeSwitch final : public EeeSwitch {
public:
    std::error_code read(const std::string& interface, EeeState& state) override {
        ethtool_eee data{};
        data.cmd = ETHTOOL_GEEE;
        if (const auto error = ethtool_request(interface, data)) {
            return error;
        }
        state = {data.supported != 0, data.eee_enabled != 0};
        return {};
    }

    std::error_code write(const std::string& interface, bool enabled) override {
        // Refused before the driver is asked, or a driver without the feature would hide the reason.
        if (!holds_capability(CAP_NET_ADMIN)) {
            return std::make_error_code(std::errc::operation_not_permitted);
        }
        // The driver takes the whole record back, so the other fields keep what it holds now.
        ethtool_eee data{};
        data.cmd = ETHTOOL_GEEE;
        if (const auto error = ethtool_request(interface, data)) {
            return error;
        }
        data.cmd = ETHTOOL_SEEE;
        data.eee_enabled = enabled ? 1 : 0;
        return ethtool_request(interface, data);
    }

    std::string write_refusal() const override {
        return holds_capability(CAP_NET_ADMIN)
                   ? std::string()
                   : QUORVEL_TRANSLATABLE(
                         "platform",
                         "switching Energy-Efficient Ethernet needs the CAP_NET_ADMIN capability");
    }
};

} // namespace

std::unique_ptr<EeeSwitch> make_ethtool_eee_switch() {
    return std::make_unique<EthtoolEeeSwitch>();
}

} // namespace platform
