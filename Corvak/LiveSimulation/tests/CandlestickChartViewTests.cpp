#include "ChartKit/Chart.h"
#include "Corvak/LiveSimulation/CandlestickChartView.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using Corvak::CandlestickChartView;
using LiveSimStudioKit::ChartAnnotation;
using LiveSimStudioKit::ChartAnnotationKind;
using LiveSimStudioKit::ChartOverlay;
using LiveSimStudioKit::ChartOverlayRole;
using SignalKit::Candle;

namespace {

const Clock::Instant start = Clock::fromEpochMilliseconds(1'773'063'000'000);  // a Monday, 9:30 New York

std::vector<Candle> bars(int count) {
    std::vector<Candle> result;
    for (int i = 0; i < count; ++i) {
        result.push_back({start + std::chrono::minutes(i), 100.0 + i, 101.0 + i, 99.0 + i, 100.5 + i, 1000.0 + i});
    }
    return result;
}

template <typename T>
T* child(QWidget& parent, const char* name) {
    auto* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace

TEST(CandlestickChartViewTest, ShowsTheWaitingStateUntilBarsArrive) {
    CandlestickChartView view;
    auto* body = child<QStackedWidget>(view, "chartBody");
    EXPECT_EQ(body->currentWidget()->objectName(), "chartWaiting");
    EXPECT_EQ(child<QToolButton>(view, "chartBarsMenu")->text(), "0 bars");
    EXPECT_EQ(child<ChartKit::Chart>(view, "volumeChart")->accessibleDescription(), "No data");

    view.setInputs(bars(80), {}, {});
    EXPECT_NE(body->currentWidget()->objectName(), "chartWaiting");
    EXPECT_EQ(child<QToolButton>(view, "chartBarsMenu")->text(), "50 bars");
    EXPECT_EQ(child<QToolButton>(view, "chartBarsMenu")->accessibleName(), "Visible bars, 50");
    EXPECT_EQ(child<ChartKit::Chart>(view, "priceChart")->accessibleName().left(23), "Price chart, 50 bars, l");
    EXPECT_EQ(child<ChartKit::Chart>(view, "volumeChart")->accessibleDescription(), "Last bar 1K");
    const QString described = child<ChartKit::Chart>(view, "priceChart")->accessibleDescription();
    EXPECT_TRUE(described.startsWith("Price. Time from ")) << described.toStdString();
    EXPECT_TRUE(described.endsWith(". Price from 129.0 to 180.0. Close, 50 points.")) << described.toStdString();
}

TEST(CandlestickChartViewTest, BarWindowFollowsTheMenuAndTheCandleCount) {
    CandlestickChartView view;
    view.setInputs(bars(3000), {}, {});
    auto* menu = child<QToolButton>(view, "chartBarsMenu")->menu();
    emit menu->aboutToShow();
    auto* all = child<QAction>(view, "chartBarsAll");
    EXPECT_EQ(all->text(), "All (3000)");
    EXPECT_FALSE(all->isChecked());
    all->trigger();
    EXPECT_EQ(view.visibleBars(), 3000);
    // The candles drop: the window falls back to the largest choice.
    view.setInputs(bars(120), {}, {});
    EXPECT_EQ(view.visibleBars(), 2000);
    EXPECT_EQ(view.model().visibleCandles.size(), 120u);
    emit menu->aboutToShow();
    EXPECT_TRUE(child<QAction>(view, "chartBarsAll")->isChecked());
}

TEST(CandlestickChartViewTest, SwitchesHideTheLegendAndPressingSelectsABar) {
    CandlestickChartView view;
    const auto candles = bars(10);
    const std::vector<ChartOverlay> overlays = {
        {"VWAP", {{candles[0].timestamp, 100}, {candles[9].timestamp, 105}}, ChartOverlayRole::vwap}};
    const std::vector<ChartAnnotation> marks = {
        {{}, candles[3].timestamp, 103, "ENTRY @103", ChartAnnotationKind::entry}};
    view.setInputs(candles, overlays, marks);
    view.show();
    auto* legend = child<QWidget>(view, "chartLegend");
    EXPECT_TRUE(legend->isVisible());
    EXPECT_EQ(legend->accessibleDescription(), "VWAP, Entry, Exit");

    child<QAction>(view, "showTradeMarkers")->setChecked(false);
    EXPECT_EQ(legend->accessibleDescription(), "VWAP");
    child<QAction>(view, "showVWAP")->setChecked(false);
    EXPECT_FALSE(legend->isVisible());
    EXPECT_FALSE(view.options().showVWAP);

    auto* summary = child<QWidget>(view, "chartSummary");
    EXPECT_TRUE(summary->accessibleName().startsWith("Open 109.0, high 110.0, low 108.0, close 109.5, up bar, "));
    auto* chart = child<ChartKit::Chart>(view, "priceChart");
    ChartKit::ReadOut readOut;
    readOut.index = 2;
    emit chart->readOutChanged(readOut);
    ASSERT_TRUE(view.selectedCandle().has_value());
    EXPECT_EQ(view.selectedCandle()->timestamp, candles[2].timestamp);
    EXPECT_TRUE(summary->accessibleName().startsWith("Open 102.0, high 103.0, low 101.0, close 102.5, up bar, "));
    emit chart->readOutCleared();
    EXPECT_FALSE(view.selectedCandle().has_value());
}

TEST(CandlestickChartViewTest, TheSheetSharesTheWindowAndSwitchesWithTheCard) {
    CandlestickChartView view;
    view.setInputs(bars(300), {}, {});
    view.setVisibleBars(100);
    child<QToolButton>(view, "chartExpand")->click();
    auto* sheet = child<QDialog>(view, "chartSheet");
    ASSERT_NE(sheet, nullptr);
    auto* sheetChart = sheet->findChild<CandlestickChartView*>();
    ASSERT_NE(sheetChart, nullptr);
    EXPECT_EQ(sheetChart->visibleBars(), 100);
    EXPECT_FALSE(sheetChart->findChild<QToolButton*>(QStringLiteral("chartExpand"))->isVisibleTo(sheetChart));

    sheetChart->findChild<QAction*>(QStringLiteral("showVWAP"))->setChecked(false);
    sheetChart->setVisibleBars(200);
    EXPECT_FALSE(view.options().showVWAP);
    EXPECT_FALSE(child<QAction>(view, "showVWAP")->isChecked());
    EXPECT_EQ(view.visibleBars(), 200);
    view.setInputs(bars(310), {}, {});
    EXPECT_EQ(sheetChart->model().visibleCandles.size(), 200u);

    sheet->findChild<QPushButton*>(QStringLiteral("chartDone"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view.sheet(), nullptr);
    EXPECT_EQ(view.visibleBars(), 200);
}
