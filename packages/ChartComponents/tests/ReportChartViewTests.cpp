// The report charts' views: the look a PDF chart keeps whatever the
// application's mode, the clicks the views answer, and the summary numbers.
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "ChartComponents/Views/ReportChartPainters.h"
#include "ChartComponents/Views/ReportChartView.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "ReportTheme/ReportingTheme.h"

namespace ChartComponents {
namespace {

using PeloxComponents::ColorRole;

QImage paint(const ReportChartPainter& chart, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    chart(painter, QRectF(QPointF(0, 0), size));
    return image;
}

TEST(ReportChartPaintingTests, PdfChartsKeepTheLightReportLookWhenTheApplicationIsDark) {
    auto& manager = PeloxComponents::ThemeManager::shared();
    const auto modeBefore = manager.selectedThemeMode();
    // The user's switch to dark reaches every manager through the theme notification.
    reportChartScope();
    manager.setThemeMode(PeloxComponents::ThemeMode::dark);
    QTest::qWait(20);
    ASSERT_EQ(manager.effectiveColorScheme(), PeloxComponents::ColorScheme::dark);
    const QImage image = paint(reportChart(HorizontalBarChartData::sample()), QSize(420, 300));
    manager.setThemeMode(modeBefore);
    QTest::qWait(20);

    const PeloxComponents::ResolvedTheme paper(ReportTheme::ReportingTheme::defaultTheme(),
                                               PeloxComponents::ColorScheme::light);
    // Inside the card's padding, above the title: the card's own fill.
    EXPECT_EQ(image.pixelColor(200, 6), paper.color(ColorRole::secondaryBackground));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the card's rounded corner leaves the paper showing";
}

TEST(ReportChartPaintingTests, ChartsWithoutDrawableDataShowTheirMessageInPlaceOfThePlot) {
    const QImage empty = paint(reportChart(DonutChartData::make({{"Only", 5, {}}}, "Mix", 0.6, 1, 4, 0.25, false,
                                                                true, 2, "%.1f")),
                               QSize(300, 200));
    const QImage drawn = paint(reportChart(DonutChartData::sample()), QSize(300, 200));
    // The empty state paints no card; the drawable chart fills one.
    EXPECT_EQ(empty.pixelColor(150, 6).alpha(), 0);
    EXPECT_GT(drawn.pixelColor(150, 6).alpha(), 0);
}

TEST(ReportChartViewTests, SummaryEntriesToggleTheEmphasisAndTheSwitchHidesTheAverageLine) {
    LineChartData line = LineChartData::sample([](int low, int) { return static_cast<double>(low); });
    ReportChartView lineView(line);
    lineView.resize(400, 320);
    lineView.grab();  // lays the entries out
    ASSERT_EQ(lineView.hitAreas().summaryEntries.size(), 2u);
    const QPoint firstEntry = lineView.hitAreas().summaryEntries[0].center().toPoint();
    const QPoint secondEntry = lineView.hitAreas().summaryEntries[1].center().toPoint();
    EXPECT_LT(firstEntry.x(), secondEntry.x());
    EXPECT_GT(firstEntry.y(), lineView.height() / 2) << "the entries sit under the plot";
    QTest::mouseClick(&lineView, Qt::LeftButton, {}, secondEntry);
    EXPECT_EQ(lineView.emphasis().highlightedSeries, std::optional<std::string>("Cupertino"));
    QTest::mouseClick(&lineView, Qt::LeftButton, {}, firstEntry);
    EXPECT_EQ(lineView.emphasis().highlightedSeries, std::optional<std::string>("San Francisco"));
    QTest::mouseClick(&lineView, Qt::LeftButton, {}, firstEntry);
    EXPECT_FALSE(lineView.emphasis().highlightedSeries);
    QTest::mouseClick(&lineView, Qt::LeftButton, {}, QPoint(200, 120));
    EXPECT_FALSE(lineView.emphasis().highlightedSeries) << "a click on the plot changes nothing";

    RangeBarChartData range = RangeBarChartData::sample([](int low, int) { return static_cast<double>(low); });
    range.showGlobalAverage = true;
    range.showSummary = false;
    ReportChartView rangeView(range);
    rangeView.resize(400, 420);
    rangeView.grab();
    ASSERT_TRUE(rangeView.hitAreas().averageSwitch);
    const QPoint toggle = rangeView.hitAreas().averageSwitch->center().toPoint();
    QTest::mouseClick(&rangeView, Qt::LeftButton, {}, toggle);
    EXPECT_TRUE(rangeView.userHidAverageLine());
    QTest::mouseClick(&rangeView, Qt::LeftButton, {}, toggle);
    EXPECT_FALSE(rangeView.userHidAverageLine());
    range.showOptions = false;
    ReportChartView fixedView(range);
    fixedView.resize(400, 420);
    fixedView.grab();
    EXPECT_FALSE(fixedView.hitAreas().averageSwitch);
    QTest::mouseClick(&fixedView, Qt::LeftButton, {}, toggle);
    EXPECT_FALSE(fixedView.userHidAverageLine());
}

TEST(ReportChartViewTests, SummaryNumbersUseTheLocaleWithUpToTwoFractionDigits) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(summaryNumber(1234.567, english), QStringLiteral("1,234.57"));
    EXPECT_EQ(summaryNumber(5, english), QStringLiteral("5"));
    EXPECT_EQ(summaryNumber(2.5, english), QStringLiteral("2.5"));
    EXPECT_EQ(summaryNumber(1234.5, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("1.234,5"));
}

} // namespace
} // namespace ChartComponents
