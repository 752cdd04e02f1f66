// The facility panels' wiring: every panel renders offscreen under the light
// and the dark theme, the bundled dataset loads from the resources, and the
// pointer-driven state (map selection, shared hovered year, pickers) reaches
// the charts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTabBar>

#include "ChartComponents/Views/Facilities/DistributionPanels.h"
#include "ChartComponents/Views/Facilities/FacilityDataset.h"
#include "ChartComponents/Views/Facilities/FacilityGallery.h"
#include "ChartComponents/Views/Facilities/Heatmap.h"
#include "ChartComponents/Views/Facilities/ThematicMap.h"
#include "ChartComponents/Views/Facilities/TimeSeriesPanels.h"
#include "ChartKit/Chart.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemeNotifications.h"
#include "ReportTheme/ReportingTheme.h"

namespace ChartComponents {
namespace {

using PeloxComponents::ColorRole;

// No event loop runs between the statements of a test, so events queued by the notification are
// delivered here. Panels made after the call then start from the new mode.
void switchMode(PeloxComponents::ThemeMode mode) {
    PeloxComponents::ThemeNotifications::instance().postThemeDidChange(mode);
    QCoreApplication::sendPostedEvents();
}

TEST(FacilityPanelViews, EveryPanelRendersUnderBothThemes) {
    auto& manager = PeloxComponents::ThemeManager::shared();
    // The mode is shared by the whole process, so it is noted here and put back at the end for the
    // tests that run later.
    const auto modeBefore = manager.selectedThemeMode();
    for (const auto mode : {PeloxComponents::ThemeMode::light, PeloxComponents::ThemeMode::dark}) {
        switchMode(mode);
        for (const QString& name : facilityPanelNames()) {
            // Made without a parent, so the pointer owns the panel and deletes it at the end of
            // each round.
            std::unique_ptr<QWidget> panel(makeFacilityPanel(name, nullptr));
            ASSERT_NE(panel, nullptr) << name.toStdString();
            panel->resize(900, 620);
            panel->show();
            // Showing the panel and handling the pending events lets layout and theme settle
            // before the picture is taken.
            QCoreApplication::processEvents();
            const QImage image = panel->grab().toImage();
            ASSERT_FALSE(image.isNull());
            // A cast across to the themed base, which gives the expected colour from the panel's
            // own resolved theme. One check thus serves both modes.
            const auto* themed = dynamic_cast<PeloxComponents::Themed<QWidget>*>(panel.get());
            ASSERT_NE(themed, nullptr);
            // Inside the card, left of the title: the card's own fill of this theme.
            EXPECT_EQ(image.pixelColor(4, image.height() / 2), themed->theme().color(ColorRole::secondaryBackground))
                << name.toStdString();
            // Something is drawn beyond the card fill: titles, marks, axes.
            int other = 0;
            // Every seventh pixel in both directions is enough: at 900 by 620 image pixels this
            // looks at 129 x 89 = 11,481 points, of which more than 200 must differ from the card
            // fill. A panel that paints its card and nothing else fails.
            for (int y = 0; y < image.height(); y += 7)
                for (int x = 0; x < image.width(); x += 7)
                    other += image.pixelColor(x, y) != image.pixelColor(4, image.height() / 2);
            EXPECT_GT(other, 200) << name.toStdString();
        }
    }
    switchMode(modeBefore);
}

// The count equals the one the loader test gets from the file on disk, so the built-in copy has to
// be renewed together with it. A missing resource gives an error text, not an empty list.
TEST(FacilityPanelViews, DatasetLoadsFromTheResourcesAndFallsBackWhenMissing) {
    EXPECT_EQ(facilityDataset().size(), 3674u);
    const auto missing = loadFacilityFile(QStringLiteral(":/ChartComponents/no-such-file.csv"));
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains(QStringLiteral("missing")));
    // The domain covers 17 whole years, from the first second of 2005 to the last second of 2021.
    // With an end at the start of 2021, facilities from later in that year would lie outside.
    const auto& domain = facilityTimeDomain();
    EXPECT_EQ(domain.start.date(), QDate(2005, 1, 1));
    EXPECT_EQ(domain.start.time(), QTime(0, 0));
    EXPECT_EQ(domain.end.date(), QDate(2021, 12, 31));
    EXPECT_EQ(domain.end.time(), QTime(23, 59, 59));
    EXPECT_EQ(dateFromYear(2019).date(), QDate(2019, 1, 1));
}

TEST(FacilityPanelViews, MapSelectsTheNearestFacilityAndNamesIt) {
    ThematicMap map(ThematicMapData{ChartDataPoint::sampleData(), BreakdownCategory::technology});
    const MapPosition texas = mapProjection(ChartDataPoint::sampleData()[1]);
    // The reach of the pointer lies between the two offsets tried here, in projected map units:
    // 0.005 still finds the facility and 0.05 does not.
    map.selectAt(texas.x + 0.005, texas.y);
    // The selection is a position in the data, not an id: the facility at position 1 has id 2.
    ASSERT_EQ(map.selectedFacility(), 1u);
    EXPECT_EQ(map.selectionLabel()->text(), QStringLiteral("Sample Solar Farm 2 (TX) 180 MW"));
    // The map is not shown in this test, so isVisible would be false in any case. isHidden tells
    // whether the label itself was hidden.
    EXPECT_FALSE(map.selectionLabel()->isHidden());
    map.selectAt(texas.x + 0.05, texas.y);
    // A pointer out of reach clears the earlier selection instead of keeping it.
    EXPECT_FALSE(map.selectedFacility());
    // Emitting the chart's signal takes the place of a real mouse move and tests the connection,
    // where the calls above test selectAt alone.
    emit map.chart().pointerAt(texas.x, texas.y);
    EXPECT_EQ(map.selectedFacility(), 1u) << "the chart's pointer drives the selection";
    emit map.chart().pointerLeft();
    EXPECT_FALSE(map.selectedFacility());
    EXPECT_TRUE(map.selectionLabel()->isHidden());
}

// The hovered year belongs to the panel, not to one chart. A position reported by the capacity
// chart, 2019.3, becomes the year 2019 and is passed on to the count chart and to the heatmap's
// year chart.
TEST(FacilityPanelViews, InstallationsShareOneHoveredYearAcrossKinds) {
    TimeSeriesPanel panel(ChartDataPoint::sampleData(), BreakdownCategory::technology);
    emit panel.capacityChart().chart().pointerAt(2019.3, 0.1);
    EXPECT_EQ(panel.hoveredYear(), 2019);
    EXPECT_EQ(panel.countChart().highlightedYear(), 2019);
    EXPECT_EQ(panel.heatmap().yearChart().highlightedYear(), 2019);
    // The picker is found by its object name, so renaming it in the panel breaks this lookup.
    // Changing its index runs the same path as a click on a tab.
    auto* kinds = panel.findChild<QTabBar*>(QStringLiteral("timeSeriesKind"));
    ASSERT_NE(kinds, nullptr);
    kinds->setCurrentIndex(1);
    EXPECT_EQ(panel.kind(), 1);
    EXPECT_EQ(panel.heatmap().yearChart().highlightedYear(), 2019) << "switching keeps the hovered year";
    // 272 is 17 years, 2005 to 2021, times 16.
    EXPECT_EQ(panel.heatmap().bins().size(), 272u);
    // Sharing works in the other direction as well: leaving the heatmap clears the year that came
    // from the capacity chart.
    emit panel.heatmap().yearChart().chart().pointerLeft();
    EXPECT_FALSE(panel.countChart().highlightedYear());
    // The year axis runs to the end of 2021, so the last column shows.
    EXPECT_GE(panel.heatmap().yearChart().chart().keyAxisRange().upper, 2021.5);
}

TEST(FacilityPanelViews, ScatterplotRefitsOnTheChosenCoordinate) {
    ScatterplotPanel panel(ScatterplotPanelData{facilityDataset(), "Capacity Density Analysis",
                                                GeographicalCoordinateKind::longitude, BreakdownCategory::technology});
    EXPECT_EQ(panel.chart().keyAxisRange(), (ChartKit::ValueRange{-125, -68}));
    // Copied as a number before the switch, because the interval is fitted again for the other
    // coordinate. Longitudes on this axis are negative and latitudes positive, so an unchanged
    // mean would show that the fit was not renewed.
    const double longitudeMean = panel.interval().meanX;
    auto* kinds = panel.findChild<QTabBar*>(QStringLiteral("coordinateKind"));
    ASSERT_NE(kinds, nullptr);
    kinds->setCurrentIndex(1);
    EXPECT_EQ(panel.selectedCoordinate(), GeographicalCoordinateKind::latitude);
    // The axis range is fixed by the chosen coordinate: -125 to -68 for longitude, 25 to 50 for
    // latitude.
    EXPECT_EQ(panel.chart().keyAxisRange(), (ChartKit::ValueRange{25, 50}));
    EXPECT_NE(panel.interval().meanX, longitudeMean);
    // The fit counts the full dataset, so points are not lost when the coordinate changes.
    EXPECT_EQ(panel.interval().dataCount, 3674);
}

TEST(FacilityPanelViews, DensityAndHistogramOverTheStandIns) {
    // The three stand-ins all lie above the sample's density bound: no marks.
    CapacityDensityDistribution empty(CapacityDensityDistributionData{ChartDataPoint::sampleData(), 0.00015});
    EXPECT_TRUE(empty.bins().empty());
    CapacityDensityDistribution full(CapacityDensityDistributionData::preview());
    EXPECT_FALSE(full.bins().empty());
    EXPECT_TRUE(full.curve().drawable());

    BreakdownHistogram histogram(BreakdownHistogramData::sample());
    ASSERT_EQ(histogram.shown().size(), 7u);
    EXPECT_EQ(histogram.shown().front().value, "c-si");
    emit histogram.chart().keySelected(0);
    EXPECT_EQ(histogram.selectedCategory(), "c-si");
    // Key 3 lies within the seven entries shown, and yet it ends the selection of "c-si" without
    // making a new one. Being in range is not enough for a key to select.
    emit histogram.chart().keySelected(3);
    EXPECT_FALSE(histogram.selectedCategory());
}

} // namespace
} // namespace ChartComponents

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace ChartComponents {
namespace {

// Fixes the stored form of the panel data: the order of the keys, the raw texts of the
// enumerations, and the refusal of values outside them.
TEST(FacilityPanelData, CodingKeysAndRawValues) {
    TimeSeriesBarsData bars{ChartDataPoint::sampleData(), "Installed capacity (gigawatts)", TimeSeriesMetric::capacityGW,
                            BreakdownCategory::technology, "Installed Capacity"};
    const std::string json = Coding::encode(bars).value_or("");
    const auto at = [&](std::string_view key) { return json.find(key); };
    // A key that is not found gives npos, the largest position. If "yLabel" were absent, the next
    // comparison would fail, and an absent "metric" is caught by the search after it.
    EXPECT_LT(at("\"dataPoints\""), at("\"yLabel\""));
    EXPECT_LT(at("\"yLabel\""), at("\"metric\""));
    EXPECT_NE(json.find(R"("metric":"capacityGW")"), std::string::npos);
    EXPECT_NE(json.find(R"("breakdownField":"technology")"), std::string::npos);
    std::string wrong = json;
    // The search text is 10 characters long and first occurs as the metric's value, since the data
    // points have capacityAC and capacityDC but no capacityGW. The JSON stays well formed, so the
    // refusal comes from the value alone.
    wrong.replace(wrong.find("capacityGW"), 10, "capacity");
    EXPECT_FALSE(Coding::decode<TimeSeriesBarsData>(wrong)) << "an unknown metric fails the whole document";

    // The coordinate's raw values are capitalised, unlike those of the breakdown field. "latitude"
    // in the second document is therefore refused.
    const auto scatter = Coding::decode<ScatterplotPanelData>(
        R"({"dataPoints":[],"title":"Capacity Density Analysis","coordinateKind":"Latitude","breakdownField":"state"})");
    ASSERT_TRUE(scatter);
    EXPECT_EQ(scatter->coordinateKind, GeographicalCoordinateKind::latitude);
    EXPECT_FALSE(Coding::decode<ScatterplotPanelData>(
        R"({"dataPoints":[],"title":"x","coordinateKind":"latitude","breakdownField":"state"})"));
    // A negative count is accepted when decoding and takes effect later, when the categories to
    // display are chosen.
    const auto histogram = Coding::decode<BreakdownHistogramData>(
        R"({"dataPoints":[],"breakdownCategory":"axisType","title":"Axes","maxItems":-2})");
    ASSERT_TRUE(histogram);
    EXPECT_TRUE(histogram->displayedCategories().empty()) << "a negative count shows nothing";
}

TEST(FacilityPanelViews, StylesDefaultToTheThemedOneAndFollowAThemeWhenMade) {
    const ChartStyle& themed = ChartStyle::themed();
    // Compares addresses, not contents: both calls must return the same object.
    EXPECT_EQ(&themed, &ChartStyle::themed()) << "one shared value";
    EXPECT_FALSE(themed.primaryColor == ChartStyle::defaultStyle().primaryColor);
    EXPECT_EQ(themed.cornerRadius, 8);
    EXPECT_EQ(themed.shadowRadius, 4);
    EXPECT_EQ(themed.animationDuration, 0.5);
    EXPECT_EQ(dashboardPadding, 16);
    const auto red = ChartKit::ChartColor::exact(Qt::red);
    // The colours are four different opacities of red, so an argument that lands in the wrong
    // field shows. The second becomes the secondary colour and the fourth the text colour.
    const ChartStyle four = ChartStyle::themed(red, red.withOpacity(0.5), red.withOpacity(0.2), red.withOpacity(0.1));
    EXPECT_EQ(four.secondaryColor, red.withOpacity(0.5));
    EXPECT_EQ(four.textColor, red.withOpacity(0.1));
    EXPECT_EQ(four.font, PeloxComponents::FontRole::body);

    // The report themes: the palette's second colour as the secondary one.
    for (const auto& theme : {ReportTheme::ReportingTheme::defaultTheme(), ReportTheme::ReportingTheme::highContrast()}) {
        const PeloxComponents::ResolvedTheme resolved(theme, PeloxComponents::ColorScheme::light);
        const ChartStyle fromReport = ChartStyle::from(*theme);
        // The cast changes the static type and not the object. Treated as a plain theme, the same
        // theme gives its brandSecondary colour as the secondary one, where the report form takes
        // the palette's second entry.
        const ChartStyle fromPlain = ChartStyle::from(static_cast<const PeloxComponents::Theme&>(*theme));
        // Style colours are compared after resolving them against one theme and scheme, since a
        // style can hold roles in place of fixed colours.
        EXPECT_EQ(fromReport.primaryColor.resolve(resolved), resolved.color(ColorRole::brandPrimary));
        EXPECT_EQ(fromPlain.secondaryColor.resolve(resolved), resolved.color(ColorRole::brandSecondary));
        // Must stop the test here, because entry 1 of the palette is read next.
        ASSERT_GE(resolved.chartPalette().size(), 2);
        EXPECT_EQ(fromReport.secondaryColor.resolve(resolved), resolved.chartPalette()[1]);
        EXPECT_EQ(fromReport.textColor.resolve(resolved), resolved.color(ColorRole::primaryText));
        EXPECT_EQ(fromReport.backgroundColor.resolve(resolved), resolved.color(ColorRole::primaryBackground));
        EXPECT_EQ(fromReport.cornerRadius, resolved.corners().medium());
        EXPECT_EQ(fromReport.shadowRadius, resolved.shadows().small().radius);
    }

    // Panels made without a style take the themed one.
    BreakdownHistogram histogram(BreakdownHistogramData{ChartDataPoint::sampleData(), BreakdownCategory::state, "States", 7});
    EXPECT_EQ(histogram.style().primaryColor, themed.primaryColor);
    Heatmap heatmap(HeatmapData{ChartDataPoint::sampleData(), "Cells", 2005, 2021, 1.5848931924611136, -1, 15});
    EXPECT_EQ(heatmap.style().textColor, themed.textColor);
}

// Follows each changed style field to where it is used: background and corner radius to the frame,
// text colour to the title and the chart's text, secondary colour at 0.3 opacity to the grid
// lines. The radius of 13 differs from the themed 8, so a panel that ignored its argument would
// fail.
TEST(FacilityPanelViews, HistogramTakesItsStyleAndSaysWhatItShows) {
    ChartStyle style = ChartStyle::defaultStyle();
    style.backgroundColor = ChartKit::ChartColor::role(ColorRole::warning);
    style.cornerRadius = 13;
    style.textColor = ChartKit::ChartColor::role(ColorRole::error);
    BreakdownHistogram histogram(BreakdownHistogramData::sample(), style);
    EXPECT_EQ(histogram.accessibleName(), QStringLiteral("Breakdown histogram showing Technology distribution"));
    EXPECT_EQ(histogram.accessibleDescription(), QStringLiteral("7 categories displayed"));
    auto* frame = histogram.findChild<FacilityChartFrame*>(QStringLiteral("breakdownHistogramFrame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->background(), style.backgroundColor);
    EXPECT_EQ(frame->cornerRadius(), 13);
    auto* title = histogram.findChild<QLabel*>(QStringLiteral("facilityPanelTitle"));
    ASSERT_NE(title, nullptr);
    // The label's palette holds a finished colour, so the role is resolved with the panel's own
    // theme first. The chart keeps the unresolved style colour, which is compared directly below.
    EXPECT_EQ(title->palette().color(QPalette::WindowText), histogram.theme().color(ColorRole::error));
    ASSERT_TRUE(histogram.chart().textLook());
    EXPECT_EQ(histogram.chart().textLook()->color, style.textColor);
    EXPECT_EQ(histogram.chart().textLook()->gridColor, style.secondaryColor.withOpacity(0.3));

    BreakdownHistogram empty(BreakdownHistogramData{{}, BreakdownCategory::state, "None", 7});
    EXPECT_EQ(empty.accessibleDescription(), QStringLiteral("0 categories displayed"));
    // With nothing shown, even key 0 is out of range. It must leave the selection empty and not
    // read a first entry.
    emit empty.chart().keySelected(0);
    EXPECT_FALSE(empty.selectedCategory());
}

TEST(FacilityPanelViews, HeatmapPanelOverItsGrid) {
    Heatmap panel(heatmapSample());
    EXPECT_EQ(panel.accessibleName(), QStringLiteral("Heatmap showing Count by Capacity"));
    EXPECT_EQ(panel.accessibleDescription(), QStringLiteral("Data from 2005 to 2021"));
    EXPECT_EQ(panel.heatmap().bins().size(), 272u);
    EXPECT_TRUE(panel.heatmap().error().isEmpty());
    EXPECT_FALSE(panel.heatmap().legend().isEmpty());
    auto* title = panel.findChild<QLabel*>(QStringLiteral("facilityPanelTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Count by Capacity"));
    // The panel turns the position 2010.2 into the year 2010 and hands it back to the chart that
    // reported it, whose highlight follows.
    emit panel.heatmap().yearChart().chart().pointerAt(2010.2, 1);
    EXPECT_EQ(panel.hoveredYear(), 2010);
    EXPECT_EQ(panel.heatmap().yearChart().highlightedYear(), 2010);
    emit panel.heatmap().yearChart().chart().pointerLeft();
    EXPECT_FALSE(panel.heatmap().yearChart().highlightedYear());

    // The first year lies after the last. Such a grid is refused without bins, and the reason
    // takes the legend's place so that the user can read it.
    Heatmap reversed(HeatmapData{ChartDataPoint::sampleData(), "Reversed", 2021, 2005, 10, 0, 3});
    EXPECT_TRUE(reversed.heatmap().bins().empty());
    EXPECT_EQ(reversed.heatmap().legend(), reversed.heatmap().error()) << "the refusal stands under the empty chart";
    EXPECT_FALSE(reversed.heatmap().error().isEmpty());
}

TEST(FacilityPanelViews, ScatterplotNamesItsPickerAndWhatItDraws) {
    ScatterplotPanel panel(ScatterplotPanelData::sample());
    EXPECT_EQ(panel.accessibleName(), QStringLiteral("Scatterplot showing Capacity Density Analysis by Longitude"));
    EXPECT_EQ(panel.accessibleDescription(), QStringLiteral("Includes regression line and confidence intervals"));
    auto* kinds = panel.findChild<QTabBar*>(QStringLiteral("coordinateKind"));
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->accessibleName(), QStringLiteral("Coordinate Type"));
    kinds->setCurrentIndex(1);
    // The accessible name contains the chosen coordinate and has to be set again on each switch,
    // or a screen reader would go on announcing Longitude.
    EXPECT_EQ(panel.accessibleName(), QStringLiteral("Scatterplot showing Capacity Density Analysis by Latitude"));
}

} // namespace
} // namespace ChartComponents
