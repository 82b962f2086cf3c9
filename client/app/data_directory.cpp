#include "client/app/data_directory.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace quorvel {

QString data_directory_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quorvel");
}

QDir create_data_directory(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir()) {
        return QDir(absolute);
    }
    const QDir parent = QFileInfo(absolute).dir();
    if (parent.absolutePath() != absolute && !parent.exists()) {
        create_data_directory(parent.absolutePath());
    }
    constexpr auto owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    if (!QDir().mkdir(absolute, owner_only) && !QFileInfo(absolute).isDir()) {
        throw std::runtime_error("Cannot create data directory `" + absolute.toStdString() + "`");
    }
    return QDir(absolute);
}

} // namespace quorvel
