#include "libquorvel/schema/geography.h"

namespace libquorvel {

std::shared_ptr<const GeoDictionary::City>
GeoDictionary::find_location(const NetworkMap&, const boost::asio::ip::address_v4&) const {
    return {};
}

} // namespace libquorvel
