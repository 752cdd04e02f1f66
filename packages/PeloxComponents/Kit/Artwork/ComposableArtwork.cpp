/*
 * Builds pictures by painting a list of layers in order, later ones over earlier ones, inside a
 * shared frame. Each layer carries a paint callback plus its own opacity, scale, offset and blend
 * mode, which paintLayers() applies around the call so the callback can draw as if it filled the
 * frame. Colours are resolved against the colour scheme at paint time. ArtworkView is the widget
 * end of the path: on each paint it hands the current animation phase to its builder and paints
 * the layers it gets back.
 */
#include "PeloxComponents/Kit/Artwork/ComposableArtwork.h"

#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeFont.h"

#include "platform/Symbols/Symbols.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace PeloxComponents::Kit {

ArtworkLayer ArtworkLayer::make(ArtworkPaint content, double opacity, double scale, QSizeF offset,
                                QPainter::CompositionMode blendMode) {
    ArtworkLayer layer;
    layer.content = std::move(content);
    layer.opacity = opacity;
    layer.scale = scale;
    layer.offset = offset;
    layer.blendMode = blendMode;
    return layer;
}

// Gives the rectangle paintLayers() maps the frame onto, so the two must keep the same arithmetic.
// A 100 by 100 frame at the origin with scale 0.5 and offset (20, 20) has its centre moved to (70,
// 70) and becomes 50 by 50 from (45, 45).
QRectF layerFrame(const ArtworkLayer& layer, const QRectF& frame) {
    const QSizeF size = frame.size() * layer.scale;
    const QPointF centre = frame.center() + QPointF(layer.offset.width(), layer.offset.height());
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

void paintLayers(QPainter& painter, const QRectF& frame, const QList<ArtworkLayer>& layers, ColorScheme scheme) {
    for (const ArtworkLayer& layer : layers) {
        if (!layer.content || layer.opacity <= 0) {
            continue;
        }
        // Opacity, blend mode, transform and any hints the content sets would otherwise carry over
        // into the next layer.
        painter.save();
        // setOpacity() replaces the current value, so multiplying keeps a fade the caller has set:
        // 0.5 outside and 0.6 here give 0.3.
        painter.setOpacity(painter.opacity() * layer.opacity);
        painter.setCompositionMode(layer.blendMode);
        // Scale about the frame's centre, then shift: the content draws in the
        // unscaled frame's coordinates.
        const QPointF centre = frame.center();
        // The last transform set acts on the coordinates first, so the offset is applied after
        // scaling and stays in unscaled units.
        painter.translate(centre + QPointF(layer.offset.width(), layer.offset.height()));
        painter.scale(layer.scale, layer.scale);
        painter.translate(-centre);
        layer.content(painter, frame, scheme);
        painter.restore();
    }
}

// Maps any integer onto 0 to count - 1. In C++ the remainder takes the sign of the dividend, so
// with a count of 5, -1 leaves -1 and becomes 4, while 7 becomes 2. A count of zero or less
// returns 0 before the division.
int wrappedVariant(int variant, int count) {
    if (count <= 0) {
        return 0;
    }
    const int remainder = variant % count;
    return remainder < 0 ? remainder + count : remainder;
}

// The gradient spans the frame rather than the shape being filled, running from a lighter tint at
// the top to the plain colour at the bottom.
QLinearGradient colorGradient(const QRectF& frame, const QColor& color) {
    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    gradient.setColorAt(0, color.lighter(118));
    gradient.setColorAt(1, color);
    return gradient;
}

void fillWithColorGradient(QPainter& painter, const QPainterPath& path, const QRectF& frame, const QColor& color) {
    painter.fillPath(path, colorGradient(frame, color));
}

void paintSymbol(QPainter& painter, const QString& name, QPointF centre, double side, const QColor& color) {
    if (side < 1) {
        return;
    }
    // The rounded size is also used for centring below, so a side of 20.6 draws 21 wide, starting
    // 10.5 left of the centre.
    const int pixels = static_cast<int>(std::lround(side));
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(QPointF(centre.x() - pixels / 2.0, centre.y() - pixels / 2.0),
                       Symbols::pixmap(name, pixels, color, ratio));
}

void paintGradientSymbol(QPainter& painter, const QString& name, QPointF centre, double side, const QColor& color) {
    if (side < 1) {
        return;
    }
    const int pixels = static_cast<int>(std::lround(side));
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The symbol's shape, then the gradient kept only where the shape is.
    const QPixmap shape = Symbols::pixmap(name, pixels, Qt::white, ratio);
    QImage tinted(shape.size(), QImage::Format_ARGB32_Premultiplied);
    // shape.size() counts device pixels; with the ratio set, the drawing below can use the same
    // logical units as the symbol. The fill is needed because a new QImage starts with undefined
    // contents.
    tinted.setDevicePixelRatio(ratio);
    tinted.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image it writes to is drawn.
        QPainter tint(&tinted);
        tint.drawPixmap(0, 0, shape);
        // SourceIn scales the gradient by the alpha already in the image, so the white of the
        // shape is replaced and only its coverage, soft edges included, remains.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(QRectF(0, 0, pixels, pixels), colorGradient(QRectF(0, 0, pixels, pixels), color));
    }
    painter.drawImage(QPointF(centre.x() - pixels / 2.0, centre.y() - pixels / 2.0), tinted);
}

namespace {

// The large-title text style's size in theme points.
double largeTitleSide() { return preferredPointSize(TextStyle::largeTitle); }

} // namespace

// The index is wrapped once here and paint() uses it unchecked, so the count it wraps by must not
// exceed the number of colours.
PlaceholderArtwork::PlaceholderArtwork(int variant)
    : variantIndex(wrappedVariant(variant)),
      colors({SystemColors::blue(), SystemColors::green(), SystemColors::orange(), SystemColors::purple(),
              SystemColors::pink()}) {}

void PlaceholderArtwork::paint(QPainter& painter, const QRectF& frame, ColorScheme scheme) const {
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(frame, 12, 12);
    fillWithColorGradient(painter, tile, frame, colors[variantIndex].resolved(scheme));
    paintSymbol(painter, QStringLiteral("photo"), frame.center(), largeTitleSide(), QColor(255, 255, 255, 128));
}

// Icons and colours are paired by position under one index, so both lists must keep the same
// length and order.
IconArtwork::IconArtwork(int variant)
    : variantIndex(wrappedVariant(variant)),
      icons({QStringLiteral("star.fill"), QStringLiteral("heart.fill"), QStringLiteral("bolt.fill"),
             QStringLiteral("flame.fill"), QStringLiteral("leaf.fill")}),
      colors({SystemColors::yellow(), SystemColors::red(), SystemColors::blue(), SystemColors::orange(),
              SystemColors::green()}) {}

void IconArtwork::paint(QPainter& painter, const QRectF& frame, ColorScheme scheme) const {
    paintGradientSymbol(painter, icons[variantIndex], frame.center(), largeTitleSide(),
                        colors[variantIndex].resolved(scheme));
}

// Stacks a faint diagonal wash, the tile at 0.9 scale and the icon at half scale, shifted 20 right
// and down and added to the colours beneath. The callbacks capture the tile and icon by value
// because they run after this function has returned.
QList<ArtworkLayer> backgroundArtworkLayers(int variant) {
    const PlaceholderArtwork tile(variant);
    const IconArtwork icon(variant);
    return {
        ArtworkLayer::make([](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
            QLinearGradient gradient(frame.topLeft(), frame.bottomRight());
            gradient.setColorAt(0, SystemColors::blue().opacity(0.3).resolved(scheme));
            gradient.setColorAt(1, SystemColors::purple().opacity(0.3).resolved(scheme));
            painter.fillRect(frame, gradient);
        }),
        ArtworkLayer::make([tile](QPainter& painter, const QRectF& frame, ColorScheme scheme) { tile.paint(painter, frame, scheme); },
                           0.8, 0.9),
        ArtworkLayer::make([icon](QPainter& painter, const QRectF& frame, ColorScheme scheme) { icon.paint(painter, frame, scheme); },
                           0.6, 0.5, QSizeF(20, 20), QPainter::CompositionMode_Plus),
    };
}

// Without a loop spec no KitLoop is made, and the builder is always given phase 0.
ArtworkView::ArtworkView(Builder builder, std::optional<LoopSpec> loop, QWidget* parent)
    : Themed<QWidget>(parent), m_builder(std::move(builder)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (loop) {
        m_loop = new KitLoop(this, *loop);
    }
}

bool ArtworkView::isAnimating() const { return m_loop && m_loop->isRunning(); }

void ArtworkView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double phase = m_loop ? m_loop->value() : 0.0;
    // The layers are rebuilt on every paint, so the builder runs once per animation frame and
    // should stay cheap.
    paintLayers(painter, QRectF(rect()), m_builder(phase), theme().colorScheme());
}

} // namespace PeloxComponents::Kit

#include "moc_ComposableArtwork.cpp"
