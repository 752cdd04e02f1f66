// What a signal row shows, by table, and how the Live and Signals tabs follow
// the state holder. Widgets are found by object name.
#include "Corvak/PriceAction/PriceActionFeatureView.h"
#include "Corvak/PriceAction/PriceActionSignalTable.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "testing/WaitUntil.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace Corvak;
using namespace std::chrono;

SignalKit::TradeSignal signalAt(sys_seconds time, SignalKit::TradeSide side, SignalKit::StrategyType type,
                                SignalKit::SignalState state, double confidence, double trigger) {
    SignalKit::TradeSignal signal;
    signal.timestamp = time;
    signal.side = side;
    signal.strategyType = type;
    signal.state = state;
    signal.confidence = confidence;
    signal.triggerLevel.price = trigger;
    return signal;
}

// 14:35 UTC on a summer day is 10:35 in New York; in January it is 09:35.
const sys_seconds summer = sys_days{2025y / July / 15} + 14h + 35min;
const sys_seconds winter = sys_days{2025y / January / 15} + 14h + 35min;

TEST(PriceActionSignalTable, RowTextsShowSideEngineNewYorkTimeStateConfidenceAndTrigger) {
    using SignalKit::SignalState;
    using SignalKit::StrategyType;
    using SignalKit::TradeSide;
    struct Case {
        SignalKit::TradeSignal signal;
        QStringList texts;
    };
    const Case cases[] = {
        {signalAt(summer, TradeSide::long_, StrategyType::breakoutAcceptance, SignalState::confirmed, 0.7, 512.345),
         {"Long", "Breakout", "2025-07-15 10:35", "Confirmed", "70%", "512.35"}},
        {signalAt(winter, TradeSide::short_, StrategyType::meanReversion, SignalState::candidate, 0.055, 98),
         {"Short", "Mean Reversion", "2025-01-15 09:35", "Candidate", "6%", "98.00"}},
        {signalAt(winter, TradeSide::short_, StrategyType::meanReversion, SignalState::invalidated, 1, 0),
         {"Short", "Mean Reversion", "2025-01-15 09:35", "Invalidated", "100%", "0.00"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(signalRowTexts(c.signal), c.texts);
        EXPECT_EQ(signalRowTexts(c.signal).size(), signalColumnTitles().size());
    }
}

TEST(PriceActionSignalTable, RowsRunNewestFirst) {
    using namespace SignalKit;
    PriceActionSignalTableModel model;
    model.setSignals({signalAt(winter, TradeSide::long_, StrategyType::breakoutAcceptance, SignalState::confirmed, 0.1, 1),
                      signalAt(winter + 1min, TradeSide::long_, StrategyType::breakoutAcceptance, SignalState::confirmed, 0.2, 2),
                      signalAt(winter + 2min, TradeSide::long_, StrategyType::breakoutAcceptance, SignalState::confirmed, 0.3, 3)});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(0, 5).data().toString(), "3.00");
    EXPECT_EQ(model.index(2, 5).data().toString(), "1.00");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Time (ET)");
}

TEST(PriceActionFeatureView, ARefreshWithoutTheBrokerShowsItsErrorAndTheSignalsTabItsEmptyState) {
    PriceActionViewModel model;
    PriceActionFeatureView view(&model);
    view.resize(1240, 780);
    view.show();
    EXPECT_EQ(view.tabs()->tabText(0), "Live");
    EXPECT_EQ(view.tabs()->tabText(1), "Signals");
    auto* signalsTab = qobject_cast<QStackedWidget*>(view.tabs()->widget(1));
    ASSERT_NE(signalsTab, nullptr);
    EXPECT_EQ(signalsTab->currentWidget()->objectName(), "priceActionNoSignals");

    view.findChild<QPushButton*>("priceActionRefresh")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return model.errorMessage().has_value() && !model.isLoading(); }));
    auto* error = view.findChild<QLabel*>("priceActionError");
    EXPECT_EQ(error->text(), *model.errorMessage());
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(view.findChild<QPushButton*>("priceActionRefresh")->isEnabled());
}

} // namespace
