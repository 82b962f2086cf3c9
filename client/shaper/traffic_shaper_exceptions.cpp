// The controller's list of programs the shaper never limits: what the views add and remove, kept
// in the settings and handed to the engine.
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/shaper/shaper_settings.h"
#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_controller.h"
#include "client/storage/settings_catalogue.h"

#include <QFileInfo>
#include <QJSValue>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Given to loaded and added entries alike, so a type found in the stored list is replaced.
const QString application_type = QStringLiteral("Application");

// A script object arrives as a map, or wrapped when it came through a plain JS value.
QVariant unwrapped(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        // Turns a script object into a QVariantMap, the form that addException and removeException
        // look into; other values pass through unchanged.
        return value.value<QJSValue>().toVariant();
    }
    return value;
}

// The row index a view passed; nothing for anything that is not a whole number.
std::optional<qsizetype> row_index(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return static_cast<qsizetype>(value.toLongLong());
    // Script numbers may arrive as doubles, so 2.0 counts as row 2 while 2.5, NaN and infinity are
    // refused. Below 1e15 a double holds whole numbers exactly and the cast stays in range.
    // Negative rows pass here and are caught by the caller's range check.
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (std::isfinite(number) && std::floor(number) == number && std::abs(number) < 1e15) {
            return static_cast<qsizetype>(number);
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::string describe(const QVariant& value) {
    if (value.typeId() == QMetaType::QVariantMap) {
        return value.toMap().value(QStringLiteral("path")).toString().toStdString();
    }
    return value.toString().toStdString();
}

} // namespace

// Only fills the list: it neither calls the engine nor signals, as the constructor's reload does
// the handing over. Without settings, or with unreadable data, the list stays empty.
void TrafficShaperController::loadExceptions() {
    if (host.settings == nullptr) {
        return;
    }
    const QString text = host.settings->exceptions_json.get().toString();
    if (auto stored = parse_shaper_exceptions(text)) {
        exceptionList = std::move(*stored);
        for (auto& entry : exceptionList) {
            if (entry.name.isEmpty()) {
                // An entry stored without a name gets its file name, as addException would give
                // it: "/opt/app/run" shows as "run".
                entry.name = QFileInfo(entry.path).fileName();
            }
            entry.type = application_type;
        }
    } else {
        // Kept as it is until the next change writes a sound list over it, and beside it then.
        log_warning("[TrafficShaper] Invalid exceptions data");
        keep_unreadable_setting(host.settings->exceptions_json);
    }
}

// Builds new records at each call. A view can hand one back to removeException, which looks only
// at its path.
QVariantList TrafficShaperController::exceptions() const {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(exceptionList.size()));
    for (const auto& entry : exceptionList) {
        list.append(QVariantMap{
            {QStringLiteral("name"), entry.name},
            {QStringLiteral("type"), entry.type},
            {QStringLiteral("path"), entry.path},
            // The table's delete column reads a value from every record.
            {QStringLiteral("dummy"), QString()},
        });
    }
    return list;
}

void TrafficShaperController::addException(const QVariant& entry) {
    const QString text = unwrapped(entry).toMap().value(QStringLiteral("path")).toString();
    const QUrl url(text);
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    const QFileInfo file(path);
    // isFile turns down folders and missing files but accepts a link to a file, whose path is kept
    // unresolved.
    if (path.isEmpty() || !file.isAbsolute() || !file.isFile()) {
        log_warning_fmt(log_format("[TrafficShaper] Exception not added: %1% is not an existing file") %
                        text.toStdString());
        return;
    }
    // Paths are compared as exact text, so a link and its target count as two programs.
    if (std::any_of(exceptionList.begin(), exceptionList.end(),
                    [&path](const ShaperException& listed) { return listed.path == path; })) {
        log_debug_fmt(log_format("[TrafficShaper] %1% is excepted already") % path.toStdString());
        return;
    }
    // Appending keeps the order of adding, which the row indexes passed to removeException depend
    // on.
    exceptionList.push_back({file.fileName(), application_type, path});
    log_info_fmt(log_format("[TrafficShaper] Exception added: %1%") % path.toStdString());
    commitExceptions();
}

void TrafficShaperController::removeException(const QVariant& which) {
    const QVariant value = unwrapped(which);
    // end() stands for "not found" in both branches, so one check below covers a bad row, an
    // unknown path and an unsupported value.
    auto found = exceptionList.end();
    if (const auto row = row_index(value)) {
        // With three entries, rows 0 to 2 are accepted; -1 or 3 leaves found at end() and removes
        // nothing.
        if (*row >= 0 && *row < static_cast<qsizetype>(exceptionList.size())) {
            found = exceptionList.begin() + *row;
        }
    } else if (value.typeId() == QMetaType::QVariantMap) {
        const QString path = value.toMap().value(QStringLiteral("path")).toString();
        found = std::find_if(exceptionList.begin(), exceptionList.end(),
                             [&path](const ShaperException& listed) { return listed.path == path; });
    }
    if (found == exceptionList.end()) {
        log_warning_fmt(log_format("[TrafficShaper] No exception to remove for %1%") % describe(value));
        return;
    }
    // Logged before the erase, which invalidates found and destroys the path it points to.
    log_info_fmt(log_format("[TrafficShaper] Exception removed: %1%") % found->path.toStdString());
    exceptionList.erase(found);
    commitExceptions();
}

// Each change to the list ends here, and the signal goes out last, once settings and engine have
// the new list. Without settings the change lasts only as long as the controller; without an
// engine it reaches the next one through reload.
void TrafficShaperController::commitExceptions() {
    if (host.settings != nullptr) {
        store_setting(host.settings->exceptions_json, shaper_exceptions_json(exceptionList));
    }
    if (const auto engine = host.engine()) {
        engine->setExceptions(shaper_exception_paths(exceptionList));
    }
    emit exceptionsChanged();
}

} // namespace quorvel
