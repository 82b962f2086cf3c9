/*
 * Decides whether the answer to an update check offers a package the client should take. The
 * library parses the body and hands the texts to receive_texts, which fills an UpdateDescription
 * on the caller's stack. read_update_answer then tests it step by step, and the first test that
 * fails returns no update with its own log level and line.
 */
#include "client/services/update_answer.h"

#include "client/services/host_port.h"
#include "libquorvel/api/error.h"
#include "libquorvel/api/update_response.h"
#include "platform/debian_package.h"

#include <QUrl>

namespace quorvel {

namespace {

// The QString copies leave nothing pointing into the parser's memory after the call. A null text
// becomes an empty one, which the caller treats as no offer (url) or no version.
void receive_texts(const char* version, const char* url, QUORVEL_USER_DATA user_data) {
    auto& update = *static_cast<UpdateDescription*>(user_data.pointer);
    update.version = version != nullptr ? QString::fromUtf8(version) : QString();
    update.url = url != nullptr ? QString::fromUtf8(url) : QString();
}

} // namespace

UpdateAnswer read_update_answer(const QByteArray& body, const QString& running_version) {
    UpdateDescription offered;
    // The callback reaches `offered` through the user data pointer, so `offered` has to outlive
    // this call.
    const std::int32_t code = quorvel_parse_update_response(
        body.constData(), static_cast<std::size_t>(body.size()), receive_texts, {.pointer = &offered});
    if (code != 0) {
        return {std::nullopt, LogLevel::error,
                std::string("[AppUpdater] Cannot deserialize update response: ") +
                    quorvel_error_to_string(code)};
    }
    if (offered.url.isEmpty()) {
        return {std::nullopt, LogLevel::debug, "[AppUpdater] No update available"};
    }
    // Whatever is offered is downloaded: a package that is not sent over HTTPS could be anyone's.
    if (!is_https_address(offered.url)) {
        return {std::nullopt, LogLevel::warning,
                "[AppUpdater] The offered package is not at an https address: " + offered.url.toStdString()};
    }
    // Without a version nothing shows that the package is newer: an older one could be offered to
    // take the running client back to its known faults.
    if (offered.version.isEmpty()) {
        return {std::nullopt, LogLevel::warning,
                "[AppUpdater] The offered package names no version: no update"};
    }
    const auto order =
        platform::compare_debian_versions(offered.version.toStdString(), running_version.toStdString());
    if (!order) {
        return {std::nullopt, LogLevel::warning,
                "[AppUpdater] The offered version " + offered.version.toStdString() +
                    " is not a Debian version: no update"};
    }
    // An equal version counts as no update too: 5.20.0 offered to a running 5.20.0 compares as 0
    // and stops here.
    if (*order <= 0) {
        return {std::nullopt, LogLevel::info,
                "[AppUpdater] The offered version " + offered.version.toStdString() + " is not newer than " +
                    running_version.toStdString() + ": no update"};
    }
    // Built before the return because `offered` is moved from there, ahead of the log line in the
    // same initializer.
    const std::string line = "[AppUpdater] New version is available: " + offered.version.toStdString();
    return {std::move(offered), LogLevel::debug, line};
}

} // namespace quorvel
