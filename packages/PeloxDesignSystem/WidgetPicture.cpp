/*
 * Keeps drawn parts of widgets as images in one QCache and copies them on later paints. A caller
 * streams the inputs of its drawing into a PictureKey and hands it to paintPicture, which asks
 * takesPicture whether the painter's target and transform suit an image. If they do, the size and
 * pixel ratio join the key and a miss runs the draw callback on a new image; otherwise the
 * callback paints straight onto the caller's painter.
 */
#include "PeloxDesignSystem/WidgetPicture.h"

#include <QCache>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace PeloxDesignSystem {

namespace {

// About a hundred card pictures; costs are in kilobytes.
constexpr int cacheKilobytes = 16 * 1024;

QCache<QByteArray, QImage>& pictures() {
    static QCache<QByteArray, QImage> cache(cacheKilobytes);
    return cache;
}

int drawnCount = 0;

// Copies the value's raw bytes, so T must be trivially copyable and hold no pointers.
template <typename T>
void append(QByteArray& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

bool whole(double value) {
    return std::abs(value - std::round(value)) < 1e-6;
}

// Whether the painter puts `rect` on whole device pixels of a raster image
// without rotating or scaling it beyond the device's pixel ratio.
bool takesPicture(const QPainter& painter, const QRectF& rect, double ratio) {
    const QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || rect.isEmpty()) {
        return false;
    }
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || std::abs(transform.m11() - ratio) > 1e-9 ||
        std::abs(transform.m22() - ratio) > 1e-9) {
        return false;
    }
    // At ratio 1.5, with no translation, a rectangle 100 wide at x = 10 covers 150 device pixels
    // from 15 and passes; one 101 wide covers 151.5 and does not.
    const QRectF device = transform.mapRect(rect);
    return whole(device.left()) && whole(device.top()) && whole(device.width()) && whole(device.height());
}

} // namespace

PictureKey::PictureKey(const char* part) {
    m_bytes.reserve(160);
    m_bytes.append(part);
    m_bytes.append('\0');
}

PictureKey& PictureKey::operator<<(double value) {
    append(m_bytes, value);
    return *this;
}

PictureKey& PictureKey::operator<<(int value) {
    append(m_bytes, value);
    return *this;
}

PictureKey& PictureKey::operator<<(bool value) {
    m_bytes.append(value ? '\1' : '\0');
    return *this;
}

// The validity flag keeps an invalid colour apart from black, whose RGB value it shares.
PictureKey& PictureKey::operator<<(const QColor& color) {
    *this << color.isValid();
    append(m_bytes, color.rgba64());
    return *this;
}

// The length goes first so that neighbouring texts cannot run together: "ab" then "c" differs from
// "a" then "bc".
PictureKey& PictureKey::operator<<(const QString& text) {
    append(m_bytes, static_cast<qsizetype>(text.size()));
    m_bytes.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
    return *this;
}

PictureKey& PictureKey::operator<<(const QRectF& rect) {
    return *this << rect.x() << rect.y() << rect.width() << rect.height();
}

void paintPicture(QPainter& painter, const QRectF& rect, const PictureKey& key,
                  const std::function<void(QPainter&)>& draw) {
    // The pixel ratio of the image the engine draws into (a widget's own
    // ratio would be asked of its screen on every call).
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine != nullptr && engine->paintDevice() != nullptr ? engine->paintDevice()
                                                                                      : painter.device();
    const double ratio = target != nullptr ? target->devicePixelRatioF() : 1.0;
    if (!takesPicture(painter, rect, ratio)) {
        painter.save();
        draw(painter);
        painter.restore();
        return;
    }
    // The position stays out of the key, so equal parts at different places share one picture.
    QByteArray bytes = key.bytes();
    append(bytes, rect.width());
    append(bytes, rect.height());
    append(bytes, ratio);
    auto& cache = pictures();
    const QImage* picture = cache.object(bytes);
    if (picture == nullptr) {
        const QSize pixels(static_cast<int>(std::lround(rect.width() * ratio)),
                           static_cast<int>(std::lround(rect.height() * ratio)));
        auto image = std::make_unique<QImage>(pixels, QImage::Format_ARGB32_Premultiplied);
        if (image->isNull()) {
            painter.save();
            draw(painter);
            painter.restore();
            return;
        }
        image->setDevicePixelRatio(ratio);
        image->fill(Qt::transparent);
        {
            QPainter part(image.get());
            part.translate(-rect.topLeft());
            draw(part);
        }
        ++drawnCount;
        // A part of 200 by 100 at ratio 2 takes 400 by 200 pixels of 4 bytes, 312 kilobytes; the
        // minimum of 1 keeps tiny pictures from counting as free.
        const int kilobytes = static_cast<int>(std::max<qsizetype>(image->sizeInBytes() / 1024, 1));
        // A picture larger than the whole cache is drawn and dropped.
        if (kilobytes > cache.maxCost()) {
            painter.drawImage(rect.topLeft(), *image);
            return;
        }
        // The cache owns the image after insert. The cost check above keeps insert from deleting
        // it at once, so this pointer is still valid for drawImage below.
        picture = image.get();
        cache.insert(bytes, image.release(), kilobytes);
    }
    painter.drawImage(rect.topLeft(), *picture);
}

int widgetPicturesDrawn() {
    return drawnCount;
}

} // namespace PeloxDesignSystem
