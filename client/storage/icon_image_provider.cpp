/*
 * Turns an image id from QML into a pixmap: the id is decoded to a path, the platform source is
 * asked for that path's icon, and a failure is logged and answered with the shared default
 * picture.
 */
#include "client/storage/icon_image_provider.h"

#include "client/app/log.h"
#include "client/app/log_format.h"

#include <QUrl>

namespace quorvel {

namespace {

const QString default_process_picture =
    QStringLiteral(":/qt/qml/quorvel/content/assets/images/default_process.png");

} // namespace

IconImageProvider::IconImageProvider() : QQuickImageProvider(QQmlImageProviderBase::Pixmap) {
}

IconImageProvider::~IconImageProvider() = default;

QPixmap IconImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requested_size) {
    // Each side falls back by itself: a request of 32 by 0 is taken as 32 by 64.
    const int width = requested_size.width() < 1 ? default_size : requested_size.width();
    const int height = requested_size.height() < 1 ? default_size : requested_size.height();
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());
    const auto found = icons.icon(path);
    if (!found.image.isNull()) {
        if (size != nullptr) {
            *size = QSize(width, height);
        }
        return QPixmap::fromImage(found.image);
    }
    if (logging_enabled()) {
        log_warning_fmt(log_format("Loading the %1% icon failed: %2%") % path.toStdString() %
                        found.reason.toStdString());
    }
    return default_icon();
}

QPixmap IconImageProvider::default_icon() {
    // Loaded at the first miss and then kept; after a failed load the picture is still null, so
    // the next call tries again.
    if (default_picture.isNull()) {
        default_picture.load(default_process_picture);
        if (default_picture.isNull()) {
            log_error("Could not load default icon");
        }
    }
    return default_picture;
}

} // namespace quorvel
