#include "client/proxy/winpk_filter.h"

#include "client/app/log.h"
#include "client/app/log_format.h"

#include <algorithm>
#include <utility>

namespace quorvel {
namespace {

bool has_mac(const platform::MacAddress& mac) {
    return std::any_of(mac.begin(), mac.end(), [](std::uint8_t byte) { return byte != 0; });
}

} // namespace

WinpkFilter::WinpkFilter(std::shared_ptr<platform::PacketDriver> api) : driver(std::move(api)) {
    register_winpk_filter_metatypes();
}

WinpkFilter::~WinpkFilter() {
    qDeleteAll(findChildren<WinpkFilterAdapter*>(Qt::FindDirectChildrenOnly));
}

QList<WinpkFilterAdapter*> WinpkFilter::adapters() {
    QList<WinpkFilterAdapter*> list;
    const std::optional<std::vector<platform::AdapterInfo>> found =
        driver ? driver->adapters() : std::optional<std::vector<platform::AdapterInfo>>();
    if (!found) {
        error_text = QStringLiteral("Cannot enumerate network adapters");
        return list;
    }
    const bool logging = logging_enabled();
    if (logging) {
        log_debug_fmt(log_format("[Proxy] Found %1% network adapters") % found->size());
    }
    list.reserve(qsizetype(found->size()));
    for (std::size_t i = 0; i < found->size(); ++i) {
        const platform::AdapterInfo& info = (*found)[i];
        if (logging) {
            log_debug_fmt(log_format("[Proxy] Network adapter %1%: [%2%] [%3%] [MTU=%4%]") % i % info.name %
                          mac_text(info.mac).toStdString() % info.mtu);
        }
        if (!has_mac(info.mac)) {
            if (logging) {
                log_debug_fmt(
                    log_format(
                        "[Proxy] Network adapter %1% won't be processed because MAC is not configured") %
                    i);
            }
            continue;
        }
        auto* adapter = new WinpkFilterAdapter(driver, this);
        if (adapter->init(info.mac, info.handle, platform::adapter_mode_divert_both)) {
            list.append(adapter);
        } else if (logging) {
            // It stays a child of this object and is released with it.
            log_error("Cannot initialize adapter " + mac_text(info.mac).toStdString() + " : " +
                      adapter->error().toStdString());
        }
    }
    return list;
}

void register_winpk_filter_metatypes() {
    qRegisterMetaType<QList<WinpkFilterAdapter*>>("QList<WinpkFilterAdapter*>");
}

} // namespace quorvel

#include "moc_winpk_filter.cpp"
