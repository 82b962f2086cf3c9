// The shaper's own flow control where no flow-filter capture feeds it: started and stopped with
// the shaper's switch, the capture and the logged-in session. Logged out, nothing of the user's
// settings limits the machine, as nothing is captured.
#include "client/app/quorvel_app.h"
#include "client/shaper/socket_shaping.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/disk_storage.h"

namespace quorvel {

void QuorvelApp::syncSocketShaping() {
    if (!traffic_shaper || !traffic_shaper->isEnabled() || flow_filter_capture ||
        status() != AppStatus::running || stopping) {
        stopSocketShaping();
        return;
    }
    if (socket_shaping && socket_shaping->isRunning()) {
        return;
    }
    if (!socket_shaping) {
        socket_shaping = socket_shaping_factory ? socket_shaping_factory(*traffic_shaper)
                                                : std::make_unique<SocketShaping>(*traffic_shaper);
    }
    const QVariant chosen = storage != nullptr ? storage->traffic_shaper.tc_interfaces.get() : QVariant();
    socket_shaping->start(tc_interface_names(chosen));
}

void QuorvelApp::stopSocketShaping() {
    // It leaves nothing configured behind, and its shaper may be about to go.
    socket_shaping.reset();
}

} // namespace quorvel
