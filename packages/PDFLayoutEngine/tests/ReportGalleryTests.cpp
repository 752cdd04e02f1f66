// The report gallery pages: the charts page holds the five report charts by
// name, and the pages page lays out the sample report and draws its pages.
#include "PDFLayoutEngine/Gallery/ReportGallery.h"

#include "ChartComponents/Views/ReportChartView.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ReportGallery, TheChartsPageHoldsTheFiveReportCharts) {
    QWidget host;
    QWidget* page = PDFLayoutEngine::makeReportChartsGallery(&host);
    ASSERT_EQ(page->parent(), &host);
    EXPECT_EQ(page->findChildren<ChartComponents::ReportChartView*>().size(), 5);
    for (const char* name : {"reportLineChart", "reportHorizontalBarChart", "reportDonutChart", "reportRangeBarChart",
                             "reportPerformanceLevelBar"}) {
        EXPECT_NE(page->findChild<ChartComponents::ReportChartView*>(QString::fromLatin1(name)), nullptr) << name;
    }
}

TEST(ReportGallery, ThePagesPageDrawsPaperPages) {
    QWidget host;
    QWidget* gallery = PDFLayoutEngine::makeReportPagesGallery(&host);
    ASSERT_EQ(gallery->parent(), &host);
    QWidget* page = gallery->findChild<QWidget*>(QStringLiteral("reportPagesPreview"));
    ASSERT_NE(page, nullptr);
    // The pages sit under the gallery's row of buttons and fill the rest.
    gallery->resize(1400, 700);
    gallery->grab();
    ASSERT_GE(page->height(), 600);
    const QImage image = page->grab().toImage();
    // The first page is white paper with the report's ink on it.
    EXPECT_EQ(image.pixelColor(40, 200), QColor(Qt::white));
    int ink = 0;
    for (int y = 16; y < image.height() - 16; y += 2) {
        for (int x = 16; x < image.width() / 3; x += 2) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.lightness() < 160) ++ink;
        }
    }
    EXPECT_GT(ink, 100);
}

} // namespace
