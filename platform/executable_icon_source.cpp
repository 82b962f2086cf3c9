#include "platform/executable_icon_source.h"

#include "platform/translatable.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>

namespace platform {

ExecutableIconSource::Result ExecutableIconSource::icon(const QString& path) const {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists()) {
        return {{}, QStringLiteral(QUORVEL_TRANSLATABLE("platform", "The file does not exist"))};
    }
    const QFileIconProvider provider;
    const QIcon icon = provider.icon(file);
    const QImage image = icon.isNull() ? QImage() : icon.pixmap(icon_size, icon_size).toImage();
    if (image.isNull()) {
        return {{},
                QStringLiteral(
                    QUORVEL_TRANSLATABLE("platform", "The desktop has no icon for this type of file"))};
    }
    return {image, {}};
}

} // namespace platform
