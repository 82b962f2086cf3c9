#include "libquorvel/networkmap/network_map.h"

namespace libquorvel {

Error NetworkMap::start_background_update(const BorrowedStopFlag&) {
    return {};
}

void NetworkMap::stop_background_update() noexcept {
}

void NetworkMap::stop() noexcept {
}

} // namespace libquorvel
