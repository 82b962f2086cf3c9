#include "client/app/build_info.h"

#include <boost/format.hpp>

namespace quorvel {

const std::string& build_date() {
    static const std::string date = (boost::format("%1% %2%") % __DATE__ % __TIME__).str();
    return date;
}

BuildInfo* BuildInfo::instance() {
    // Never destroyed: the view engine may still hold the singleton while the process ends.
    static BuildInfo* const info = new BuildInfo;
    return info;
}

QString BuildInfo::getQuorvelVersion() const {
    return QString::fromUtf8(client_version);
}

} // namespace quorvel
