#pragma once

#include <memory>

namespace quorvel {

class DiskStorage;

// What the general settings reach beyond the settings database: the routing session and the
// global hot key, which exist only while a session runs and after login. The application's own
// answers come from make_application_settings_host; a test gives a stand-in.
class GeneralSettingsHost {
public:
    // The routing library's switches that take effect in a running session.
    enum class LibrarySwitch {
        multibridge_routes,
        qualitative_socket_qos,
        high_udp_ports,
        background_routes_update
    };

    GeneralSettingsHost() = default;
    virtual ~GeneralSettingsHost() = default;
    GeneralSettingsHost(const GeneralSettingsHost&) = delete;
    GeneralSettingsHost& operator=(const GeneralSettingsHost&) = delete;

    // The settings database; null without an application object.
    [[nodiscard]] virtual DiskStorage* storage() const = 0;

    // The members below are called on the GUI thread.

    enum class SessionState { none, running, stopping };
    [[nodiscard]] virtual SessionState sessionState() const = 0;
    // While a session runs: hands the switch to the library's I/O thread, keeping the library
    // alive until it has run.
    virtual void applyLibrarySwitch(LibrarySwitch which, bool on) = 0;
    // While a session exists: the background pinger's continent filter.
    virtual void setSmartOptimizationFilter(bool on) = 0;

    // The hot key that closes the foreground program's connections; made at login.
    [[nodiscard]] virtual bool hasHotKey() const = 0;
    virtual void setHotKeyEnabled(bool on) = 0;
    virtual void setHotKeySequence(int key, int modifiers) = 0;
};

// The running application's session and hot key, looked up afresh at every call.
[[nodiscard]] std::unique_ptr<GeneralSettingsHost> make_application_settings_host();

} // namespace quorvel
