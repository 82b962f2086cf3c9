#include "client/multiinternet/metric_store.h"

#include "client/app/log.h"
#include "platform/file_io.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <limits>

namespace quorvel {

QHash<QString, std::uint32_t> MetricStore::load() const {
    QHash<QString, std::uint32_t> metrics;
    std::string contents;
    if (const int error = platform::read_whole_file(path, contents); error != 0) {
        if (error != ENOENT) {
            log_error("Cannot read interface metrics from " + path.string() + ": " + std::strerror(error));
        }
        return metrics;
    }
    QJsonParseError parse_error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(contents), &parse_error);
    if (!document.isObject()) {
        log_error("Interface metrics in " + path.string() + " are damaged and are ignored");
        return metrics;
    }
    const QJsonObject object = document.object();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        const double value = entry.value().toDouble(-1);
        if (value >= 1 && value <= std::numeric_limits<std::uint32_t>::max() &&
            value == static_cast<double>(static_cast<std::uint32_t>(value))) {
            metrics.insert(entry.key(), static_cast<std::uint32_t>(value));
        }
    }
    return metrics;
}

bool MetricStore::store(const QString& hardwareAddress, std::uint32_t metric) const {
    QHash<QString, std::uint32_t> metrics = load();
    metrics.insert(hardwareAddress, metric);
    QJsonObject object;
    for (auto entry = metrics.cbegin(); entry != metrics.cend(); ++entry) {
        object.insert(entry.key(), static_cast<qint64>(entry.value()));
    }
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (const int error = platform::replace_file(path, std::string_view(text.constData(), text.size()), 0600);
        error != 0) {
        log_error("Cannot write interface metrics to " + path.string() + ": " + std::strerror(error));
        return false;
    }
    return true;
}

} // namespace quorvel
