#pragma once

#include "client/app/log.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <string>

namespace quorvel {

// The remote diagnostics log link: a log writer that sends every line, and named events, to a
// diagnostics server. This build has no link yet: connecting always fails, so nothing is sent.
class Diagnostics : public Log::Writer {
public:
    // The process-wide writer, created on the first call.
    static std::shared_ptr<Diagnostics> instance();

    // Connects to the server given with the option "diagnostics" (empty: the default one). False,
    // after telling the user why, when there is no link.
    bool connect(const std::string& address);
    [[nodiscard]] bool isActive() const noexcept { return false; }

    void write(LogLevel level, const std::string& text) override;

    // Send the named event when the process-wide writer exists; nothing otherwise.
    static void sendEvent(const std::string& name, const std::string& text);
    static void sendJsonObject(const std::string& name, const QJsonObject& value);
    static void sendJsonArray(const std::string& name, const QJsonArray& value);
};

} // namespace quorvel
