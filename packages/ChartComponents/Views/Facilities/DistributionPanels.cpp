/*
 * Turns facility records into three charts, each inside a facility panel. The scatterplot builds
 * its chart once and refills the same series for each coordinate, while the density histogram
 * computes its bins and curve in the constructor and leaves them fixed. The ranked bars also keep
 * their data, and a highlight only switches which colour index each bar uses. The two panels that
 * store a style apply it again on every theme change, and their override can run while the
 * constructor has not yet made the chart.
 */
#include "ChartComponents/Views/Facilities/DistributionPanels.h"

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <QTabBar>

#include "ChartComponents/Facilities/PanelTexts.h"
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

// Fixed spans, not measured from the records: the same range sets the axis and the stretch over
// which the fit is sampled, so switching coordinates gives the same scale for any data.
ChartKit::ValueRange coordinateDomain(GeographicalCoordinateKind kind) {
    return kind == GeographicalCoordinateKind::longitude ? ChartKit::ValueRange{-125, -68} : ChartKit::ValueRange{25, 50};
}

// The base class is built first, so it reads the title before the data is moved into m_data. After
// that m_selected must be initialised from m_data, not from the emptied parameter; this works
// because m_data is declared before it.
ScatterplotPanel::ScatterplotPanel(ScatterplotPanelData data, ChartStyle style, bool, QWidget* parent)
    : FacilityPanel(QString::fromStdString(data.title), parent), m_data(std::move(data)), m_style(style),
      m_selected(m_data.coordinateKind) {
    setObjectName(QStringLiteral("scatterplotPanel"));
    auto* kinds = addSegments({QStringLiteral("Longitude"), QStringLiteral("Latitude")}, QStringLiteral("coordinateKind"));
    kinds->setAccessibleName(tr("Coordinate Type"));
    kinds->setMaximumWidth(200);
    // Set before the signal is connected, so that choosing the initial tab does not call
    // selectCoordinate() while the chart and its series are still missing.
    kinds->setCurrentIndex(m_selected == GeographicalCoordinateKind::longitude ? 0 : 1);
    setTitleColor(m_style.textColor);
    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("scatterplotChart"));
    m_chart->setMinimumHeight(350);
    m_chart->setNumericKeys({.desiredTickCount = 8});
    m_chart->setValueAxis({.desiredTickCount = 5, .title = tr("Energy Density (watts per m²)")});
    m_chart->setValueRange(ChartKit::ValueRange{0, 200});
    // The three series are added once and kept as pointers, so selectCoordinate() can replace
    // their data without adding new series.
    m_band = &m_chart->addBand(tr("Confidence band"), {.fill = m_style.secondaryColor.withOpacity(0.2)});
    m_curve = &m_chart->addLine(tr("Regression"), {.color = m_style.textColor, .width = 2});
    QList<ChartColor> palette;
    // One colour for each domain value and one more for values outside it. A domain of 4 gives
    // indices 0 to 3 for its own values and index 4 for the rest.
    for (std::size_t i = 0; i < breakdownDomain(m_data.breakdownField).size() + 1; ++i) {
        palette.append(ChartColor::series(static_cast<int>(i), 0.85));
    }
    m_points = &m_chart->addBubbles(tr("Facilities"), {.colors = palette});
    m_chart->setLegend(ChartKit::LegendPlacement::hidden);
    auto* frame = new FacilityChartFrame(m_chart, m_style.backgroundColor, m_style.cornerRadius, this);
    frame->setObjectName(QStringLiteral("scatterplotFrame"));
    setContent(frame);
    setAccessibleDescription(QString::fromStdString(scatterplotValue()));
    // The chart exists only now, so this call gives it its first look; the earlier one made
    // through setTitleColor() skipped it.
    themeDidChange();
    connect(kinds, &QTabBar::currentChanged, this, [this](int index) {
        selectCoordinate(index == 0 ? GeographicalCoordinateKind::longitude : GeographicalCoordinateKind::latitude);
    });
    // The first fill has to be explicit, since the tab was set before the connection and sent
    // nothing here.
    selectCoordinate(m_selected);
}

// Refits the data against the chosen coordinate and refills band, curve and points together, so
// all three share one x axis. The density on the y axis is the same for both kinds; only x
// changes.
void ScatterplotPanel::selectCoordinate(GeographicalCoordinateKind kind) {
    m_selected = kind;
    const auto x = [kind](const ChartDataPoint& p) { return facilityCoordinate(p, kind); };
    const auto y = [](const ChartDataPoint& p) { return p.capacityDensity(); };
    // The interval below is made from this regression and from the same two accessors. All three
    // must match, or the band would belong to a different curve.
    const auto regression = QuadraticRegression::fit(m_data.dataPoints, x, y);
    m_interval = ConfidenceInterval::make(m_data.dataPoints, x, y, regression);
    const auto domain = coordinateDomain(kind);
    // The x axis is titled with the coordinate it shows.
    m_chart->setNumericKeys({.desiredTickCount = 8, .title = QString::fromUtf8(Coding::toString(kind).data())});
    m_chart->setKeyRange(domain);
    // Sampled over the axis domain and not over the data's own extent, so the curve does not
    // depend on where the outermost facilities lie.
    const SampledFit fit = sampleFit(m_interval, domain.lower, domain.upper, 200);
    m_band->setData(fit.bandKeys, fit.bandLower, fit.bandUpper);
    m_curve->setData(fit.curveKeys, fit.curveValues);
    std::vector<ChartKit::Bubble> bubbles;
    bubbles.reserve(m_data.dataPoints.size());
    // The index just past the domain, which is the extra last colour of the palette built in the
    // constructor.
    const auto others = static_cast<int>(breakdownDomain(m_data.breakdownField).size());
    for (const ChartDataPoint& point : m_data.dataPoints) {
        // A negative index means the value is not in the domain. It is mapped to the extra colour,
        // as a negative number would be no valid palette position.
        const int index = breakdownDomainIndex(m_data.breakdownField, breakdownValue(point, m_data.breakdownField));
        bubbles.push_back({x(point), y(point), 6 * 4, index >= 0 ? index : others});
    }
    m_points->setBubbles(std::move(bubbles));
    setAccessibleName(QString::fromStdString(scatterplotLabel(m_data.title, Coding::toString(kind))));
}

void ScatterplotPanel::themeDidChange() {
    FacilityPanel::themeDidChange();
    // The constructor calls setTitleColor() before it makes the chart, and that call already
    // reaches this override, so the pointer can still be null here.
    if (m_chart != nullptr) applyChartStyleLook(*m_chart, m_style, theme());
}

const CapacityDensityDistributionData& CapacityDensityDistributionData::preview() {
    static const CapacityDensityDistributionData data{facilityDataset(), 0.00015};
    return data;
}

// Everything is computed here from the densities below the limit. The style is not stored: it
// supplies the bars' colour only, while the curve takes theme roles.
CapacityDensityDistribution::CapacityDensityDistribution(CapacityDensityDistributionData data, ChartStyle style,
                                                         QWidget* parent)
    : FacilityPanel(tr("Capacity density"), parent), m_data(std::move(data)) {
    setObjectName(QStringLiteral("capacityDensityDistribution"));
    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("capacityDensityChart"));
    m_chart->setMinimumHeight(260);
    // Densities are kept in megawatts per square metre and labelled in watts, hence the factor of
    // a million: 0.00005 is shown as 50.
    m_chart->setNumericKeys({.desiredTickCount = 6, .format = [](double v) {
                                 return QLocale().toString(v * 1e6, 'f', 0);
                             }});
    m_chart->setValueAxis({.desiredTickCount = 5});
    m_chart->setValueRangeIncludesZero(true);
    const std::vector<double> densities = m_data.capacityDensities();
    m_bins = densityBins(densities);
    // The curve needs the bins as well as the densities, because its height is scaled to the
    // tallest bar.
    m_curve = densityCurve(densities, m_bins);
    // With no densities there are no bins, and front() and back() would be undefined. The chart
    // then stays without series and the note below explains why.
    if (!m_bins.empty()) {
        const double from = m_bins.front().lower, to = m_bins.back().upper;
        m_chart->setKeyRange(ChartKit::ValueRange{from, to});
        if (m_curve.drawable()) {
            std::vector<double> keys, values;
            // 120 steps give 121 points, so both outer bin edges are included. From 0 to 0.00012
            // the step is 0.000001, and i = 60 lands on 0.00006.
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
            // Two percent of the width is taken from each side, leaving 96 percent for the bar. A
            // bin from 0 to 0.00001 is drawn from 0.0000002 to 0.0000098.
            const double gap = (bin.upper - bin.lower) * 0.02;
            bars.push_back({bin.lower + gap, bin.upper - gap, 0, bin.probability, 1});
        }
        // Both ends of the colour scale are the same, so the constant cell value of 1 has no
        // effect on the tint; only the height carries the probability.
        auto& histogram = m_chart->addCells(tr("Probability"), {.low = style.primaryColor, .high = style.primaryColor});
        histogram.setCells(std::move(bars));
    }
    setContent(m_chart);
    // The count is of the facilities that passed the density limit, not of all records given to
    // the panel.
    setNote(densities.empty() ? tr("No facility lies below the density limit.")
                              : tr("Capacity density (watts per m²) against probability, %1 facilities.")
                                    .arg(QLocale().toString(static_cast<qlonglong>(densities.size()))));
}

const BreakdownHistogramData& BreakdownHistogramData::sample() {
    static const BreakdownHistogramData data{facilityDataset(), BreakdownCategory::technology, "Technology Breakdown", 7};
    return data;
}

BreakdownHistogram::BreakdownHistogram(BreakdownHistogramData data, ChartStyle style, bool animationsEnabled,
                                       QWidget* parent)
    : FacilityPanel(QString::fromStdString(data.title), parent), m_data(std::move(data)), m_style(style),
      m_animationsEnabled(animationsEnabled) {
    setObjectName(QStringLiteral("breakdownHistogram"));
    setTitleColor(m_style.textColor);
    // Computed once and then used by position: labels, colours and bars all rely on entry i of
    // this list, so its order must not change afterwards.
    m_shown = m_data.displayedCategories();
    const QString description = QString::fromUtf8(breakdownDescription(m_data.breakdownCategory).data());
    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("breakdownHistogramChart"));
    m_chart->setMinimumHeight(200);
    m_chart->setOrientation(ChartKit::ChartOrientation::horizontal);
    QStringList labels;
    for (const CategoryCount& entry : m_shown) labels.append(QString::fromStdString(entry.value));
    // Category names only: no grid lines and no ticks across the bars.
    m_chart->setCategoryKeys({.labels = labels, .gridLines = false, .marks = false, .title = description});
    m_chart->setValueAxis({.desiredTickCount = 5, .title = tr("Facility Count")});
    // From zero, with room past the longest bar for its count.
    std::int64_t longest = 0;
    for (const CategoryCount& entry : m_shown) longest = std::max(longest, entry.count);
    // A longest bar of 50 gives a range of 0 to 56. When nothing is counted the range is 0 to 1,
    // since 0 to 0 would have no extent.
    m_chart->setValueRange(ChartKit::ValueRange{0, longest > 0 ? static_cast<double>(longest) * 1.12 : 1.0});
    // The palette has two halves in the same order: first every shown category at full strength,
    // then all of them again dimmed. With 7 categories, entry 2 has its full colour at index 2 and
    // its dimmed one at index 9.
    QList<ChartColor> colors;
    for (const CategoryCount& entry : m_shown) {
        colors.append(breakdownColor(m_data.breakdownCategory, entry.value).withOpacity(0.8));
    }
    for (const CategoryCount& entry : m_shown) {
        colors.append(breakdownColor(m_data.breakdownCategory, entry.value).withOpacity(0.4));
    }
    m_bars = &m_chart->addBars(tr("Count"),
                               {.colors = colors,
                                .cornerRadius = theme().corners().small(),
                                .endLabel = [](double count) { return QString::number(std::llround(count)); },
                                .endLabelFont = PeloxComponents::FontRole::caption,
                                .endLabelColor = m_style.textColor});
    m_chart->setLegend(ChartKit::LegendPlacement::hidden);
    m_chart->setKeySelection(true);
    // The key that was hit is ignored: a selection anywhere on the chart toggles the same
    // highlight.
    connect(m_chart, &ChartKit::Chart::keySelected, this, [this](double) { toggleHighlight(); });
    auto* frame = new FacilityChartFrame(m_chart, m_style.backgroundColor, m_style.cornerRadius, this);
    frame->setObjectName(QStringLiteral("breakdownHistogramFrame"));
    setContent(frame);
    setAccessibleName(QString::fromStdString(breakdownHistogramLabel(m_data.breakdownCategory)));
    setAccessibleDescription(QString::fromStdString(breakdownHistogramValue(m_shown.size())));
    // Needs m_bars and the complete palette, because it passes indices into both halves.
    showBars();
    themeDidChange();
}

void BreakdownHistogram::themeDidChange() {
    FacilityPanel::themeDidChange();
    // Null during the setTitleColor() call in the constructor, which comes before the chart is
    // made.
    if (m_chart == nullptr) return;
    applyChartStyleLook(*m_chart, m_style, theme());
}

// Clears a highlight if there is one, otherwise sets it to the first shown category. With nothing
// shown it stays clear, as front() on an empty list is undefined.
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
        // Full strength is 0.8, the opacity of the palette's first half, so anything lower selects
        // the second half. The opacity is used only for this choice; the drawn one comes from the
        // palette.
        const bool dimmed = breakdownBarOpacity(m_selected, m_shown[i].value) < 0.8;
        colours.push_back(static_cast<int>(dimmed ? m_shown.size() + i : i));
    }
    m_bars->setData(keys, values, colours);
}

} // namespace ChartComponents

#include "moc_DistributionPanels.cpp"
