#include "client/app/build_info.h"

namespace quorvel {

BuildInfo* BuildInfo::instance() {
    // Never destroyed: the view engine may still hold the singleton while the process ends.
    static BuildInfo* const info = new BuildInfo;
    return info;
}

QString BuildInfo::getQuorvelVersion() const {
    return QString::fromUtf8(client_version);
}

} // namespace quorvel

#include "moc_build_info.cpp"
