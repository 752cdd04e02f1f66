// The facility panels' wiring: every panel renders offscreen under the light
// and the dark theme, the bundled dataset loads from the resources, and the
// pointer-driven state (map selection, shared hovered year, pickers) reaches
// the charts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTabBar>

#include "ChartComponents/Views/Facilities/DistributionPanels.h"
#include "ChartComponents/Views/Facilities/FacilityDataset.h"
#include "ChartComponents/Views/Facilities/FacilityGallery.h"
#include "ChartComponents/Views/Facilities/ThematicMap.h"
#include "ChartComponents/Views/Facilities/TimeSeriesPanels.h"
#include "ChartKit/Chart.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemeNotifications.h"

namespace ChartComponents {
namespace {

using PeloxComponents::ColorRole;

void switchMode(PeloxComponents::ThemeMode mode) {
    PeloxComponents::ThemeNotifications::instance().postThemeDidChange(mode);
    QCoreApplication::sendPostedEvents();
}

TEST(FacilityPanelViews, EveryPanelRendersUnderBothThemes) {
    auto& manager = PeloxComponents::ThemeManager::shared();
    const auto modeBefore = manager.selectedThemeMode();
    for (const auto mode : {PeloxComponents::ThemeMode::light, PeloxComponents::ThemeMode::dark}) {
        switchMode(mode);
        for (const QString& name : facilityPanelNames()) {
            std::unique_ptr<QWidget> panel(makeFacilityPanel(name, nullptr));
            ASSERT_NE(panel, nullptr) << name.toStdString();
            panel->resize(900, 620);
            panel->show();
            QCoreApplication::processEvents();
            const QImage image = panel->grab().toImage();
            ASSERT_FALSE(image.isNull());
            const auto* themed = dynamic_cast<PeloxComponents::Themed<QWidget>*>(panel.get());
            ASSERT_NE(themed, nullptr);
            // Inside the card, left of the title: the card's own fill of this theme.
            EXPECT_EQ(image.pixelColor(4, image.height() / 2), themed->theme().color(ColorRole::secondaryBackground))
                << name.toStdString();
            // Something is drawn beyond the card fill: titles, marks, axes.
            int other = 0;
            for (int y = 0; y < image.height(); y += 7)
                for (int x = 0; x < image.width(); x += 7)
                    other += image.pixelColor(x, y) != image.pixelColor(4, image.height() / 2);
            EXPECT_GT(other, 200) << name.toStdString();
        }
    }
    switchMode(modeBefore);
}

TEST(FacilityPanelViews, DatasetLoadsFromTheResourcesAndFallsBackWhenMissing) {
    EXPECT_EQ(facilityDataset().size(), 3674u);
    const auto missing = loadFacilityFile(QStringLiteral(":/ChartComponents/no-such-file.csv"));
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains(QStringLiteral("missing")));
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
    map.selectAt(texas.x + 0.005, texas.y);
    ASSERT_EQ(map.selectedFacility(), 1u);
    EXPECT_EQ(map.selectionLabel()->text(), QStringLiteral("Sample Solar Farm 2 (TX) 180 MW"));
    EXPECT_FALSE(map.selectionLabel()->isHidden());
    map.selectAt(texas.x + 0.05, texas.y);
    EXPECT_FALSE(map.selectedFacility());
    emit map.chart().pointerAt(texas.x, texas.y);
    EXPECT_EQ(map.selectedFacility(), 1u) << "the chart's pointer drives the selection";
    emit map.chart().pointerLeft();
    EXPECT_FALSE(map.selectedFacility());
    EXPECT_TRUE(map.selectionLabel()->isHidden());
}

TEST(FacilityPanelViews, InstallationsShareOneHoveredYearAcrossKinds) {
    TimeSeriesPanel panel(ChartDataPoint::sampleData(), BreakdownCategory::technology);
    emit panel.capacityChart().chart().pointerAt(2019.3, 0.1);
    EXPECT_EQ(panel.hoveredYear(), 2019);
    EXPECT_EQ(panel.countChart().highlightedYear(), 2019);
    EXPECT_EQ(panel.heatmap().yearChart().highlightedYear(), 2019);
    auto* kinds = panel.findChild<QTabBar*>(QStringLiteral("timeSeriesKind"));
    ASSERT_NE(kinds, nullptr);
    kinds->setCurrentIndex(1);
    EXPECT_EQ(panel.kind(), 1);
    EXPECT_EQ(panel.heatmap().yearChart().highlightedYear(), 2019) << "switching keeps the hovered year";
    EXPECT_EQ(panel.heatmap().bins().size(), 272u);
    emit panel.heatmap().yearChart().chart().pointerLeft();
    EXPECT_FALSE(panel.countChart().highlightedYear());
    // The year axis runs to the end of 2021, so the last column shows.
    EXPECT_GE(panel.heatmap().yearChart().chart().keyAxisRange().upper, 2021.5);
}

TEST(FacilityPanelViews, ScatterplotRefitsOnTheChosenCoordinate) {
    ScatterplotPanel panel(ScatterplotPanelData{facilityDataset(), "Capacity Density Analysis",
                                                GeographicalCoordinateKind::longitude, BreakdownCategory::technology});
    EXPECT_EQ(panel.chart().keyAxisRange(), (ChartKit::ValueRange{-125, -68}));
    const double longitudeMean = panel.interval().meanX;
    auto* kinds = panel.findChild<QTabBar*>(QStringLiteral("coordinateKind"));
    ASSERT_NE(kinds, nullptr);
    kinds->setCurrentIndex(1);
    EXPECT_EQ(panel.selectedCoordinate(), GeographicalCoordinateKind::latitude);
    EXPECT_EQ(panel.chart().keyAxisRange(), (ChartKit::ValueRange{25, 50}));
    EXPECT_NE(panel.interval().meanX, longitudeMean);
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
    emit histogram.chart().keySelected(3);
    EXPECT_FALSE(histogram.selectedCategory());
}

} // namespace
} // namespace ChartComponents

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace ChartComponents {
namespace {

TEST(FacilityPanelData, CodingKeysAndRawValues) {
    TimeSeriesBarsData bars{ChartDataPoint::sampleData(), "Installed capacity (gigawatts)", TimeSeriesMetric::capacityGW,
                            BreakdownCategory::technology, "Installed Capacity"};
    const std::string json = Coding::encode(bars).value_or("");
    const auto at = [&](std::string_view key) { return json.find(key); };
    EXPECT_LT(at("\"dataPoints\""), at("\"yLabel\""));
    EXPECT_LT(at("\"yLabel\""), at("\"metric\""));
    EXPECT_NE(json.find(R"("metric":"capacityGW")"), std::string::npos);
    EXPECT_NE(json.find(R"("breakdownField":"technology")"), std::string::npos);
    std::string wrong = json;
    wrong.replace(wrong.find("capacityGW"), 10, "capacity");
    EXPECT_FALSE(Coding::decode<TimeSeriesBarsData>(wrong)) << "an unknown metric fails the whole document";

    const auto scatter = Coding::decode<ScatterplotPanelData>(
        R"({"dataPoints":[],"title":"Capacity Density Analysis","coordinateKind":"Latitude","breakdownField":"state"})");
    ASSERT_TRUE(scatter);
    EXPECT_EQ(scatter->coordinateKind, GeographicalCoordinateKind::latitude);
    EXPECT_FALSE(Coding::decode<ScatterplotPanelData>(
        R"({"dataPoints":[],"title":"x","coordinateKind":"latitude","breakdownField":"state"})"));
    const auto histogram = Coding::decode<BreakdownHistogramData>(
        R"({"dataPoints":[],"breakdownCategory":"axisType","title":"Axes","maxItems":-2})");
    ASSERT_TRUE(histogram);
    EXPECT_TRUE(histogram->displayedCategories().empty()) << "a negative count shows nothing";
}

} // namespace
} // namespace ChartComponents
