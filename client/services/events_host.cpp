#include "client/services/events_host.h"

#include "client/app/command_line.h"
#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/services/host_port.h"

namespace quorvel {

std::optional<QString> events_host_override(const char* tag) {
    const QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr || app->options().eventservice.empty()) {
        return std::nullopt;
    }
    const QString given = QString::fromStdString(app->options().eventservice);
    if (!is_host_port(given)) {
        // The value is not repeated: what is not a host may hold a password.
        log_warning(std::string(tag) + " The \"eventservice\" value is not host[:port]; the built-in events "
                                       "host stays");
        return std::nullopt;
    }
    return given;
}

} // namespace quorvel
