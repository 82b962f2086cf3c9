#pragma once

#include <QDir>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

// After the Qt headers: moc cannot parse <compare>, which the library's types include first.
#include "libquorvel/api/types.h"

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <mutex>

namespace quorvel {

class DiskStorage;
struct InitialData;

// The one-shot answer to an icon request: reports once, then deletes itself.
class IconCacheRequestTracker : public QObject {
    Q_OBJECT

public:
    explicit IconCacheRequestTracker(QObject* parent);

signals:
    void icon_result(libquorvel::AppID app_id, bool success);
};

// Local copies of the apps' icon pictures, downloaded once per address and hash into the per-user
// cache folder and remembered in the table "icons". Lives on the GUI thread; lookup_local_icons
// runs on the network-map task's thread before the GUI thread uses the cache, and icon_image may
// be called from the view engine's image-loading thread.
class IconCache : public QObject {
    Q_OBJECT

public:
    static constexpr int max_active_downloads = 10;

    // The store may be null: then the application's store is used.
    explicit IconCache(QObject* parent, DiskStorage* storage = nullptr);
    ~IconCache() override;

    void lookup_local_icons(const InitialData& data);
    void load(const InitialData& data);

    IconCacheRequestTracker* request_icon(libquorvel::AppID id);
    // Any thread.
    [[nodiscard]] QImage icon_image(libquorvel::AppID id);
    [[nodiscard]] bool is_icon_ready(libquorvel::AppID id) const;
    // Any thread.
    [[nodiscard]] QString local_icon_path(libquorvel::AppID id) const;

    // The download jobs counted as running; read by the logout.
    std::atomic<int> active_downloads{0};

    // The folder the icons go to: private to the user, unlike the shared temporary folder.
    [[nodiscard]] static QString icon_folder_path();
    // "app<id>.<suffix>", the suffix taken from the address's path only when it is a plain short
    // extension, else "img": the address cannot steer the file name.
    [[nodiscard]] static QString icon_file_name(libquorvel::AppID id, const QString& remote_address);

signals:
    void icon_cache_completed();

private:
    struct KnownIcon {
        QString file_hash;
        QString remote_address;
    };
    struct QueuedJob {
        std::uint32_t id;
        std::function<void()> job;
    };

    void download_icon(libquorvel::AppID id, const QString& file_hash, const QString& remote_address);
    void run_download(libquorvel::AppID id, const QString& file_hash, const QString& remote_address);
    // False, logged, when the row cannot be written.
    bool save_row(libquorvel::AppID id, const QString& file_hash, const QString& remote_address,
                  const QString& local_path);
    void on_download_completed(libquorvel::AppID id, const QString& local_path, const QString& error);
    void set_local_path(libquorvel::AppID id, const QString& path);
    // The follow-up of an unreadable stored file, on the GUI thread.
    void on_icon_corrupted(libquorvel::AppID id, const QString& path);
    [[nodiscard]] bool quitting() const;
    [[nodiscard]] DiskStorage* store() const;

    DiskStorage* storage;
    QDir icon_folder;
    QHash<std::uint32_t, KnownIcon> known_icons;
    mutable std::mutex local_paths_mutex; // icon_image reads the paths from another thread
    QHash<std::uint32_t, QString> local_paths;
    std::list<QueuedJob> queue;
    QSet<std::uint32_t> in_progress;
    QSet<std::uint32_t> re_requested;
    std::multimap<std::uint32_t, IconCacheRequestTracker*> trackers;
};

} // namespace quorvel
