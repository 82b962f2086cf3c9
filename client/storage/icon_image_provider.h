#pragma once

#include <QQuickImageProvider>

namespace quorvel {

// Image provider for an icon from the icon cache. Until the cache it reads from exists it has no
// images: every request gives an empty image, which the views show as nothing.
class IconImageProvider : public QQuickImageProvider {
public:
    IconImageProvider() : QQuickImageProvider(QQmlImageProviderBase::Image) {}

    QImage requestImage(const QString&, QSize* size, const QSize&) override {
        if (size != nullptr) {
            *size = QSize();
        }
        return {};
    }
};

} // namespace quorvel
