/*
 * Renders a frame in software into a reused canvas, then hands that canvas to the painter in one
 * call. Trail points are first projected into screen and depth arrays, which the run loop then
 * reads to cull, fog and draw the lines. The tip and halo go on last, so they lie over the trail
 * even where it is nearer the camera. All projection is done in canvas coordinates, and the area's
 * own offset is applied only in the final draw.
 */
#include "PeloxComponents/Lorenz/LorenzRenderer.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace PeloxComponents {

namespace {

constexpr double fieldOfView = 55.0 * 3.14159265358979323846 / 180.0;
constexpr double nearPlane = 0.1;
constexpr double fogStart = 50;
constexpr double fogEnd = 220;

// A view basis in scene coordinates. focal is the number of pixels one scene unit covers at depth
// 1, and center is the pixel the camera looks at.
struct Camera {
    std::array<double, 3> position;
    std::array<double, 3> right;
    std::array<double, 3> up;
    std::array<double, 3> forward;
    double focal;
    QPointF center;
};

std::array<double, 3> normalized(std::array<double, 3> v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero vector comes back unchanged instead of being divided by zero.
    return length > 0 ? std::array<double, 3>{v[0] / length, v[1] / length, v[2] / length} : v;
}

std::array<double, 3> cross(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A camera at `position` looking at the origin with the scene's up axis.
Camera makeCamera(const std::array<double, 3>& position, const QRect& area) {
    Camera camera;
    camera.position = position;
    camera.forward = normalized({-position[0], -position[1], -position[2]});
    // This needs a view that is not straight up or down, where the cross product vanishes. The
    // controller's orbit stays 75 units from the vertical axis, so it meets that.
    camera.right = normalized(cross(camera.forward, {0, 1, 0}));
    camera.up = cross(camera.right, camera.forward);
    // Only the height sets the scale: 600 pixels give 300 / tan 27.5°, about 576. A wider area
    // shows more at the sides instead of enlarging the scene.
    camera.focal = (area.height() / 2.0) / std::tan(fieldOfView / 2);
    camera.center = QRectF(area).center();
    return camera;
}

double fogFactor(double depth) {
    // Squaring keeps the near part of the trail vivid: depth 135 is halfway, t 0.5, but gets only
    // 0.25 fog.
    const double t = std::clamp((depth - fogStart) / (fogEnd - fogStart), 0.0, 1.0);
    return t * t;
}

// Blends a colour into an opaque pixel with coverage 0 to 256.
inline void blendPixel(QRgb* pixel, int red, int green, int blue, int coverage) {
    // Coverage 256 replaces the pixel exactly, since the shift by 8 divides by 256; 0 leaves it as
    // it was.
    const QRgb d = *pixel;
    *pixel = qRgb(qRed(d) + (((red - qRed(d)) * coverage) >> 8), qGreen(d) + (((green - qGreen(d)) * coverage) >> 8),
                  qBlue(d) + (((blue - qBlue(d)) * coverage) >> 8));
}

// An antialiased one-pixel line (Xiaolin Wu) into an opaque image. The last
// column is left out, so joined segments do not blend their joint twice.
void drawLine(QImage& image, QPointF from, QPointF to, int red, int green, int blue) {
    double x0 = from.x();
    double y0 = from.y();
    double x1 = to.x();
    double y1 = to.y();
    // The loop walks along the longer axis, so a steep line has its coordinates swapped here and
    // swapped back when plotting. That keeps the gradient between -1 and 1 and leaves no gaps.
    const bool steep = std::fabs(y1 - y0) > std::fabs(x1 - x0);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const double dx = x1 - x0;
    // dx is zero only when both ends coincide, because the longer axis was chosen above. start
    // then equals end and nothing is drawn, so the value 1 just avoids the division.
    const double gradient = dx == 0 ? 1.0 : (y1 - y0) / dx;
    const int start = static_cast<int>(std::floor(x0 + 0.5));
    const int end = static_cast<int>(std::floor(x1 + 0.5));
    const int width = image.width();
    const int height = image.height();
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    // Moves y to its value at the rounded first column: from x0 2.7 the line starts at column 3,
    // 0.3 of the gradient further on.
    double y = y0 + gradient * (start - x0);
    for (int x = start; x < end; ++x, y += gradient) {
        const int row = static_cast<int>(std::floor(y));
        // The fraction of y splits the colour between two neighbouring pixels: y 10.25 gives 64 to
        // row 11 and 192 to row 10.
        const int lower = static_cast<int>((y - row) * 256);
        const int plotX[2] = {steep ? row : x, steep ? row + 1 : x};
        const int plotY[2] = {steep ? x : row, steep ? x : row + 1};
        const int coverage[2] = {256 - lower, lower};
        for (int i = 0; i < 2; ++i) {
            // Clipping is done pixel by pixel, so a line may start or end outside the canvas.
            if (plotX[i] >= 0 && plotX[i] < width && plotY[i] >= 0 && plotY[i] < height) {
                blendPixel(bits + plotY[i] * stride + plotX[i], red, green, blue, coverage[i]);
            }
        }
    }
}

// The clamp matters because hslToRGB does not limit its results, so an unusual palette can produce
// components outside 0 to 1.
QColor toColor(double r, double g, double b, double alpha = 1.0) {
    return QColor::fromRgbF(static_cast<float>(std::clamp(r, 0.0, 1.0)), static_cast<float>(std::clamp(g, 0.0, 1.0)),
                            static_cast<float>(std::clamp(b, 0.0, 1.0)), static_cast<float>(alpha));
}

} // namespace

void LorenzRenderer::paint(QPainter& painter, const QRect& area, const LorenzController& controller) {
    const LorenzPalette& palette = controller.palette();
    const auto& bg = palette.backgroundRGB;
    const QColor background = toColor(bg[0], bg[1], bg[2]);
    // Reset before the early return, so an empty area reports zeros and not the previous frame's
    // numbers.
    m_projectedPoints = 0;
    m_polylines = 0;
    m_drawnSegments = 0;
    if (area.isEmpty()) {
        painter.fillRect(area, background);
        return;
    }
    // A new QImage holds uninitialised pixels and a reused one the last frame, so the fill below
    // is needed in both cases.
    if (m_canvas.size() != area.size()) {
        m_canvas = QImage(area.size(), QImage::Format_RGB32);
    }
    m_canvas.fill(background);

    const Camera camera = makeCamera(controller.cameraPosition(), QRect(QPoint(0, 0), area.size()));
    const int count = controller.drawCount();
    m_screen.resize(static_cast<std::size_t>(count));
    m_depth.resize(static_cast<std::size_t>(count));
    const auto& positions = controller.positions();
    const double offsetY = LorenzController::attractorOffsetY;
    for (int i = 0; i < count; ++i) {
        const auto& p = positions[static_cast<std::size_t>(i)];
        const double vx = p.x - camera.position[0];
        const double vy = p.y + offsetY - camera.position[1];
        const double vz = p.z - camera.position[2];
        const double depth = vx * camera.forward[0] + vy * camera.forward[1] + vz * camera.forward[2];
        const double sx = vx * camera.right[0] + vy * camera.right[1] + vz * camera.right[2];
        const double sy = vx * camera.up[0] + vy * camera.up[1] + vz * camera.up[2];
        // Scale 0 avoids dividing by a zero or negative depth and places the point at the centre;
        // the stored depth is what the run loop tests.
        const double scale = depth > nearPlane ? camera.focal / depth : 0;
        // Screen y grows downward while the camera's up axis points up, hence the minus.
        m_screen[static_cast<std::size_t>(i)] = {camera.center.x() + sx * scale, camera.center.y() - sy * scale};
        m_depth[static_cast<std::size_t>(i)] = static_cast<float>(depth);
    }
    m_projectedPoints = count;

    const auto& colors = controller.colors();
    for (int start = 0; start + 1 < count; start += pointsPerRun) {
        // Neighbouring runs share a point, 0 to 48 and then 48 to 96, so the trail has no gaps
        // between colours. With 15000 points the last run is 14976 to 14999.
        const int end = std::min(start + pointsPerRun, count - 1);
        const int middle = (start + end) / 2;
        const double depth = m_depth[static_cast<std::size_t>(middle)];
        if (m_depth[static_cast<std::size_t>(start)] <= nearPlane || m_depth[static_cast<std::size_t>(end)] <= nearPlane) {
            continue;
        }
        const double fog = fogFactor(depth);
        const auto& c = colors[static_cast<std::size_t>(middle)];
        const QColor color = toColor(c.x + (bg[0] - c.x) * fog, c.y + (bg[1] - c.y) * fog, c.z + (bg[2] - c.z) * fog);
        // Points closer than a pixel to the last one kept add nothing visible.
        QPointF last = m_screen[static_cast<std::size_t>(start)];
        for (int i = start + 1; i <= end; ++i) {
            const QPointF& point = m_screen[static_cast<std::size_t>(i)];
            const QPointF delta = point - last;
            // The run's last point is kept however close it is, because the next run starts from
            // it.
            if (i == end || delta.x() * delta.x() + delta.y() * delta.y() >= 1.0) {
                drawLine(m_canvas, last, point, color.red(), color.green(), color.blue());
                ++m_drawnSegments;
                last = point;
            }
        }
        ++m_polylines;
    }

    // Tip, halo and a glow for the bloom around them.
    const auto tip = controller.tipPosition();
    // The tip already includes the vertical offset, so it is not added again as it was for the
    // trail points.
    const double vx = tip[0] - camera.position[0];
    const double vy = tip[1] - camera.position[1];
    const double vz = tip[2] - camera.position[2];
    const double depth = vx * camera.forward[0] + vy * camera.forward[1] + vz * camera.forward[2];
    if (depth > nearPlane) {
        // Opened only after the direct pixel writes are finished, and closed by the end of this
        // block before the canvas itself is drawn.
        QPainter overlay(&m_canvas);
        overlay.setRenderHint(QPainter::Antialiasing);
        const double scale = camera.focal / depth;
        const QPointF center(camera.center.x() + (vx * camera.right[0] + vy * camera.right[1] + vz * camera.right[2]) * scale,
                             camera.center.y() - (vx * camera.up[0] + vy * camera.up[1] + vz * camera.up[2]) * scale);
        const auto& a = palette.accentRGB;
        // Sizes are in scene units, so they shrink with distance. At focal 576 and depth 75 the
        // scale is 7.68: the halo's radius is about 12 pixels at rest and the tip's about 4.6. No
        // fog is applied to either.
        const double haloRadius = 1.6 * controller.haloScale() * scale;
        QRadialGradient glow(center, haloRadius * 3);
        glow.setColorAt(0, toColor(a[0], a[1], a[2], 0.35));
        glow.setColorAt(1, toColor(a[0], a[1], a[2], 0));
        overlay.setPen(Qt::NoPen);
        overlay.setBrush(glow);
        overlay.drawEllipse(center, haloRadius * 3, haloRadius * 3);
        overlay.setBrush(toColor(a[0], a[1], a[2], 0.18));
        overlay.drawEllipse(center, haloRadius, haloRadius);
        overlay.setBrush(toColor(a[0], a[1], a[2]));
        overlay.drawEllipse(center, 0.6 * scale, 0.6 * scale);
    }
    painter.drawImage(area.topLeft(), m_canvas);
}

} // namespace PeloxComponents
