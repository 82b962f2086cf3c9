#include "client/app/divert_driver.h"

namespace quorvel {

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
