/*
 * Prepares what is needed to store a downloaded package and install it by hand: a plain file name
 * taken from its address, a folder only this user can enter, and the shell command to show. The
 * three functions share no state and do not call each other.
 */
#include "client/services/update_package.h"

#include "platform/system_error_words.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

// Spelled out as ASCII ranges because QChar's own letter and digit tests also accept other
// scripts.
bool is_name_character(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
           c == QLatin1Char('_') || c == QLatin1Char('-');
}

// What a shell takes as it stands in a word.
bool is_plain_shell_character(QChar c) {
    return is_name_character(c) || c == QLatin1Char('/') || c == QLatin1Char('+') || c == QLatin1Char(':') ||
           c == QLatin1Char(',') || c == QLatin1Char('@') || c == QLatin1Char('%') || c == QLatin1Char('=');
}

} // namespace

QString package_install_command(const QString& path) {
    // apt takes an argument for a file only when it is a path, never a bare name.
    QString word = QFileInfo(path).absoluteFilePath();
    // One character outside the plain set puts the whole path in single quotes. Inside them only
    // the quote itself is special, so each one closes the string, adds an escaped quote and opens
    // it again: /tmp/it's.deb becomes '/tmp/it'\''s.deb'.
    if (!std::all_of(word.cbegin(), word.cend(), is_plain_shell_character)) {
        word =
            QLatin1Char('\'') + word.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
    }
    return QStringLiteral("sudo apt install ") + word;
}

QString package_file_name(const QUrl& url) {
    QString name;
    for (const QChar c : url.fileName(QUrl::FullyDecoded)) {
        // Dots are dropped only while nothing has been kept yet, so "..x y.deb" becomes "xy.deb"
        // and the name can never be "." or "..".
        if (is_name_character(c) && !(name.isEmpty() && c == QLatin1Char('.'))) {
            name.append(c);
        }
    }
    return name.isEmpty() ? QString::fromLatin1(fallback_package_name) : name;
}

QString make_private_folder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // An existing entry is not a failure yet; whether it is a folder of this user is settled below
    // on the opened descriptor.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        return QStringLiteral("Cannot create the folder \"%1\": %2")
            .arg(path, QString::fromUtf8(platform::system_error_words(errno)));
    }
    // Opened without following a link, so the checks and the mode change hit the same folder.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return QStringLiteral("\"%1\" is not a folder of its own").arg(path);
    }
    struct stat status {};
    QString error;
    if (::fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) {
        // The mask covers the set-id and sticky bits as well, so a folder of mode 0755 or 01700 is
        // brought to exactly 0700. This runs only once ownership is confirmed.
        error = QStringLiteral("\"%1\" is not a folder of this user").arg(path);
    } else if ((status.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
        error = QStringLiteral("Cannot make the folder \"%1\" private").arg(path);
    }
    ::close(fd);
    return error;
}

} // namespace quorvel
