// Small pictures for the tests: a filled image and its encoded bytes.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>

namespace SettingsKitPartsTests {

inline QImage picture(QColor colour, QSize size = {8, 8}) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format = "PNG") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

inline QRgb centre(const QImage& image) {
    return image.pixel(image.width() / 2, image.height() / 2);
}

} // namespace SettingsKitPartsTests
