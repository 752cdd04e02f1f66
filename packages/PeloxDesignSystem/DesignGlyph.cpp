/*
 * Turns a glyph name into a path inside the module's bundle, and from there into an icon, a tinted
 * pixmap or a painted image. paint() works out the size and leaves the drawing to pixmap(), which
 * renders the SVG again on each call because nothing is cached here.
 */
#include "PeloxDesignSystem/DesignGlyph.h"

#include "PeloxDesignSystem/DesignSystemBundle.h"
#include "PeloxDesignSystem/Tokens/StyleMetrics.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace PeloxDesignSystem::DesignGlyph {

QString chevron(bool expanded, bool compact) {
    return QString::fromStdString(chevronGlyphName(expanded, compact));
}

QString path(const QString& name) {
    return DesignSystemBundle::resourcePath(QStringLiteral("glyphs/%1.svg").arg(name));
}

bool exists(const QString& name) {
    return QFile::exists(path(name));
}

QIcon image(const QString& name) {
    return QIcon(path(name));
}

QPixmap pixmap(const QString& name, double side, const QColor& color, double devicePixelRatio) {
    // Rounded up so that a fractional size loses no edge: side 15 at ratio 1.5 is 22.5, which
    // gives 23 device pixels.
    const int pixels = static_cast<int>(std::ceil(side * devicePixelRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QSvgRenderer renderer(path(name));
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        QPainter artwork(&image);
        artwork.setRenderHint(QPainter::Antialiasing);
        renderer.render(&artwork, QRectF(0, 0, pixels, pixels));
        // The artwork's own colour is replaced by the tint wherever it covers.
        artwork.setCompositionMode(QPainter::CompositionMode_SourceIn);
        artwork.fillRect(QRectF(0, 0, pixels, pixels), color);
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color) {
    const double side = std::min(rect.width(), rect.height());
    // An empty rect ends here, before pixmap() would have to paint on an image without pixels.
    if (side <= 0) {
        return;
    }
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap drawn = pixmap(name, side, color, ratio);
    // Centres the square: a rect of 40 by 20 at the origin gives side 20 and a top left corner at
    // (10, 0).
    painter.drawPixmap(QPointF(rect.center().x() - side / 2, rect.center().y() - side / 2), drawn);
}

} // namespace PeloxDesignSystem::DesignGlyph
