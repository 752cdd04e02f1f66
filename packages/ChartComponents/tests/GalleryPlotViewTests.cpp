// The gallery's plots, rings and gauges: every one renders offscreen under
// the light and the dark theme, and their controls reach what they show.
#include <gtest/gtest.h>

#include "ReportTheme/ReportDesignTokens.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "ChartComponents/Views/Gallery/DonutAndCards.h"
#include "ChartComponents/Views/Gallery/FunctionPlots.h"
#include "ChartComponents/Views/Gallery/GaugeViews.h"
#include "ChartComponents/Views/Gallery/PlotsGallery.h"
#include "ChartKit/Chart.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemeNotifications.h"

namespace ChartComponents {
namespace {

using PeloxComponents::ColorRole;

// Builds the gallery's widgets directly, works them through child controls found by object name,
// and reads back pixels, sizes, texts and resolved colours. Theme changes go through this helper,
// which posts the new mode and then delivers queued events at once, so that widgets built or
// grabbed afterwards meet the new theme. The notification centre is shared by the whole process,
// which is why the rendering test posts the earlier mode again when it ends. Tests that ask about
// visibility or position show their widget first, since Qt reports children of a hidden window as
// not visible.
void switchGalleryMode(PeloxComponents::ThemeMode mode) {
    PeloxComponents::ThemeNotifications::instance().postThemeDidChange(mode);
    QCoreApplication::sendPostedEvents();
}

TEST(GalleryPlotViews, EveryPlotRendersUnderBothThemes) {
    auto& manager = PeloxComponents::ThemeManager::shared();
    // Read before the first switch, so the mode in force can be announced again at the end.
    const auto modeBefore = manager.selectedThemeMode();
    for (const auto mode : {PeloxComponents::ThemeMode::light, PeloxComponents::ThemeMode::dark}) {
        // The switch comes before the plots are built, so they are constructed under the mode
        // being tested.
        switchGalleryMode(mode);
        for (const QString& name : galleryPlotNames()) {
            QWidget host;
            host.setAutoFillBackground(true);
            QWidget* plot = makeGalleryPlot(name, &host);
            ASSERT_NE(plot, nullptr) << name.toStdString();
            host.resize(900, 620);
            // The host has no layout, so resizing it does not resize the plot.
            plot->resize(900, 620);
            host.show();
            // Lets pending show, layout and paint events run before the picture is taken.
            QCoreApplication::processEvents();
            const QImage image = plot->grab().toImage();
            ASSERT_FALSE(image.isNull());
            // Marks, texts or tracks: a good share of pixels differ from the corner's.
            const QColor corner = image.pixelColor(1, image.height() - 2);
            // Sampling each fifth pixel of each fifth row reads 180 × 124 = 22320 points at 900 ×
            // 620, so more than 150 differing ones means about 0.7 % of the picture is drawn on.
            int other = 0;
            for (int y = 0; y < image.height(); y += 5)
                for (int x = 0; x < image.width(); x += 5) other += image.pixelColor(x, y) != corner;
            EXPECT_GT(other, 150) << name.toStdString() << " in mode " << static_cast<int>(mode);
        }
    }
    switchGalleryMode(modeBefore);
}

// Stacked above empty space, as a page places it, the gallery asks for its
// whole grid and takes the height its host has for it.
TEST(GalleryPlotViews, ThePlotsGalleryAsksForItsWholeGrid) {
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    auto* gallery = new ChartComponents::PlotsGallery(&host);
    column->addWidget(gallery);
    // The stretch competes with the gallery for height; a gallery asking for too little would
    // leave a gap here.
    column->addStretch();
    host.resize(1240, 780);
    host.show();
    QCoreApplication::processEvents();
    // The hint has to cover the inner grid's own hint, not just the part that fits in the window.
    EXPECT_GE(gallery->sizeHint().height(), gallery->widget()->sizeHint().height());
    // With only the layout's margins taken off the host's height, nothing is left for the stretch.
    EXPECT_EQ(gallery->height(), host.contentsRect().height() - column->contentsMargins().top() -
                                     column->contentsMargins().bottom())
        << "no empty space below it while its grid goes on";
}

TEST(GalleryPlotViews, DonutChipsChooseTheActiveSegment) {
    InteractiveDonutChart donut(InteractiveDonutChartData::preview());
    // With nothing chosen yet, the centre shows the first segment: 9631 of 29122 is 33.07 %, shown
    // as 33.1%.
    EXPECT_EQ(donut.centerValueText(), QStringLiteral("9631 sold"));
    EXPECT_EQ(donut.selectedShareText(), QStringLiteral("33.1%"));
    auto* total = donut.findChild<QLabel*>(QStringLiteral("donutTotal"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text(), QStringLiteral("29122 sold"));
    auto* dosa = donut.findChild<QPushButton*>(QStringLiteral("donutChip4"));
    ASSERT_NE(dosa, nullptr);
    // A click must go the whole way: it sets the selected label, changes the centre text and moves
    // the checked state from the first chip to this one.
    dosa->click();
    EXPECT_EQ(donut.selectedSegment(), std::optional<std::string>("Dosa"));
    EXPECT_EQ(donut.centerValueText(), QStringLiteral("1400 sold"));
    EXPECT_TRUE(dosa->isChecked());
    EXPECT_FALSE(donut.findChild<QPushButton*>(QStringLiteral("donutChip0"))->isChecked());
    // The braces matter: with empty parentheses instead, this line would declare a function.
    InteractiveDonutChart empty(InteractiveDonutChartData{});
    EXPECT_NE(empty.findChild<QLabel*>(QStringLiteral("donutEmpty")), nullptr);
}

// The order of precedence is a style colour that differs from the default, then the colour in the
// data, then the theme's brand colour.
TEST(GalleryPlotViews, GaugeColoursFollowStyleDataAndTheme) {
    RingPercentView plain(RingPercentData::preview());
    EXPECT_EQ(plain.effectivePrimaryColor(), plain.theme().color(ColorRole::brandPrimary))
        << "the default style's colour counts as unset";
    RingPercentData coloured = RingPercentData::preview();
    coloured.primaryColor = "#FF0000";
    RingPercentView fromData(coloured);
    EXPECT_EQ(fromData.effectivePrimaryColor(), QColor(255, 0, 0));
    ChartStyle green = ChartStyle::defaultStyle();
    green.primaryColor = ChartKit::ChartColor::role(ColorRole::success);
    // The data still asks for red, so getting the success colour proves that the style wins.
    RingPercentView fromStyle(coloured, green);
    EXPECT_EQ(fromStyle.effectivePrimaryColor(), fromStyle.theme().color(ColorRole::success));
    StudentComparisonGauge gauge(StudentComparisonData::preview());
    EXPECT_EQ(gauge.effectivePrimaryColor(), gauge.theme().color(ColorRole::brandPrimary));
}

TEST(GalleryPlotViews, RingPercentOfOneFigureTakesTheAccentColour) {
    // The second argument switches the animation; the tick marks and the single decimal come from
    // this constructor rather than from the caller.
    RingPercentView gauge(130, true);
    EXPECT_EQ(gauge.data().percentage, 100) << "the figure is clamped";
    EXPECT_EQ(gauge.data().decimalPlaces, 1);
    EXPECT_TRUE(gauge.data().showTickMarks);
    EXPECT_EQ(gauge.data().tickMarkCount, 5);
    EXPECT_TRUE(gauge.data().showPercentage);
    EXPECT_FALSE(gauge.data().label);
    EXPECT_TRUE(gauge.animationsEnabled());
    const auto accent = ChartKit::ChartColor::adaptive(ReportTheme::AppleDesignSystem::Colors::Semantic::accent());
    EXPECT_EQ(gauge.style().primaryColor, accent);
    EXPECT_EQ(gauge.effectivePrimaryColor(), accent.resolve(gauge.theme()))
        << "the accent differs from the default style's blue, so it wins over the theme's brand colour";
    const auto red = ChartKit::ChartColor::exact(Qt::red);
    // Colours passed in replace the accent for both the primary and the secondary part.
    RingPercentView given(51.9, false, red, red);
    EXPECT_EQ(given.effectivePrimaryColor(), QColor(Qt::red));
    EXPECT_EQ(given.effectiveSecondaryColor(), QColor(Qt::red));
    EXPECT_FALSE(given.animationsEnabled());
}

TEST(GalleryPlotViews, DemoOptionsAndScoreCardDetails) {
    StudentComparisonChartDemo demo;
    demo.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(demo.arcCard()->isVisible());
    EXPECT_FALSE(demo.horizontalCard()->isVisible());
    // The third tab shows both cards; the demo starts with the arc card alone.
    demo.findChild<QTabBar*>(QStringLiteral("chartType"))->setCurrentIndex(2);
    EXPECT_TRUE(demo.arcCard()->isVisible());
    EXPECT_TRUE(demo.horizontalCard()->isVisible());
    // Both cards share the demo's column, and the arc card must stay on top.
    EXPECT_LT(demo.arcCard()->y(), demo.horizontalCard()->y());
    // findChildren searches the whole subtree, so captions inside nested widgets are collected
    // too.
    const auto captions = [](QWidget* card) {
        QStringList texts;
        for (const QLabel* label : card->findChildren<QLabel*>()) texts << label->text();
        return texts;
    };
    EXPECT_TRUE(captions(demo.arcCard()).contains(QStringLiteral("✅ Percentage positioned under the arch")));
    EXPECT_TRUE(captions(demo.horizontalCard()).contains(QStringLiteral("✅ Linear representation with peer comparison context")));
    auto* arc = demo.arcCard()->findChild<RingPercentView*>();
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->style().primaryColor,
              ChartKit::ChartColor::adaptive(ReportTheme::AppleDesignSystem::Colors::Semantic::accent()));
    EXPECT_EQ(arc->data().percentage, 51.9);

    DomainScoreCardView card(DomainScoreCardData::preview());
    card.show();
    auto* toggle = card.findChild<QPushButton*>(QStringLiteral("domainDetailsToggle"));
    ASSERT_NE(toggle, nullptr);
    // Cards start folded, and the button's text follows the state: once open it offers to hide the
    // details.
    EXPECT_FALSE(card.isExpanded());
    toggle->click();
    EXPECT_TRUE(card.isExpanded());
    EXPECT_TRUE(toggle->text().startsWith(QStringLiteral("Hide Details")));
    // With the three optional fields empty there is nothing to unfold, so no button is made.
    // "Needs Support" is not a known level, which gives the grey badge.
    DomainScoreCardView bare(DomainScoreCardData{"Writing", 5, 12, "Needs Support", {}, {}, {}});
    EXPECT_EQ(bare.findChild<QPushButton*>(QStringLiteral("domainDetailsToggle")), nullptr);
    EXPECT_EQ(bare.badgeColor(), QColor(Qt::gray));
    // A request for zero columns is raised to one, even with no cards to place.
    DomainScoreGridView grid({}, 0);
    EXPECT_EQ(grid.columnCount(), 1);
}

TEST(GalleryPlotViews, InteractiveSineDrawsInAndShowsThePickedPoint) {
    InteractiveFunctionPlot plot;
    // Progress maps onto x from −10 to 10: 0 gives −10, 0.5 gives 0, and 1.5 is cut to 1 and gives
    // 10.
    plot.showProgress(0);
    EXPECT_DOUBLE_EQ(plot.drawnUpTo(), -10);
    plot.selectX(3);
    // At half way the curve ends at x = 0, so the point chosen at x = 3 must not be written out
    // yet.
    plot.showProgress(0.5);
    EXPECT_FALSE(plot.note().startsWith(QLatin1Char('('))) << "the curve has not reached x = 3 yet";
    plot.showProgress(1.5);
    EXPECT_DOUBLE_EQ(plot.drawnUpTo(), 10);
    // This is π/2, where the sine is 1, so the note reads 1.57 and 1.00.
    plot.selectX(1.5707963267948966);
    // Building the expected text through QLocale keeps the test valid where the decimal sign is a
    // comma.
    EXPECT_EQ(plot.note(), QStringLiteral("(%1, %2)").arg(QLocale().toString(1.57, 'f', 2), QLocale().toString(1.0, 'f', 2)));
    // Emitting the chart's signal by hand stands in for a real pointer leaving, which must clear
    // the selection.
    emit plot.chart().pointerLeft();
    EXPECT_FALSE(plot.selectedX());
}

} // namespace
} // namespace ChartComponents
