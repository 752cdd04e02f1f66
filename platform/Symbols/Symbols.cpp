#include "platform/Symbols/Symbols.h"

#include "platform/Symbols/SymbolCatalogue.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPalette>
#include <QSet>
#include <QSvgRenderer>
#include <QtMath>

namespace Symbols {

Q_DECLARE_LOGGING_CATEGORY(lcSymbols)

namespace {

// What a name the table does not know shows: a question mark in a square.
constexpr auto placeholderFile = "question-square";
// Past this many pixmaps the cache starts again; all the screens together
// draw a few hundred symbols in a handful of sizes and colours.
constexpr qsizetype cacheLimit = 4096;
// A disabled icon keeps its colour at this share of its opacity.
constexpr qreal disabledOpacity = 0.5;

struct PixmapKey {
    QString name;
    int size = 0;
    QRgb colour = 0;
    qreal devicePixelRatio = 1;
    bool rightToLeft = false;

    bool operator==(const PixmapKey&) const = default;
};

size_t qHash(const PixmapKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.name, key.size, key.colour, key.devicePixelRatio, key.rightToLeft);
}

QHash<PixmapKey, QPixmap>& pixmapCache() {
    static QHash<PixmapKey, QPixmap> pixmaps;
    return pixmaps;
}

// The entry that draws a name. An unknown name draws the placeholder, and the
// first time each one is seen a warning says so, so a missing table entry is
// visible on screen and in the log without flooding the log on every repaint.
CatalogueEntry resolve(const QString& name) {
    if (const CatalogueEntry* entry = SymbolCatalogue::shared().find(name)) {
        return *entry;
    }
    static QSet<QString> warned;
    if (!warned.contains(name)) {
        warned.insert(name);
        qCWarning(lcSymbols, "[Symbols] No icon for the symbol \"%s\"; showing the placeholder",
                  qUtf8Printable(name));
    }
    return {QString::fromLatin1(placeholderFile), false};
}

bool isRightToLeft(Qt::LayoutDirection direction) {
    if (direction == Qt::LayoutDirectionAuto) {
        direction = QGuiApplication::layoutDirection();
    }
    return direction == Qt::RightToLeft;
}

// Draws the icon's shape into a square of `pixels` device pixels and paints
// its coverage in the colour: the icons are single-colour shapes, so their
// own fill colour never shows.
QImage render(const CatalogueEntry& entry, int pixels, const QColor& colour, bool rightToLeft) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/Symbols/icons/%1.svg").arg(entry.iconFile));
    if (!renderer.isValid()) {
        qCWarning(lcSymbols, "[Symbols] The icon file \"%s\" is not among the compiled icons",
                  qUtf8Printable(entry.iconFile));
        return image;
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();
    return entry.mirrored && rightToLeft ? image.mirrored(true, false) : image;
}

// Draws a symbol at the size and pixel ratio each use asks for, through the
// pixmap cache, so one QIcon serves every size a widget or style needs.
class SymbolIconEngine final : public QIconEngine {
public:
    SymbolIconEngine(QString name, QColor colour, QColor selectedColour, Qt::LayoutDirection direction)
        : m_name(std::move(name)), m_colour(colour), m_selectedColour(selectedColour), m_direction(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const int side = qMin(rect.width(), rect.height());
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QRect target(0, 0, side, side);
        target.moveCenter(rect.center());
        painter->drawPixmap(target, Symbols::pixmap(m_name, side, colourFor(mode), ratio, m_direction));
    }

    // QIcon asks for device pixels here and sets the pixel ratio itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return Symbols::pixmap(m_name, qMin(size.width(), size.height()), colourFor(mode), 1.0, m_direction);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }

    QIconEngine* clone() const override { return new SymbolIconEngine(*this); }
    QString key() const override { return QStringLiteral("Symbols"); }
    QString iconName() override { return m_name; }
    bool isNull() override { return false; }

private:
    QColor colourFor(QIcon::Mode mode) const {
        if (mode == QIcon::Selected && m_selectedColour.isValid()) {
            return m_selectedColour;
        }
        if (mode == QIcon::Disabled) {
            QColor faded = m_colour;
            faded.setAlphaF(faded.alphaF() * disabledOpacity);
            return faded;
        }
        return m_colour;
    }

    QString m_name;
    QColor m_colour;
    QColor m_selectedColour;
    Qt::LayoutDirection m_direction;
};

} // namespace

QPixmap pixmap(const QString& name, int size, const QColor& colour, qreal devicePixelRatio,
               Qt::LayoutDirection direction) {
    if (size <= 0 || !(devicePixelRatio > 0)) {
        return {};
    }
    // A colour that was never set draws in the text colour rather than not at all.
    const QColor tint = colour.isValid() ? colour : QGuiApplication::palette().color(QPalette::WindowText);
    const bool rightToLeft = isRightToLeft(direction);
    const PixmapKey key{name, size, tint.rgba(), devicePixelRatio, rightToLeft};
    auto& pixmaps = pixmapCache();
    if (const auto found = pixmaps.constFind(key); found != pixmaps.constEnd()) {
        return found.value();
    }
    QPixmap drawn = QPixmap::fromImage(render(resolve(name), qCeil(size * devicePixelRatio), tint, rightToLeft));
    drawn.setDevicePixelRatio(devicePixelRatio);
    if (pixmaps.size() >= cacheLimit) {
        pixmaps.clear();
    }
    pixmaps.insert(key, drawn);
    return drawn;
}

QIcon icon(const QString& name, const QColor& colour, const QColor& selectedColour, Qt::LayoutDirection direction) {
    return QIcon(new SymbolIconEngine(name, colour, selectedColour, direction));
}

bool isKnown(const QString& name) {
    return SymbolCatalogue::shared().find(name) != nullptr;
}

void clearCache() {
    pixmapCache().clear();
}

} // namespace Symbols
