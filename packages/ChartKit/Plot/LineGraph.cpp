/*
 * Chooses how a line and its markers are stroked, trading QCustomPlot's single polyline for
 * cheaper calls when a line on screen has many points. The line path tries the plain segments
 * first, then an offscreen layer, then short polylines, and each step is reached only if the one
 * before did not apply. The segment buffer, the layer and the sprites are mutable members reused
 * between draws, so drawing changes state although the methods are const, and one graph must not
 * be drawn from two threads at once.
 */
#include "ChartKit/Plot/LineGraph.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ChartKit {

namespace {

bool finitePoint(const QPointF& point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// The segments of the dashes of `pattern` (lengths in pixels, on and off in
// turn, starting `offset` pixels into the pattern) along the polyline.
void dashSegments(const QVector<QPointF>& lines, const QVector<qreal>& pattern, double offset, QVector<QLineF>& out) {
    // The pattern must have an even number of finite lengths, none negative and at least one
    // positive. A period of zero would make the phase NaN, and with no positive length the walk
    // below would never end.
    double period = 0;
    for (const qreal length : pattern) {
        period += length;
    }
    // fmod keeps the sign of the offset: with a period of 10 an offset of -3 gives -3, which
    // becomes 7.
    double phase = std::fmod(offset, period);
    if (phase < 0) {
        phase += period;
    }
    qsizetype element = 0;
    // For a pattern of 6 and 4 and a phase of 7, this passes the dash, leaves a phase of 1 in the
    // gap, and so 3 pixels of the gap remain.
    while (phase >= pattern[element]) {
        phase -= pattern[element];
        element = (element + 1) % pattern.size();
    }
    double left = pattern[element] - phase;
    // The current element and what is left of it carry over from one point to the next, so a dash
    // runs on round a corner, as two segments. Repeated points have length 0, skip the inner loop
    // and never reach the division.
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QPointF from = lines[index - 1];
        const QPointF step = lines[index] - from;
        const double length = std::hypot(step.x(), step.y());
        double done = 0;
        while (done < length) {
            if (left <= 0) {
                element = (element + 1) % pattern.size();
                left = pattern[element];
                continue;
            }
            const double take = std::min(left, length - done);
            // Even elements are dashes and odd ones gaps. With an odd count the roles would have
            // to swap on every repeat.
            if (element % 2 == 0) {
                out.append(QLineF(from + step * (done / length), from + step * ((done + take) / length)));
            }
            done += take;
            left -= take;
        }
    }
}

} // namespace

void LineGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const {
    QPen pen = painter->pen();
    const bool onScreen = !painter->modes().testFlag(QCPPainter::pmVectorized);
    // The chart hands the graph finite data only; a gap would need the
    // graph's own drawing, which splits the line there.
    const bool gapless = std::all_of(lines.begin(), lines.end(), finitePoint);
    if (!onScreen || lines.size() <= densePoints || !gapless || pen.style() == Qt::NoPen) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    applyDefaultAntialiasingHint(painter);

    // Opaque segments may overlap at the joins without showing it, whereas translucent ones would
    // look darker there.
    if (pen.style() == Qt::SolidLine && pen.color().alpha() == 255) {
        m_segments.clear();
        m_segments.reserve(lines.size() - 1);
        for (qsizetype index = 1; index < lines.size(); ++index) {
            m_segments.append(QLineF(lines[index - 1], lines[index]));
        }
        painter->drawLines(m_segments);
        return;
    }

    // A false result must mean that nothing was painted yet, because the polylines below then draw
    // the whole line.
    if (drawLayered(*painter, lines, pen)) {
        return;
    }
    const double width = pen.widthF() > 0 ? pen.widthF() : 1.0;
    double offset = pen.dashOffset();
    // Neighbouring chunks share a point, hence the step of 15: points 0 to 15, then 15 to 30. With
    // 65 points the last chunk starts at 60 and has 5.
    for (qsizetype first = 0; first + 1 < lines.size(); first += chunkPoints - 1) {
        const int count = static_cast<int>(std::min<qsizetype>(chunkPoints, lines.size() - first));
        pen.setDashOffset(offset);
        painter->setPen(pen);
        painter->drawPolyline(lines.constData() + first, count);
        double length = 0;
        for (int index = 1; index < count; ++index) {
            length += QLineF(lines[first + index - 1], lines[first + index]).length();
        }
        // Dash offsets count in pen widths, as the dash pattern does.
        offset += length / width;
    }
}

bool LineGraph::drawLayered(QCPPainter& painter, const QVector<QPointF>& lines, const QPen& pen) const {
    const QPaintEngine* engine = painter.paintEngine();
    const QTransform device = painter.deviceTransform();
    // The layer is copied back as upright pixels under one opacity, so the transform may only move
    // or scale, without mirroring, and the pen needs one plain colour. The negated comparisons
    // also turn away NaN.
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || painter.device() == nullptr ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || pen.isCosmetic() ||
        !(pen.widthF() > 0) || pen.brush().style() != Qt::SolidPattern || device.type() > QTransform::TxScale ||
        !(device.m11() > 0) || !(device.m22() > 0)) {
        return false;
    }
    const double width = pen.widthF();
    m_segments.clear();
    if (pen.style() == Qt::SolidLine) {
        m_segments.reserve(lines.size() - 1);
        for (qsizetype index = 1; index < lines.size(); ++index) {
            m_segments.append(QLineF(lines[index - 1], lines[index]));
        }
    } else if (pen.style() == Qt::CustomDashLine) {
        // Qt reads a pattern of an odd length or without a positive length
        // in its own way; those keep Qt's dashing.
        const QVector<qreal> pattern = pen.dashPattern();
        double period = 0;
        for (const qreal length : pattern) {
            if (!(length >= 0) || !std::isfinite(length)) {
                return false;
            }
            period += length;
        }
        if (pattern.isEmpty() || pattern.size() % 2 != 0 || !(period > 0)) {
            return false;
        }
        QVector<qreal> pixels;
        pixels.reserve(pattern.size());
        for (const qreal length : pattern) {
            pixels.append(length * width);
        }
        // The pattern and the offset are in pen widths: 3 and 2 with a pen 2 wide become 6 and 4
        // pixels.
        dashSegments(lines, pixels, pen.dashOffset() * width, m_segments);
    } else {
        return false;
    }

    // The device pixels the line can touch: its points' bounds widened by
    // the pen and a pixel of smoothing, within the device and the clip.
    const double ratio = painter.device()->devicePixelRatioF();
    // A full pen width on each side, rather than half, also leaves room for the corners of square
    // caps.
    QRectF reach = QPolygonF(lines).boundingRect().adjusted(-width, -width, width, width);
    if (painter.hasClipping()) {
        reach &= painter.clipBoundingRect();
    }
    const QRect pixels = device.mapRect(reach).toAlignedRect().adjusted(-1, -1, 1, 1) &
                         QRect(0, 0, static_cast<int>(std::lround(painter.device()->width() * ratio)),
                               static_cast<int>(std::lround(painter.device()->height() * ratio)));
    // Nothing of the line is visible, so it counts as drawn and the polylines are not tried.
    if (pixels.isEmpty()) {
        return true;
    }
    // A layer larger than a large screen is not worth its memory.
    constexpr qint64 layerPixelLimit = 16 * 1024 * 1024;
    // The product is taken in 64 bits so that it cannot overflow. At 4 bytes a pixel the limit is
    // 64 MiB.
    if (qint64(pixels.width()) * pixels.height() > layerPixelLimit) {
        return false;
    }
    // The layer grows in each direction and never shrinks: one of 800 by 200 that has to hold 300
    // by 600 becomes 800 by 600.
    if (m_layer.width() < pixels.width() || m_layer.height() < pixels.height()) {
        m_layer = QImage(pixels.size().expandedTo(m_layer.size()), QImage::Format_ARGB32_Premultiplied);
        if (m_layer.isNull()) {
            return false;
        }
    }
    const QRect used(QPoint(0, 0), pixels.size());
    {
        // This painter has to end before the layer is used as the source of drawImage, hence the
        // block.
        QPainter layer(&m_layer);
        // Source mode overwrites what an earlier draw left in the layer; blending transparent over
        // it would change nothing.
        layer.setCompositionMode(QPainter::CompositionMode_Source);
        layer.fillRect(used, Qt::transparent);
        layer.setCompositionMode(QPainter::CompositionMode_SourceOver);
        layer.setClipRect(used);
        layer.setRenderHint(QPainter::Antialiasing, painter.testRenderHint(QPainter::Antialiasing));
        // The shift applies after the device transform: with the used area at 100, 40 a point at
        // device pixel 120, 50 lands at 20, 10.
        layer.setTransform(device * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        QPen opaque = pen;
        opaque.setStyle(Qt::SolidLine);
        QColor colour = pen.color();
        colour.setAlphaF(1);
        opaque.setColor(colour);
        layer.setPen(opaque);
        layer.drawLines(m_segments);
    }
    painter.save();
    // The pen's alpha, left out of the layer, comes in here once for the whole line. A painter at
    // 0.5 and a pen at 0.4 give 0.2.
    painter.setOpacity(painter.opacity() * pen.color().alphaF());
    // The layer is laid down in device pixels: without the world transform,
    // only the device's pixel ratio scales.
    painter.setWorldTransform(QTransform());
    painter.drawImage(QRectF(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio),
                      m_layer, used);
    painter.restore();
    return true;
}

void LineGraph::drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& scatters,
                                const QCPScatterStyle& style) const {
    // The hint has to be set first, because the sprites take over the painter's antialiasing.
    applyScattersAntialiasingHint(painter);
    if (!m_sprites.draw(*painter, scatters, style, mPen)) {
        QCPGraph::drawScatterPlot(painter, scatters, style);
    }
}

} // namespace ChartKit

#include "moc_LineGraph.cpp"
