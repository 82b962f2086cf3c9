#include "client/storage/file_downloader.h"

#include "client/app/quorvel_app.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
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

FileDownloader::~FileDownloader() = default;

bool FileDownloader::open_file(QFile& file) const {
    // Unbuffered: a failed write shows at once instead of at close, so a full disk is noticed.
    const auto mode = QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    return file.open(mode);
#endif
}

void FileDownloader::start(const QString& url, const QString& file_path) {
    auto* file = new QFile(file_path, this);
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
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(transfer_timeout_ms);
    QNetworkReply* reply = manager->get(request);
    reply->setParent(this);
    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::progress_changed);

    // Set when a write fails: the download stops and reports the file, not the aborted transfer.
    auto write_failed = std::make_shared<bool>(false);
    // Set when the body is too large: the download stops and says so.
    auto too_large = std::make_shared<QString>();
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [reply, too_large, limit = size_limit](qint64 received, qint64 total) {
                if (!too_large->isEmpty()) {
                    return;
                }
                if (limit > 0 && (received > limit || total > limit)) {
                    *too_large = larger_than(limit);
                } else if (total >= 0 && received > total) {
                    *too_large = tr("The download is larger than the %1 bytes announced").arg(total);
                } else {
                    return;
                }
                reply->abort();
            });
    // The length comes with the header: a body announced too large is refused before it flows.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, too_large, limit = size_limit] {
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (too_large->isEmpty() && limit > 0 && known && announced > limit) {
            *too_large = larger_than(limit);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, file,
            [reply, file, write_failed, too_large, limit = size_limit] {
                if (*write_failed || !too_large->isEmpty()) {
                    return;
                }
                const QByteArray bytes = reply->readAll();
                // Nothing past the limit reaches the disk.
                if (limit > 0 && file->size() + bytes.size() > limit) {
                    *too_large = larger_than(limit);
                    reply->abort();
                    return;
                }
                if (file->write(bytes) != bytes.size()) {
                    *write_failed = true;
                    reply->abort();
                }
            });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, file, file_path, write_failed, too_large, limit = size_limit] {
                reply->deleteLater();
                if (!*write_failed && too_large->isEmpty() && reply->error() == QNetworkReply::NoError &&
                    reply->bytesAvailable() > 0) {
                    const QByteArray rest = reply->readAll();
                    if (limit > 0 && file->size() + rest.size() > limit) {
                        *too_large = larger_than(limit);
                    } else {
                        *write_failed = file->write(rest) != rest.size();
                    }
                }
                file->close();
                if (!too_large->isEmpty()) {
                    emit completed(*too_large);
                } else if (*write_failed) {
                    emit completed(not_writable(file_path));
                } else if (reply->error() != QNetworkReply::NoError) {
                    emit completed(tr("Network error %1: %2")
                                       .arg(static_cast<int>(reply->error()))
                                       .arg(reply->errorString()));
                } else {
                    emit completed();
                }
            });
}

} // namespace quorvel
