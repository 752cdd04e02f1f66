/*
 * Turns symbol names into tinted pixmaps and icons drawn from SVG resources. symbolPixmap finds
 * the image through resourcePath, draws it once at device resolution, recolours it and keeps the
 * result in Qt's global pixmap cache; symbolIcon builds on it for two pixel densities. A name
 * outside the table is drawn as a square, so callers that need to know ask hasSymbol first.
 */
#include "CardGridKit/Views/CardSymbols.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

namespace CardGridViews {

namespace {

// Symbol names the grid and its catalog use, and the Bootstrap Icons image
// compiled into this library's resources for each.
const QHash<QString, QString>& symbolFiles() {
    // The values are file names without folder or ending. Each needs its SVG in the resources: a
    // missing file renders nothing and leaves a transparent pixmap.
    static const QHash<QString, QString> files = {
        {"arrow.up.left.and.arrow.down.right", "arrows-angle-expand"},
        {"checkmark.circle.fill", "check-circle-fill"},
        {"circle", "circle"},
        {"xmark", "x-lg"},
        {"minus.circle.fill", "dash-circle-fill"},
        {"plus.circle.fill", "plus-circle-fill"},
        {"square.grid.2x2", "grid"},
        {"exclamationmark.triangle", "exclamation-triangle"},
        {"newspaper.fill", "newspaper"},
        {"waveform", "soundwave"},
        {"brain.head.profile", "journal-richtext"},
        {"envelope.fill", "envelope-fill"},
        {"person.2.fill", "people-fill"},
        {"checklist", "list-check"},
        {"note.text", "sticky"},
        {"lightbulb.fill", "lightbulb-fill"},
        {"calendar.badge.clock", "calendar-check"},
        {"lock.fill", "lock-fill"},
        {"scope", "bullseye"},
        {"heart.fill", "heart-fill"},
        {"bubble.left.fill", "chat-left-fill"},
        {"cloud.sun.fill", "cloud-sun-fill"},
        {"cloud.sun.rain.fill", "cloud-drizzle-fill"},
        {"quote.bubble.fill", "chat-quote-fill"},
        {"lightbulb.max.fill", "lightbulb"},
        {"moon.stars.fill", "moon-stars-fill"},
        {"photo.stack.fill", "images"},
        {"calendar", "calendar3"},
        {"arrow.uturn.backward.circle", "arrow-counterclockwise"},
        {"sparkles", "stars"},
        {"doc.text.fill", "file-earmark-text-fill"},
        {"building.columns.fill", "bank2"},
        {"creditcard.fill", "credit-card-fill"},
        {"arrow.left.arrow.right.circle.fill", "arrow-left-right"},
        {"chart.line.uptrend.xyaxis", "graph-up-arrow"},
        {"gauge.with.needle.fill", "speedometer2"},
        {"chart.xyaxis.line", "graph-up"},
        {"chart.bar.xaxis", "bar-chart-fill"},
        {"chart.bar.doc.horizontal.fill", "bar-chart-steps"},
        {"chart.pie.fill", "pie-chart-fill"},
    };
    return files;
}

QString resourcePath(const QString& name) {
    const QString file = symbolFiles().value(name, QStringLiteral("square"));
    return QStringLiteral(":/CardGridViews/symbols/%1.svg").arg(file);
}

} // namespace

bool hasSymbol(const QString& name) {
    return symbolFiles().contains(name);
}

QPixmap symbolPixmap(const QString& name, const QColor& color, double pointSize, qreal devicePixelRatio) {
    // Rounded up so that a fractional size is not cut short: 13 points at a ratio of 1.5 are 19.5,
    // so 20 pixels. The minimum of 1 keeps the image valid for a size of zero.
    const int side = std::max(1, static_cast<int>(std::ceil(pointSize * devicePixelRatio)));
    const QString key = QStringLiteral("cardgrid-symbol:%1:%2:%3").arg(name, color.name(QColor::HexArgb)).arg(side);
    QPixmap cached;
    // Qt may drop cache entries at any time to stay within its limit, so a miss is normal and
    // simply draws the symbol again.
    if (QPixmapCache::find(key, &cached)) {
        return cached;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the tint below would colour whatever was left in
    // them.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is moved into the pixmap.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer renderer(resourcePath(name));
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(0, 0, side, side));
        // Keep the drawn shape and give it the colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // Only the alpha of the drawing survives; its own colours are replaced. The two alphas
        // multiply, so an edge pixel half covered by the shape and tinted with a half transparent
        // colour ends up a quarter opaque.
        painter.fillRect(image.rect(), color);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// The colour is baked into both pixmaps, so an icon has to be built anew when its colour changes.
// A size of 16 asks for images of 16 and 32 pixels.
QIcon symbolIcon(const QString& name, const QColor& color, double pointSize) {
    QIcon icon;
    icon.addPixmap(symbolPixmap(name, color, pointSize, 1.0));
    icon.addPixmap(symbolPixmap(name, color, pointSize, 2.0));
    return icon;
}

} // namespace CardGridViews
