#pragma once

#include <QDir>
#include <QString>

namespace quorvel {

// The user's configuration folder, as the XDG rules name it: $XDG_CONFIG_HOME when it is an
// absolute path, else ~/.config. Throws std::runtime_error when the name it comes from is not
// UTF-8.
[[nodiscard]] QString config_home();

// Where the client keeps "storage.db" and its other state: the configuration folder followed by
// "/Quorvel". Throws as config_home does.
[[nodiscard]] QString data_directory_path();

// Creates the folder and any missing parent, each readable only by the user (the settings hold
// the remembered account). A folder that exists already is taken as it is here; opening the
// settings database in it makes it private or refuses it. Throws std::runtime_error, with the system's
// reason, when a folder cannot be created.
QDir create_data_directory(const QString& path);

} // namespace quorvel
