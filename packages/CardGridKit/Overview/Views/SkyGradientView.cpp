/*
 * Paints a sky for a weather symbol and an hour, and measures how much shade white text needs over
 * it. The widget keeps just the symbol and an optional fixed hour; hour and condition are worked
 * out afresh whenever they are asked for or painted. The painting itself is a free function, so
 * the widget and the shade measurement draw by the same code. It lays down the blended colours
 * first and the condition's particles over them.
 */
#include "CardGridKit/Overview/Views/SkyGradientView.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QImage>
#include <QPainter>

#include "PeloxComponents/Theme/ThemePalette.h"

namespace CardGridOverview {

SkyGradientView::SkyGradientView(QString conditionSymbol, std::optional<double> referenceHour, QWidget* parent)
    : QWidget(parent), m_symbol(std::move(conditionSymbol)), m_referenceHour(referenceHour) {
    setObjectName(QStringLiteral("skyGradient"));
    // Mouse events pass through the sky to what lies behind it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SkyGradientView::setConditionSymbol(QString symbol) {
    m_symbol = std::move(symbol);
    update();
}

void SkyGradientView::setReferenceHour(std::optional<double> hour) {
    m_referenceHour = hour;
    update();
}

// The clock is read once so that hour and minute belong together: two reads around 9:59 could pair
// the hour 9 with the minute 0. Without a fixed hour the result moves with the clock, so two calls
// can differ.
double SkyGradientView::paintedHour() const {
    const QTime now = QTime::currentTime();
    return paintedSkyHour(m_referenceHour.value_or(0), m_referenceHour.has_value(), now.hour(), now.minute());
}

SkyCondition SkyGradientView::condition() const {
    // Cuts the hour to a whole number just as paintSky does, 17.75 to 17, so both classify alike.
    return classifySky(m_symbol.toStdString(), static_cast<std::int64_t>(std::trunc(paintedHour())));
}

void SkyGradientView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSky(painter, QRectF(rect()), m_symbol, paintedHour());
}

SkyCondition paintSky(QPainter& painter, const QRectF& area, const QString& symbol, double hour) {
    const SkyCondition sky = classifySky(symbol.toStdString(), static_cast<std::int64_t>(std::trunc(hour)));
    const auto stops = tintedSky(skyStops(hour), sky);
    // The 3×3 mesh as a small image blended between its points, scaled up smoothly.
    constexpr int side = 33;
    QImage mesh(side, side, QImage::Format_RGB32);
    for (int py = 0; py < side; ++py) {
        for (int px = 0; px < side; ++px) {
            // The 33 samples make 32 steps over two mesh cells, so u and v run from 0 to 2 and
            // sample 16 falls exactly on the middle point.
            const double u = 2.0 * px / (side - 1), v = 2.0 * py / (side - 1);
            // The last sample has u = 2, which would start a cell past the mesh; the limit keeps
            // it in cell 1 with a fraction of 1.
            const int cx = std::min(1, static_cast<int>(u)), cy = std::min(1, static_cast<int>(v));
            const double fx = u - cx, fy = v - cy;
            const auto at = [&](int x, int y) { return stops.size() == 9 ? stops[static_cast<std::size_t>(y * 3 + x)] : SkyRGB{}; };
            const auto mix = [&](double a, double b, double c, double d) {
                // Blends along x on the upper and lower edge, then along y. Sample (24, 8) gives u
                // = 1.5 and v = 0.5, so stops 1, 2, 4 and 5 count a quarter each.
                return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
            };
            const SkyRGB a = at(cx, cy), b = at(cx + 1, cy), c = at(cx, cy + 1), d = at(cx + 1, cy + 1);
            mesh.setPixelColor(px, py, QColor::fromRgbF(static_cast<float>(std::clamp(mix(a.r, b.r, c.r, d.r), 0.0, 1.0)),
                                                        static_cast<float>(std::clamp(mix(a.g, b.g, c.g, d.g), 0.0, 1.0)),
                                                        static_cast<float>(std::clamp(mix(a.b, b.b, c.b, d.b), 0.0, 1.0))));
        }
    }
    // Saved so that the caller's painter gets back its origin, pen, brush and hints.
    painter.save();
    painter.translate(area.topLeft());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, area.width(), area.height()), mesh);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = area.width(), h = area.height();
    const auto white = [](double opacity) {
        QColor colour(Qt::white);
        colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
        return colour;
    };
    // Particle positions are fractions of the area, but their sizes are in painter units and do
    // not grow with it.
    for (const SkyParticle& p : skyParticles(sky)) {
        switch (sky) {
        case SkyCondition::clear: break;
        case SkyCondition::cloudy:
        case SkyCondition::foggy:
            painter.setPen(Qt::NoPen);
            painter.setBrush(white(p.opacity));
            painter.drawEllipse(QRectF((p.x - 0.15) * w, p.y * h, p.size, p.size * 0.5));
            // A smaller, fainter puff sits on the first: for a size of 100 the main one is 100 by
            // 50, and this one is 70 by 40, moved 30 right and 15 up.
            painter.setBrush(white(p.opacity * 0.8));
            painter.drawEllipse(QRectF((p.x - 0.15) * w + p.size * 0.3, p.y * h - p.size * 0.5 * 0.3, p.size * 0.7,
                                       p.size * 0.5 * 0.8));
            break;
        case SkyCondition::rainy:
        case SkyCondition::stormy:
            painter.setPen(QPen(white(p.opacity), 0.8));
            painter.drawLine(QPointF(p.x * w, (p.y - 0.08) * h), QPointF(p.x * w + 1, (p.y - 0.08) * h + 4 * p.size + 8));
            break;
        case SkyCondition::snowy:
            painter.setPen(Qt::NoPen);
            painter.setBrush(white(p.opacity));
            painter.drawEllipse(QRectF(p.x * w - p.size / 2, (p.y - 0.08) * h - p.size / 2, p.size, p.size));
            break;
        case SkyCondition::night:
            painter.setPen(Qt::NoPen);
            // Maps the sine from -1..1 to 0.25..1, so a star keeps at least a quarter of its
            // opacity; a phase of 0 gives 0.625.
            painter.setBrush(white(p.opacity * (0.25 + 0.75 * (std::sin(p.phase) + 1) / 2)));
            painter.drawEllipse(QRectF(p.x * w - p.size / 2, p.y * h - p.size / 2, p.size, p.size));
            break;
        }
    }
    painter.restore();
    return sky;
}

double skyShade(const QString& symbol, double hour) {
    // The sky drawn small is enough to learn its lightest part.
    QImage sky(QSize(48, 32), QImage::Format_RGB32);
    sky.fill(Qt::black);
    {
        // The inner scope ends the painter before the image is read.
        QPainter probe(&sky);
        paintSky(probe, QRectF(sky.rect()), symbol, hour);
    }
    return PeloxComponents::whiteReadingShade(sky, 7.0, 0.2, 0.9);
}

} // namespace CardGridOverview

#include "moc_SkyGradientView.cpp"
