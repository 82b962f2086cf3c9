#pragma once

#include <QQuickImageProvider>

#include <functional>

namespace quorvel {

class IconCache;

// The application's icon cache, or null outside a login's network map.
using IconCacheSource = std::function<IconCache*()>;
[[nodiscard]] IconCache* application_icon_cache();

// The stored icon of a game, by app id ("image://appicon/<id>"), at its stored size.
class AppIconImageProvider : public QQuickImageProvider {
public:
    explicit AppIconImageProvider(IconCacheSource icon_cache = application_icon_cache);
    ~AppIconImageProvider() override;

    QImage requestImage(const QString& id, QSize* size, const QSize& requested_size) override;

private:
    IconCacheSource icon_cache;
};

} // namespace quorvel
