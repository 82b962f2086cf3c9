/*
 * Keeps downloaded pictures in a folder on disk and holds that folder to a size limit. Reading and
 * storing derive the file name from the picture's id in the same way, so a stored picture is found
 * again by id alone. Each store asks for a delayed trim unless one is already waiting, and the
 * trim deletes the oldest files first. The waiting flag and the set of reported ids are shared
 * state and are touched only under the lock. Timer, free-space query and failure report come from
 * the options, with defaults filled in by the constructor.
 */
#include "client/storage/cached_image_provider.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/services/mixpanel_client.h"
#include "client/storage/cached_image_response.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

const char* const banner_event = "banner_image_fetch_failed";

// The suffix of the id's path when it is a plain short extension, else "img": the address
// cannot steer the file name.
QString cache_suffix(const QString& id) {
    // The suffix is lower-cased before the match, so a path ending in Pic.PNG gives "png". One
    // ending in photo.jpeg2000 gives "img", as its suffix is longer than five characters. A query
    // string is not part of the path and has no influence.
    static const QRegularExpression plain_suffix(QStringLiteral("^[a-z0-9]{1,5}$"));
    QString suffix = QFileInfo(QUrl(id).path(QUrl::FullyDecoded)).suffix().toLower();
    if (!plain_suffix.match(suffix).hasMatch()) {
        suffix = QStringLiteral("img");
    }
    return suffix;
}

void report_to_analytics(const std::string& event, const CachedImageProvider::Properties& properties) {
    // The event and its properties are copied into the job, which may run after this function has
    // returned when the caller is on another thread.
    QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr) {
        return;
    }
    // The analytics client belongs to the GUI thread and may go at logout: it is looked up there.
    QMetaObject::invokeMethod(app, [app = QPointer<QuorvelApp>(app), event, properties] {
        if (!app.isNull() && app->analyticsClient() != nullptr) {
            app->analyticsClient()->track(event, properties);
        }
    });
}

} // namespace

BannerHosts BannerHosts::built_in() {
    return {QStringLiteral("https://banners.quorvel.net/"),
            QStringLiteral("https://banners-cdn.quorvel.net/"), QStringLiteral("banners")};
}

// 1023 gives "1023 B" and 1536 gives "1.5 KB".
QString format_byte_size(std::uint64_t bytes) {
    if (bytes <= 1023) {
        return QStringLiteral("%1 B").arg(bytes);
    }
    struct Unit {
        std::uint64_t above;
        float factor;
        const char* name;
    };
    static constexpr Unit units[] = {
        {1099511627775ULL, 1.0F / 1099511627776.0F, "TB"},
        {1073741823ULL, 1.0F / 1073741824.0F, "GB"},
        {1048575ULL, 1.0F / 1048576.0F, "MB"},
        {1023ULL, 1.0F / 1024.0F, "KB"},
    };
    // The units must stay in descending order, as the first one exceeded is taken. Sizes up to
    // 1023 have returned already, so the KB entry matches at the latest and the search cannot run
    // off the end.
    const Unit& unit = *std::find_if(std::begin(units), std::end(units),
                                     [bytes](const Unit& candidate) { return bytes > candidate.above; });
    const float value = static_cast<float>(bytes) * unit.factor;
    QString number = QString::number(static_cast<double>(value), 'g', 3);
    // Three significant digits switch to exponent form just below 1000: 1047552 bytes are 1023 KB
    // and would read "1.02e+03". The whole number is printed instead.
    if (number.contains(QLatin1Char('e'))) {
        number = QString::number(static_cast<std::uint64_t>(value));
    }
    return QStringLiteral("%1 %2").arg(number, QLatin1String(unit.name));
}

QString CachedImageProvider::default_cache_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/quorvel_images_cache");
}

CachedImageProvider::CachedImageProvider() : CachedImageProvider(Options{}) {
}

CachedImageProvider::CachedImageProvider(Options options_) : options(std::move(options_)) {
    if (!options.schedule) {
        // Tying the timer to the context object drops the job if that object is destroyed before
        // the delay is over.
        options.schedule = [](int delay_ms, QObject* context, std::function<void()> job) {
            QTimer::singleShot(delay_ms, context, std::move(job));
        };
    }
    if (!options.free_space) {
        options.free_space = [](const QString& path) { return QStorageInfo(path).bytesAvailable(); };
    }
    if (!options.report) {
        options.report = report_to_analytics;
    }
    cache_folder.setPath(options.cache_folder);
    // The folder has to exist before its permissions can be set.
    cache_folder.mkpath(QStringLiteral("."));
    // Pictures of one user only: nobody else lists or plants files there.
    QFile::setPermissions(cache_folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

CachedImageProvider::~CachedImageProvider() = default;

// The QML engine takes ownership of the response and may call this from several threads.
QQuickImageResponse* CachedImageProvider::requestImageResponse(const QString& id,
                                                               const QSize& requested_size) {
    return new CachedImageResponse(this, id, requested_size);
}

void CachedImageProvider::schedule(int delay_ms, QObject* context, std::function<void()> job) const {
    options.schedule(delay_ms, context, std::move(job));
}

// The hash gives a name of fixed length without characters that a file system could refuse,
// whatever the id contains.
QString CachedImageProvider::cache_path(const QString& id) const {
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Md5).toHex());
    return cache_folder.filePath(QStringLiteral("%1.%2").arg(digest, cache_suffix(id)));
}

// A null image means a miss. A file that cannot be decoded gives one too, so the caller needs no
// separate check.
QImage CachedImageProvider::load_cached(const QString& id) const {
    if (QuorvelApp::debugBannersEnabled()) {
        return {};
    }
    const QString path = cache_path(id);
    if (!QFileInfo::exists(path)) {
        return {};
    }
    return QImage(path);
}

void CachedImageProvider::store(const QString& id, const QImage& picture) {
    // Pictures from the program's own resources are local already. With debug banners on, the
    // cache is neither read nor written.
    if (id.startsWith(QLatin1String("qrc:")) || QuorvelApp::debugBannersEnabled()) {
        return;
    }
    const QString path = cache_path(id);
    const QString suffix = QFileInfo(path).suffix();
    // A name without a known picture type is written as PNG; a failed save is only a lost cache entry.
    (void)picture.save(path, suffix == QLatin1String("img") ? "PNG" : nullptr);
    {
        // The lock is released before scheduling, because trim takes the same lock and a schedule
        // function from the options might run the job at once. Several stores in a row share one
        // trim.
        const std::lock_guard guard(lock);
        if (trim_scheduled) {
            return;
        }
        trim_scheduled = true;
    }
    schedule(trim_delay_ms, this, [this] { trim(); });
}

void CachedImageProvider::report_failure(const QString& id, const Properties& properties) {
    {
        // Check and insert happen under one lock, so two threads failing on the same id produce a
        // single report. The report itself runs outside the lock.
        const std::lock_guard guard(lock);
        if (reported_ids.contains(id)) {
            return;
        }
        reported_ids.insert(id);
    }
    options.report(banner_event, properties);
}

qint64 CachedImageProvider::cache_size() const {
    qint64 size = 0;
    for (const QFileInfo& file : cache_folder.entryInfoList(QDir::Files, QDir::Unsorted)) {
        size += file.size();
    }
    return size;
}

void CachedImageProvider::trim() {
    const qint64 free = options.free_space(cache_folder.absolutePath());
    qint64 size = cache_size();
    // The cache may take at most half of the space that would be free without it. With 20 MB free
    // and 60 MB cached that is 40 MB, unless size_limit is lower.
    const qint64 limit = std::min(size_limit, (free + size) / 2);
    // The formatter takes an unsigned number, so negative values are raised to 0 before the cast;
    // otherwise they would print as huge sizes.
    if (logging_enabled()) {
        log_debug_fmt(log_format("[ImagesCache] Size: %1%, free disk space: %2%, limit: %3%") %
                      format_byte_size(static_cast<std::uint64_t>(size)).toStdString() %
                      format_byte_size(static_cast<std::uint64_t>(std::max<qint64>(free, 0))).toStdString() %
                      format_byte_size(static_cast<std::uint64_t>(std::max<qint64>(limit, 0))).toStdString());
    }
    if (size >= limit) {
        log_debug("[ImagesCache] Trimming cache");
        // Time order puts the newest file first, and reversing it brings the oldest to the front.
        QFileInfoList files = cache_folder.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
        for (const QFileInfo& file : files) {
            // Trimming goes down to half the limit, which leaves room for new pictures before the
            // next cleanup. With a limit of 40 MB and 60 MB cached, files go until 20 MB or less
            // remain.
            if (size <= limit / 2) {
                break;
            }
            const qint64 file_size = file.size();
            (void)QFile::remove(file.absoluteFilePath());
            size -= file_size;
        }
        if (logging_enabled()) {
            log_debug_fmt(
                log_format("[ImagesCache] Cache size after cleanup: %1%") %
                format_byte_size(static_cast<std::uint64_t>(std::max<qint64>(size, 0))).toStdString());
        }
    }
    // The flag is cleared only when the work is done, so a store during the trim does not queue a
    // second one alongside it.
    const std::lock_guard guard(lock);
    trim_scheduled = false;
}

} // namespace quorvel
