#include "client/proxy/tun_pair_backend.h"

#include "client/app/data_directory.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "platform/tun_pair_packet_driver.h"

#include <mutex>
#include <system_error>
#include <variant>

namespace quorvel {

namespace {

struct OpenTunPair {
    std::mutex mutex;
    std::filesystem::path configuration;
    std::shared_ptr<platform::TunPairPacketDriver> driver;
};

OpenTunPair& open_tun_pair() {
    static OpenTunPair opened;
    return opened;
}

} // namespace

std::filesystem::path tun_pair_configuration_path() {
    return std::filesystem::path(data_directory_path().toStdString()) / "tun-pair.conf";
}

std::shared_ptr<platform::PacketDriver> open_tun_pair_backend(const std::filesystem::path& configuration) {
    auto& opened = open_tun_pair();
    const std::lock_guard lock(opened.mutex);
    if (opened.driver && opened.configuration == configuration) {
        return opened.driver;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(configuration, error)) {
        log_warning_fmt(
            log_format("[Proxy] No TUN-pair configuration at %1%: the packet filter is unavailable") %
            configuration.string());
        return nullptr;
    }
    auto parsed = platform::read_tun_pair_configuration(configuration);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        log_error_fmt(log_format("[Proxy] Wrong TUN-pair configuration: %1%") % *problem);
        return nullptr;
    }
    auto driver = std::make_shared<platform::TunPairPacketDriver>(std::get<platform::TunPairConfig>(parsed));
    if (!driver->is_driver_loaded()) {
        log_error_fmt(log_format("[Proxy] The TUN pair %1% / %2% does not open: %3%") %
                      driver->configuration().stack_device % driver->configuration().wire_device %
                      driver->open_error());
        return driver;
    }
    log_info_fmt(log_format("[Proxy] TUN pair open: stack side %1%, wire side %2%") %
                 driver->configuration().stack_device % driver->configuration().wire_device);
    opened.configuration = configuration;
    opened.driver = driver;
    return driver;
}

} // namespace quorvel
