#include "testing/Screens/PaintedText.h"

#include "ChartKit/Chart.h"

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QTextItem>
#include <QTransform>
#include <QWidget>

#include <cmath>

namespace Screens::PaintedText {

namespace {

// Every feature is claimed, so the painter hands each call to the engine as
// it stands rather than breaking it into others first.
class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine(std::vector<Run>& runs, QRectF bounds)
        : QPaintEngine(QPaintEngine::AllFeatures), runs_(runs), bounds_(bounds) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QString text = item.text();
        if (text.trimmed().isEmpty()) {
            return;
        }
        const QPainter* shown = painter();
        const QTransform transform = shown->deviceTransform();
        const QRectF rect = transform.mapRect(
            QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        QRectF drawable = bounds_;
        if (shown->hasClipping()) {
            drawable &= transform.mapRect(shown->clipBoundingRect());
        }
        QColor colour;
        if (shown->pen().brush().style() == Qt::SolidPattern) {
            colour = shown->pen().color();
        }
        const QFont font = item.font();
        const qreal scale = std::sqrt(std::abs(transform.determinant()));
        const qreal pixels = font.pixelSize() > 0 ? font.pixelSize()
                                                   : font.pointSizeF() * shown->device()->logicalDpiY() / 72.0;
        runs_.push_back({text, rect, drawable, colour, pixels * scale, font.weight() >= QFont::Bold});
    }

private:
    std::vector<Run>& runs_;
    QRectF bounds_;
};

// A device the size of the widget, with the widget's own resolution, so
// fonts measure and texts lay out as they do on the screen.
class RecordingDevice final : public QPaintDevice {
public:
    RecordingDevice(const QWidget& widget, std::vector<Run>& runs)
        : widget_(widget), engine_(runs, QRectF(QPointF(0, 0), QSizeF(widget.size()))) {}

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return widget_.width();
        case PdmHeight:
            return widget_.height();
        case PdmWidthMM:
            return widget_.widthMM();
        case PdmHeightMM:
            return widget_.heightMM();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return widget_.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return widget_.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmNumColors:
            return 0;
        case PdmDepth:
            return 32;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    const QWidget& widget_;
    mutable RecordingEngine engine_;
};

} // namespace

std::vector<Run> runs(QWidget& widget) {
    std::vector<Run> found;
    if (widget.width() <= 0 || widget.height() <= 0) {
        return found;
    }
    RecordingDevice device(widget, found);
    if (auto* chart = qobject_cast<ChartKit::Chart*>(&widget)) {
        // A chart draws its plot through buffers of pixels on the screen; it
        // draws the same plot as vectors, texts included, into any painter.
        QPainter painter(&device);
        chart->paintTo(painter, QRectF(widget.rect()));
        return found;
    }
    widget.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return found;
}

} // namespace Screens::PaintedText
