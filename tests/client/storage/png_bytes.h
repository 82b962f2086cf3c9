#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace client_test {

// A one-colour PNG file of the given size, as a picture server would send it.
inline QByteArray png_bytes(int width = 4, int height = 4, Qt::GlobalColor colour = Qt::red) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace client_test
