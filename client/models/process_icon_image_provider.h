#pragma once

#include <QQuickImageProvider>

namespace quorvel {

// Image provider for the icon of a running process. Until the cache it reads from exists it has no
// images: every request gives an empty image, which the views show as nothing.
class ProcessIconImageProvider : public QQuickImageProvider {
public:
    ProcessIconImageProvider() : QQuickImageProvider(QQmlImageProviderBase::Image) {}

    QImage requestImage(const QString&, QSize* size, const QSize&) override {
        if (size != nullptr) {
            *size = QSize();
        }
        return {};
    }
};

} // namespace quorvel
