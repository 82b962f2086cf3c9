#pragma once

#include <QQuickImageProvider>

namespace quorvel {

// An image provider without images: every request gives an empty image, which the views show
// as nothing. The base of the providers whose caches have not landed yet.
class EmptyImageProvider : public QQuickImageProvider {
public:
    EmptyImageProvider() : QQuickImageProvider(QQmlImageProviderBase::Image) {}

    QImage requestImage(const QString&, QSize* size, const QSize&) override {
        if (size != nullptr) {
            *size = QSize();
        }
        return {};
    }
};

} // namespace quorvel
