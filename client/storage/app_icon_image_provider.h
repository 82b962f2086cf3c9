#pragma once

#include <QQuickImageProvider>

namespace quorvel {

// Image provider for the icon of a game, by app ID. Until the cache it reads from exists it has no
// images: every request gives an empty image, which the views show as nothing.
class AppIconImageProvider : public QQuickImageProvider {
public:
    AppIconImageProvider() : QQuickImageProvider(QQmlImageProviderBase::Image) {}

    QImage requestImage(const QString&, QSize* size, const QSize&) override {
        if (size != nullptr) {
            *size = QSize();
        }
        return {};
    }
};

} // namespace quorvel
