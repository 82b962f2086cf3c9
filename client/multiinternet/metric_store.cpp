#include "client/multiinternet/metric_store.h"

#include "client/app/log.h"
#include "platform/file_io.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <unistd.h>

namespace quorvel {

namespace {

std::optional<std::uint32_t> metric_of(const QJsonValue& value) {
    const double number = value.toDouble(-1);
    if (number >= 1 && number <= std::numeric_limits<std::uint32_t>::max() &&
        number == static_cast<double>(static_cast<std::uint32_t>(number))) {
        return static_cast<std::uint32_t>(number);
    }
    return std::nullopt;
}

} // namespace

MetricStore::Loaded MetricStore::read() const {
    Loaded loaded;
    std::string contents;
    if (const int error = platform::read_whole_file(path, contents); error != 0) {
        if (error != ENOENT) {
            log_error("Cannot read interface metrics from " + path.string() + ": " + std::strerror(error));
            loaded.whole = false;
        }
        return loaded;
    }
    QJsonParseError parse_error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(contents), &parse_error);
    if (!document.isObject()) {
        log_error("Interface metrics in " + path.string() + " are damaged and are ignored");
        loaded.whole = false;
        return loaded;
    }
    const QJsonObject object = document.object();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        if (const auto metric = metric_of(entry.value())) {
            loaded.metrics.insert(entry.key(), *metric);
        } else {
            log_error("Interface metrics in " + path.string() + ": the one of " + entry.key().toStdString() +
                      " is no metric and is ignored");
            loaded.whole = false;
        }
    }
    return loaded;
}

QHash<QString, std::uint32_t> MetricStore::load() const {
    return read().metrics;
}

bool MetricStore::keep_copy() const {
    // A link of its own name: the bytes stay as they were, and no earlier copy is replaced.
    for (int number = 0; number < 100; ++number) {
        std::filesystem::path copy = path;
        copy += number == 0 ? std::string(".damaged") : ".damaged-" + std::to_string(number);
        if (::link(path.c_str(), copy.c_str()) == 0) {
            log_warning("The interface metrics that could not be read are kept as " + copy.string());
            return true;
        }
        if (errno != EEXIST) {
            log_error("Cannot keep the interface metrics of " + path.string() + " as " + copy.string() +
                      ": " + std::strerror(errno));
            return false;
        }
    }
    log_error("Cannot keep the interface metrics of " + path.string() + ": too many kept copies beside it");
    return false;
}

bool MetricStore::store(const QString& hardwareAddress, std::uint32_t metric) const {
    Loaded loaded = read();
    if (!loaded.whole && !keep_copy()) {
        return false;
    }
    loaded.metrics.insert(hardwareAddress, metric);
    QJsonObject object;
    for (auto entry = loaded.metrics.cbegin(); entry != loaded.metrics.cend(); ++entry) {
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
