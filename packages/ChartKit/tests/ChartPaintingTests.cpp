// A chart paints into any QPainter as vector operations: into a PDF page in
// points, with its labels as text and no embedded image, and into a picture
// whose operations are lines, rectangles, paths and text, never pixmaps.
#include "ChartTestSupport.h"

#include <QFile>
#include <QPaintEngine>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ChartKitTests;

// A paint device that counts what reaches its engine. A picture replays
// lines and rectangles as polygons or paths, so those count as shapes.
class CountingEngine final : public QPaintEngine {
public:
    CountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++pixmaps; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++pixmaps; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++images; }
    void drawPath(const QPainterPath&) override { ++shapes; }
    void drawLines(const QLineF*, int count) override { lines += count; }
    void drawRects(const QRectF*, int count) override { rects += count; }
    void drawEllipse(const QRectF&) override { ++shapes; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++shapes; }
    void drawPoints(const QPointF*, int count) override { shapes += count; }
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }

    int pixmaps = 0;
    int images = 0;
    int shapes = 0;
    int lines = 0;
    int rects = 0;
    QStringList texts;
};

class CountingDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable CountingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 264;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
};

// A report-like chart: categories with bars, a line with markers, a labelled
// average rule, candles and points on halos.
void buildReportChart(ChartKit::Chart& chart) {
    chart.setCategoryKeys({.labels = {"Alpha", "Beta", "Gamma"}});
    chart.setLegend(ChartKit::LegendPlacement::below);
    static const std::vector<double> keys{0, 1, 2};
    static const std::vector<double> sold{12, 9, 15};
    static const std::vector<double> trend{10, 11, 13};
    static const std::vector<double> average{12};
    chart.addBars(QStringLiteral("Sold"), {.cornerRadius = 3}).setData(keys, sold);
    chart.addLine(QStringLiteral("Trend"), {.interpolation = ChartKit::Interpolation::monotone,
                                            .marker = ChartKit::MarkerShape::diamond})
        .setData(keys, trend);
    chart.addRules(QStringLiteral("Average")).setData(average, {QStringLiteral("Avg: 12")});
    chart.addCandles().setData(std::vector<ChartKit::OhlcBar>{{1, 8, 14, 7, 13}});
    chart.addPoints(QStringLiteral("Marks"), {.halo = ChartKit::PointHalo{}}).setData(keys, trend);
}

TEST(ChartPainting, APdfPageGetsTheChartAsVectorsWithItsLabelsAsText) {
    ChartHost host;
    buildReportChart(*host.chart);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const QRectF target(72, 72, 468, 260);
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        // The report paints in points.
        painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
        host.chart->paintTo(painter, target);
    }

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "no embedded image";
    EXPECT_TRUE(bytes.contains("/Font"));

    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    const QPdfSelection text = document.getAllText(0);
    for (const char* label : {"Alpha", "Beta", "Gamma", "Avg: 12", "Sold", "Trend"}) {
        EXPECT_TRUE(text.text().contains(QLatin1String(label))) << label << " in " << text.text().toStdString();
    }
    // Laid out for the target: every label lies inside it.
    const QRectF bounds = text.boundingRectangle();
    EXPECT_TRUE(target.adjusted(-1, -1, 1, 1).contains(bounds))
        << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x" << bounds.height();
}

TEST(ChartPainting, APictureRecordsLinesShapesAndTextButNoPixmaps) {
    ChartHost host;
    buildReportChart(*host.chart);
    QPicture picture;
    {
        QPainter painter(&picture);
        host.chart->paintTo(painter, QRectF(10, 10, 400, 240));
    }
    CountingDevice device;
    {
        QPainter replay(&device);
        replay.drawPicture(0, 0, picture);
    }
    const CountingEngine& engine = device.engine;
    EXPECT_EQ(engine.pixmaps, 0);
    EXPECT_EQ(engine.images, 0);
    EXPECT_GT(engine.lines + engine.rects + engine.shapes, 0) << "grid, axes, bars, bodies, markers and rules";
    for (const char* label : {"Beta", "Avg: 12", "Trend"}) {
        EXPECT_TRUE(engine.texts.contains(QLatin1String(label))) << label << " in " << engine.texts.join(", ").toStdString();
    }
}

} // namespace
