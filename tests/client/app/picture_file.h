#pragma once

#include <QImage>
#include <QSaveFile>
#include <QString>

namespace client_test {

// Saves a PNG under a temporary name beside `path` and renames it into place once whole: a
// program stopped at its time limit leaves the picture before or none, never a cut-off file that
// no viewer opens.
inline bool save_picture(const QImage& picture, const QString& path) {
    if (picture.isNull()) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace client_test
