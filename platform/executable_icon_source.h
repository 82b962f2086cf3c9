#pragma once

#include <QImage>
#include <QString>

namespace platform {

// The picture the desktop shows for a file: the icon its theme gives the file's type.
class ExecutableIconSource {
public:
    struct Result {
        QImage image;   // null when the file has none
        QString reason; // why there is none; empty with an image
    };

    // Edge of the icon taken, the size of the shell's large icons.
    static constexpr int icon_size = 32;

    // GUI thread: the desktop theme is asked.
    [[nodiscard]] Result icon(const QString& path) const;
};

} // namespace platform
