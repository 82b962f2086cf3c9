/*
 * Converts the list of programs exempt from shaping between its stored JSON text and entries in
 * memory, and extracts their paths. Reading drops what it cannot use, entry by entry, and refuses
 * the text as a whole only when it is not a JSON array.
 */
#include "client/shaper/shaper_exceptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace quorvel {

std::optional<std::vector<ShaperException>> parse_shaper_exceptions(const QString& text) {
    std::vector<ShaperException> exceptions;
    if (text.isEmpty()) {
        return exceptions;
    }
    QJsonParseError error{};
    const auto document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    QSet<QString> seen;
    for (const auto& element : document.array()) {
        // An element that is not an object becomes an empty object here, and a field that is
        // missing or not a string an empty text. So [5, {"path": "/a"}] gives one entry, with path
        // /a and no name or type.
        const auto object = element.toObject();
        ShaperException entry{object.value(QStringLiteral("name")).toString(),
                              object.value(QStringLiteral("type")).toString(),
                              object.value(QStringLiteral("path")).toString()};
        // The first entry of a path wins and the order of the text is kept; paths are compared
        // exactly, case included.
        if (entry.path.isEmpty() || seen.contains(entry.path)) {
            continue;
        }
        seen.insert(entry.path);
        exceptions.push_back(std::move(entry));
    }
    return exceptions;
}

QString shaper_exceptions_json(const std::vector<ShaperException>& exceptions) {
    QJsonArray array;
    for (const auto& entry : exceptions) {
        array.append(QJsonObject{
            {QStringLiteral("name"), entry.name},
            {QStringLiteral("type"), entry.type},
            {QStringLiteral("path"), entry.path},
        });
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QStringList shaper_exception_paths(const std::vector<ShaperException>& exceptions) {
    QStringList paths;
    paths.reserve(static_cast<qsizetype>(exceptions.size()));
    for (const auto& entry : exceptions) {
        paths.append(entry.path);
    }
    return paths;
}

} // namespace quorvel
