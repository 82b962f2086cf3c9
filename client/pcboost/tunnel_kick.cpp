#include "client/pcboost/tunnel_kick.h"

#include "client/app/error_interface.h"
#include "client/app/global_hot_key.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/pcboost/tcp_connections.h"
#include "platform/connection_tables.h"
#include "platform/desktop_windows.h"
#include "platform/processes.h"

#include <QKeySequence>

#include <array>
#include <cerrno>
#include <utility>

namespace quorvel {

namespace {

struct ModifierRow {
    int qt_flag;
    std::uint32_t system_flag;
};

constexpr std::array<ModifierRow, 3> modifier_table{{
    {0x02000000, platform::hot_key_modifier::shift},
    {0x04000000, platform::hot_key_modifier::control},
    {0x08000000, platform::hot_key_modifier::alt},
}};

constexpr int control_alt_qt = 0x0C000000;
constexpr std::uint32_t control_alt_system =
    platform::hot_key_modifier::control | platform::hot_key_modifier::alt;

bool bindable(int key) {
    return (key >= 0x30 && key <= 0x39) || (key >= 0x41 && key <= 0x5A);
}

TunnelKick::Services with_system_defaults(TunnelKick::Services services) {
    if (!services.hot_keys) {
        services.hot_keys = platform::make_hot_key_backend();
    }
    if (!services.tables) {
        services.tables = platform::system_connection_tables();
    }
    if (!services.foreground_process) {
        services.foreground_process = platform::foreground_process_id;
    }
    if (!services.show_error) {
        services.show_error = [](const QString& title, const QString& message) {
            if (ErrorInterface* errors = ErrorInterface::instance()) {
                errors->showDialog(title, message, dialog_severity::error, QString(), QString(), false,
                                   QString());
            }
        };
    }
    return services;
}

} // namespace

TunnelKick::TunnelKick(QObject* parent) : TunnelKick(Services{}, parent) {
}

TunnelKick::TunnelKick(Services kick_services, QObject* parent)
    : QObject(parent)
    , services(with_system_defaults(std::move(kick_services))) {
}

TunnelKick::~TunnelKick() = default;

bool TunnelKick::isAvailable() const {
    return services.hot_keys->activation_descriptor() >= 0;
}

void TunnelKick::setKeySequence(int key, int modifier_flags) {
    key_code = key;
    modifiers = modifier_flags;
    if (enabled) {
        setEnabled(false);
        setEnabled(true);
    }
}

void TunnelKick::setEnabled(bool on) {
    if (on == enabled) {
        return;
    }
    enabled = on;
    if (!on) {
        hot_key.reset();
        sequence_text.clear();
        armed_id = 0;
        return;
    }
    // The key without the modifier flags: a function key's own high bit keeps it out of range.
    const int key = key_code & 0x1FFFFFF;
    if (!bindable(key) || !isAvailable()) {
        return;
    }
    std::uint32_t system_modifiers = 0;
    int qt_modifiers = 0;
    for (const ModifierRow& row : modifier_table) {
        if ((modifiers & row.qt_flag) != 0) {
            system_modifiers |= row.system_flag;
            qt_modifiers |= row.qt_flag;
        }
    }
    if (system_modifiers == 0) {
        system_modifiers = control_alt_system;
        qt_modifiers = control_alt_qt;
    }
    const QString text = QKeySequence(key_code | qt_modifiers).toString(QKeySequence::NativeText);
    if (!hot_key) {
        hot_key = std::make_unique<GlobalHotKey>(services.hot_keys, services.show_error);
    }
    const int id = hot_key->register_key(system_modifiers, static_cast<std::uint32_t>(key), 0);
    if (id == 0) {
        return;
    }
    if (events == nullptr) {
        events = new HotKeyEvents(services.hot_keys, this);
        connect(events, &HotKeyEvents::activated, this, &TunnelKick::onActivated);
    }
    armed_id = id;
    sequence_text = text;
    emit key_sequence_changed(key_code, modifiers, sequence_text);
    log_info("Assigned new sequence for TunnelKick: " + sequence_text.toStdString());
}

void TunnelKick::onActivated(int id) {
    if (id == 0 || id != armed_id) {
        return;
    }
    try {
        kick();
    } catch (const std::exception& error) {
        log_error(std::string("Failed to process native event 786: ") + error.what());
    }
}

// Rows no process owns, and the client's own, are never the program in front.
void TunnelKick::kick() {
    const std::uint32_t target = services.foreground_process();
    if (target == 0 || target == platform::current_process_id()) {
        return;
    }
    close_tcp_connections(
        *services.tables,
        [target](const ConnectionInfo& info) {
            return info.process_id == target && info.connection.local_address.is_v4()
                       ? tcp_close_answer::close
                       : tcp_close_answer::keep;
        },
        [](const ConnectionInfo& info, std::error_code refused) {
            if (!refused) {
                log_info_fmt(
                    log_format("[TunnelKick] Closed TCP-connection from %1%:%2% to %3%:%4% of process %5%") %
                    info.connection.local_address.to_string() % info.connection.local_port %
                    info.connection.remote_address.to_string() % info.connection.remote_port %
                    info.process_id);
            } else if (refused == std::errc::operation_not_permitted ||
                       refused == std::errc::permission_denied) {
                log_error("Denied to modify TCP-tables of another processes");
            } else {
                // Not for want of rights (a kernel without socket resets, a connection gone
                // meanwhile): still no silent kick.
                log_warning_fmt(log_format("Cannot close TCP connection %1% of process %2%: %3%") %
                                to_string(info.connection) % info.process_id % refused.message());
            }
        });
}

} // namespace quorvel

#include "moc_tunnel_kick.cpp"
