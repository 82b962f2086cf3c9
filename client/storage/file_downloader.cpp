/*
 * Streams one GET into a local file. start opens the file before it issues the request; from then
 * on the reply's signals drive the work. on_meta_data judges the announced length, on_progress the
 * running count, and on_ready_read writes what arrived once the limit and the disk allow it. A
 * refused transfer goes through stop, which records the reason and aborts, and on_finished then
 * closes the file and reports the outcome. The stopped and write_failed fields keep later signals
 * from writing more.
 */
#include "client/storage/file_downloader.h"

#include "client/app/quorvel_app.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace quorvel {

namespace {

QString not_writable(const QString& path) {
    return QStringLiteral("File \"%1\" is not writable").arg(path);
}

QString larger_than(qint64 limit) {
    return FileDownloader::tr("The download is larger than %1 bytes").arg(limit);
}

} // namespace

FileDownloader::FileDownloader(QObject* parent) : QObject(parent) {
}

FileDownloader::~FileDownloader() {
    // Without a request there is nothing to abort, and once on_finished has run the file stays,
    // whatever the outcome was.
    if (reply == nullptr || transfer_ended) {
        return;
    }
    // Gone before its transfer ended, as when the program stops: what arrived so far is no file
    // anyone asked for.
    reply->disconnect(this);
    // The disconnect has to come first: abort makes the reply finish, which would run on_finished
    // and emit completed from an object being destroyed.
    reply->abort();
    file->close();
    QFile::remove(file_path);
}

bool FileDownloader::open_file(QFile& file) const {
    // Unbuffered: a failed write shows at once instead of at close, so a full disk is noticed.
    const auto mode = QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;
#ifdef Q_OS_UNIX
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link. The mode
    // 0600 applies only to a file created here; an existing one keeps its permissions.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // From success on, the QFile closes the descriptor; when this open fails, it must be closed by
    // hand.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    return file.open(mode);
#endif
}

void FileDownloader::start(const QString& url, const QString& path) {
    file_path = path;
    file = new QFile(file_path, this);
    if (!open_file(*file)) {
        emit completed(not_writable(file_path));
        return;
    }
    QNetworkAccessManager* manager = network;
    if (manager == nullptr && QuorvelApp::instance() != nullptr) {
        manager = QuorvelApp::instance()->networkAccessManager();
    }
    if (manager == nullptr) {
        file->close();
        emit completed(tr("Network error %1: %2").arg(0).arg(QStringLiteral("No network access")));
        return;
    }
    // The working limit, which on_meta_data may lower once the headers are in.
    limit = size_limit;
    folder = QFileInfo(file_path).absolutePath();
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(transfer_timeout_ms);
    reply = manager->get(request);
    // Ties the reply's lifetime to this object instead of the manager.
    reply->setParent(this);
    reply->setReadBufferSize(read_ahead_bytes);
    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::progress_changed);
    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::on_progress);
    connect(reply, &QNetworkReply::metaDataChanged, this, &FileDownloader::on_meta_data);
    connect(reply, &QNetworkReply::readyRead, this, &FileDownloader::on_ready_read);
    connect(reply, &QNetworkReply::finished, this, &FileDownloader::on_finished);
}

void FileDownloader::stop(QString reason) {
    // Set before the abort, because the abort leads into on_finished, which reads the reason.
    stopped = std::move(reason);
    reply->abort();
}

bool FileDownloader::room_for(qint64 bytes) {
    if (free_space_margin <= 0) {
        return true;
    }
    const std::optional<qint64> available = free_space(folder);
    // An unknown figure lets the transfer go on. With a margin of 100 MB and 150 MB free, 60 more
    // would leave 90, so the transfer stops.
    if (!available || *available - bytes >= free_space_margin) {
        return true;
    }
    stop(tr("The download stopped to keep %1 MB free on the disk of %2")
             .arg(free_space_margin / (1024 * 1024))
             .arg(folder));
    return false;
}

bool FileDownloader::within_limit(qint64 bytes) {
    // The unbuffered file's size is what has been written so far. With a limit of 1000 and 900
    // written, 100 more bytes pass and 101 do not.
    if (limit > 0 && file->size() + bytes > limit) {
        stop(larger_than(limit));
        return false;
    }
    return true;
}

void FileDownloader::on_progress(qint64 received, qint64 total) {
    // The first reason stands; signals that still arrive must not replace it.
    if (!stopped.isEmpty()) {
        return;
    }
    if (limit > 0 && received > limit) {
        stop(larger_than(limit));
    } else if (size_limit > 0 && total > size_limit) {
        // An unknown total is -1, which passes this test and is excluded explicitly from the next
        // one.
        stop(larger_than(size_limit));
    } else if (total >= 0 && received > total) {
        stop(tr("The download is larger than the %1 bytes announced").arg(total));
    }
}

// The length comes with the header: a body announced too large, or larger than the disk can
// take, is refused before it flows; one of no announced length gets the smaller limit.
void FileDownloader::on_meta_data() {
    if (!stopped.isEmpty()) {
        return;
    }
    bool known = false;
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (!known) {
        // The smaller limit wins: 100 unannounced against a size limit of 500 gives 100, while 800
        // leaves 500. Without a size limit the unannounced one applies alone.
        if (unannounced_limit > 0 && (size_limit <= 0 || unannounced_limit < size_limit)) {
            limit = unannounced_limit;
        }
    } else if (size_limit > 0 && announced > size_limit) {
        stop(larger_than(size_limit));
    } else {
        (void)room_for(announced);
    }
}

void FileDownloader::on_ready_read() {
    if (write_failed || !stopped.isEmpty()) {
        return;
    }
    const QByteArray bytes = reply->readAll();
    // Nothing past the limit reaches the disk, nor what would take its last margin.
    if (!within_limit(bytes.size()) || !room_for(bytes.size())) {
        return;
    }
    if (file->write(bytes) != bytes.size()) {
        // Set before the abort so that on_finished blames the file.
        write_failed = true;
        reply->abort();
    }
}

void FileDownloader::on_finished() {
    transfer_ended = true;
    reply->deleteLater();
    // Picks up bytes still waiting in the reply, under the same checks as earlier chunks. The
    // reply has already finished, so a stop here just adds its reason.
    if (!write_failed && stopped.isEmpty() && reply->error() == QNetworkReply::NoError &&
        reply->bytesAvailable() > 0) {
        const QByteArray rest = reply->readAll();
        if (within_limit(rest.size()) && room_for(rest.size())) {
            write_failed = file->write(rest) != rest.size();
        }
    }
    file->close();
    // Both aborting cases are tested before the reply's error, since an aborted reply carries an
    // error of its own.
    if (!stopped.isEmpty()) {
        emit completed(stopped);
    } else if (write_failed) {
        emit completed(not_writable(file_path));
    } else if (reply->error() != QNetworkReply::NoError) {
        emit completed(
            tr("Network error %1: %2").arg(static_cast<int>(reply->error())).arg(reply->errorString()));
    } else {
        emit completed();
    }
}

std::optional<qint64> FileDownloader::free_space(const QString& folder) const {
    if (free_space_probe) {
        return free_space_probe(folder);
    }
#ifdef Q_OS_UNIX
    struct statvfs status {};
    if (::statvfs(QFile::encodeName(folder).constData(), &status) != 0) {
        return std::nullopt;
    }
    // Blocks available to unprivileged users times the fragment size: 250000 of 4096 bytes make
    // 1024000000.
    return static_cast<qint64>(status.f_bavail) * static_cast<qint64>(status.f_frsize);
#else
    return std::nullopt;
#endif
}

} // namespace quorvel

#include "moc_file_downloader.cpp"
