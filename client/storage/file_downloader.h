#pragma once

#include <QObject>
#include <QString>

class QFile;
class QNetworkAccessManager;

namespace quorvel {

// Fetches one URL into one local file through the application's network access manager and
// reports the outcome exactly once. One downloader serves one download.
class FileDownloader : public QObject {
    Q_OBJECT

public:
    // A transfer that makes no progress for this long ends as a network error, so that nobody
    // waiting for the download (the quit sequence among them) waits forever.
    static constexpr int default_transfer_timeout_ms = 30000;

    explicit FileDownloader(QObject* parent = nullptr);
    ~FileDownloader() override;

    // Opens the file (truncated, never through a symbolic link) and issues the GET. When the file
    // cannot be opened, `completed` is emitted before this returns and no request is made.
    void start(const QString& url, const QString& file_path);

    // Tests shorten the timeout; call before start.
    void set_transfer_timeout(int milliseconds) noexcept { transfer_timeout_ms = milliseconds; }
    // Tests use their own manager; null (the default) means the application's.
    void set_network_access_manager(QNetworkAccessManager* manager) noexcept { network = manager; }
    // The most bytes taken; a larger body, or one announced larger, ends the transfer as soon as
    // that shows, as does a body running past the length its server announced. 0: no limit.
    // Call before start.
    void set_size_limit(qint64 bytes) noexcept { size_limit = bytes; }

signals:
    void progress_changed(qlonglong bytes_received, qlonglong bytes_total);
    void completed(QString error = QString());

private:
    // Write-only, truncated, without following a symbolic link at the last component.
    [[nodiscard]] bool open_file(QFile& file) const;

    int transfer_timeout_ms = default_transfer_timeout_ms;
    qint64 size_limit = 0;
    QNetworkAccessManager* network = nullptr;
};

} // namespace quorvel
