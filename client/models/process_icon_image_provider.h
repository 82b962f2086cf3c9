#pragma once

#include <QPixmap>
#include <QQuickImageProvider>

namespace quorvel {

// The icon of a running process ("image://processicon/<pid>/<anything>"): the icon of the
// desktop's application entry that starts the process's executable, at the requested size, or
// the default process picture. Nothing is cached: each request looks the process up anew. GUI
// thread (a pixmap provider is asked synchronously).
class ProcessIconImageProvider : public QQuickImageProvider {
public:
    static constexpr int default_size = 64;

    ProcessIconImageProvider();
    ~ProcessIconImageProvider() override;

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requested_size) override;

private:
    // Null (and logged) while it cannot be loaded; the next request tries again.
    QPixmap default_icon();

    QPixmap default_picture;
};

} // namespace quorvel
