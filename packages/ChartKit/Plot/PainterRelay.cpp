/*
 * Forwards the calls that QPainter makes on a paint engine to a second QPainter, the target.
 * PainterRelay owns one Engine and hands it out through paintEngine(); a painter opened on the
 * relay then drives it with begin(), a mix of updateState() and draw calls, and end(). The engine
 * remembers the transform and clip the target had at begin() and builds the plot's transforms and
 * clips on top of them. It holds the target by reference, so the target must outlive any painting
 * on the relay.
 */
#include "ChartKit/Plot/PainterRelay.h"

#include <QPaintEngine>

namespace ChartKit {

namespace {

constexpr int relayDpi = 96;

} // namespace

class PainterRelay::Engine final : public QPaintEngine {
public:
    // AllFeatures tells QPainter that nothing has to be emulated, so shapes arrive untouched, with
    // their transform, brush and opacity passed as state.
    explicit Engine(QPainter& target) : QPaintEngine(QPaintEngine::AllFeatures), m_target(target) {}

    bool begin(QPaintDevice*) override {
        // Pairs with the restore() in end(), which undoes every state change made on the target in
        // between.
        m_target.save();
        m_base = m_target.worldTransform();
        m_baseClipped = m_target.hasClipping();
        if (m_baseClipped) {
            // clipPath() answers in the target's logical coordinates of this moment, so the path
            // is only meaningful together with m_base.
            m_baseClip = m_target.clipPath();
        }
        return true;
    }

    bool end() override {
        m_target.restore();
        return true;
    }

    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) {
            m_target.setPen(state.pen());
        }
        if (dirty & DirtyBrush) {
            m_target.setBrush(state.brush());
        }
        if (dirty & DirtyBrushOrigin) {
            m_target.setBrushOrigin(state.brushOrigin());
        }
        if (dirty & DirtyFont) {
            m_target.setFont(state.font());
        }
        if (dirty & DirtyBackground) {
            m_target.setBackground(state.backgroundBrush());
        }
        if (dirty & DirtyBackgroundMode) {
            m_target.setBackgroundMode(state.backgroundMode());
        }
        // Handled before the clips below, because setClipPath() reads its path through the current
        // world transform.
        if (dirty & DirtyTransform) {
            m_transform = state.transform();
            // The left matrix acts first: with a plot shift of 10 and a base scale of 2, x = 5
            // becomes 15 and then 30.
            m_target.setWorldTransform(m_transform * m_base);
        }
        if (dirty & DirtyClipEnabled && !state.isClipEnabled()) {
            restoreBaseClip();
        }
        if (dirty & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(state.clipRegion());
            clip(path, state.clipOperation());
        }
        if (dirty & DirtyClipPath) {
            clip(state.clipPath(), state.clipOperation());
        }
        if (dirty & DirtyHints) {
            // Setting hints to true only adds them, so the current ones are cleared first;
            // otherwise a hint the plot has switched off would stay on.
            m_target.setRenderHints(m_target.renderHints(), false);
            m_target.setRenderHints(state.renderHints(), true);
        }
        if (dirty & DirtyCompositionMode) {
            m_target.setCompositionMode(state.compositionMode());
        }
        if (dirty & DirtyOpacity) {
            m_target.setOpacity(state.opacity());
        }
    }

    void drawPath(const QPainterPath& path) override { m_target.drawPath(path); }
    void drawLines(const QLineF* lines, int count) override { m_target.drawLines(lines, count); }
    void drawLines(const QLine* lines, int count) override { m_target.drawLines(lines, count); }
    void drawRects(const QRectF* rects, int count) override { m_target.drawRects(rects, count); }
    void drawRects(const QRect* rects, int count) override { m_target.drawRects(rects, count); }
    void drawEllipse(const QRectF& rect) override { m_target.drawEllipse(rect); }
    void drawPoints(const QPointF* points, int count) override { m_target.drawPoints(points, count); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        // A polyline stays open and unfilled; the odd-even and winding modes differ only in how
        // self-overlapping outlines are filled.
        switch (mode) {
        case PolylineMode:
            m_target.drawPolyline(points, count);
            break;
        case ConvexMode:
            m_target.drawConvexPolygon(points, count);
            break;
        case OddEvenMode:
            m_target.drawPolygon(points, count, Qt::OddEvenFill);
            break;
        case WindingMode:
            m_target.drawPolygon(points, count, Qt::WindingFill);
            break;
        }
    }

    void drawTextItem(const QPointF& position, const QTextItem& item) override {
        // drawText() uses the target's current font, so the item's font has to be set before it.
        m_target.setFont(item.font());
        m_target.drawText(position, item.text());
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        m_target.drawPixmap(target, pixmap, source);
    }

    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& offset) override {
        m_target.drawTiledPixmap(target, pixmap, offset);
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        m_target.drawImage(target, image, source, flags);
    }

private:
    // The target's own clip, in its own coordinates, or none.
    void restoreBaseClip() {
        // The saved path was read under m_base and has to be set under it too; the plot's
        // transform is put back at the end.
        m_target.setWorldTransform(m_base);
        if (m_baseClipped) {
            m_target.setClipPath(m_baseClip, Qt::ReplaceClip);
        } else {
            m_target.setClipping(false);
        }
        m_target.setWorldTransform(m_transform * m_base);
    }

    // A clip of the plot, given in its coordinates; never wider than the
    // target's own clip.
    void clip(const QPainterPath& path, Qt::ClipOperation operation) {
        // A replacing clip drops the plot's earlier clips by returning to the base, then narrows
        // that: with a base of 0 to 100, a new clip of 50 to 150 leaves 50 to 100. An intersecting
        // clip skips the reset and narrows whatever is already set.
        if (operation == Qt::NoClip || operation == Qt::ReplaceClip) {
            restoreBaseClip();
        }
        if (operation != Qt::NoClip) {
            // With no clip on the target there is nothing to intersect, so the path itself becomes
            // the clip.
            m_target.setClipPath(path, m_target.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        }
    }

    QPainter& m_target;
    QTransform m_base;
    QTransform m_transform;
    bool m_baseClipped = false;
    QPainterPath m_baseClip;
};

PainterRelay::PainterRelay(QPainter& target, QSize size)
    : m_size(size), m_engine(std::make_unique<Engine>(target)) {}

// Defined here because unique_ptr needs the complete Engine type to delete it, and the header only
// declares that class.
PainterRelay::~PainterRelay() = default;

QPaintEngine* PainterRelay::paintEngine() const {
    return m_engine.get();
}

int PainterRelay::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Pixels to millimetres at 25.4 mm per inch: a width of 960 gives 960 * 25.4 / 96 = 254.
        return qRound(m_size.width() * 25.4 / relayDpi);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / relayDpi);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return relayDpi;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // This metric carries the ratio multiplied by the scale, so the bare scale means a ratio
        // of 1, in step with the case above.
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

} // namespace ChartKit
