#pragma once

#include <QQuickImageProvider>

namespace quorvel {

// Image provider for a downloaded image kept in the local cache. Until the cache it reads from exists it has
// no images: every request gives an empty image, which the views show as nothing.
class CachedImageProvider : public QQuickImageProvider {
public:
    CachedImageProvider() : QQuickImageProvider(QQmlImageProviderBase::Image) {}

    QImage requestImage(const QString&, QSize* size, const QSize&) override {
        if (size != nullptr) {
            *size = QSize();
        }
        return {};
    }
};

} // namespace quorvel
