#pragma once

#include "platform/executable_icon_source.h"

#include <QPixmap>
#include <QQuickImageProvider>

namespace quorvel {

// The icon of an executable ("image://icon/<percent-encoded path>"), or the default process
// picture when it has none. Called on the GUI thread.
class IconImageProvider : public QQuickImageProvider {
public:
    static constexpr int default_size = 64;

    IconImageProvider();
    ~IconImageProvider() override;

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requested_size) override;

    // The default process picture; null (and logged) while it cannot be loaded.
    [[nodiscard]] QPixmap default_icon();

private:
    platform::ExecutableIconSource icons;
    QPixmap default_picture;
};

} // namespace quorvel
