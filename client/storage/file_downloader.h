#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace quorvel {

// Fetches one URL into one local file through the application's network access manager and
// reports the outcome exactly once. One downloader serves one download; destroyed before the
// transfer ends, it stops it and removes the file.
class FileDownloader : public QObject {
    Q_OBJECT

public:
    // A transfer that makes no progress for this long ends as a network error, so that nobody
    // waiting for the download (the quit sequence among them) waits forever.
    static constexpr int default_transfer_timeout_ms = 30000;
    // What the network thread reads ahead of this object: past it the socket waits, so that a
    // busy program neither holds a fast server's stream in memory nor lets it run far past a limit.
    static constexpr qint64 read_ahead_bytes = qint64(1) * 1024 * 1024;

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
    // The most bytes taken when the server announces no length (below the size limit); 0: the size
    // limit alone. Call before start.
    void set_unannounced_size_limit(qint64 bytes) noexcept { unannounced_limit = bytes; }
    // The free space the download leaves on the file's disk: it stops, saying so, before a write
    // (or an announced length) would leave less. 0: none kept. Call before start.
    void set_free_space_margin(qint64 bytes) noexcept { free_space_margin = bytes; }
    // The free bytes of a folder's disk, in place of the system's figure, for tests; none: unknown.
    using FreeSpaceProbe = std::function<std::optional<qint64>(const QString& folder)>;
    void set_free_space_probe(FreeSpaceProbe probe) { free_space_probe = std::move(probe); }

signals:
    void progress_changed(qlonglong bytes_received, qlonglong bytes_total);
    void completed(QString error = QString());

private:
    // Write-only, truncated, without following a symbolic link at the last component.
    [[nodiscard]] bool open_file(QFile& file) const;

    [[nodiscard]] std::optional<qint64> free_space(const QString& folder) const;

    // The reply's signals reach member functions rather than capturing lambdas: Qt may free an
    // orphaned connection on its HTTP thread, and a lambda's captures live in that connection.
    void on_meta_data();
    void on_progress(qint64 received, qint64 total);
    void on_ready_read();
    void on_finished();
    // Ends the transfer; `reason` is what it reports.
    void stop(QString reason);
    // False, having stopped the transfer, when writing `bytes` more would leave less than the
    // margin free.
    [[nodiscard]] bool room_for(qint64 bytes);
    // False, having stopped the transfer, when `bytes` more would pass the limit.
    [[nodiscard]] bool within_limit(qint64 bytes);

    int transfer_timeout_ms = default_transfer_timeout_ms;
    qint64 size_limit = 0;
    qint64 unannounced_limit = 0;
    qint64 free_space_margin = 0;
    FreeSpaceProbe free_space_probe;
    QNetworkAccessManager* network = nullptr;

    // The transfer under way: what it found so far. A failed write stops it and reports the
    // file, not the aborted transfer; a reason in `stopped` (too large, the disk filling) is what
    // it reports.
    QNetworkReply* reply = nullptr;
    QFile* file = nullptr;
    QString file_path;
    QString folder;
    qint64 limit = 0;
    bool write_failed = false;
    QString stopped;
    bool transfer_ended = false;
};

} // namespace quorvel
