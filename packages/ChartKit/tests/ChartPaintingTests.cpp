// A chart paints into any QPainter as vector operations: into a PDF page in
// points, with its labels as text and no embedded image, and into a picture
// whose operations are shapes and text, never pixmaps.
#include "ChartTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ChartKitTests;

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

TEST(ChartPainting, APictureHoldsOnlyShapesAndText) {
    ChartHost host;
    buildReportChart(*host.chart);
    // Without the legend, the rule is the only dashed stroke.
    host.chart->setLegend(ChartKit::LegendPlacement::hidden);
    QPicture picture;
    {
        QPainter painter(&picture);
        host.chart->paintTo(painter, QRectF(10, 10, 400, 240));
    }
    // Replayed into an SVG document, a pixmap would become an <image>.
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(420, 260));
    {
        QPainter replay(&generator);
        replay.drawPicture(0, 0, picture);
    }
    const QString document = QString::fromUtf8(svg.data());
    EXPECT_FALSE(document.contains(QLatin1String("<image")));
    EXPECT_TRUE(document.contains(QLatin1String("<path")) || document.contains(QLatin1String("<polyline")));
    EXPECT_TRUE(document.contains(QLatin1String("stroke-dasharray"))) << "the average rule is a dashed stroke";
    for (const char* label : {">Beta<", ">Avg: 12<", ">15<"}) {
        EXPECT_TRUE(document.contains(QLatin1String(label))) << label;
    }
}

} // namespace
