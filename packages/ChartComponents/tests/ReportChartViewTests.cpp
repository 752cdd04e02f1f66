// The report charts' views: the look a PDF chart keeps whatever the
// application's mode, the clicks the views answer, and the summary numbers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "ChartComponents/Views/ReportChartPainters.h"
#include "ChartComponents/Views/ReportChartView.h"
#include "PDFLayoutEngine/Rendering/ChartSection.h"
#include "PDFLayoutEngine/Rendering/ReportPDFJob.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemeNotifications.h"
#include "ReportTheme/ReportingTheme.h"

namespace ChartComponents {
namespace {

using PeloxComponents::ColorRole;

// Starts from a fully transparent image, so an alpha of 0 in the tests below means that the chart
// painted nothing at that pixel.
QImage paint(const ReportChartPainter& chart, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    chart(painter, QRectF(QPointF(0, 0), size));
    return image;
}

TEST(ReportChartPaintingTests, PdfChartsKeepTheLightReportLookWhenTheApplicationIsDark) {
    auto& manager = PeloxComponents::ThemeManager::shared();
    // Kept so that the shared manager can be put back for the tests that run after this one in the
    // same process.
    const auto modeBefore = manager.selectedThemeMode();
    // The user's switch to dark reaches every manager through the theme
    // notification, which each manager applies from the event queue. It is
    // posted here without storing a choice in the settings.
    reportChartScope();
    auto& notifications = PeloxComponents::ThemeNotifications::instance();
    notifications.postThemeDidChange(PeloxComponents::ThemeMode::dark);
    // Delivers the queued notification at once, since no event loop is running here. The ASSERT
    // that follows proves the dark scheme has arrived; without it, the light colours below would
    // prove nothing.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(manager.effectiveColorScheme(), PeloxComponents::ColorScheme::dark);
    const QImage image = paint(reportChart(HorizontalBarChartData::sample()), QSize(420, 300));
    // The image is already painted, so the earlier mode can return before the colours are
    // compared.
    notifications.postThemeDidChange(modeBefore);
    QCoreApplication::sendPostedEvents();

    // The expected colour is resolved from the report theme with an explicit light scheme, so it
    // does not depend on the manager's current mode.
    const PeloxComponents::ResolvedTheme paper(ReportTheme::ReportingTheme::defaultTheme(),
                                               PeloxComponents::ColorScheme::light);
    // Inside the card's padding, above the title: the card's own fill.
    EXPECT_EQ(image.pixelColor(200, 6), paper.color(ColorRole::secondaryBackground));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the card's rounded corner leaves the paper showing";
}

// A donut with the single segment "Only" is the case without drawable data. The sample donut,
// painted at the same size, is the counterpart that shows the probed pixel is normally covered.
TEST(ReportChartPaintingTests, ChartsWithoutDrawableDataShowTheirMessageInPlaceOfThePlot) {
    const QImage empty = paint(reportChart(DonutChartData::make({{"Only", 5, {}}}, "Mix", 0.6, 1, 4, 0.25, false,
                                                                true, 2, "%.1f")),
                               QSize(300, 200));
    const QImage drawn = paint(reportChart(DonutChartData::sample()), QSize(300, 200));
    // The empty state paints no card; the drawable chart fills one.
    EXPECT_EQ(empty.pixelColor(150, 6).alpha(), 0);
    // Without this check, the alpha of 0 above could just mean that the pixel lies outside any
    // card.
    EXPECT_GT(drawn.pixelColor(150, 6).alpha(), 0);
}

// The views record their clickable rectangles while painting, so each one is grabbed first and
// then clicked at the centres it reports.
TEST(ReportChartViewTests, SummaryEntriesToggleTheEmphasisAndTheSwitchHidesTheAverageLine) {
    // Returning the lower bound in place of a random number makes the sample data the same on
    // every run.
    LineChartData line = LineChartData::sample([](int low, int) { return static_cast<double>(low); });
    ReportChartView lineView(line);
    lineView.resize(400, 320);
    lineView.grab();  // lays the entries out
    // The two lookups by index below need both entries, so the test stops here if the layout
    // produced fewer.
    ASSERT_EQ(lineView.hitAreas().summaryEntries.size(), 2u);
    const QPoint firstEntry = lineView.hitAreas().summaryEntries[0].center().toPoint();
    const QPoint secondEntry = lineView.hitAreas().summaryEntries[1].center().toPoint();
    EXPECT_LT(firstEntry.x(), secondEntry.x());
    EXPECT_GT(firstEntry.y(), lineView.height() / 2) << "the entries sit under the plot";
    // A click on an entry highlights its series, a click on another entry moves the highlight, and
    // a second click on the same entry clears it.
    QTest::mouseClick(&lineView, Qt::LeftButton, {}, secondEntry);
    EXPECT_EQ(lineView.emphasis().highlightedSeries, std::optional<std::string>("Cupertino"));
    QTest::mouseClick(&lineView, Qt::LeftButton, {}, firstEntry);
    EXPECT_EQ(lineView.emphasis().highlightedSeries, std::optional<std::string>("San Francisco"));
    QTest::mouseClick(&lineView, Qt::LeftButton, {}, firstEntry);
    EXPECT_FALSE(lineView.emphasis().highlightedSeries);
    // At y = 120 in a view 320 high, this point is in the upper half, clear of the entries, which
    // were checked to lie below the middle.
    QTest::mouseClick(&lineView, Qt::LeftButton, {}, QPoint(200, 120));
    EXPECT_FALSE(lineView.emphasis().highlightedSeries) << "a click on the plot changes nothing";

    RangeBarChartData range = RangeBarChartData::sample([](int low, int) { return static_cast<double>(low); });
    // The average has to be on for its switch to be offered. Hiding the summary leaves the switch
    // as the thing under test.
    range.showGlobalAverage = true;
    range.showSummary = false;
    ReportChartView rangeView(range);
    rangeView.resize(400, 420);
    rangeView.grab();
    // The switch area is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(rangeView.hitAreas().averageSwitch);
    const QPoint toggle = rangeView.hitAreas().averageSwitch->center().toPoint();
    QTest::mouseClick(&rangeView, Qt::LeftButton, {}, toggle);
    EXPECT_TRUE(rangeView.userHidAverageLine());
    QTest::mouseClick(&rangeView, Qt::LeftButton, {}, toggle);
    EXPECT_FALSE(rangeView.userHidAverageLine());
    // The same data without options offers no switch. The view has the same size as the one
    // before, so clicking the old switch position shows that the spot no longer reacts.
    range.showOptions = false;
    ReportChartView fixedView(range);
    fixedView.resize(400, 420);
    fixedView.grab();
    EXPECT_FALSE(fixedView.hitAreas().averageSwitch);
    QTest::mouseClick(&fixedView, Qt::LeftButton, {}, toggle);
    EXPECT_FALSE(fixedView.userHidAverageLine());
}

// The size in pixels of every image of a PDF, page by page, as pdfimages lists them.
std::vector<std::pair<int, QSize>> pdfImages(const QByteArray& pdf) {
    // The directory and the PDF in it are deleted when the function returns, by which time the
    // tool's output has been read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    // Closing flushes the buffered bytes, so the separate process reads a complete file.
    file.close();
    QProcess pdfimages;
    // Runs the external pdfimages tool, which has to be on the search path. If it cannot start or
    // needs more than 30 seconds, the wait returns false and the expectation fails.
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    EXPECT_TRUE(pdfimages.waitForFinished(30000));
    std::vector<std::pair<int, QSize>> images;
    const auto lines = QString::fromUtf8(pdfimages.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The first two lines are the column titles and the dashes beneath them.
    for (const auto& line : lines.mid(2)) {
        // The columns are padded with runs of spaces, which simplified() reduces to one, so
        // splitting gives one field per column. The empty line at the end yields too few fields
        // and is dropped by the size check.
        const auto fields = line.simplified().split(QLatin1Char(' '));
        // page, num, type, width, height, …; the image rows, not their soft masks.
        if (fields.size() > 4 && fields[2] == QLatin1String("image"))
            images.push_back({fields[0].toInt(), QSize(fields[3].toInt(), fields[4].toInt())});
    }
    return images;
}

// Renders four charts into a real PDF and reads the bitmaps back out of it, so both the pixel
// sizes and the page breaks are checked in the finished document.
TEST(ReportChartPdfTests, ChartSectionsPlaceEachChartAsOneBitmapAtTheRenderScale) {
    using namespace PDFLayoutEngine;
    // Two scales show that the bitmap follows the setting: the 230-point chart is 1008 × 460
    // pixels at 2 and 2016 × 920 at 4.
    for (const double scale : {2.0, 4.0}) {
        PDFPageConfig page = PDFPageConfig::letter();
        page.renderScale = scale;
        const auto draw = [](int low, int) { return static_cast<double>(low); };
        std::vector<std::shared_ptr<const PDFSection>> sections = {
            std::make_shared<ChartSection>("trend", QStringLiteral("Trend"), std::nullopt, 230, reportChart(LineChartData::sample(draw))),
            std::make_shared<ChartSection>("metrics", QStringLiteral("Metrics"), std::nullopt, 260, reportChart(HorizontalBarChartData::sample())),
            std::make_shared<ChartSection>("mix", QStringLiteral("Mix"), std::nullopt, 240, reportChart(DonutChartData::sample())),
            std::make_shared<ChartSection>("range", QStringLiteral("Range"), std::nullopt, 260, reportChart(RangeBarChartData::sample(draw)))};
        ReportPDFJob job(sections, {page, QStringLiteral("Charts"), QStringLiteral("Corvak"), {}, {}});
        // The spy is attached before the job starts, so it is listening when the result is
        // announced. wait() runs the event loop for up to 30 seconds.
        QSignalSpy finished(&job, &ReportPDFJob::finished);
        job.start();
        ASSERT_TRUE(finished.wait(30000));
        // The signal's first argument holds the bytes of the PDF.
        const auto images = pdfImages(finished.first().first().toByteArray());
        ASSERT_EQ(images.size(), 4u) << scale;
        // These repeat the heights given to the sections above, in the same order; a change to one
        // list needs the same change in the other.
        const int heights[] = {230, 260, 240, 260};
        for (std::size_t i = 0; i < images.size(); ++i) {
            EXPECT_EQ(images[i].second, QSize(int(504 * scale), int(heights[i] * scale))) << scale << " chart " << i;
        }
        EXPECT_EQ(images.front().first, 1);
        EXPECT_EQ(images.back().first, 2) << "two charts to a page";
    }
}

// Covers rounding (1234.567 to .57), dropped trailing zeros (5 and 2.5), and separators taken from
// the locale passed in, which swap roles between English and German.
TEST(ReportChartViewTests, SummaryNumbersUseTheLocaleWithUpToTwoFractionDigits) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(summaryNumber(1234.567, english), QStringLiteral("1,234.57"));
    EXPECT_EQ(summaryNumber(5, english), QStringLiteral("5"));
    EXPECT_EQ(summaryNumber(2.5, english), QStringLiteral("2.5"));
    EXPECT_EQ(summaryNumber(1234.5, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("1.234,5"));
}

} // namespace
} // namespace ChartComponents
