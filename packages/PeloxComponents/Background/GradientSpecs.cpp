#include "PeloxComponents/Background/GradientSpecs.h"

#include <algorithm>
#include <cmath>

namespace PeloxComponents {

namespace {

QGradientStops evenStops(const QList<ThemeColor>& colors, ColorScheme scheme) {
    QGradientStops stops;
    const qsizetype count = colors.size();
    for (qsizetype i = 0; i < count; ++i) {
        const double position = count == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(count - 1);
        stops.append({position, colors[i].resolved(scheme)});
    }
    return stops;
}

QPointF toArea(const QRectF& rect, QPointF unit) {
    return {rect.left() + unit.x() * rect.width(), rect.top() + unit.y() * rect.height()};
}

double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct Premultiplied {
    double r, g, b, a;
};

Premultiplied premultiplied(const QColor& color) {
    const double a = color.alphaF();
    return {color.redF() * a, color.greenF() * a, color.blueF() * a, a};
}

} // namespace

QLinearGradient LinearGradientSpec::toGradient(const QRectF& rect, ColorScheme scheme) const {
    QLinearGradient gradient(toArea(rect, startPoint), toArea(rect, endPoint));
    gradient.setStops(evenStops(colors, scheme));
    return gradient;
}

QRadialGradient RadialGradientSpec::toGradient(const QRectF& rect, ColorScheme scheme) const {
    const QPointF center = rect.center();
    const double outer = std::max(endRadius, 0.0001);
    QRadialGradient gradient(center, outer, center, std::clamp(startRadius, 0.0, outer));
    QGradientStops stops = evenStops(colors, scheme);
    // Qt's focal radius leaves the inside of the start radius in the first
    // colour, as the start radius asks.
    gradient.setStops(stops);
    return gradient;
}

QColor MeshGradientSpec::colorAt(QPointF unit, ColorScheme scheme) const {
    // The vertices are a regular 3-by-3 grid in the unit square; find the cell
    // and blend its four corners with smoothed weights.
    const double x = std::clamp(unit.x(), 0.0, 1.0) * 2;
    const double y = std::clamp(unit.y(), 0.0, 1.0) * 2;
    const int column = std::min(static_cast<int>(x), 1);
    const int row = std::min(static_cast<int>(y), 1);
    const double u = smooth(x - column);
    const double v = smooth(y - row);
    const auto at = [&](int r, int c) { return premultiplied(colors[static_cast<std::size_t>(r * 3 + c)].resolved(scheme)); };
    const Premultiplied corners[4] = {at(row, column), at(row, column + 1), at(row + 1, column),
                                      at(row + 1, column + 1)};
    const double weights[4] = {(1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v};
    Premultiplied sum{0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        sum.r += corners[i].r * weights[i];
        sum.g += corners[i].g * weights[i];
        sum.b += corners[i].b * weights[i];
        sum.a += corners[i].a * weights[i];
    }
    if (sum.a <= 0) {
        return QColor(0, 0, 0, 0);
    }
    return QColor::fromRgbF(static_cast<float>(sum.r / sum.a), static_cast<float>(sum.g / sum.a),
                            static_cast<float>(sum.b / sum.a), static_cast<float>(sum.a));
}

QImage MeshGradientSpec::render(QSize size, ColorScheme scheme) const {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const double width = std::max(1, image.width() - 1);
    const double height = std::max(1, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = colorAt({x / width, y / height}, scheme).rgba();
        }
    }
    return image;
}

} // namespace PeloxComponents
