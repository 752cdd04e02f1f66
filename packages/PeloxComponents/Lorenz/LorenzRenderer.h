// Draws a LorenzController's scene with a painter: a perspective projection
// through the controller's camera (vertical field of view 55°, near plane
// 0.1), the trail as polylines in its point colours faded toward the
// background by distance fog (from 50 to 220, squared), and the tip and
// pulsing translucent halo in the accent colour with a soft glow standing in
// for bloom.
//
// The trail is drawn in runs of consecutive points that share one colour (the
// colour of the run's middle point, fogged at its depth): the colours change
// slowly along the trail, so this looks the same as per-vertex colour. Its
// segments are rasterised straight into an opaque image as antialiased
// one-pixel lines, far cheaper than thirty thousand painter strokes; points
// less than a pixel from the last point kept are dropped, as they draw
// nothing visible. The image is then drawn with the painter.
#pragma once

#include "PeloxComponents/Lorenz/LorenzController.h"

#include <QImage>
#include <QPointF>
#include <QRect>

#include <vector>

class QPainter;

namespace PeloxComponents {

class LorenzRenderer {
public:
    // Points per run of one colour.
    static constexpr int pointsPerRun = 48;

    void paint(QPainter& painter, const QRect& area, const LorenzController& controller);

    // Statistics of the last frame: trail points projected and polylines drawn.
    int projectedPoints() const { return m_projectedPoints; }
    int polylines() const { return m_polylines; }
    // Segments drawn after dropping points less than a pixel apart.
    int drawnSegments() const { return m_drawnSegments; }

private:
    QImage m_canvas;
    std::vector<QPointF> m_screen;
    std::vector<float> m_depth;
    int m_projectedPoints = 0;
    int m_polylines = 0;
    int m_drawnSegments = 0;
};

} // namespace PeloxComponents
