// The application object's reach into a running redirection: the pieces it is built with and its
// capture engine.
#include "client/app/quorvel_app.h"
#include "client/proxy/proxy.h"

#include <utility>

namespace quorvel {

void QuorvelApp::setProxyFactories(CaptureEngineFactory capture_engine, LocalServerFactory local_server) {
    capture_engine_factory = std::move(capture_engine);
    local_server_factory = std::move(local_server);
}

std::shared_ptr<CaptureEngine> QuorvelApp::winpkfThread() const {
    return proxy ? proxy->capture_engine() : nullptr;
}

} // namespace quorvel
