#include "client/services/update_answer.h"

#include "client/services/host_port.h"
#include "libquorvel/api/error.h"
#include "libquorvel/api/update_response.h"

#include <QStringList>
#include <QUrl>

#include <vector>

namespace quorvel {

namespace {

std::optional<std::vector<unsigned>> version_numbers(const QString& text) {
    std::vector<unsigned> numbers;
    for (const QString& part : text.split(QLatin1Char('.'))) {
        // Nine digits at most: every such number fits, and longer ones are no real version.
        if (part.isEmpty() || part.size() > 9) {
            return std::nullopt;
        }
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return std::nullopt;
            }
        }
        numbers.push_back(part.toUInt());
    }
    return numbers;
}

void receive_texts(const char* version, const char* url, QUORVEL_USER_DATA user_data) {
    auto& update = *static_cast<UpdateDescription*>(user_data.pointer);
    update.version = version != nullptr ? QString::fromUtf8(version) : QString();
    update.url = url != nullptr ? QString::fromUtf8(url) : QString();
}

} // namespace

std::optional<int> compare_versions(const QString& left, const QString& right) {
    const auto a = version_numbers(left);
    const auto b = version_numbers(right);
    if (!a || !b) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < std::max(a->size(), b->size()); ++i) {
        const unsigned x = i < a->size() ? (*a)[i] : 0;
        const unsigned y = i < b->size() ? (*b)[i] : 0;
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

UpdateAnswer read_update_answer(const QByteArray& body, const QString& running_version) {
    UpdateDescription offered;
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
    const auto order = compare_versions(offered.version, running_version);
    if (!order || *order <= 0) {
        return {std::nullopt, LogLevel::info,
                "[AppUpdater] The offered version " + offered.version.toStdString() + " is not newer than " +
                    running_version.toStdString() + ": no update"};
    }
    const std::string line = "[AppUpdater] New version is available: " + offered.version.toStdString();
    return {std::move(offered), LogLevel::debug, line};
}

} // namespace quorvel
