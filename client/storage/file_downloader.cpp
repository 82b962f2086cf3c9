#include "client/storage/file_downloader.h"

#include "client/app/quorvel_app.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <memory>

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

    // What the transfer found so far: a failed write stops it and reports the file, not the
    // aborted transfer; a reason in `stopped` (too large, the disk filling) is what it reports.
    struct Transfer {
        qint64 limit = 0;
        bool write_failed = false;
        QString stopped;
    };
    auto transfer = std::make_shared<Transfer>();
    transfer->limit = size_limit;
    const QString folder = QFileInfo(file_path).absolutePath();
    const auto stop = [reply, transfer](QString reason) {
        transfer->stopped = std::move(reason);
        reply->abort();
    };
    // False, having stopped the transfer, when writing `bytes` more would leave less than the
    // margin free.
    const auto room_for = [this, folder, stop](qint64 bytes) {
        if (free_space_margin <= 0) {
            return true;
        }
        const std::optional<qint64> available = free_space(folder);
        if (!available || *available - bytes >= free_space_margin) {
            return true;
        }
        stop(tr("The download stopped to keep %1 MB free on the disk of %2")
                 .arg(free_space_margin / (1024 * 1024))
                 .arg(folder));
        return false;
    };
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [transfer, stop, limit = size_limit](qint64 received, qint64 total) {
                if (!transfer->stopped.isEmpty()) {
                    return;
                }
                if (transfer->limit > 0 && received > transfer->limit) {
                    stop(larger_than(transfer->limit));
                } else if (limit > 0 && total > limit) {
                    stop(larger_than(limit));
                } else if (total >= 0 && received > total) {
                    stop(tr("The download is larger than the %1 bytes announced").arg(total));
                }
            });
    // The length comes with the header: a body announced too large, or larger than the disk can
    // take, is refused before it flows; one of no announced length gets the smaller limit.
    connect(reply, &QNetworkReply::metaDataChanged, reply,
            [reply, transfer, stop, room_for, limit = size_limit, unannounced = unannounced_limit] {
                if (!transfer->stopped.isEmpty()) {
                    return;
                }
                bool known = false;
                const qint64 announced =
                    reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
                if (!known) {
                    if (unannounced > 0 && (limit <= 0 || unannounced < limit)) {
                        transfer->limit = unannounced;
                    }
                } else if (limit > 0 && announced > limit) {
                    stop(larger_than(limit));
                } else {
                    (void)room_for(announced);
                }
            });
    connect(reply, &QNetworkReply::readyRead, file, [reply, file, transfer, stop, room_for] {
        if (transfer->write_failed || !transfer->stopped.isEmpty()) {
            return;
        }
        const QByteArray bytes = reply->readAll();
        // Nothing past the limit reaches the disk, nor what would take its last margin.
        if (transfer->limit > 0 && file->size() + bytes.size() > transfer->limit) {
            stop(larger_than(transfer->limit));
            return;
        }
        if (!room_for(bytes.size())) {
            return;
        }
        if (file->write(bytes) != bytes.size()) {
            transfer->write_failed = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, file, file_path, transfer, room_for] {
        reply->deleteLater();
        if (!transfer->write_failed && transfer->stopped.isEmpty() &&
            reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0) {
            const QByteArray rest = reply->readAll();
            if (transfer->limit > 0 && file->size() + rest.size() > transfer->limit) {
                transfer->stopped = larger_than(transfer->limit);
            } else if (room_for(rest.size())) {
                transfer->write_failed = file->write(rest) != rest.size();
            }
        }
        file->close();
        if (!transfer->stopped.isEmpty()) {
            emit completed(transfer->stopped);
        } else if (transfer->write_failed) {
            emit completed(not_writable(file_path));
        } else if (reply->error() != QNetworkReply::NoError) {
            emit completed(
                tr("Network error %1: %2").arg(static_cast<int>(reply->error())).arg(reply->errorString()));
        } else {
            emit completed();
        }
    });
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
    return static_cast<qint64>(status.f_bavail) * static_cast<qint64>(status.f_frsize);
#else
    return std::nullopt;
#endif
}

} // namespace quorvel
