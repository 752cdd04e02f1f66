// The chart every screen and report draws with: a themed widget over one
// QCustomPlot, with a key axis (dates in New York time, categories or
// numbers), a value axis, series made once and fed in place, a legend and a
// read-out of the entry nearest the pointer.
//
//     auto* chart = new ChartKit::Chart(parent);
//     chart->setDateKeys();
//     chart->setValueAxis({.side = ChartKit::AxisSide::trailing, .format = formatChartPrice});
//     auto& candles = chart->addCandles(tr("Price"));
//     auto& vwap = chart->addLine(QStringLiteral("VWAP"), {.color = ChartColor::role(ColorRole::info)});
//     ...
//     candles.setData(bars);          // on every update, as often as data arrives
//     vwap.setData(times, values);
//
// Building and updating: series are made once with add...() and live as long
// as the chart; setData() hands new data to the existing plot items and
// queues one replot for the turn of the event loop (QCustomPlot's
// rpQueuedReplot). Before each replot the chart lays out bars and sets the
// automatic axis ranges from the visible series. Nothing is rebuilt per
// redraw.
//
// Theming: every colour, pen width and font comes from the theme the widget
// finds (PeloxComponents, docs/Themes.md) and is applied again whenever that
// theme changes (the manager's change, a subtree theme, a move into another
// subtree). Colours are named by role or chart palette entry (ChartColor).
//
// Non-finite data: entries with a non-finite key or value are skipped; they
// never reach the plot or the axis ranges.
//
// Painting elsewhere: paintTo() draws the chart into any QPainter at a given
// rectangle as vector operations (lines, paths, text), for PDF reports.
//
// UI thread only.
#pragma once

#include "ChartKit/Axes/DateTicks.h"
#include "ChartKit/Axes/SessionTimeline.h"
#include "ChartKit/ChartColor.h"
#include "ChartKit/Math/BarLayout.h"
#include "ChartKit/Math/ValueRange.h"
#include "ChartKit/ReadOut.h"
#include "ChartKit/Series/AreaSeries.h"
#include "ChartKit/Series/BandSeries.h"
#include "ChartKit/Series/BarSeries.h"
#include "ChartKit/Series/BubbleSeries.h"
#include "ChartKit/Series/CandleSeries.h"
#include "ChartKit/Series/CellSeries.h"
#include "ChartKit/Series/LineSeries.h"
#include "ChartKit/Series/PathSeries.h"
#include "ChartKit/Series/PointSeries.h"
#include "ChartKit/Series/RuleSeries.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QFont>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QCPAxis;
class QCPLayoutGrid;
class QCustomPlot;
class QMouseEvent;
class QResizeEvent;
class QPainter;

namespace ChartKit {

class ReadOutLayer;

// vertical: keys run left to right and values grow upwards (candles, lines,
// column bars); horizontal: keys run top to bottom and values grow to the
// right (horizontal bars).
enum class ChartOrientation { vertical, horizontal };

// Which side of the plot an axis sits on: leading is left (or bottom for a
// horizontal chart's value axis), trailing is right (or top).
enum class AxisSide { leading, trailing };

// below: under the plot, the entries spread across its width; belowLeading:
// under the plot, the entries side by side from the leading edge.
enum class LegendPlacement { hidden, topLeading, topTrailing, below, belowLeading };

// hover: the read-out follows the pointer and goes when it leaves; press: it
// shows while a button is down (a click or a drag) and goes on release.
enum class ReadOutMode { none, hover, press };

struct DateAxisOptions {
    int desiredTickCount = 8;
    bool gridLines = true;
    bool visible = true;
    // The axis line and its tick marks; without them the axis is its labels.
    bool marks = true;
    QTimeZone zone = newYorkTimeZone();
    QLocale locale;
    // An intraday axis that leaves out the hours without bars: the series'
    // keys are then positions on it (SessionTimeline::position), and ticks
    // and read-outs show the times they stand for.
    std::shared_ptr<const SessionTimeline> sessions;
    // The axis title beside its labels; none when empty.
    QString title;
};

struct NumericAxisOptions {
    int desiredTickCount = 6;
    bool gridLines = true;
    bool visible = true;
    // The axis line and its tick marks; without them the axis is its labels.
    bool marks = true;
    AxisSide side = AxisSide::leading;
    // The text of a tick value and of read-out values; the plot's own
    // number format when empty.
    std::function<QString(double)> format;
    // The axis title beside its labels; none when empty.
    QString title;
};

struct CategoryAxisOptions {
    // One per category; an empty text leaves that category unlabelled.
    QStringList labels;
    bool gridLines = false;
    bool visible = true;
    // The axis line and its tick marks; without them the axis is its labels.
    bool marks = true;
    // The axis title beside its labels; none when empty.
    QString title;
};

// The font and colour of the chart's texts (axis labels, legend, rule
// labels) for a chart that takes them from another theme value than its
// own, such as a design-system component; the theme's chart fonts and axis
// label colour when none.
struct ChartTextLook {
    QFont font;
    ChartColor color;
    // Rule labels; the look's colour when none.
    std::optional<ChartColor> ruleLabelColor;
    // Pixels between legend entries; the theme's legend spacing when none.
    std::optional<double> legendSpacing;
    // Grid lines (one pixel wide) and the axis lines and ticks; the theme's
    // chart grid colour when none.
    std::optional<ChartColor> gridColor;
    std::optional<ChartColor> tickColor;
};

class Chart : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    // The key axis. Dates are seconds since 1970 and read in the options'
    // zone (New York by default); categories sit at keys 0, 1, 2, ...
    void setDateKeys(DateAxisOptions options = {});
    void setCategoryKeys(CategoryAxisOptions options);
    void setNumericKeys(NumericAxisOptions options = {});
    void setValueAxis(NumericAxisOptions options);
    void setOrientation(ChartOrientation orientation);

    // Fixed axis ranges; none (the default) follows the visible series. The
    // automatic value range is widened by `fraction` of its span at each end
    // (0.05 by default) and includes zero when asked to.
    void setKeyRange(std::optional<ValueRange> range);
    void setValueRange(std::optional<ValueRange> range);
    void setValueMargin(double fraction);
    void setValueRangeIncludesZero(bool includesZero);
    // Pixels kept free inside the plot at both ends of the value axis and of
    // a numeric key axis, beyond the automatic ranges, so marks at the ends
    // keep their whole symbol (0, none, by default).
    void setPlotPadding(double pixels);

    // Charts stacked one above another on the same keys: each keeps its
    // leading and trailing margins (the value axis with its labels) at the
    // widest of the group's, so their plots, and with them their key axes,
    // line up whatever width each one's value labels take. The charts stay
    // aligned while any of them lives; a destroyed chart leaves the group.
    static void alignPlotEdges(std::initializer_list<Chart*> charts);
    // The ranges the axes show, with every pending change laid out.
    ValueRange keyAxisRange();
    ValueRange valueAxisRange();

    // New series draw over the earlier ones. A series without a name has no
    // legend entry.
    CandleSeries& addCandles(const QString& name = {}, const CandleStyle& style = {});
    LineSeries& addLine(const QString& name, const LineStyle& style = {});
    AreaSeries& addArea(const QString& name, const AreaStyle& style = {});
    BandSeries& addBand(const QString& name, const BandStyle& style = {});
    BarSeries& addBars(const QString& name, const BarStyle& style = {});
    PointSeries& addPoints(const QString& name, const PointStyle& style = {});
    RuleSeries& addRules(const QString& name, const RuleStyle& style = {});
    // Heatmap cells and highlight bands; discs of their own size and colour;
    // a polyline in the order of its points.
    CellSeries& addCells(const QString& name, const CellStyle& style = {});
    BubbleSeries& addBubbles(const QString& name, const BubbleStyle& style = {});
    PathSeries& addPath(const QString& name, const PathStyle& style = {});

    // How the bar series share a key: side by side (the default), stacked or
    // overlaid, and the part of a key's band their bars fill (0.8).
    void setBarMode(BarMode mode);
    void setBarFill(double fraction);

    void setLegend(LegendPlacement placement);

    void setTextLook(std::optional<ChartTextLook> look);
    const std::optional<ChartTextLook>& textLook() const { return m_textLook; }

    // Key selection: while the left button is down (a click or a drag) the
    // chart emits keySelected() with the key under the pointer, unsnapped,
    // for a screen that picks an entry itself. Off by default.
    void setKeySelection(bool enabled);
    // Pointer tracking: while the pointer moves over the plot area the chart
    // emits pointerAt() with the key and value under it, and pointerLeft()
    // when it leaves, for a screen that picks what lies under the pointer
    // (a map's nearest facility, a hovered year). Off by default.
    void setPointerTracking(bool enabled);
    // Where (key, value) lies in the chart widget's pixels, with every
    // pending change laid out; for a label a screen places over the plot.
    QPointF pixelAt(double key, double value);

    void setReadOutMode(ReadOutMode mode);
    // Whether the chart draws the read-out itself (a rule through the entry
    // and a box with its values; on by default). A screen that shows the
    // values elsewhere, such as in a header, turns it off and keeps the signal.
    void setReadOutDrawn(bool drawn);
    // The series whose entries the read-out lands on; by default the first
    // candle or bar series, else the first series.
    void setReadOutSource(const Series& series);
    const std::optional<ReadOut>& readOut() const { return m_readOut; }

    // A fill behind the whole chart; none (the default) leaves it transparent.
    void setBackground(std::optional<ChartColor> color);

    // Draws the chart into `painter` laid out at `target`'s size, as vector
    // operations (no pixmaps), without the read-out. The painter's transform
    // applies, so a report that paints in points gets a chart in points.
    void paintTo(QPainter& painter, const QRectF& target);

    void themeDidChange() override;

signals:
    void readOutChanged(const ChartKit::ReadOut& readOut);
    void readOutCleared();
    void keySelected(double key);
    void pointerAt(double key, double value);
    void pointerLeft();

private:
    friend class Series;
    friend class AreaSeries;
    friend class BandSeries;
    friend class BarSeries;
    friend class BubbleSeries;
    friend class CellSeries;
    friend class PathSeries;
    friend class CandleSeries;
    friend class LineSeries;
    friend class PointSeries;
    friend class RuleSeries;

    enum class KeyKind { numeric, date, category };

    QCustomPlot& plot() const { return *m_plot; }
    QCPAxis* keyAxis() const;
    QCPAxis* valueAxis() const;
    template <typename SeriesType, typename Style>
    SeriesType& add(const QString& name, const Style& style);
    void seriesChanged();
    void legendChanged();

    void bindAxes();
    void prepare();
    void layOutBars();
    void applyRanges();
    void applyTheme();
    void applyAxisMarks(const PeloxComponents::ResolvedTheme& theme);
    bool keyAxisMarks() const;
    void rebuildLegend();
    // A legend under the plot sets side by side as many entries as fit
    // `width` and wraps the rest onto further rows.
    void fitLegend(int width);

    void pointerMoved(QMouseEvent* event);
    void pointerPressed(QMouseEvent* event);
    void pointerReleased(QMouseEvent* event);
    void showReadOutAt(double pixelX, double pixelY);
    void selectKeyAt(double pixelX, double pixelY);
    void trackPointerAt(double pixelX, double pixelY);
    // Reads out the entry nearest the pointer's key; true when that changed
    // what the read-out shows.
    bool updateReadOut();
    void clearReadOut();
    const Series* readOutSource() const;
    QString valueText(double value) const;
    QString keyText(double key) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QCustomPlot* m_plot = nullptr;
    ReadOutLayer* m_readOutLayer = nullptr;
    // The row under the plot that holds a leading legend and the room after it.
    QCPLayoutGrid* m_legendRow = nullptr;
    std::vector<std::unique_ptr<Series>> m_series;

    KeyKind m_keyKind = KeyKind::numeric;
    DateAxisOptions m_dateOptions;
    CategoryAxisOptions m_categoryOptions;
    NumericAxisOptions m_keyOptions;
    NumericAxisOptions m_valueOptions;
    ChartOrientation m_orientation = ChartOrientation::vertical;
    std::optional<ValueRange> m_fixedKeyRange;
    std::optional<ValueRange> m_fixedValueRange;
    double m_valueMargin = 0.05;
    bool m_valueIncludesZero = false;
    double m_plotPadding = 0;
    BarMode m_barMode = BarMode::grouped;
    double m_barFill = 0.8;
    LegendPlacement m_legendPlacement = LegendPlacement::hidden;
    ReadOutMode m_readOutMode = ReadOutMode::none;
    const Series* m_readOutSource = nullptr;
    std::optional<ChartColor> m_background;
    std::optional<ChartTextLook> m_textLook;
    bool m_keySelection = false;
    bool m_pointerTracking = false;

    std::optional<ReadOut> m_readOut;
    double m_pointerKey = 0;
    bool m_pressed = false;
    bool m_layoutDirty = true;
    bool m_legendDirty = true;
    bool m_themeDirty = true;
    std::uint64_t m_themeSerial = 0;
};

} // namespace ChartKit
