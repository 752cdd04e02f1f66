/*
 * Turns series, axis options and the theme into a chart drawn by QCustomPlot. Changes to the
 * drawing are stored, mark the layout, theme or legend as stale and queue a replot; prepare then
 * does the stale work just before the plot draws. Callers that need a range or a pixel at once run
 * prepare themselves. Pointer events take a separate path: the pixel becomes a key on the key
 * axis, and the read-out built for the nearest entry is drawn on its own layer. Painting to a
 * foreign painter prepares the same way, then lays the plot out for the target's size.
 */
#include "ChartKit/Chart.h"

#include "ChartKit/Axes/DateAxisTicker.h"
#include "ChartKit/Axes/NumberAxisTicker.h"
#include "ChartKit/Math/KeySearch.h"
#include "ChartKit/Math/LegendLayout.h"
#include "ChartKit/Plot/PainterRelay.h"
#include "ChartKit/Plot/PlotLook.h"
#include "ChartKit/Plot/ReadOutLayer.h"

#include <QPointer>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace ChartKit {

using PeloxComponents::ColorRole;
using PeloxComponents::ResolvedTheme;

namespace {

// Half the width given to a key axis whose data sits at a single key.
constexpr double singleKeyHalfWidth = 0.5;
// In seconds, so a single date key at 1000 gets an axis from 940 to 1060.
constexpr double singleDateHalfWidth = 60;

// Gives an axis its full look from the theme, including pens and lengths that applyAxisMarks may
// have cleared or replaced earlier. It therefore has to run before applyAxisMarks, which lays the
// chart's own choices on top.
void styleAxis(QCPAxis& axis, const ResolvedTheme& theme) {
    const auto& charts = *theme.theme().charts();
    const QColor line = theme.color(ColorRole::chartGridline);
    const QPen axisPen(line, charts.axisLineWidth(), Qt::SolidLine, Qt::FlatCap);
    axis.setBasePen(axisPen);
    axis.setTickPen(axisPen);
    axis.setSubTickPen(axisPen);
    axis.setTickLengthIn(0);
    axis.setTickLengthOut(4);
    axis.setSubTicks(false);
    axis.setTickLabelColor(theme.color(ColorRole::chartAxisLabel));
    axis.setLabelColor(theme.color(ColorRole::chartAxisLabel));
    const QFont font = chartFont(theme.theme().typography()->chart()->axisLabel());
    axis.setTickLabelFont(font);
    axis.setLabelFont(font);
    const QPen gridPen(line, charts.gridLineWidth(), Qt::SolidLine, Qt::FlatCap);
    axis.grid()->setPen(gridPen);
    axis.grid()->setZeroLinePen(gridPen);
    axis.grid()->setSubGridVisible(false);
}

} // namespace

Chart::Chart(QWidget* parent) : Themed<QWidget>(parent), m_plot(new QCustomPlot(this)) {
    qRegisterMetaType<ChartKit::ReadOut>();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);

    m_plot->setObjectName(QStringLiteral("chartPlot"));
    // rebuildLegend decides which series get an entry, so plottables must not add themselves when
    // they are created.
    m_plot->setAutoAddPlottableToLegend(false);
    m_plot->setBackground(QBrush(Qt::NoBrush));
    // The plot widget declares itself opaque, so Qt paints nothing beneath
    // it; without a background of its own the chart must let the widget
    // behind it show through instead of leaving undrawn (black) pixels.
    m_plot->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Without tracking, Qt reports moves only while a button is held, and the hover read-out and
    // pointerAt would not follow a free pointer.
    m_plot->setMouseTracking(true);
    m_plot->installEventFilter(this);
    // The read-out repaints its own buffered layer, never the series.
    m_plot->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmBuffered);
    m_readOutLayer = new ReadOutLayer(m_plot);

    // This connection is what makes the dirty flags work: a queued replot emits beforeReplot, and
    // prepare brings legend, theme, bars and ranges up to date before anything is drawn.
    connect(m_plot, &QCustomPlot::beforeReplot, this, &Chart::prepare);
    connect(m_plot, &QCustomPlot::mouseMove, this, &Chart::pointerMoved);
    connect(m_plot, &QCustomPlot::mousePress, this, &Chart::pointerPressed);
    connect(m_plot, &QCustomPlot::mouseRelease, this, &Chart::pointerReleased);
    // Applies the default options, so the axes have tickers and visibility before a caller sets
    // anything.
    bindAxes();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

Chart::~Chart() = default;

// Gives the charts common left and right margins, so equal positions line up when the charts are
// stacked. Fewer than two charts leave nothing to align, and the early return also keeps the
// first-element access below valid.
void Chart::alignPlotEdges(std::initializer_list<Chart*> charts) {
    if (charts.size() < 2) {
        return;
    }
    // A margin group asks each of its axis rects for the margin it needs and
    // gives all of them the widest; it works across plots because it only
    // reads its members. It lives with the first chart and leaves the others
    // when it goes, as a destroyed axis rect leaves it.
    Chart* const owner = *charts.begin();
    auto* group = new QCPMarginGroup(owner->m_plot);
    // The lambdas below outlive this call, and a chart may be destroyed before the others.
    // QPointer turns null then, and the loop skips that plot.
    std::vector<QPointer<QCustomPlot>> plots;
    for (Chart* chart : charts) {
        chart->m_plot->axisRect()->setMarginGroup(QCP::msLeft | QCP::msRight, group);
        plots.emplace_back(chart->m_plot);
    }
    // Each plot learns the common margin when it lays itself out; when one
    // has moved it, the others lay themselves out again with it.
    for (Chart* chart : charts) {
        QCustomPlot* plot = chart->m_plot;
        connect(plot, &QCustomPlot::afterReplot, plot, [plot, plots] {
            const QMargins margins = plot->axisRect()->margins();
            for (const auto& other : plots) {
                if (other && other != plot) {
                    const QMargins theirs = other->axisRect()->margins();
                    // Replotting only on a difference is what ends the exchange: each replot emits
                    // afterReplot again, and once the margins agree no further replot is queued.
                    if (theirs.left() != margins.left() || theirs.right() != margins.right()) {
                        other->replot(QCustomPlot::rpQueuedReplot);
                    }
                }
            }
        });
    }
}

// Keys run along the bottom in a vertical chart and along the left in a horizontal one. The answer
// follows the orientation, so don't keep the pointer across setOrientation.
QCPAxis* Chart::keyAxis() const {
    return m_orientation == ChartOrientation::vertical ? m_plot->xAxis : m_plot->yAxis;
}

// The trailing side uses the plot's second axis: right in a vertical chart, top in a horizontal
// one. Changing the side thus moves the values to a different axis object, which is why
// setValueAxis has to rebind everything.
QCPAxis* Chart::valueAxis() const {
    const bool leading = m_valueOptions.side == AxisSide::leading;
    if (m_orientation == ChartOrientation::vertical) {
        return leading ? m_plot->yAxis : m_plot->yAxis2;
    }
    return leading ? m_plot->xAxis : m_plot->xAxis2;
}

// Each kind of key has its own options, and m_keyKind selects which of them bindAxes, keyText and
// keyAxisMarks read. The given options replace the earlier ones of that kind as a whole.
void Chart::setDateKeys(DateAxisOptions options) {
    m_keyKind = KeyKind::date;
    m_dateOptions = std::move(options);
    bindAxes();
}

void Chart::setCategoryKeys(CategoryAxisOptions options) {
    m_keyKind = KeyKind::category;
    m_categoryOptions = std::move(options);
    bindAxes();
}

void Chart::setNumericKeys(NumericAxisOptions options) {
    m_keyKind = KeyKind::numeric;
    m_keyOptions = std::move(options);
    bindAxes();
}

void Chart::setValueAxis(NumericAxisOptions options) {
    m_valueOptions = std::move(options);
    bindAxes();
}

void Chart::setOrientation(ChartOrientation orientation) {
    m_orientation = orientation;
    bindAxes();
}

// A given range wins over the data and gets no pixel padding; an empty optional goes back to the
// range derived from the visible series.
void Chart::setKeyRange(std::optional<ValueRange> range) {
    m_fixedKeyRange = range;
    seriesChanged();
}

void Chart::setValueRange(std::optional<ValueRange> range) {
    m_fixedValueRange = range;
    seriesChanged();
}

void Chart::setValueMargin(double fraction) {
    m_valueMargin = fraction;
    seriesChanged();
}

void Chart::setPlotPadding(double pixels) {
    m_plotPadding = std::max(0.0, pixels);
    seriesChanged();
}

void Chart::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    // Padding in pixels is a different share of the ranges at another size.
    if (m_plotPadding > 0) {
        seriesChanged();
    }
}

void Chart::setValueRangeIncludesZero(bool includesZero) {
    m_valueIncludesZero = includesZero;
    seriesChanged();
}

// Runs prepare first, so the answer reflects changes whose queued replot has not happened yet.
ValueRange Chart::keyAxisRange() {
    prepare();
    return {keyAxis()->range().lower, keyAxis()->range().upper};
}

ValueRange Chart::valueAxisRange() {
    prepare();
    return {valueAxis()->range().lower, valueAxis()->range().upper};
}

// Shared by all the add functions. The chart keeps the series in m_series and hands out a
// reference to it. The theme is marked stale because applyTheme is where a series gets its
// colours, and a new one has not been through it.
template <typename SeriesType, typename Style>
SeriesType& Chart::add(const QString& name, const Style& style) {
    auto* series = new SeriesType(*this, name, style);
    m_series.emplace_back(series);
    m_themeDirty = true;
    legendChanged();
    seriesChanged();
    return *series;
}

CandleSeries& Chart::addCandles(const QString& name, const CandleStyle& style) {
    return add<CandleSeries>(name, style);
}

LineSeries& Chart::addLine(const QString& name, const LineStyle& style) {
    return add<LineSeries>(name, style);
}

AreaSeries& Chart::addArea(const QString& name, const AreaStyle& style) {
    return add<AreaSeries>(name, style);
}

BandSeries& Chart::addBand(const QString& name, const BandStyle& style) {
    return add<BandSeries>(name, style);
}

BarSeries& Chart::addBars(const QString& name, const BarStyle& style) {
    return add<BarSeries>(name, style);
}

PointSeries& Chart::addPoints(const QString& name, const PointStyle& style) {
    return add<PointSeries>(name, style);
}

RuleSeries& Chart::addRules(const QString& name, const RuleStyle& style) {
    return add<RuleSeries>(name, style);
}

CellSeries& Chart::addCells(const QString& name, const CellStyle& style) {
    return add<CellSeries>(name, style);
}

BubbleSeries& Chart::addBubbles(const QString& name, const BubbleStyle& style) {
    return add<BubbleSeries>(name, style);
}

PathSeries& Chart::addPath(const QString& name, const PathStyle& style) {
    return add<PathSeries>(name, style);
}

// Returns a point in the chart widget's coordinates, not the plot's. In a horizontal chart the
// value gives x and the key gives y.
QPointF Chart::pixelAt(double key, double value) {
    prepare();
    const QCPAxis* keys = keyAxis();
    const QCPAxis* values = valueAxis();
    const QPointF inPlot = keys->orientation() == Qt::Horizontal
                               ? QPointF(keys->coordToPixel(key), values->coordToPixel(value))
                               : QPointF(values->coordToPixel(value), keys->coordToPixel(key));
    // The mapping is done on whole pixels and the rounding is added back, so fractions survive:
    // 10.7 maps as 11 and then gets -0.3.
    return m_plot->mapTo(this, inPlot.toPoint()) + (inPlot - inPlot.toPoint());
}

void Chart::setPointerTracking(bool enabled) {
    m_pointerTracking = enabled;
}

// Takes pixels of the plot widget. Each call outside the axis rect emits pointerLeft, so receivers
// must accept it several times in a row. Both coordinates are reported as axis values, without
// snapping to an entry; with sessions the key is a position on the shortened axis.
void Chart::trackPointerAt(double pixelX, double pixelY) {
    if (!m_pointerTracking) {
        return;
    }
    if (!m_plot->axisRect()->rect().contains(QPoint(static_cast<int>(pixelX), static_cast<int>(pixelY)))) {
        emit pointerLeft();
        return;
    }
    const QCPAxis* keys = keyAxis();
    const QCPAxis* values = valueAxis();
    const bool across = keys->orientation() == Qt::Horizontal;
    emit pointerAt(keys->pixelToCoord(across ? pixelX : pixelY), values->pixelToCoord(across ? pixelY : pixelX));
}

void Chart::setBarMode(BarMode mode) {
    m_barMode = mode;
    seriesChanged();
}

void Chart::setBarFill(double fraction) {
    m_barFill = fraction;
    seriesChanged();
}

// Moves the one legend object between layouts. The order matters: the legend is taken out of its
// layout first, because removing m_legendRow deletes that row with whatever it still holds.
// simplify then drops the emptied row, so the plot layout is back to the axis rect before the new
// place is filled.
void Chart::setLegend(LegendPlacement placement) {
    m_legendPlacement = placement;
    QCPLegend* legend = m_plot->legend;
    if (legend->layout() != nullptr) {
        legend->layout()->take(legend);
    }
    if (m_legendRow != nullptr) {
        m_plot->plotLayout()->remove(m_legendRow);
        m_legendRow = nullptr;
    }
    m_plot->plotLayout()->simplify();
    const bool underneath = placement == LegendPlacement::below || placement == LegendPlacement::belowLeading;
    legend->setVisible(placement != LegendPlacement::hidden);
    // Under the plot, entries run across and wrap into further rows; elsewhere they are stacked
    // downwards.
    legend->setFillOrder(underneath ? QCPLayoutGrid::foColumnsFirst : QCPLayoutGrid::foRowsFirst);
    switch (placement) {
    case LegendPlacement::below:
        m_plot->plotLayout()->addElement(1, 0, legend);
        // The axis rect keeps the default stretch of 1, so a factor of 0.001 leaves the legend row
        // at about its minimum height.
        m_plot->plotLayout()->setRowStretchFactor(1, 0.001);
        break;
    case LegendPlacement::belowLeading:
        // The legend takes the width of its entries; an empty element takes
        // the rest of the row.
        m_legendRow = new QCPLayoutGrid;
        m_plot->plotLayout()->addElement(1, 0, m_legendRow);
        m_plot->plotLayout()->setRowStretchFactor(1, 0.001);
        m_legendRow->addElement(0, 0, legend);
        m_legendRow->addElement(0, 1, new QCPLayoutElement(m_plot));
        m_legendRow->setColumnStretchFactor(0, 0.001);
        m_legendRow->setColumnStretchFactor(1, 1);
        m_legendRow->setColumnSpacing(0);
        break;
    case LegendPlacement::topTrailing:
        m_plot->axisRect()->insetLayout()->addElement(legend, Qt::AlignTop | Qt::AlignRight);
        break;
    case LegendPlacement::hidden:
    case LegendPlacement::topLeading:
        // A hidden legend stays in the inset layout, which owns it.
        m_plot->axisRect()->insetLayout()->addElement(legend, Qt::AlignTop | Qt::AlignLeft);
        break;
    }
    m_themeDirty = true;
    legendChanged();
}

void Chart::setTextLook(std::optional<ChartTextLook> look) {
    m_textLook = std::move(look);
    m_themeDirty = true;
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void Chart::setKeySelection(bool enabled) {
    m_keySelection = enabled;
}

// Switching to none removes a read-out that is showing; the other modes leave it until the next
// pointer event.
void Chart::setReadOutMode(ReadOutMode mode) {
    m_readOutMode = mode;
    if (mode == ReadOutMode::none) {
        clearReadOut();
    }
}

// Affects the drawing only: the read-out is still computed and signalled, so a screen can show it
// elsewhere. Just the overlay layer is replotted.
void Chart::setReadOutDrawn(bool drawn) {
    m_readOutLayer->setVisible(drawn);
    m_readOutLayer->layer()->replot();
}

// Only the address is kept. readOutSource looks it up among the chart's series before using it, so
// a series of another chart has no effect.
void Chart::setReadOutSource(const Series& series) {
    m_readOutSource = &series;
}

void Chart::setBackground(std::optional<ChartColor> color) {
    m_background = color;
    m_themeDirty = true;
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void Chart::themeDidChange() {
    m_themeDirty = true;
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// Marks bars and ranges as stale. Queued replots merge into one, so a run of setters or data
// changes costs a single layout.
void Chart::seriesChanged() {
    m_layoutDirty = true;
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void Chart::legendChanged() {
    m_legendDirty = true;
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// Connects the current options to the axes. It starts by hiding and resetting all four, because a
// change of orientation or side can leave an axis without a role, and its old grid, label and
// reversed range would otherwise stay. Any new option that shows on an axis must be applied here.
void Chart::bindAxes() {
    QCPAxis* keys = keyAxis();
    QCPAxis* values = valueAxis();
    for (QCPAxis* axis : {m_plot->xAxis, m_plot->yAxis, m_plot->xAxis2, m_plot->yAxis2}) {
        axis->setVisible(false);
        axis->grid()->setVisible(false);
        axis->setRangeReversed(false);
        axis->setLabel({});
    }

    switch (m_keyKind) {
    case KeyKind::date: {
        auto ticker = QSharedPointer<DateAxisTicker>::create(m_dateOptions.zone, m_dateOptions.locale,
                                                             m_dateOptions.sessions);
        ticker->setTickCount(m_dateOptions.desiredTickCount);
        keys->setTicker(ticker);
        keys->setVisible(m_dateOptions.visible);
        keys->grid()->setVisible(m_dateOptions.gridLines);
        keys->setLabel(m_dateOptions.title);
        break;
    }
    case KeyKind::category: {
        auto ticker = QSharedPointer<QCPAxisTickerText>::create();
        // A category's key is its index, so label 0 stands at coordinate 0. applyRanges and
        // keyText rely on the same numbering.
        for (qsizetype index = 0; index < m_categoryOptions.labels.size(); ++index) {
            ticker->addTick(static_cast<double>(index), m_categoryOptions.labels[index]);
        }
        ticker->setSubTickCount(0);
        keys->setTicker(ticker);
        keys->setVisible(m_categoryOptions.visible);
        keys->grid()->setVisible(m_categoryOptions.gridLines);
        keys->setLabel(m_categoryOptions.title);
        break;
    }
    case KeyKind::numeric: {
        auto ticker = QSharedPointer<NumberAxisTicker>::create(m_keyOptions.format);
        ticker->setTickCount(m_keyOptions.desiredTickCount);
        keys->setTicker(ticker);
        keys->setVisible(m_keyOptions.visible);
        keys->grid()->setVisible(m_keyOptions.gridLines);
        keys->setLabel(m_keyOptions.title);
        break;
    }
    }
    // Categories read from the top down in a horizontal chart.
    keys->setRangeReversed(m_orientation == ChartOrientation::horizontal);

    auto valueTicker = QSharedPointer<NumberAxisTicker>::create(m_valueOptions.format);
    valueTicker->setTickCount(m_valueOptions.desiredTickCount);
    values->setTicker(valueTicker);
    values->setVisible(m_valueOptions.visible);
    values->grid()->setVisible(m_valueOptions.gridLines);
    values->setLabel(m_valueOptions.title);

    // Existing plottables still point at the axes they had before, so they are moved to the new
    // pair; otherwise they would draw against a hidden axis after a change of orientation.
    for (const auto& series : m_series) {
        for (QCPAbstractPlottable* plottable : series->plottables()) {
            plottable->setKeyAxis(keys);
            plottable->setValueAxis(values);
        }
    }
    // The shown read-out carries text made with the old options and sits on the old key axis.
    clearReadOut();
    // Which axes draw their line and ticks follows the options just bound.
    m_themeDirty = true;
    seriesChanged();
}

// Does whatever is stale, in an order its steps depend on. rebuildLegend marks the theme stale, so
// it precedes applyTheme; the theme sets the fonts that fitLegend measures; bars get their
// segments before applyRanges asks the series for extents. With nothing stale it only checks the
// legend's fit, so calling it often is cheap.
void Chart::prepare() {
    if (m_legendDirty) {
        rebuildLegend();
    }
    if (m_themeDirty || theme().serial() != m_themeSerial) {
        applyTheme();
    }
    fitLegend(m_plot->width());
    if (m_layoutDirty) {
        layOutBars();
        applyRanges();
        // Cleared before the read-out is updated, so a receiver of readOutChanged that asks for an
        // axis range does not start the layout again.
        m_layoutDirty = false;
        // New data under a read-out: it shows the entry now nearest the
        // pointer, with its new values (this replot draws it).
        if (m_readOut) {
            updateReadOut();
        }
    }
}

// Lays out all visible bar series together, since stacked or grouped bars depend on each other.
// bars, inputs and segments share one index, so a series has to be added to the first two together
// or skipped in both. Hidden series are left out and take no room.
void Chart::layOutBars() {
    std::vector<BarSeries*> bars;
    std::vector<BarSeriesInput> inputs;
    std::vector<double> keys;
    for (const auto& series : m_series) {
        auto* barSeries = dynamic_cast<BarSeries*>(series.get());
        if (barSeries == nullptr || !barSeries->isVisible()) {
            continue;
        }
        bars.push_back(barSeries);
        inputs.push_back(barSeries->layoutInput());
        const auto kept = barSeries->readOutKeys();
        keys.insert(keys.end(), kept.begin(), kept.end());
    }
    if (bars.empty()) {
        return;
    }
    // The band is the key width one group of bars may fill. Categories are 1 apart by definition;
    // for dates and numbers it comes from the merged keys of all bar series, which must be sorted
    // because each series brings its own run. Without a spacing it falls back to 1.
    double band = 1;
    if (m_keyKind != KeyKind::category) {
        std::sort(keys.begin(), keys.end());
        band = minimumSpacing(keys).value_or(1);
    }
    const auto segments = layoutBars(inputs, m_barMode, band, m_barFill);
    for (std::size_t index = 0; index < bars.size(); ++index) {
        bars[index]->setSegments(segments[index]);
    }
}

// Sets both axis ranges from the visible series, unless a fixed range is given. When neither a
// series nor an option supplies a range, the axis keeps the one it has.
void Chart::applyRanges() {
    std::optional<ValueRange> keys;
    std::optional<ValueRange> values;
    for (const auto& series : m_series) {
        if (!series->isVisible()) {
            continue;
        }
        keys = unite(keys, series->keyExtent());
        values = unite(values, series->valueExtent());
    }

    if (m_fixedKeyRange) {
        keys = m_fixedKeyRange;
    } else if (m_keyKind == KeyKind::category) {
        // Half a category is free at both ends: three labels give -0.5 to 2.5, and no labels count
        // as one, giving -0.5 to 0.5.
        keys = ValueRange{-0.5, static_cast<double>(std::max<qsizetype>(m_categoryOptions.labels.size(), 1)) - 0.5};
    }
    // Widens a range so `m_plotPadding` pixels stay free at each end of an
    // axis `length` pixels long.
    const auto padPixels = [this](ValueRange range, double length) {
        // An axis too short to hold both paddings and more than a pixel of data stays unpadded,
        // which also keeps the divisor below above 1.
        if (m_plotPadding <= 0 || length <= 2 * m_plotPadding + 1) {
            return range;
        }
        // The data has to fit into what the padding leaves. For 0 to 100 on 220 pixels with a
        // padding of 10, one pixel is 100 / 200 = 0.5, and the range becomes -5 to 105.
        const double perPixel = range.span() / (length - 2 * m_plotPadding);
        return ValueRange{range.lower - perPixel * m_plotPadding, range.upper + perPixel * m_plotPadding};
    };
    const auto axisLength = [](const QCPAxis* axis) {
        const QRect rect = axis->axisRect()->rect();
        return static_cast<double>(axis->orientation() == Qt::Horizontal ? rect.width() : rect.height());
    };
    if (keys) {
        // An axis needs a width to map keys to pixels, so a single key is widened evenly and ends
        // up in the middle. This covers a fixed range of no width too.
        if (keys->span() <= 0) {
            const double half = m_keyKind == KeyKind::date ? singleDateHalfWidth : singleKeyHalfWidth;
            keys = ValueRange{keys->lower - half, keys->upper + half};
        }
        if (m_keyKind == KeyKind::numeric && !m_fixedKeyRange) {
            keys = padPixels(*keys, axisLength(keyAxis()));
        }
        keyAxis()->setRange(keys->lower, keys->upper);
    }

    if (m_fixedValueRange) {
        values = m_fixedValueRange;
    } else if (values) {
        // Zero is joined in before the margin is added, so the margin is a share of the range that
        // includes it.
        if (m_valueIncludesZero) {
            values = unite(values, ValueRange{0, 0});
        }
        values = padded(*values, m_valueMargin, 0);
    }
    if (values) {
        if (values->span() <= 0) {
            // One percent of the value, but at least 0.5: a flat 200 gets 198 to 202, a flat 10
            // gets 9.5 to 10.5, and a flat 0 still gets a usable range.
            const double half = std::max(std::abs(values->lower) * 0.01, singleKeyHalfWidth);
            values = ValueRange{values->lower - half, values->upper + half};
        }
        if (!m_fixedValueRange) {
            values = padPixels(*values, axisLength(valueAxis()));
        }
        valueAxis()->setRange(values->lower, values->upper);
    }
}

// Applies colours, fonts and spacing to everything the chart draws. The serial is stored so that
// prepare notices a theme change even without themeDidChange. All four axes are styled first, then
// the key and value axes get the chart's own marks and text look.
void Chart::applyTheme() {
    const ResolvedTheme& current = theme();
    m_themeSerial = current.serial();
    m_themeDirty = false;
    for (QCPAxis* axis : {m_plot->xAxis, m_plot->yAxis, m_plot->xAxis2, m_plot->yAxis2}) {
        styleAxis(*axis, current);
    }
    applyAxisMarks(current);
    m_plot->setBackground(m_background ? QBrush(m_background->resolve(current)) : QBrush(Qt::NoBrush));

    QCPLegend* legend = m_plot->legend;
    const QFont legendFont =
        m_textLook ? m_textLook->font : chartFont(current.theme().typography()->chart()->legendLabel());
    const QColor legendText =
        m_textLook ? m_textLook->color.resolve(current) : current.color(ColorRole::chartAxisLabel);
    legend->setFont(legendFont);
    legend->setTextColor(legendText);
    // Inside the plot the legend sits on the tooltip surface so the series
    // under it do not run through its text.
    const bool inside = m_legendPlacement == LegendPlacement::topLeading || m_legendPlacement == LegendPlacement::topTrailing;
    legend->setBrush(inside ? QBrush(ChartColor::role(ColorRole::chartTooltipBackground, 0.9).resolve(current))
                            : QBrush(Qt::NoBrush));
    legend->setBorderPen(Qt::NoPen);
    const double spacing = m_textLook && m_textLook->legendSpacing ? *m_textLook->legendSpacing
                                                                   : current.theme().charts()->legendSpacing();
    legend->setColumnSpacing(static_cast<int>(spacing));
    for (int index = 0; index < legend->itemCount(); ++index) {
        legend->item(index)->setFont(legendFont);
        legend->item(index)->setTextColor(legendText);
    }

    QColor rule = current.color(ColorRole::chartAxisLabel);
    rule.setAlphaF(0.6f);
    m_readOutLayer->setLook({chartFont(current.theme().typography()->chart()->tooltipText()),
                             current.color(ColorRole::primaryText), current.color(ColorRole::chartAxisLabel),
                             current.color(ColorRole::chartTooltipBackground), current.color(ColorRole::separator),
                             rule});

    for (const auto& series : m_series) {
        series->applyTheme(current);
    }
}

// Reads the marks option of the current kind of key. Whoever adds a kind has to extend this switch
// as well as bindAxes and keyText.
bool Chart::keyAxisMarks() const {
    switch (m_keyKind) {
    case KeyKind::date:
        return m_dateOptions.marks;
    case KeyKind::category:
        return m_categoryOptions.marks;
    case KeyKind::numeric:
        return m_keyOptions.marks;
    }
    return true;
}

void Chart::applyAxisMarks(const ResolvedTheme& theme) {
    const auto apply = [&](QCPAxis& axis, bool marks) {
        if (!marks) {
            axis.setBasePen(Qt::NoPen);
            axis.setTickPen(Qt::NoPen);
            axis.setTickLengthOut(0);
        }
        if (m_textLook) {
            const QColor color = m_textLook->color.resolve(theme);
            axis.setTickLabelColor(color);
            axis.setLabelColor(color);
            axis.setTickLabelFont(m_textLook->font);
            axis.setLabelFont(m_textLook->font);
            if (m_textLook->gridColor) {
                const QPen grid(m_textLook->gridColor->resolve(theme), 1, Qt::SolidLine, Qt::FlatCap);
                axis.grid()->setPen(grid);
                axis.grid()->setZeroLinePen(grid);
            }
            // Without the check on marks, a tick colour would act on the cleared pen of an axis
            // that is meant to show no line.
            if (m_textLook->tickColor && marks) {
                // Starting from the current pen keeps the width and cap set by styleAxis and
                // changes just the colour.
                QPen ticks = axis.tickPen();
                ticks.setColor(m_textLook->tickColor->resolve(theme));
                axis.setBasePen(ticks);
                axis.setTickPen(ticks);
            }
        }
    };
    apply(*keyAxis(), keyAxisMarks());
    apply(*valueAxis(), m_valueOptions.marks);
}

// Fills the legend anew in the order the series were added. Hidden series, those kept out of the
// legend and those without a name get no entry.
void Chart::rebuildLegend() {
    m_legendDirty = false;
    QCPLegend* legend = m_plot->legend;
    legend->clearItems();
    for (const auto& series : m_series) {
        if (series->isVisible() && series->isShownInLegend() && !series->name().isEmpty()) {
            // One entry stands for the whole series, however many plottables it draws with, so a
            // series shown here must have at least one.
            series->plottables().front()->addToLegend(legend);
        }
    }
    if (m_legendPlacement == LegendPlacement::below || m_legendPlacement == LegendPlacement::belowLeading) {
        // Starts with all entries in one row; fitLegend wraps them once their widths are known.
        legend->setWrap(std::max(legend->itemCount(), 1));
    }
    // New items take their font and colour from the theme.
    m_themeDirty = true;
}

// Wraps a legend under the plot to the given width. The width is a parameter because paintTo fits
// the legend to its target rather than to the widget. Other placements stack their entries and
// need no fitting.
void Chart::fitLegend(int width) {
    if (m_legendPlacement != LegendPlacement::below && m_legendPlacement != LegendPlacement::belowLeading) {
        return;
    }
    QCPLegend* legend = m_plot->legend;
    // The legend's grid counts its empty cells among its items.
    std::vector<double> widths;
    for (int index = 0; index < legend->itemCount(); ++index) {
        if (const QCPAbstractLegendItem* item = legend->item(index)) {
            widths.push_back(item->minimumOuterSizeHint().width());
        }
    }
    if (widths.empty()) {
        return;
    }
    const QMargins outer = m_plot->plotLayout()->margins() + legend->margins();
    const int columns =
        legendColumns(widths, legend->columnSpacing(), width - outer.left() - outer.right());
    const auto count = static_cast<int>(widths.size());
    // Rounded up, so 7 entries in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // The grid is rearranged only when its shape differs from the wanted one, as this runs before
    // each replot. The wrap alone is not enough to compare: new entries can leave it unchanged
    // while the cells are still in another arrangement.
    if (columns != legend->wrap() || legend->columnCount() != std::min(columns, count) || legend->rowCount() != rows) {
        legend->setWrap(columns);
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    }
}

// Feeds one move to pointer tracking, key selection and the read-out, each of which has its own
// switch. A drag counts only if it began with a press on the plot and the left button is still
// down.
void Chart::pointerMoved(QMouseEvent* event) {
    trackPointerAt(event->position().x(), event->position().y());
    if (m_pressed && event->buttons().testFlag(Qt::LeftButton)) {
        selectKeyAt(event->position().x(), event->position().y());
    }
    const bool follow = m_readOutMode == ReadOutMode::hover ||
                        (m_readOutMode == ReadOutMode::press && m_pressed && event->buttons().testFlag(Qt::LeftButton));
    if (follow) {
        showReadOutAt(event->position().x(), event->position().y());
    }
}

// A left press selects a key and shows the read-out at once, in hover mode too, without waiting
// for a move.
void Chart::pointerPressed(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_pressed = true;
    selectKeyAt(event->position().x(), event->position().y());
    if (m_readOutMode != ReadOutMode::none) {
        showReadOutAt(event->position().x(), event->position().y());
    }
}

// Emits the key under the pointer as it stands on the axis, not snapped to an entry and not
// limited to the axis rect. With sessions it is a position that SessionTimeline::key turns back
// into a time.
void Chart::selectKeyAt(double pixelX, double pixelY) {
    if (!m_keySelection) {
        return;
    }
    const QCPAxis* keys = keyAxis();
    emit keySelected(keys->pixelToCoord(keys->orientation() == Qt::Horizontal ? pixelX : pixelY));
}

void Chart::pointerReleased(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_pressed = false;
    if (m_readOutMode == ReadOutMode::press) {
        clearReadOut();
    }
}

// Watches the plot for the pointer leaving, since no further move arrives to end a hover. In press
// mode the read-out stays until the button is released. The event is passed on in either case.
bool Chart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_plot && event->type() == QEvent::Leave && m_readOutMode == ReadOutMode::hover) {
        clearReadOut();
    }
    if (watched == m_plot && event->type() == QEvent::Leave && m_pointerTracking) {
        emit pointerLeft();
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

// The series whose keys the read-out snaps to: the chosen one if it belongs to this chart, else
// the first candle or bar series, else the first of any kind. Null means the chart has no series.
const Series* Chart::readOutSource() const {
    for (const auto& series : m_series) {
        if (series.get() == m_readOutSource) {
            return m_readOutSource;
        }
    }
    for (const auto& series : m_series) {
        if (dynamic_cast<const CandleSeries*>(series.get()) != nullptr ||
            dynamic_cast<const BarSeries*>(series.get()) != nullptr) {
            return series.get();
        }
    }
    return m_series.empty() ? nullptr : m_series.front().get();
}

void Chart::showReadOutAt(double pixelX, double pixelY) {
    const QCPAxis* keys = keyAxis();
    // Kept after the event, so that prepare can find the nearest entry again when data changes
    // under a resting pointer.
    m_pointerKey = keys->pixelToCoord(keys->orientation() == Qt::Horizontal ? pixelX : pixelY);
    if (updateReadOut()) {
        m_readOutLayer->layer()->replot();
    }
}

// Builds the read-out for the entry nearest m_pointerKey and returns whether it changed. It does
// not replot: showReadOutAt redraws the layer itself, while prepare is already ahead of a full
// replot. Without a source or a nearest entry, the read-out stays as it was.
bool Chart::updateReadOut() {
    const Series* source = readOutSource();
    if (source == nullptr) {
        return false;
    }
    const std::span<const double> candidates = source->readOutKeys();
    const auto position = nearestIndex(candidates, m_pointerKey);
    if (!position) {
        return false;
    }
    ReadOut readOut;
    // The position counts within the candidate keys, while the reported index is the one the
    // source series gives for it.
    readOut.index = static_cast<qsizetype>(source->sourceIndex(*position));
    readOut.key = candidates[*position];
    readOut.keyText = keyText(readOut.key);
    // The source's entries come first, then those of the other visible series, all taken at the
    // source's key so that they describe one moment.
    source->appendReadOut(readOut.key, readOut.entries);
    for (const auto& series : m_series) {
        if (series.get() != source && series->isVisible()) {
            series->appendReadOut(readOut.key, readOut.entries);
        }
    }
    for (ReadOutEntry& entry : readOut.entries) {
        entry.text = valueText(entry.value);
    }
    // Moving within the reach of one entry yields an equal read-out, which then causes neither a
    // repaint nor a signal.
    if (m_readOut == readOut) {
        return false;
    }
    m_readOut = readOut;
    m_readOutLayer->show(readOut, *keyAxis());
    emit readOutChanged(readOut);
    return true;
}

// Returns early when nothing is shown, so readOutCleared follows a shown read-out and is not
// repeated.
void Chart::clearReadOut() {
    if (!m_readOut) {
        return;
    }
    m_readOut.reset();
    m_readOutLayer->hide();
    m_readOutLayer->layer()->replot();
    emit readOutCleared();
}

QString Chart::keyText(double key) const {
    switch (m_keyKind) {
    case KeyKind::date:
        // With sessions the key is an axis position, and has to become a real time before it is
        // written out.
        return dateTimeText(m_dateOptions.sessions ? m_dateOptions.sessions->key(key) : key, m_dateOptions.zone,
                            m_dateOptions.locale);
    case KeyKind::category: {
        // Rounds to the nearest category, so 1.6 reads as label 2; a key beyond the labels gives
        // an empty text.
        const auto index = static_cast<qsizetype>(std::lround(key));
        return index >= 0 && index < m_categoryOptions.labels.size() ? m_categoryOptions.labels[index] : QString();
    }
    case KeyKind::numeric:
        return m_keyOptions.format ? m_keyOptions.format(key) : QLocale().toString(key, 'g', 6);
    }
    return {};
}

QString Chart::valueText(double value) const {
    return m_valueOptions.format ? m_valueOptions.format(value) : QLocale().toString(value, 'g', 6);
}

// Draws the chart into a rectangle of any painter, at that size instead of the widget's. The
// preparation is called by hand because this drawing does not pass through a replot and its
// beforeReplot signal. The read-out is hidden meanwhile and gets its former visibility back.
void Chart::paintTo(QPainter& painter, const QRectF& target) {
    if (target.width() < 1 || target.height() < 1) {
        return;
    }
    prepare();
    const int width = static_cast<int>(std::ceil(target.width()));
    const int height = static_cast<int>(std::ceil(target.height()));
    const bool readOutVisible = m_readOutLayer->visible();
    m_readOutLayer->setVisible(false);
    fitLegend(width);
    painter.save();
    painter.translate(target.topLeft());
    // The plot lays out in whole pixels, so a target 300.5 wide is drawn 301 wide and scaled by
    // 300.5 / 301 to fit exactly.
    painter.scale(target.width() / width, target.height() / height);
    painter.setClipRect(QRectF(0, 0, width, height), Qt::IntersectClip);
    {
        // The plot draws only through its own painter type, which begins on
        // the relay and passes every operation on to `painter`.
        PainterRelay relay(painter, QSize(width, height));
        QCPPainter plotPainter(&relay);
        // Modes add up, so both hold: the output stays vectors, and nothing is drawn from cached
        // pixmaps.
        plotPainter.setMode(QCPPainter::pmVectorized);
        plotPainter.setMode(QCPPainter::pmNoCaching);
        m_plot->toPainter(&plotPainter, width, height);
    }
    painter.restore();
    m_readOutLayer->setVisible(readOutVisible);
    // The plot was laid out for the target; lay it out again for the widget.
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

} // namespace ChartKit

#include "moc_Chart.cpp"
