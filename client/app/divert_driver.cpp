#include "client/app/divert_driver.h"

namespace quorvel {

QString divert_driver_name(DivertDriver driver) {
    switch (driver) {
    case DivertDriver::packet_filter:
        return QStringLiteral("winpkf");
    case DivertDriver::flow_filter:
        return QStringLiteral("nfsdk");
    }
    return {};
}

std::optional<DivertDriver> parse_divert_driver(QStringView text) noexcept {
    if (text == u"winpkf") {
        return DivertDriver::packet_filter;
    }
    if (text == u"nfsdk") {
        return DivertDriver::flow_filter;
    }
    return std::nullopt;
}

} // namespace quorvel
