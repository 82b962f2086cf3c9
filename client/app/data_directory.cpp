#include "client/app/data_directory.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace quorvel {

namespace {

// Qt names files in UTF-8: a folder named otherwise would come out as another one, its bytes
// replaced, where the settings would be kept unseen or could not be kept at all.
void require_utf8(const char* variable, const QByteArray& value) {
    if (QFile::encodeName(QFile::decodeName(value)) != value) {
        throw std::runtime_error(std::string("Cannot use the data directory: $") + variable + " (" +
                                 QFile::decodeName(value).toStdString() +
                                 ") is not valid UTF-8, the only encoding of file names the program can use");
    }
}

} // namespace

QString config_home() {
    const QByteArray given = qgetenv("XDG_CONFIG_HOME");
    if (!given.isEmpty() && given.front() == '/') {
        require_utf8("XDG_CONFIG_HOME", given);
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    require_utf8("HOME", qgetenv("HOME"));
    // The XDG rules leave out a relative value, which Qt would take from the working folder: each
    // folder the program is started from would have settings of its own.
    if (!given.isEmpty() && !QStandardPaths::isTestModeEnabled()) {
        return QDir::homePath() + QStringLiteral("/.config");
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString data_directory_path() {
    return config_home() + QStringLiteral("/Quorvel");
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
    if (::mkdir(QFile::encodeName(absolute).constData(), 0700) != 0) {
        const int error = errno;
        if (!QFileInfo(absolute).isDir()) {
            throw std::runtime_error("Cannot create data directory `" + absolute.toStdString() +
                                     "`: " + std::strerror(error));
        }
    }
    return QDir(absolute);
}

} // namespace quorvel
