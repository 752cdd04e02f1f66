/*
 * Paints the photo or wallpaper backdrop, or a drawn substitute when the configuration supplies
 * none. The decision lies in picture, which returns the image together with the layer it belongs
 * to; paintEvent draws from that answer and layer reports it, so the two follow the same rules.
 * Decoded photo data is kept between calls in mutable members, as picture is const. An environment
 * change only schedules a repaint, and the new configuration is read during that paint.
 */
#include "PeloxComponents/Background/UnifiedBackgroundView.h"

#include "PeloxComponents/Background/ApplicationImages.h"

#include "SharedInterfaces/BackgroundConfiguration.h"

#include <QPainter>
#include <QRadialGradient>

namespace PeloxComponents {

using SharedInterfaces::BackgroundMode;

namespace {

// x and y are fractions of the area, while diameter and blur are fixed lengths in painter units,
// so the orbs move with the area but do not grow with it.
struct Orb {
    double opacity;
    double diameter;
    double x;
    double y;
    double blur;
};

constexpr Orb orbs[] = {
    {0.10, 250, 0.20, 0.25, 15}, {0.08, 180, 0.50, 0.50, 10}, {0.12, 200, 0.80, 0.70, 12},
    {0.07, 150, 0.85, 0.15, 8},  {0.09, 170, 0.15, 0.80, 14},
};

// Draws the image covering the area, keeping its aspect ratio.
void paintFilling(QPainter& painter, const QRectF& area, const QImage& image) {
    if (image.isNull() || area.isEmpty()) {
        return;
    }
    // One side matches the area and the other may exceed it; centring the target splits the excess
    // evenly, so the middle of the picture stays in view.
    const QSizeF scaled = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(area.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

} // namespace

UnifiedBackgroundView::UnifiedBackgroundView(QWidget* parent) : Themed<QWidget>(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The event still goes on to the base class, so its own handling is not cut off.
bool UnifiedBackgroundView::event(QEvent* event) {
    if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType()) {
        update();
    }
    return Themed<QWidget>::event(event);
}

// The layer is set on every path, because a null image alone is ambiguous: it can mean the
// fallback, nothing to draw, or a wallpaper name without an image.
QImage UnifiedBackgroundView::picture(Layer* layer) const {
    const auto configuration = SharedInterfaces::backgroundConfiguration(this);
    switch (configuration.mode) {
    case BackgroundMode::image: {
        if (!configuration.backgroundImageData) {
            *layer = Layer::fallback;
            return {};
        }
        const QByteArray& bytes = *configuration.backgroundImageData;
        // Compares the buffer's address and length, not its contents, which makes the check cheap
        // on each paint. Keeping m_decodedBytes holds the shared buffer alive, so its address
        // cannot be reused for other data. Equal bytes in a different buffer are simply decoded
        // again.
        if (bytes.constData() != m_decodedBytes.constData() || bytes.size() != m_decodedBytes.size()) {
            m_decodedBytes = bytes;
            // A failed decode is remembered too, as a null image, so bad bytes are not parsed
            // again at each paint.
            m_decoded = QImage::fromData(bytes);
        }
        *layer = m_decoded.isNull() ? Layer::fallback : Layer::picture;
        return m_decoded;
    }
    case BackgroundMode::wallpaper:
        if (!configuration.selectedWallpaper) {
            *layer = Layer::fallback;
            return {};
        }
        *layer = Layer::picture;
        return ApplicationImages::image(*configuration.selectedWallpaper);
    case BackgroundMode::solid:
    case BackgroundMode::gradient:
    case BackgroundMode::customGradient:
        break;
    }
    *layer = Layer::nothing;
    return {};
}

// Runs the same lookup as painting and drops the image, so a call may decode the photo and fill
// the cache.
UnifiedBackgroundView::Layer UnifiedBackgroundView::layer() const {
    Layer result = Layer::nothing;
    (void)picture(&result);
    return result;
}

// The order matters: the orbs lie over the gradient, and the veil comes last so that it darkens
// both.
void UnifiedBackgroundView::paintFallback(QPainter& painter, const QRectF& rect, const ResolvedTheme& theme) {
    const QColor primary = theme.color(ColorRole::brandPrimary);
    const QColor secondary = theme.color(ColorRole::brandSecondary);
    // Scales the alpha the colour already has: a brand colour at 0.5 with opacity 0.8 ends at 0.4.
    const auto at = [](QColor color, double opacity) {
        color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
        return color;
    };
    QLinearGradient base(rect.topLeft(), rect.bottomRight());
    base.setStops({{0.0, at(primary, 0.8)}, {1.0 / 3, at(primary, 0.6)}, {2.0 / 3, at(secondary, 0.7)},
                   {1.0, at(secondary, 0.5)}});
    painter.fillRect(rect, base);

    // The orbs have fixed sizes, so without this check they would be drawn even for an empty
    // rectangle.
    if (rect.width() > 0 && rect.height() > 0) {
        // Saving here and restoring after the loop keeps the pen, brush and antialiasing changes
        // from reaching the veil or the caller.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (const Orb& orb : orbs) {
            // A blurred disc: solid white inside, fading out over the blur radius.
            const QPointF center(rect.left() + orb.x * rect.width(), rect.top() + orb.y * rect.height());
            const double radius = orb.diameter / 2;
            const double outer = radius + orb.blur;
            QRadialGradient disc(center, outer);
            QColor white(255, 255, 255);
            white.setAlphaF(static_cast<float>(orb.opacity));
            // The outer stop stays white with zero alpha, so only the opacity changes across the
            // fade.
            QColor clear = white;
            clear.setAlpha(0);
            disc.setColorAt(0, white);
            // The first orb has radius 125 and blur 15, so it reaches out to 140 and is solid up
            // to 110 / 140, about 0.79. The floor of 0 covers a blur larger than the radius.
            disc.setColorAt(std::max(0.0, (radius - orb.blur) / outer), white);
            disc.setColorAt(1, clear);
            painter.setBrush(disc);
            painter.drawEllipse(center, outer, outer);
        }
        painter.restore();
    }

    QLinearGradient veil(QPointF(rect.center().x(), rect.top()), QPointF(rect.center().x(), rect.bottom()));
    // The alphas are out of 255: about 0.1 at the top and bottom and 0.3 halfway down.
    veil.setStops({{0.0, QColor(0, 0, 0, 26)}, {0.5, QColor(0, 0, 0, 77)}, {1.0, QColor(0, 0, 0, 26)}});
    painter.fillRect(rect, veil);
}

void UnifiedBackgroundView::paintEvent(QPaintEvent*) {
    Layer layer = Layer::nothing;
    // Image and layer come from one call, so they describe the same configuration.
    const QImage image = picture(&layer);
    if (layer == Layer::nothing) {
        return;
    }
    QPainter painter(this);
    if (layer == Layer::fallback) {
        paintFallback(painter, QRectF(rect()), theme());
    } else {
        paintFilling(painter, QRectF(rect()), image);
    }
}

} // namespace PeloxComponents

#include "moc_UnifiedBackgroundView.cpp"
