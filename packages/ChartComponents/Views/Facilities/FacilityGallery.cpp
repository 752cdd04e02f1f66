/*
 * Creates facility panels by name and lays seven of them out in a scrolling two-column grid. The
 * names are the only link between the lists and the factory, so a new panel needs a branch in the
 * factory as well as its entry in the lists.
 */
#include "ChartComponents/Views/Facilities/FacilityGallery.h"

#include <QGridLayout>

#include "ChartComponents/Views/Facilities/DistributionPanels.h"
#include "ChartComponents/Views/Facilities/FacilityDataset.h"
#include "ChartComponents/Views/Facilities/Heatmap.h"
#include "ChartComponents/Views/Facilities/ThematicMap.h"
#include "ChartComponents/Views/Facilities/TimeSeriesPanels.h"

namespace ChartComponents {

// Has one name more than the gallery shows: "installations-capacity" is the "installations" panel
// switched to another kind, so the page leaves it out.
QStringList facilityPanelNames() {
    return {QStringLiteral("map"),     QStringLiteral("bars"),      QStringLiteral("installations"),
            QStringLiteral("heatmap"), QStringLiteral("scatter"),   QStringLiteral("density"),
            QStringLiteral("histogram"), QStringLiteral("installations-capacity")};
}

// Returns null for an unknown name. Otherwise the widget belongs to `parent`; with a null parent
// the caller must delete it.
QWidget* makeFacilityPanel(const QString& name, QWidget* parent) {
    if (name == QLatin1String("map")) return new ThematicMap(ThematicMapData::preview(), ChartStyle::themed(), parent);
    if (name == QLatin1String("bars")) {
        return new TimeSeriesBars(TimeSeriesBarsData::preview(), ChartStyle::themed(), true, parent);
    }
    if (name == QLatin1String("installations")) {
        return new TimeSeriesPanel(facilityDataset(), BreakdownCategory::technology, ChartStyle::themed(), parent);
    }
    if (name == QLatin1String("heatmap")) return new Heatmap(heatmapSample(), ChartStyle::themed(), false, parent);
    if (name == QLatin1String("installations-capacity")) {
        auto* panel = new TimeSeriesPanel(facilityDataset(), BreakdownCategory::technology, ChartStyle::themed(),
                                          parent);
        // Built exactly like "installations"; this call is the only difference.
        panel->showKind(1);
        return panel;
    }
    if (name == QLatin1String("scatter")) return new ScatterplotPanel(ScatterplotPanelData::sample(), ChartStyle::themed(), false, parent);
    if (name == QLatin1String("density")) {
        return new CapacityDensityDistribution(CapacityDensityDistributionData::preview(), ChartStyle::themed(), parent);
    }
    if (name == QLatin1String("histogram")) {
        return new BreakdownHistogram(BreakdownHistogramData::sample(), ChartStyle::themed(), false, parent);
    }
    return nullptr;
}

FacilityGallery::FacilityGallery(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("facilityGallery"));
    // Lets the page take the width of the viewport, so the two columns grow with the window.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(16);
    grid->setContentsMargins(16, 16, 16, 16);
    const QStringList names = {QStringLiteral("map"),     QStringLiteral("bars"),    QStringLiteral("installations"),
                               QStringLiteral("heatmap"), QStringLiteral("scatter"), QStringLiteral("density"),
                               QStringLiteral("histogram")};
    // Fills row by row: i = 5 goes to row 2, column 1, and the seventh panel stands alone in row
    // 3, column 0.
    for (int i = 0; i < names.size(); ++i) grid->addWidget(makeFacilityPanel(names[i], page), i / 2, i % 2);
    // Comes after the page has its layout, as QScrollArea requires, and hands the page over to the
    // scroll area.
    setWidget(page);
    setMinimumSize(1000, 640);
}

} // namespace ChartComponents

#include "moc_FacilityGallery.cpp"
