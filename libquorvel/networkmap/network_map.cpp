#include "libquorvel/networkmap/network_map.h"

#include "libquorvel/schema/server_lists.h"

namespace libquorvel {

Error NetworkMap::start_background_update(const BorrowedStopFlag&) {
    return {};
}

void NetworkMap::stop_background_update() noexcept {
}

void NetworkMap::stop() noexcept {
}

std::shared_ptr<const FinalServer> NetworkMap::find_fs(FinalServerID id) const {
    return find_record(finals, id);
}

} // namespace libquorvel
