#include "client/services/ip_info.h"

namespace quorvel {

IpInfo::IpInfo(QObject* parent) : QObject(parent) {
}

IpInfo* IpInfo::create(QObject* /*parent*/, const std::optional<QHostAddress>& /*local_address*/) {
    // No lookup to start yet: callers treat this as a lookup that could not be made.
    return nullptr;
}

} // namespace quorvel
