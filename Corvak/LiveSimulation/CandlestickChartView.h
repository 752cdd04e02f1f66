// The studio's chart card: the run's bars as candles over a volume strip, the
// VWAP, EMA and key-level lines, the entry and exit marks, a bar-window menu,
// display switches, a legend and press-to-inspect.
//
// The card owns no data: setInputs() hands it the studio's candles, lines and
// marks on every update, and it keeps only its own view state (bar window,
// display switches, the bar under the pointer). Each update builds one
// CandlestickChartModel and hands its arrays to series made once when the
// card was built (setData in place); nothing is rebuilt per redraw, and a
// burst of updates costs one replot.
//
// The price chart speaks its summary as its name and its descriptor (axes and
// the close series) as its description.
//
// Pressing or dragging over the price chart selects the nearest visible bar;
// the header then shows that bar's open, high, low and close until release,
// and otherwise the newest visible bar's.
#pragma once

#include "LiveSimStudioKit/CandlestickChartDescriptor.h"
#include "LiveSimStudioKit/CandlestickChartModel.h"
#include "Corvak/LiveSimulation/CandlestickPalette.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolButton;

namespace ChartKit {
class BarSeries;
class CandleSeries;
class Chart;
class LineSeries;
class PointSeries;
class RuleSeries;
class SessionTimeline;
} // namespace ChartKit

namespace Corvak {

class CandlestickLegend;
class MarketToneLabel;

class CandlestickChartView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    static constexpr int initialVisibleBars = 50;

    explicit CandlestickChartView(LiveSimStudioKit::CandlestickDensity density =
                                      LiveSimStudioKit::CandlestickDensity::inlineChart,
                                  QWidget* parent = nullptr);

    void setInputs(std::span<const SignalKit::Candle> candles,
                   std::span<const LiveSimStudioKit::ChartOverlay> overlays,
                   std::span<const LiveSimStudioKit::ChartAnnotation> annotations);

    // What the empty chart says under "Waiting for Market Data".
    void setWaitingText(const QString& text);

    int visibleBars() const { return m_visibleBars; }
    void setVisibleBars(int bars);
    const LiveSimStudioKit::CandlestickDisplayOptions& options() const { return m_options; }
    void setOptions(const LiveSimStudioKit::CandlestickDisplayOptions& options);
    const std::optional<SignalKit::Candle>& selectedCandle() const { return m_selectedCandle; }
    const LiveSimStudioKit::CandlestickChartModel& model() const { return m_model; }

    // What a screen reader hears for that bar: "Open 100.0, high 102.0, low
    // 99.50, close 101.5, up bar, 9:35 AM".
    static QString summaryAccessibleText(const SignalKit::Candle& candle);
    // The price chart's description for screen readers, from its descriptor:
    // "Price. Time from 9:30 AM to 10:19 AM. Price from 99.00 to 150.0. Close,
    // 50 points."
    static QString descriptorAccessibleText(const LiveSimStudioKit::CandlestickChartDescriptor& descriptor);
    const LiveSimStudioKit::CandlestickChartDescriptor& chartDescriptor() const { return m_descriptor; }
    // "Last bar 12K", or "No data" without visible bars.
    static QString volumeAccessibleValue(const LiveSimStudioKit::CandlestickChartModel& model);

    void themeDidChange() override;

    // The enlarged chart in its own window ("Chart", with "Done"), while open.
    QWidget* sheet() const { return m_sheet; }
    void openSheet();

signals:
    void selectedCandleChanged();
    // The bar window or a display switch changed.
    void viewStateChanged();

private:
    void buildHeader();
    void buildCharts();
    void rebuildBarsMenu();
    void rebuild();
    void updateSeries();
    void updateHeader();
    void applyIcons();

    LiveSimStudioKit::CandlestickDensity m_density;
    CandlestickPalette m_palette;
    std::vector<SignalKit::Candle> m_candles;
    std::vector<LiveSimStudioKit::ChartOverlay> m_overlays;
    std::vector<LiveSimStudioKit::ChartAnnotation> m_annotations;
    int m_visibleBars = initialVisibleBars;
    LiveSimStudioKit::CandlestickDisplayOptions m_options;
    std::optional<SignalKit::Candle> m_selectedCandle;
    LiveSimStudioKit::CandlestickChartModel m_model;
    LiveSimStudioKit::CandlestickChartDescriptor m_descriptor;

    QWidget* m_summary = nullptr;
    QLabel* m_summaryPrices = nullptr;
    MarketToneLabel* m_summaryClose = nullptr;
    QLabel* m_summaryTime = nullptr;
    QToolButton* m_barsButton = nullptr;
    QMenu* m_barsMenu = nullptr;
    QToolButton* m_optionsButton = nullptr;
    QToolButton* m_expandButton = nullptr;
    std::vector<std::pair<QAction*, bool LiveSimStudioKit::CandlestickDisplayOptions::*>> m_optionActions;
    QWidget* m_sheet = nullptr;
    CandlestickChartView* m_sheetChart = nullptr;
    QStackedWidget* m_body = nullptr;
    QLabel* m_waitingText = nullptr;
    ChartKit::Chart* m_priceChart = nullptr;
    ChartKit::Chart* m_volumeChart = nullptr;
    // The axis without the closed hours, while the bars span more than one session.
    std::shared_ptr<const ChartKit::SessionTimeline> m_sessions;
    CandlestickLegend* m_legend = nullptr;
    ChartKit::CandleSeries* m_candleSeries = nullptr;
    std::vector<ChartKit::LineSeries*> m_lineSeries;      // one per overlay role, in role order
    std::vector<ChartKit::RuleSeries*> m_markRules;       // one per mark kind
    std::vector<ChartKit::PointSeries*> m_markPoints;     // one per mark kind
    ChartKit::BarSeries* m_volumeSeries = nullptr;
};

} // namespace Corvak
