#pragma once

#include "client/app/log.h"
#include "client/diagnostics/diagnostics_link.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <string>

namespace quorvel {

// The remote diagnostics log link: a log writer that sends every line, and the named events
// other parts of the client report, to a diagnostics server over one plain TCP connection.
// Exists only when the command line asks for it; connected once, at start-up, and never again
// after the server goes away.
class Diagnostics : public Log::Writer {
public:
    explicit Diagnostics(DiagnosticsLink::Clock clock = {});
    ~Diagnostics() override;
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    // The process-wide writer, created (not connected) on the first call. Main thread only.
    static std::shared_ptr<Diagnostics> instance();
    // True once the process-wide writer exists: senders test it before building large payloads.
    [[nodiscard]] static bool isActive() noexcept;

    // Connects to the address given with the option "diagnostics" (empty: the default one) and
    // makes the handshake while a wait box with Cancel is shown. False, after telling the user
    // why in a box, when that fails or the user cancels. True at once when already connected.
    // GUI thread.
    bool connect(const std::string& address);

    // Sends the line as a "log" event. Any thread.
    void write(LogLevel level, const std::string& text) override;

    // Send the named event when the process-wide writer exists; nothing otherwise (the JSON
    // value is then not even serialised). Any thread.
    static void sendEvent(const std::string& name, const std::string& text);
    static void sendJsonObject(const std::string& name, const QJsonObject& value);
    static void sendJsonArray(const std::string& name, const QJsonArray& value);

    // Sends one event through this writer, whether or not it is the process-wide one.
    void queueEvent(const std::string& name, const std::string& payload);

    void setLimits(const DiagnosticsLimits& value) noexcept { limits = value; }
    [[nodiscard]] DiagnosticsLink& link() noexcept { return *link_; }

private:
    DiagnosticsLimits limits;
    std::unique_ptr<DiagnosticsLink> link_;
};

} // namespace quorvel
