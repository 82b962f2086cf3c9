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

// Decodes the answer body. Only an https package of a version newer than `running_version` is an
// update; an answer without a version is none. A version that is not dotted numbers cannot be
// shown to be newer and is no update.
[[nodiscard]] UpdateAnswer read_update_answer(const QByteArray& body, const QString& running_version);

// Dotted numeric comparison, a missing part counting as 0 ("5.19" equals "5.19.0"); none when either
// text is not dotted decimal numbers.
[[nodiscard]] std::optional<int> compare_versions(const QString& left, const QString& right);

} // namespace quorvel
