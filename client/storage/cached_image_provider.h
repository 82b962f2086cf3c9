#pragma once

#include <QDir>
#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QSet>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace quorvel {

// Where the banners are: the primary host, the host tried instead, and a text both host names
// contain that marks an address as a banner for failure reports.
struct BannerHosts {
    QString primary_base_url;
    QString fallback_base_url;
    QString host_label;

    // The service's hosts, as this build knows them.
    [[nodiscard]] static BannerHosts built_in();
};

// "1023 B", "1.5 KB", "118 MB": three significant digits, whole numbers where that would need an
// exponent.
[[nodiscard]] QString format_byte_size(std::uint64_t bytes);

// Banner pictures by URL ("image://cache/<url>", or a "qrc:" resource), downloaded with retries
// and a switch between two hosts, and kept in a size-limited folder of the user's cache.
class CachedImageProvider : public QQuickAsyncImageProvider {
public:
    using Properties = std::vector<std::pair<QString, QString>>;
    // Runs `job` after the delay with `context` as its Qt context.
    using Scheduler = std::function<void(int delay_ms, QObject* context, std::function<void()> job)>;

    struct Options {
        BannerHosts hosts = BannerHosts::built_in();
        QString cache_folder = default_cache_folder();
        // Retry pauses and the trim delay go through this; a single-shot timer by default.
        Scheduler schedule;
        // Bytes available to the user on the volume of a path; QStorageInfo by default.
        std::function<qint64(const QString& path)> free_space;
        // The analytics report of a banner that failed for good; the application's analytics
        // client by default.
        std::function<void(const std::string& event, const Properties& properties)> report;
    };

    static constexpr qint64 default_size_limit = 128LL * 1024 * 1024;
    static constexpr int trim_delay_ms = 3000;

    CachedImageProvider();
    explicit CachedImageProvider(Options options);
    ~CachedImageProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requested_size) override;

    [[nodiscard]] QString cache_path(const QString& id) const;
    [[nodiscard]] QImage load_cached(const QString& id) const;
    void store(const QString& id, const QImage& picture);
    // Reports at most once per id.
    void report_failure(const QString& id, const Properties& properties);
    void trim();
    [[nodiscard]] qint64 cache_size() const;

    [[nodiscard]] const BannerHosts& hosts() const noexcept { return options.hosts; }
    void schedule(int delay_ms, QObject* context, std::function<void()> job) const;

    // The user's cache location and "/quorvel_images_cache".
    [[nodiscard]] static QString default_cache_folder();

private:
    Options options;
    qint64 size_limit = default_size_limit;
    std::mutex lock;
    QDir cache_folder;
    bool trim_scheduled = false; // guarded by lock
    QSet<QString> reported_ids;  // guarded by lock
};

} // namespace quorvel
