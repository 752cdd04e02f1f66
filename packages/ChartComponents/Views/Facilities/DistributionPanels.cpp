#include "ChartComponents/Views/Facilities/DistributionPanels.h"

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <QTabBar>

#include "ChartComponents/Views/Facilities/FacilityDataset.h"
#include "ChartKit/Chart.h"
#include "PeloxDesignSystem/SegmentedTabBar.h"

namespace ChartComponents {

using ChartKit::ChartColor;
using PeloxComponents::ColorRole;

const ScatterplotPanelData& ScatterplotPanelData::sample() {
    static const ScatterplotPanelData data{facilityDataset(), "Capacity Density Analysis",
                                           GeographicalCoordinateKind::longitude, BreakdownCategory::technology};
    return data;
}

double facilityCoordinate(const ChartDataPoint& point, GeographicalCoordinateKind kind) {
    return kind == GeographicalCoordinateKind::longitude ? point.xLongitude : point.yLatitude;
}

ChartKit::ValueRange coordinateDomain(GeographicalCoordinateKind kind) {
    return kind == GeographicalCoordinateKind::longitude ? ChartKit::ValueRange{-125, -68} : ChartKit::ValueRange{25, 50};
}

ScatterplotPanel::ScatterplotPanel(ScatterplotPanelData data, ChartStyle style, bool, QWidget* parent)
    : FacilityPanel(QString::fromStdString(data.title), parent), m_data(std::move(data)), m_style(style),
      m_selected(m_data.coordinateKind) {
    setObjectName(QStringLiteral("scatterplotPanel"));
    auto* kinds = addSegments({QStringLiteral("Longitude"), QStringLiteral("Latitude")}, QStringLiteral("coordinateKind"));
    kinds->setCurrentIndex(m_selected == GeographicalCoordinateKind::longitude ? 0 : 1);
    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("scatterplotChart"));
    m_chart->setMinimumHeight(350);
    m_chart->setNumericKeys({.desiredTickCount = 8});
    m_chart->setValueAxis({.desiredTickCount = 5});
    m_chart->setValueRange(ChartKit::ValueRange{0, 200});
    m_band = &m_chart->addBand(tr("Confidence band"), {.fill = m_style.secondaryColor.withOpacity(0.2)});
    m_curve = &m_chart->addLine(tr("Regression"), {.color = m_style.textColor, .width = 2});
    QList<ChartColor> palette;
    for (std::size_t i = 0; i < breakdownDomain(m_data.breakdownField).size() + 1; ++i) {
        palette.append(ChartColor::series(static_cast<int>(i), 0.85));
    }
    m_points = &m_chart->addBubbles(tr("Facilities"), {.colors = palette});
    setContent(m_chart);
    setNote(tr("Energy density (watts per m²) of each facility; the curve is a quadratic fit with its confidence band."));
    connect(kinds, &QTabBar::currentChanged, this, [this](int index) {
        selectCoordinate(index == 0 ? GeographicalCoordinateKind::longitude : GeographicalCoordinateKind::latitude);
    });
    selectCoordinate(m_selected);
}

void ScatterplotPanel::selectCoordinate(GeographicalCoordinateKind kind) {
    m_selected = kind;
    const auto x = [kind](const ChartDataPoint& p) { return facilityCoordinate(p, kind); };
    const auto y = [](const ChartDataPoint& p) { return p.capacityDensity(); };
    const auto regression = QuadraticRegression::fit(m_data.dataPoints, x, y);
    m_interval = ConfidenceInterval::make(m_data.dataPoints, x, y, regression);
    const auto domain = coordinateDomain(kind);
    m_chart->setKeyRange(domain);
    const SampledFit fit = sampleFit(m_interval, domain.lower, domain.upper, 200);
    m_band->setData(fit.bandKeys, fit.bandLower, fit.bandUpper);
    m_curve->setData(fit.curveKeys, fit.curveValues);
    std::vector<ChartKit::Bubble> bubbles;
    bubbles.reserve(m_data.dataPoints.size());
    const auto others = static_cast<int>(breakdownDomain(m_data.breakdownField).size());
    for (const ChartDataPoint& point : m_data.dataPoints) {
        const int index = breakdownDomainIndex(m_data.breakdownField, breakdownValue(point, m_data.breakdownField));
        bubbles.push_back({x(point), y(point), 6 * 4, index >= 0 ? index : others});
    }
    m_points->setBubbles(std::move(bubbles));
    setAccessibleName(tr("Scatterplot showing %1 by %2")
                          .arg(QString::fromStdString(m_data.title),
                               QString::fromUtf8(Coding::toString(kind).data())));
}

const CapacityDensityDistributionData& CapacityDensityDistributionData::preview() {
    static const CapacityDensityDistributionData data{facilityDataset(), 0.00015};
    return data;
}

CapacityDensityDistribution::CapacityDensityDistribution(CapacityDensityDistributionData data, ChartStyle style,
                                                         QWidget* parent)
    : FacilityPanel(tr("Capacity density"), parent), m_data(std::move(data)) {
    setObjectName(QStringLiteral("capacityDensityDistribution"));
    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("capacityDensityChart"));
    m_chart->setMinimumHeight(260);
    m_chart->setNumericKeys({.desiredTickCount = 6, .format = [](double v) {
                                 return QLocale().toString(v * 1e6, 'f', 0);
                             }});
    m_chart->setValueAxis({.desiredTickCount = 5});
    m_chart->setValueRangeIncludesZero(true);
    const std::vector<double> densities = m_data.capacityDensities();
    m_bins = densityBins(densities);
    m_curve = densityCurve(densities, m_bins);
    if (!m_bins.empty()) {
        const double from = m_bins.front().lower, to = m_bins.back().upper;
        m_chart->setKeyRange(ChartKit::ValueRange{from, to});
        if (m_curve.drawable()) {
            std::vector<double> keys, values;
            for (int i = 0; i <= 120; ++i) {
                const double x = from + (to - from) * i / 120;
                keys.push_back(x);
                values.push_back(m_curve(x));
            }
            auto& area = m_chart->addArea(tr("Normal curve"), {.fill = ChartColor::role(ColorRole::secondaryText, 0.5),
                                                                .line = ChartColor::role(ColorRole::secondaryText)});
            area.setData(keys, values);
        }
        std::vector<ChartKit::Cell> bars;
        // A hair of space between neighbouring bins; each bar stands on zero.
        for (const DensityBin& bin : m_bins) {
            const double gap = (bin.upper - bin.lower) * 0.02;
            bars.push_back({bin.lower + gap, bin.upper - gap, 0, bin.probability, 1});
        }
        auto& histogram = m_chart->addCells(tr("Probability"), {.low = style.primaryColor, .high = style.primaryColor});
        histogram.setCells(std::move(bars));
    }
    setContent(m_chart);
    setNote(densities.empty() ? tr("No facility lies below the density limit.")
                              : tr("Capacity density (watts per m²) against probability, %1 facilities.")
                                    .arg(QLocale().toString(static_cast<qlonglong>(densities.size()))));
}

const BreakdownHistogramData& BreakdownHistogramData::sample() {
    static const BreakdownHistogramData data{facilityDataset(), BreakdownCategory::technology, "Technology Breakdown", 7};
    return data;
}

BreakdownHistogram::BreakdownHistogram(BreakdownHistogramData data, ChartStyle, bool, QWidget* parent)
    : FacilityPanel(QString::fromStdString(data.title), parent), m_data(std::move(data)) {
    setObjectName(QStringLiteral("breakdownHistogram"));
    m_shown = m_data.displayedCategories();
    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("breakdownHistogramChart"));
    m_chart->setMinimumHeight(220);
    m_chart->setOrientation(ChartKit::ChartOrientation::horizontal);
    QStringList labels;
    for (const CategoryCount& entry : m_shown) {
        labels.append(QStringLiteral("%1  %2").arg(QString::fromStdString(entry.value),
                                                   QLocale().toString(static_cast<qlonglong>(entry.count))));
    }
    m_chart->setCategoryKeys({.labels = labels});
    m_chart->setValueAxis({.desiredTickCount = 5});
    m_chart->setValueRangeIncludesZero(true);
    QList<ChartColor> colors;
    for (const CategoryCount& entry : m_shown) colors.append(breakdownColor(m_data.breakdownCategory, entry.value));
    for (const CategoryCount& entry : m_shown) {
        colors.append(breakdownColor(m_data.breakdownCategory, entry.value).withOpacity(0.35));
    }
    m_bars = &m_chart->addBars(QString::fromUtf8(breakdownDescription(m_data.breakdownCategory).data()),
                               {.colors = colors, .cornerRadius = 3});
    m_chart->setKeySelection(true);
    connect(m_chart, &ChartKit::Chart::keySelected, this, [this](double) { toggleHighlight(); });
    setContent(m_chart);
    setNote(tr("The %1 most frequent values of %2; click to highlight the largest.")
                .arg(m_shown.size())
                .arg(QString::fromUtf8(breakdownDescription(m_data.breakdownCategory).data()).toLower()));
    showBars();
}

void BreakdownHistogram::toggleHighlight() {
    if (m_selected || m_shown.empty()) {
        m_selected.reset();
    } else {
        m_selected = m_shown.front().value;
    }
    showBars();
}

void BreakdownHistogram::showBars() {
    std::vector<double> keys, values;
    std::vector<int> colours;
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        keys.push_back(static_cast<double>(i));
        values.push_back(static_cast<double>(m_shown[i].count));
        const bool dimmed = m_selected && *m_selected != m_shown[i].value;
        colours.push_back(static_cast<int>(dimmed ? m_shown.size() + i : i));
    }
    m_bars->setData(keys, values, colours);
}

} // namespace ChartComponents

#include "moc_DistributionPanels.cpp"
