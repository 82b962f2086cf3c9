#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The programs the shaper never limits, in the form the settings keep them: a compact JSON array
// of {name, type, path}, the path a local executable path.
namespace quorvel {

struct ShaperException {
    QString name;
    QString type;
    QString path;

    bool operator==(const ShaperException&) const = default;
};

// The stored list; an empty text is an empty list, and anything but a JSON array is nothing.
// Elements without a path, and later ones of a path already read, are left out.
[[nodiscard]] std::optional<std::vector<ShaperException>> parse_shaper_exceptions(const QString& text);
[[nodiscard]] QString shaper_exceptions_json(const std::vector<ShaperException>& exceptions);
[[nodiscard]] QStringList shaper_exception_paths(const std::vector<ShaperException>& exceptions);

} // namespace quorvel
