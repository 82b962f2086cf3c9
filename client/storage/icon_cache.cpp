/*
 * Keeps a picture file for each app on disk and fetches the ones that are missing.
 * lookup_local_icons comes first and fills the path map from table "icons"; load then sets the
 * folder, records each app's hash and address, and starts downloads for files not there. Jobs run
 * up to a fixed limit and the rest wait in a queue, each finished job handing its slot to a
 * waiting one. Requesters get a tracker that is answered when the download ends. The path map has
 * a lock because other threads read it; the queue, trackers and sets have none and stay on the GUI
 * thread.
 */
#include "client/storage/icon_cache.h"

#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/login/initial_data.h"
#include "client/storage/disk_storage.h"
#include "client/storage/file_downloader.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <utility>
#include <vector>

namespace quorvel {

using libquorvel::AppID;

IconCacheRequestTracker::IconCacheRequestTracker(QObject* parent) : QObject(parent) {
    // The deletion is deferred to the event loop, so slots connected to the same signal can still
    // use the tracker. The parent removes trackers that were never answered.
    connect(this, &IconCacheRequestTracker::icon_result, this, &QObject::deleteLater);
}

IconCache::IconCache(QObject* parent, DiskStorage* storage_) : QObject(parent), storage(storage_) {
}

IconCache::~IconCache() = default;

QString IconCache::icon_folder_path() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/quorvel_client_base_icons");
}

QString IconCache::icon_file_name(AppID id, const QString& remote_address) {
    // The pattern has to match the whole lowercased suffix: for app 12 a path ending in "Logo.PNG"
    // gives "app12.png", while a path with no suffix, or one of six letters or more, gives
    // "app12.img".
    static const QRegularExpression plain_suffix(QStringLiteral("^[a-z0-9]{1,5}$"));
    QString suffix = QFileInfo(QUrl(remote_address).path()).suffix().toLower();
    if (!plain_suffix.match(suffix).hasMatch()) {
        suffix = QStringLiteral("img");
    }
    return QStringLiteral("app%1.%2").arg(id.value).arg(suffix);
}

DiskStorage* IconCache::store() const {
    if (storage != nullptr) {
        return storage;
    }
    // Looked up at each call and not kept, since the application object may not exist; callers
    // must handle null.
    return QuorvelApp::instance() != nullptr ? QuorvelApp::instance()->diskStorage() : nullptr;
}

bool IconCache::quitting() const {
    return QuorvelApp::instance() != nullptr && QuorvelApp::instance()->isClosing();
}

void IconCache::set_local_path(AppID id, const QString& path) {
    const std::lock_guard lock(local_paths_mutex);
    local_paths.insert(id.value, path);
}

QString IconCache::local_icon_path(AppID id) const {
    const std::lock_guard lock(local_paths_mutex);
    return local_paths.value(id.value);
}

void IconCache::lookup_local_icons(const InitialData& data) {
    DiskStorage* db = store();
    if (db == nullptr) {
        return;
    }
    {
        // The inner scope gives the connection back before the loop below takes its own.
        auto connection = db->connection();
        QSqlQuery query(connection.database());
        if (!query.exec(
                QStringLiteral("CREATE TABLE IF NOT EXISTS icons (app_id INTEGER PRIMARY KEY, file_hash "
                               "TEXT, remote_path TEXT, local_path TEXT)"))) {
            log_error("Cannot create table to store icons");
        }
    }
    for (const auto& definition : data.apps) {
        // Taken anew for each app, so other users of the store get a turn between two queries. A
        // row counts only if hash and address both still match: a changed icon finds no path here,
        // and load then downloads it.
        auto connection = db->connection();
        QSqlQuery query(connection.database());
        query.prepare(
            QStringLiteral("SELECT local_path FROM icons WHERE app_id=? AND file_hash=? AND remote_path=?"));
        query.addBindValue(static_cast<qint64>(definition.id.value));
        query.addBindValue(definition.icon_hash);
        query.addBindValue(definition.icon_url);
        if (query.exec()) {
            if (query.next()) {
                set_local_path(definition.id, query.value(0).toString());
            }
        } else if (logging_enabled()) {
            log_error_fmt(log_format("Cannot get app #%1% icon path: %2%") % definition.id.value %
                          connection.database().lastError().text().toStdString());
        }
    }
}

void IconCache::load(const InitialData& data) {
    // Must be set before any download starts, because run_download builds the file path from it.
    // Until load has filled known_icons, request_icon starts no download either.
    icon_folder.setPath(icon_folder_path());
    if (!icon_folder.exists()) {
        icon_folder.mkpath(QStringLiteral("."));
    }
    // Icons of one user only: nobody else lists or plants files there.
    QFile::setPermissions(icon_folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const auto& definition : data.apps) {
        // An app without an address or hash stays out of known_icons, so a later request for it is
        // answered with failure unless its file is already there.
        if (definition.icon_url.isEmpty() || definition.icon_hash.isEmpty()) {
            continue;
        }
        known_icons.insert(definition.id.value, KnownIcon{definition.icon_hash, definition.icon_url});
        if (!is_icon_ready(definition.id)) {
            download_icon(definition.id, definition.icon_hash, definition.icon_url);
        }
    }
}

bool IconCache::is_icon_ready(AppID id) const {
    // The path is recorded before the file is complete, so an existing file proves nothing while
    // its job is queued or running.
    if (in_progress.contains(id.value)) {
        return false;
    }
    const QString path = local_icon_path(id);
    return !path.isEmpty() && QFileInfo::exists(path);
}

void IconCache::download_icon(AppID id, const QString& file_hash, const QString& remote_address) {
    if (in_progress.contains(id.value)) {
        // Jobs are taken from the back of the queue, so moving this one to the end makes the icon
        // asked for last the next to start. A job already running is not in the queue and is left
        // alone.
        if (queue.size() > 1) {
            auto it = std::find_if(queue.begin(), queue.end(),
                                   [&](const QueuedJob& job) { return job.id == id.value; });
            if (it != queue.end() && std::next(it) != queue.end()) {
                queue.splice(queue.end(), queue, it);
            }
        }
        log_debug(QStringLiteral("[IconCache] Download %1 already in progress").arg(id.value).toStdString());
        return;
    }
    in_progress.insert(id.value);
    auto job = [this, id, file_hash, remote_address] { run_download(id, file_hash, remote_address); };
    // With 12 icons missing and a limit of 10, ten jobs start and two wait; the first to finish
    // starts the twelfth, the next the eleventh.
    if (active_downloads.load() < max_active_downloads) {
        // Counted before it runs: a job that fails at once ends (and hands its slot on) inside.
        ++active_downloads;
        job();
    } else {
        queue.push_back(QueuedJob{id.value, std::move(job)});
    }
}

bool IconCache::save_row(AppID id, const QString& file_hash, const QString& remote_address,
                         const QString& local_path) {
    DiskStorage* db = store();
    if (db == nullptr) {
        log_error("Cannot save icon due to internal database error: no settings store");
        return false;
    }
    auto connection = db->connection();
    QSqlQuery update(connection.database());
    update.prepare(
        QStringLiteral("UPDATE icons SET file_hash=?, remote_path=?, local_path=? WHERE app_id=?"));
    update.addBindValue(file_hash);
    update.addBindValue(remote_address);
    update.addBindValue(local_path);
    update.addBindValue(static_cast<qint64>(id.value));
    bool written = update.exec();
    // No row was there to update, so this is the first record of the app. Updating first keeps one
    // row per app_id, which is the primary key.
    if (written && update.numRowsAffected() < 1) {
        QSqlQuery insert(connection.database());
        insert.prepare(QStringLiteral(
            "INSERT INTO icons (app_id, file_hash, remote_path, local_path) VALUES (?, ?, ?, ?)"));
        insert.addBindValue(static_cast<qint64>(id.value));
        insert.addBindValue(file_hash);
        insert.addBindValue(remote_address);
        insert.addBindValue(local_path);
        written = insert.exec();
    }
    if (!written) {
        log_error("Cannot save icon due to internal database error: " +
                  connection.database().lastError().text().toStdString());
    }
    return written;
}

void IconCache::run_download(AppID id, const QString& file_hash, const QString& remote_address) {
    log_debug(QStringLiteral("[IconCache] Download: %1...").arg(remote_address).toStdString());
    const QString local_path = icon_folder.filePath(icon_file_name(id, remote_address));
    // The row is written before the file exists. If the download then fails, the row does no harm:
    // is_icon_ready also checks the file, so the next load tries again.
    if (!save_row(id, file_hash, remote_address, local_path)) {
        on_download_completed(id, QString(), QStringLiteral("internal database error"));
        return;
    }
    set_local_path(id, local_path);
    auto* downloader = new FileDownloader(this);
    connect(downloader, &FileDownloader::completed, this,
            [this, id, local_path](const QString& error) { on_download_completed(id, local_path, error); });
    // The downloader lives for one transfer and is released by the event loop after its signal has
    // been delivered.
    connect(downloader, &FileDownloader::completed, downloader, &QObject::deleteLater);
    downloader->start(remote_address, local_path);
}

void IconCache::on_download_completed(AppID id, const QString& local_path, const QString& error) {
    const bool success = error.isEmpty();
    // Cleared before the trackers are told, so that a slot that asks is_icon_ready or requests the
    // icon again sees the finished state.
    in_progress.remove(id.value);
    if (success) {
        log_debug("[IconCache] Downloaded: " + local_path.toStdString());
    } else {
        log_error("[IconCache] Cannot download icon: " + error.toStdString());
    }
    // The trackers are copied out and erased before any signal goes out: a slot may call
    // request_icon and change the map, which would disturb the loop or lose the new tracker.
    auto [first, last] = trackers.equal_range(id.value);
    std::vector<IconCacheRequestTracker*> waiting;
    for (auto it = first; it != last; ++it) {
        waiting.push_back(it->second);
    }
    trackers.erase(first, last);
    for (IconCacheRequestTracker* tracker : waiting) {
        emit tracker->icon_result(id, success);
    }
    // While quitting, the queue is not started any more, so the count can fall to zero as running
    // jobs end. Otherwise the slot passes to the next job and the count stays the same.
    if (queue.empty() || quitting()) {
        --active_downloads;
    } else {
        // Moved out and popped before it runs, because a job that fails at once comes back into
        // this method and works on the queue itself.
        auto job = std::move(queue.back().job);
        queue.pop_back();
        job();
    }
    if (active_downloads.load() == 0) {
        emit icon_cache_completed();
    }
}

IconCacheRequestTracker* IconCache::request_icon(AppID id) {
    auto* tracker = new IconCacheRequestTracker(this);
    if (is_icon_ready(id)) {
        // Sent from the event loop, not from here, so the caller has time to connect to the
        // returned tracker.
        QTimer::singleShot(0, tracker, [tracker, id] { emit tracker->icon_result(id, true); });
        return tracker;
    }
    const auto known = known_icons.constFind(id.value);
    if (known == known_icons.constEnd()) {
        if (logging_enabled()) {
            log_warning_fmt(log_format("[IconCache] Unknown app icon: %1%") % id.value);
        }
        // Reported all the same, so that a requester never waits for an icon that cannot come.
        QTimer::singleShot(0, tracker, [tracker, id] { emit tracker->icon_result(id, false); });
        return tracker;
    }
    const KnownIcon icon = known.value();
    download_icon(id, icon.file_hash, icon.remote_address);
    trackers.emplace(id.value, tracker);
    return tracker;
}

QImage IconCache::icon_image(AppID id) {
    const QString path = local_icon_path(id);
    if (path.isEmpty()) {
        return {};
    }
    QImage image(path);
    if (!image.isNull()) {
        return image;
    }
    if (logging_enabled()) {
        log_warning_fmt(log_format("Icon is corrupted: %1%") % path.toStdString());
    }
    // The queue and sets used in the follow-up belong to the cache's own thread, so a call from
    // the image-loading thread is posted there. A recorded file that has vanished also ends up
    // here, as it gives a null image too.
    if (QThread::currentThread() == thread()) {
        on_icon_corrupted(id, path);
    } else {
        post_to_gui_thread(this, [this, id, path] { on_icon_corrupted(id, path); });
    }
    return {};
}

void IconCache::on_icon_corrupted(AppID id, const QString& path) {
    // A download of this icon may be writing the file again meanwhile: leave it alone.
    if (in_progress.contains(id.value)) {
        return;
    }
    // Removed before the new request, since is_icon_ready would otherwise take the bad file for a
    // finished icon.
    QFile::remove(path);
    // One repeat per app for the life of the cache: a picture that is broken at its source would
    // otherwise be downloaded and deleted without end.
    if (!re_requested.contains(id.value)) {
        re_requested.insert(id.value);
        (void)request_icon(id);
    }
}

} // namespace quorvel

#include "moc_icon_cache.cpp"
