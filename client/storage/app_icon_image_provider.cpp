/*
 * Serves app icons to QML by numeric id. Each request asks the source function for the cache anew,
 * so a cache that comes or goes between requests is noticed, and a missing cache gives a null
 * image.
 */
#include "client/storage/app_icon_image_provider.h"

#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/storage/icon_cache.h"

namespace quorvel {

IconCache* application_icon_cache() {
    QuorvelApp* app = QuorvelApp::instance();
    return app != nullptr ? app->iconCache() : nullptr;
}

AppIconImageProvider::AppIconImageProvider(IconCacheSource icon_cache_)
    : QQuickImageProvider(QQmlImageProviderBase::Image)
    , icon_cache(std::move(icon_cache_)) {
}

AppIconImageProvider::~AppIconImageProvider() = default;

QImage AppIconImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    IconCache* cache = icon_cache();
    if (cache == nullptr) {
        log_error("App icons not available yet");
        return {};
    }
    bool numeric = false;
    const uint app_id = id.toUInt(&numeric, 10);
    // Text such as "12a", an empty id, or 4294967296, which is too large for 32 bits, gives a null
    // image.
    if (!numeric) {
        return {};
    }
    QImage image = cache->icon_image(libquorvel::AppID(app_id));
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

} // namespace quorvel
