/*
 * Turns gradient values into something a painter can use. Linear and radial specs become Qt
 * gradients by placing their colours at even stops and, for the linear one, mapping unit points
 * into the target rectangle. A mesh is sampled one point at a time: colorAt finds the grid cell
 * that holds the point, undoing the warp of moved vertices if there is one, then blends the cell's
 * four corner colours. render calls colorAt for each pixel of an image. Theme colours are resolved
 * against the scheme passed in on each call, so a result belongs to that scheme alone.
 */
#include "PeloxComponents/Background/GradientSpecs.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace PeloxComponents {

namespace {

// Three colours land at 0, 0.5 and 1. A single colour takes position 0, since the general formula
// would divide 0 by 0, and an empty list gives no stops.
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

// The curve is flat at both ends, so blends in neighbouring cells meet without a visible crease.
// For example, 0.25 gives 0.0625 * 2.5 = 0.15625, while 0.5 stays 0.5.
double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct Premultiplied {
    double r, g, b, a;
};

// Colours are weighted by their alpha before mixing, so a fully transparent vertex adds no tint of
// its own to its neighbours.
Premultiplied premultiplied(const QColor& color) {
    const double a = color.alphaF();
    return {color.redF() * a, color.greenF() * a, color.blueF() * a, a};
}

} // namespace

QLinearGradient LinearGradientSpec::toGradient(const QRectF& rect, ColorScheme scheme) const {
    // The end points are in the painter's coordinates, so the gradient fits only a fill of this
    // same rectangle.
    QLinearGradient gradient(toArea(rect, startPoint), toArea(rect, endPoint));
    gradient.setStops(evenStops(colors, scheme));
    return gradient;
}

QRadialGradient RadialGradientSpec::toGradient(const QRectF& rect, ColorScheme scheme) const {
    const QPointF center = rect.center();
    // The small floor keeps the radius positive and keeps the clamp's upper bound above its lower
    // one when endRadius is zero or negative.
    const double outer = std::max(endRadius, 0.0001);
    QRadialGradient gradient(center, outer, center, std::clamp(startRadius, 0.0, outer));
    QGradientStops stops = evenStops(colors, scheme);
    // Qt's focal radius leaves the inside of the start radius in the first
    // colour, as the start radius asks.
    gradient.setStops(stops);
    return gradient;
}

namespace {

// The cell coordinates (u, v in 0...1) of `q` inside the bilinear patch with
// corners a (top leading), b (top trailing), c (bottom leading) and d (bottom
// trailing), found by Newton's method; none when q lies outside the patch.
std::optional<QPointF> invertBilinear(QPointF a, QPointF b, QPointF c, QPointF d, QPointF q) {
    // Starts from the middle of the cell. In an unwarped cell the mapping is linear, so one step
    // is enough: for corners 0 to 0.5 and q = (0.125, 0.25), the error is (0.125, 0) and u moves
    // from 0.5 to 0.25.
    double u = 0.5;
    double v = 0.5;
    for (int step = 0; step < 16; ++step) {
        const QPointF p = (1 - u) * (1 - v) * a + u * (1 - v) * b + (1 - u) * v * c + u * v * d;
        const QPointF r = p - q;
        if (std::abs(r.x()) < 1e-9 && std::abs(r.y()) < 1e-9) {
            break;
        }
        const QPointF du = (1 - v) * (b - a) + v * (d - c);
        const QPointF dv = (1 - u) * (c - a) + u * (d - b);
        const double determinant = du.x() * dv.y() - du.y() * dv.x();
        // The two edge directions are parallel here, so the step below would divide by almost
        // zero.
        if (std::abs(determinant) < 1e-12) {
            return std::nullopt;
        }
        // Solves the two-by-two system for the step by Cramer's rule; both lines use the r, du and
        // dv taken before either coordinate moved.
        u -= (r.x() * dv.y() - r.y() * dv.x()) / determinant;
        v -= (du.x() * r.y() - du.y() * r.x()) / determinant;
    }
    // The margin lets a point on an edge shared by two cells be accepted despite rounding; the
    // clamp at the end removes the overshoot.
    constexpr double tolerance = 1e-6;
    if (u < -tolerance || u > 1 + tolerance || v < -tolerance || v > 1 + tolerance) {
        return std::nullopt;
    }
    // The loop can also end by running out of steps, so the position is computed again and
    // rejected if it misses q.
    const QPointF p = (1 - u) * (1 - v) * a + u * (1 - v) * b + (1 - u) * v * c + u * v * d;
    if (std::abs(p.x() - q.x()) > 1e-4 || std::abs(p.y() - q.y()) > 1e-4) {
        return std::nullopt;
    }
    return QPointF(std::clamp(u, 0.0, 1.0), std::clamp(v, 0.0, 1.0));
}

// Vertices are stored row by row, so index 5 must be at (1, 0.5). A match lets colorAt skip the
// search through the cells.
bool isRegularGrid(const std::array<QPointF, 9>& points) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QPointF expected(column * 0.5, row * 0.5);
            const QPointF delta = points[static_cast<std::size_t>(row * 3 + column)] - expected;
            if (std::abs(delta.x()) > 1e-9 || std::abs(delta.y()) > 1e-9) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

QColor MeshGradientSpec::colorAt(QPointF unit, ColorScheme scheme) const {
    // Grid coordinates 0...2 in each direction. On the regular grid they are
    // the unit point doubled; a moved vertex (a centre point pulled up and to
    // the side) warps the cells, and the point is first located in the warped
    // cell that holds it.
    unit = QPointF(std::clamp(unit.x(), 0.0, 1.0), std::clamp(unit.y(), 0.0, 1.0));
    double x = unit.x() * 2;
    double y = unit.y() * 2;
    // If no cell claims the point, x and y keep their doubled values and the colour is that of the
    // regular grid.
    if (!isRegularGrid(points)) {
        const auto vertex = [&](int r, int c) { return points[static_cast<std::size_t>(r * 3 + c)]; };
        for (int r = 0; r < 2; ++r) {
            bool found = false;
            for (int c = 0; c < 2; ++c) {
                if (auto cell = invertBilinear(vertex(r, c), vertex(r, c + 1), vertex(r + 1, c), vertex(r + 1, c + 1),
                                               unit)) {
                    // A cell's far edge and the next cell's near edge give the same number: u = 1
                    // in column 0 and u = 0 in column 1 both give x = 1, which reads the same
                    // vertices.
                    x = c + cell->x();
                    y = r + cell->y();
                    found = true;
                    break;
                }
            }
            if (found) {
                break;
            }
        }
    }
    // The limit matters at the far edge: unit x = 1 gives x = 2, which becomes column 1 with u = 1
    // instead of a column past the grid. Unit x = 0.75 gives column 1 and u = 0.5, an even mix of
    // its two sides.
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
    // With no alpha there is no colour to recover, and the division below would be by zero.
    if (sum.a <= 0) {
        return QColor(0, 0, 0, 0);
    }
    return QColor::fromRgbF(static_cast<float>(sum.r / sum.a), static_cast<float>(sum.g / sum.a),
                            static_cast<float>(sum.b / sum.a), static_cast<float>(sum.a));
}

QImage MeshGradientSpec::render(QSize size, ColorScheme scheme) const {
    // A zero or negative size still yields one pixel.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Dividing by the last index puts the outermost pixels exactly on the unit square's edges:
    // five columns sample 0, 0.25, 0.5, 0.75 and 1. The floor of 1 keeps a one-pixel side from
    // dividing by zero.
    const double width = std::max(1, image.width() - 1);
    const double height = std::max(1, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // rgba() gives colour that is not premultiplied by alpha, which is what Format_ARGB32
            // holds.
            line[x] = colorAt({x / width, y / height}, scheme).rgba();
        }
    }
    return image;
}

} // namespace PeloxComponents
