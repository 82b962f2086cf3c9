#pragma once

#include <QDir>
#include <QString>

namespace quorvel {

// Where the client keeps "storage.db" and its other state: the user's writable generic
// configuration location followed by "/Quorvel".
[[nodiscard]] QString data_directory_path();

// Creates the folder and any missing parent, each readable only by the user (the settings hold
// the remembered account). A folder that exists already is taken as it is here; opening the
// settings database in it makes it private or refuses it. Throws std::runtime_error when a folder
// cannot be created.
QDir create_data_directory(const QString& path);

} // namespace quorvel
