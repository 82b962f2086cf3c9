#pragma once

#include "client/app/log.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace quorvel {

// An update the service offers.
struct UpdateDescription {
    // As the service sends it.
    QString version;
    // The package's https address.
    QString url;
};

// What the client makes of the update check's answer, and the log line that says why.
struct UpdateAnswer {
    std::optional<UpdateDescription> update;
    LogLevel level = LogLevel::debug;
    std::string log_line;
};

// Decodes the answer body. Only an https package of a version newer than `running_version` in
// Debian's order of versions is an update; an answer without a version, or with one that is not a
// Debian version, is none.
[[nodiscard]] UpdateAnswer read_update_answer(const QByteArray& body, const QString& running_version);

} // namespace quorvel
