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

// The command that installs the package file at `path` with the system's package tools
// ("sudo apt install /…/quorvel_5.20.0_amd64.deb"), the path absolute and quoted for a shell where
// it holds anything but plain name characters.
[[nodiscard]] QString package_install_command(const QString& path);

// Makes `path` a folder of this user's only (0700), creating it when missing; its parent must
// exist. A link, a file or another user's folder in its place is refused, not changed. Returns the
// reason on failure, empty on success.
[[nodiscard]] QString make_private_folder(const QString& path);

} // namespace quorvel
