/*
 * Builds the panels that plot facilities against their start year. YearChart is the common base:
 * it sets up the year axis, turns pointer keys into whole years for yearHovered() and draws the
 * highlight band, but leaves it to its owner to connect the two. TimeSeriesBars and
 * TimeSeriesPanel fill it with stacked bars through setBars(), while FacilityHeatmap fills it with
 * cells on a base-10 logarithmic value axis. TimeSeriesPanel stacks a page of two bar charts and a
 * heatmap page, and shares one hovered year among all three charts.
 */
#include "ChartComponents/Views/Facilities/TimeSeriesPanels.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ChartComponents/Views/Facilities/FacilityDataset.h"
#include "ChartKit/Chart.h"
#include "PeloxDesignSystem/SegmentedTabBar.h"

namespace ChartComponents {

using ChartKit::ChartColor;
using PeloxComponents::ColorRole;

namespace {

// The facility years: from the start of 2005 to the end of 2021.
constexpr ChartKit::ValueRange facilityYearRange{chartStartYear - 0.5, chartEndYear + 0.5};

// A tick between years shows the nearest one, and QString::number() adds no group separator, so
// 2010 does not read "2,010".
QString yearTickText(double key) { return QString::number(static_cast<int>(std::lround(key))); }

} // namespace

const TimeSeriesBarsData& TimeSeriesBarsData::preview() {
    static const TimeSeriesBarsData data{facilityDataset(), "Installed capacity (gigawatts)",
                                         TimeSeriesMetric::capacityGW, BreakdownCategory::technology,
                                         "Installed Capacity"};
    return data;
}

// A year owns the keys from half a year before it up to, but not including, half a year after:
// 2010.49 gives 2010 and 2010.5 gives 2011. The checks come first because converting NaN or a
// value beyond int's range to int is undefined.
std::optional<int> yearAtKey(double key) {
    if (!std::isfinite(key) || key < -1e6 || key > 1e6) return std::nullopt;
    return static_cast<int>(std::floor(key + 0.5));
}

YearChart::YearChart(const QString& valueLabel, ChartColor highlight, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* label = new FacilityCaption(valueLabel, this);
    label->setObjectName(QStringLiteral("yearChartValueLabel"));
    layout->addWidget(label);
    m_chart = new ChartKit::Chart(this);
    m_chart->setMinimumHeight(250);
    m_chart->setNumericKeys({.desiredTickCount = 9, .gridLines = true, .format = yearTickText});
    m_chart->setValueAxis({.desiredTickCount = 5});
    m_chart->setKeyRange(facilityYearRange);
    // Bars are stacked up from zero, so zero has to be on the axis. FacilityHeatmap sets its own
    // value range later, as logarithms need no zero.
    m_chart->setValueRangeIncludesZero(true);
    m_chart->setBarMode(ChartKit::BarMode::stacked);
    m_chart->setPointerTracking(true);
    // Low and high are the same colour, so the band looks the same whatever value its cell
    // carries.
    m_highlight = &m_chart->addCells({}, {.low = highlight, .high = highlight, .cornerRadius = 4, .spansValueAxis = true});
    m_highlight->setShownInLegend(false);
    layout->addWidget(m_chart, 1);
    connect(m_chart, &ChartKit::Chart::pointerAt, this, [this](double key, double) { emit yearHovered(yearAtKey(key)); });
    connect(m_chart, &ChartKit::Chart::pointerLeft, this, [this] { emit yearHovered(std::nullopt); });
}

void YearChart::setYearTitle(const QString& title) {
    // The options are replaced as a whole, so the tick count, grid lines and format from the
    // constructor are repeated beside the title.
    m_chart->setNumericKeys({.desiredTickCount = 9, .gridLines = true, .format = yearTickText, .title = title});
}

// This emits nothing, so connecting yearHovered() to it cannot loop.
void YearChart::setHighlightedYear(std::optional<int> year) {
    m_highlightedYear = year;
    std::vector<ChartKit::Cell> band;
    // For 2012 the band runs from 2011.5 to 2012.5, the same width as a heatmap cell. The value
    // bounds can stay 0 because the series spans the whole value axis.
    if (year) band.push_back({*year - 0.5, *year + 0.5, 0, 0, 1});
    m_highlight->setCells(std::move(band));
}

// Series are added to those already on the chart, not exchanged for them, so the panels here call
// this once per chart.
void YearChart::setBars(const std::vector<YearBarTotal>& totals, BreakdownCategory category, bool legend) {
    // One stacked series per breakdown value: the domain's values first, in
    // its order, then any others in text order.
    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> byValue;
    // Keys and values are appended together, which keeps each year at the same index as its total.
    for (const YearBarTotal& total : totals) {
        auto& [keys, values] = byValue[total.breakdown];
        keys.push_back(static_cast<double>(total.year));
        values.push_back(total.value);
    }
    std::vector<std::string> order;
    // Domain values without totals are left out, so they get neither an empty series nor a legend
    // entry. With a domain of A, B and totals for Z, B and C, the order becomes B, C, Z.
    for (const auto value : breakdownDomain(category)) {
        if (byValue.contains(std::string(value))) order.emplace_back(value);
    }
    for (const auto& [value, entries] : byValue) {
        if (breakdownDomainIndex(category, value) < 0) order.push_back(value);
    }
    for (const std::string& value : order) {
        // The colour is looked up by the value's place in the domain, not in this list, so leaving
        // out A does not shift B to A's colour.
        auto& series = m_chart->addBars(QString::fromStdString(value),
                                        {.colors = {breakdownColor(category, value)}, .cornerRadius = 2});
        const auto& [keys, values] = byValue[value];
        series.setData(keys, values);
    }
    // The legend wraps under the chart rather than being cut to the plot's width.
    m_chart->setLegend(ChartKit::LegendPlacement::hidden);
    // The legend takes the same list as the series, so its entries follow the stacking order.
    if (legend) layout()->addWidget(new BreakdownLegend(category, order, this));
}

TimeSeriesBars::TimeSeriesBars(TimeSeriesBarsData data, ChartStyle style, bool animationsEnabled, QWidget* parent)
    : FacilityPanel(QString::fromStdString(data.title), parent), m_data(std::move(data)), m_style(style),
      m_animationsEnabled(animationsEnabled) {
    setObjectName(QStringLiteral("timeSeriesBars"));
    m_chart = new YearChart(QString::fromStdString(m_data.yLabel), m_style.primaryColor.withOpacity(0.2), this);
    m_chart->setObjectName(QStringLiteral("timeSeriesBarsChart"));
    // The bars come from m_data, since the data parameter has already been moved from.
    m_chart->setBars(m_data.aggregatedBars(), m_data.breakdownField, true);
    // The chart highlights its own hovered year directly; the panel keeps no copy of it.
    connect(m_chart, &YearChart::yearHovered, m_chart, &YearChart::setHighlightedYear);
    setContent(m_chart);
    setAccessibleName(tr("Time series chart showing %1").arg(QString::fromStdString(m_data.title)));
    setAccessibleDescription(summary());
}

QString TimeSeriesBars::summary() const {
    std::int64_t first = chartStartYear, last = chartEndYear;
    // std::minmax_element returns the end iterator for an empty range, which must not be
    // dereferenced, so without points the text falls back to the chart's default years. Points
    // starting in 2012, 2008 and 2019 give "from 2008 to 2019".
    if (!m_data.dataPoints.empty()) {
        const auto [low, high] = std::minmax_element(
            m_data.dataPoints.begin(), m_data.dataPoints.end(),
            [](const ChartDataPoint& a, const ChartDataPoint& b) { return a.startYear < b.startYear; });
        first = low->startYear;
        last = high->startYear;
    }
    return tr("Data by %1 from %2 to %3")
        .arg(QString::fromUtf8(breakdownDescription(m_data.breakdownField).data()))
        .arg(first)
        .arg(last);
}

// The axes and the caption are set up before the grid is checked, so a refused grid still leaves a
// usable widget with an empty chart.
FacilityHeatmap::FacilityHeatmap(std::vector<ChartDataPoint> dataPoints, CapacityHeatmapGrid grid, QWidget* parent,
                                 const QString& capacityTitle, std::optional<ChartKit::ChartColor> highlight)
    : QWidget(parent), m_points(std::move(dataPoints)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_chart = new YearChart(capacityTitle.isEmpty() ? tr("Count by capacity range (megawatts)") : capacityTitle,
                            highlight.value_or(ChartColor::role(ColorRole::primaryText, 0.2)), this);
    m_chart->setObjectName(QStringLiteral("facilityHeatmapChart"));
    layout->addWidget(m_chart, 1);
    auto* legend = new FacilityCaption({}, this);
    legend->setObjectName(QStringLiteral("facilityHeatmapLegend"));
    layout->addWidget(legend);
    m_legend = legend;

    ChartKit::Chart& chart = m_chart->chart();
    // Ticks carry exponents and are labelled in megawatts: 2 becomes "100". Below one megawatt two
    // significant digits are kept, so -1 reads as a tenth and not as 0.
    chart.setValueAxis({.desiredTickCount = 4, .format = [](double exponent) {
                            const double megawatts = std::pow(10.0, exponent);
                            return megawatts >= 1 ? QLocale().toString(megawatts, 'f', 0)
                                                  : QLocale().toString(megawatts, 'g', 2);
                        }});
    auto bins = heatmapBins(m_points, grid);
    if (!bins) {
        // The reason is kept in m_error and also shown in the caption; m_bins stays empty and no
        // count series is added.
        m_error = QString::fromStdString(bins.error());
        legend->setText(m_error);
        return;
    }
    m_bins = std::move(*bins);
    // YearChart already starts with the default years, so only a different grid needs a new range.
    if (grid.startYear != chartStartYear || grid.endYear != chartEndYear) {
        chart.setKeyRange(ChartKit::ValueRange{grid.startYear - 0.5, grid.endYear + 0.5});
    }
    // Capacities on a logarithmic axis: the chart plots their base-10 logarithm.
    chart.setValueRange(ChartKit::ValueRange{std::log10(std::pow(grid.base, static_cast<double>(grid.startExponent))),
                                             std::log10(std::pow(grid.base, static_cast<double>(grid.endExponent)))});
    std::vector<ChartKit::Cell> cells;
    cells.reserve(m_bins.size());
    std::size_t largest = 0;
    for (const HeatmapBin& bin : m_bins) {
        const auto year = static_cast<double>(bin.key.year);
        // A bin for 2010 from 10 to 100 MW with 7 facilities becomes {2009.5, 2010.5, 1, 2, 7}.
        // Both capacity bounds must be above zero to have a logarithm.
        cells.push_back({year - 0.5, year + 0.5, std::log10(bin.capacityLo), std::log10(bin.capacityHi),
                         static_cast<double>(bin.count())});
        largest = std::max(largest, bin.count());
    }
    auto& series = chart.addCells(tr("Count"), {.low = ChartColor::series(0, 0.06), .high = ChartColor::series(0),
                                                .fill = 0.9});
    series.setCells(std::move(cells));
    legend->setText(tr("Colour shows the number of facilities per year and range, from 0 to %1.").arg(largest));
}

QString FacilityHeatmap::legend() const { return m_legend->text(); }

TimeSeriesPanel::TimeSeriesPanel(std::vector<ChartDataPoint> dataPoints, BreakdownCategory breakdownField,
                                 ChartStyle style, QWidget* parent)
    : FacilityPanel(tr("Installations"), parent) {
    setObjectName(QStringLiteral("timeSeriesPanel"));
    // The order of the segments must match the order in which pages are added to m_stack, as
    // showKind() uses the segment's index as the page index.
    auto* kinds = addSegments({QStringLiteral("Count and Capacity"), QStringLiteral("Count by Capacity")},
                              QStringLiteral("timeSeriesKind"));
    m_stack = new QStackedWidget(this);
    auto* bars = new QWidget(m_stack);
    auto* barsLayout = new QVBoxLayout(bars);
    barsLayout->setContentsMargins(0, 0, 0, 0);
    barsLayout->setSpacing(24);
    m_count = new YearChart(tr("Facility count"), style.textColor.withOpacity(0.2), bars);
    m_count->setObjectName(QStringLiteral("facilityCountChart"));
    m_count->setBars(yearBarTotals(dataPoints, breakdownField, TimeSeriesMetric::facilityCount), breakdownField, false);
    m_capacity = new YearChart(tr("Installed capacity (gigawatts)"), style.textColor.withOpacity(0.2), bars);
    m_capacity->setObjectName(QStringLiteral("facilityCapacityChart"));
    m_capacity->setBars(yearBarTotals(dataPoints, breakdownField, TimeSeriesMetric::capacityGW), breakdownField, false);
    barsLayout->addWidget(m_count, 1);
    barsLayout->addWidget(m_capacity, 1);
    m_stack->addWidget(bars);
    // The points are moved only here, after both bar charts have read them; building the heatmap
    // earlier would leave those charts without data.
    m_heatmap = new FacilityHeatmap(std::move(dataPoints), CapacityHeatmapGrid{}, m_stack);
    m_heatmap->setObjectName(QStringLiteral("facilityHeatmap"));
    m_stack->addWidget(m_heatmap);
    setContent(m_stack);
    // A hover in any of the three charts reaches setHoveredYear(), which highlights that year in
    // all of them, including those on the hidden page.
    for (YearChart* chart : {m_count, m_capacity, &m_heatmap->yearChart()}) {
        connect(chart, &YearChart::yearHovered, this, &TimeSeriesPanel::setHoveredYear);
    }
    connect(kinds, &QTabBar::currentChanged, this, &TimeSeriesPanel::showKind);
}

void TimeSeriesPanel::setHoveredYear(std::optional<int> year) {
    m_hoveredYear = year;
    for (YearChart* chart : {m_count, m_capacity, &m_heatmap->yearChart()}) chart->setHighlightedYear(year);
}

void TimeSeriesPanel::showKind(int kind) {
    m_stack->setCurrentIndex(std::clamp(kind, 0, 1));
    // A click on a segment arrives with the bar already at this index and ends here. A call from
    // code moves the bar, whose signal calls this again with the same kind, and the comparison
    // stops it there.
    if (auto* bar = findChild<QTabBar*>(QStringLiteral("timeSeriesKind")); bar && bar->currentIndex() != kind) {
        bar->setCurrentIndex(kind);
    }
}

// The visible page is the only record of the kind, so there is no second copy to keep in step.
int TimeSeriesPanel::kind() const { return m_stack->currentIndex(); }

} // namespace ChartComponents

#include "moc_TimeSeriesPanels.cpp"
