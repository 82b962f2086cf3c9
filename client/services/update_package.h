#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorvel {

// The downloaded package's name when its address names none that is usable.
inline constexpr const char* fallback_package_name = "quorvel-update";

// The package's file name: the last segment of the address's path, decoded, reduced to letters,
// digits, '.', '_' and '-' and without leading dots, so that it names a plain file in the folder
// it is put in and nothing else; fallback_package_name when nothing is left.
[[nodiscard]] QString package_file_name(const QUrl& url);

// Makes `path` a folder of this user's only (0700), creating it when missing; its parent must
// exist. A link, a file or another user's folder in its place is refused, not changed. Returns the
// reason on failure, empty on success.
[[nodiscard]] QString make_private_folder(const QString& path);

// The digest a ".sha256" file announces: its first 64 hexadecimal digits (after any blank), in
// lower case, as "sha256sum" writes them; none when it does not begin with exactly 64.
[[nodiscard]] std::optional<QByteArray> announced_sha256(const QByteArray& text);

// The file's SHA-256 in lower-case hexadecimal, read without following a link; none when it
// cannot be read.
[[nodiscard]] std::optional<QByteArray> file_sha256(const QString& path);

} // namespace quorvel
