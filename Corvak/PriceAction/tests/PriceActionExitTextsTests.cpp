// What a back-test says of its exits (the counts by reason, the settings that
// never acted, the stored form of the counts) and what the levels tile says of
// the session its figures come from, by table, in US English.
#include "Corvak/Persistence/PriceActionBacktestRun.h"
#include "Corvak/PriceAction/PriceActionExitTexts.h"
#include "Corvak/PriceAction/PriceActionSignals.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "signals/config/StrategyConfig.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace Corvak;
using namespace std::chrono;
using Reason = BacktestKit::BacktestTrade::ExitReason;

class ExitTexts : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// A breakout long at 500 with its stop 2.30 below and its first target 1.90
// above, sized by the cash (200 shares of a 100,000 account), that left at
// its entry price (so equity stays 100,000) by `reason`.
BacktestKit::BacktestTrade longTrade(Reason reason, double mfe = 0.9, double mae = 0.8, bool capped = true) {
    BacktestKit::BacktestTrade trade;
    trade.strategyType = SignalKit::StrategyType::breakoutAcceptance;
    trade.side = SignalKit::TradeSide::long_;
    trade.entryPrice = 500;
    trade.exitPrice = 500;
    trade.stopPrice = 497.7;
    trade.targetPrice = 501.9;
    trade.quantity = 200;
    trade.sizeCappedByBuyingPower = capped;
    trade.exitReason = reason;
    trade.mfe = mfe;
    trade.mae = mae;
    return trade;
}

BacktestKit::BacktestRun runOf(std::vector<BacktestKit::BacktestTrade> trades) {
    BacktestKit::BacktestRun run;
    run.config = SignalKit::StrategyConfig::v10Quality();
    run.startingEquity = 100000;
    run.trades = std::move(trades);
    run.metrics = BacktestKit::BacktestMetrics::compute(run.trades, run.startingEquity);
    return run;
}

TEST_F(ExitTexts, WhenOneExitTakesEveryTradeTheSettingsThatNeverActedSaySo) {
    const QString target = "Target 1 at 0.8 R was 1.90 points away on average; within 7 bars it was reached in none "
                           "of 5 trades.";
    const QString stop = "The stop was 2.30 points from the fill on average; within 7 bars no trade went more than "
                         "0.80 points against it.";
    const QString risk = "Risk 5.0% per trade never set a size: the cash capped all 5 trades, which risked 0.5% of "
                         "equity.";
    struct Case {
        const char* name;
        std::vector<BacktestKit::BacktestTrade> trades;
        QStringList texts;
    };
    const std::vector<BacktestKit::BacktestTrade> fiveTimeStops(5, longTrade(Reason::timeStop));
    auto mixed = fiveTimeStops;
    mixed[0].exitReason = Reason::stopHit;
    std::vector<BacktestKit::BacktestTrade> uncapped(5, longTrade(Reason::timeStop, 0.9, 0.8, false));
    auto withOpen = fiveTimeStops;
    withOpen.push_back(longTrade(Reason::endOfData));
    const Case cases[] = {
        {"every trade on the time stop", fiveTimeStops, {target, stop, risk}},
        {"a stop among the time stops: only the risk", mixed, {risk}},
        {"sized by the budget", uncapped, {target, stop}},
        {"an open trade is no exit",
         withOpen,
         {target, stop,
          "Risk 5.0% per trade never set a size: the cash capped all 6 trades, which risked 0.5% of equity."}},
        {"one stopped trade",
         {longTrade(Reason::stopHit, 0.4, 2.5, false)},
         {"Target 1 at 0.8 R was 1.90 points away on average; within 7 bars the one trade never reached it.",
          "The time stop of 7 bars never acted: every trade left sooner."}},
        {"closed with the session",
         {longTrade(Reason::sessionClose, 2.0, 0.1, false), longTrade(Reason::sessionClose, 0.5, 0.1, false)},
         {"Target 1 at 0.8 R was 1.90 points away on average; within 7 bars it was reached in 1 of 2 trades.",
          "The stop was 2.30 points from the fill on average; within 7 bars no trade went more than 0.10 points "
          "against it.",
          "The time stop of 7 bars never acted: every trade closed with its session first."}},
        {"no trades", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idleSettingsTexts(runOf(c.trades)), c.texts);
    }
}

TEST_F(ExitTexts, ExitsAreCountedByReasonAndKeptInAPlainForm) {
    const ExitCounts none;
    EXPECT_EQ(exitsByReasonText(none), QString());
    const ExitCounts counts{{Reason::timeStop, 3}, {Reason::stopHit, 1}, {Reason::sessionClose, 1}};
    EXPECT_EQ(exitsByReasonText(counts), "Exits by reason: Target 0 · Stop 1 · Time stop 3 · Session close 1");
    auto withOpen = counts;
    withOpen[Reason::endOfData] = 1;
    EXPECT_EQ(exitsByReasonText(withOpen),
              "Exits by reason: Target 0 · Stop 1 · Time stop 3 · Session close 1 · Open at the data's end 1");

    EXPECT_EQ(exitCountsRaw(withOpen), "stopHit=1;timeStop=3;endOfData=1;sessionClose=1");
    EXPECT_EQ(exitCountsFromRaw(exitCountsRaw(withOpen)), withOpen);
    for (const char* bad : {"", "stopHit", "stopHit=", "stopHit=x", "stop=1", "stopHit=1;", "stopHit=-1"}) {
        EXPECT_EQ(exitCountsFromRaw(bad), std::nullopt) << bad;
    }

    EXPECT_EQ(closedTradesText(5, 0), "5 trades");
    EXPECT_EQ(closedTradesText(1, 0), "1 trade");
    EXPECT_EQ(closedTradesText(4, 1), "4 closed trades · 1 open");
    EXPECT_EQ(closedTradesText(0, 1), "0 closed trades · 1 open");
}

TEST_F(ExitTexts, ASavedRunSaysWhatItKeptOfItsExitsAndAnOlderRunNothing) {
    PriceActionBacktestRun older;
    older.totalTrades = 5;
    EXPECT_EQ(savedRunExitsLine(older), QString());
    EXPECT_EQ(savedRunMetricsLine(older).left(8), "5 trades");

    PriceActionBacktestRun kept = older;
    kept.totalTrades = 4;
    kept.openTrades = 1;
    kept.sizeCappedTrades = 5;
    kept.exitCountsRaw = "timeStop=4;endOfData=1";
    EXPECT_EQ(savedRunExitsLine(kept), "Exits by reason: Target 0 · Stop 0 · Time stop 4 · Session close 0 · Open at "
                                       "the data's end 1\nSize capped by buying power on 5 of 5 trades");
    EXPECT_TRUE(savedRunMetricsLine(kept).startsWith("4 closed trades · 1 open · Win "));
}

// Monday 29 December 2025: Friday the 26th was the last session before it.
const Clock::Instant fridayClose = sys_days{2025y / December / 26} + 20h + 59min; // 15:59 in New York
const Clock::Instant mondayPremarket = sys_days{2025y / December / 29} + 13h;      // 08:00
const Clock::Instant mondayMorning = sys_days{2025y / December / 29} + 15h;        // 10:00

TEST_F(ExitTexts, BeforeTheOpenThePriorDayIsTheLastFinishedSessionAndEachTileSaysWhich) {
    SignalKit::MarketStateSnapshot friday;
    friday.timestamp = fridayClose;
    friday.pdh = 499.59; // Thursday's
    friday.pdl = 494.10;
    friday.orh = 497.20;
    friday.orl = 495.80;
    const SessionRange fridayRange{fridayClose, 501.25, 495.10};
    auto monday = friday;
    monday.timestamp = mondayMorning;
    monday.pdh = 501.25;
    monday.pdl = 495.10;
    struct Case {
        const char* name;
        SignalKit::MarketStateSnapshot snapshot;
        std::optional<SessionRange> lastSession;
        Clock::Instant now;
        std::vector<std::pair<QString, QString>> stats;
        QString caption;
    };
    const Case cases[] = {
        {"Friday during its session", friday, fridayRange, fridayClose,
         {{"Prior high", "499.59"}, {"Prior low", "494.10"}, {"Open high", "497.20"}, {"Open low", "495.80"}},
         "Prior day Dec 24 · opening range Dec 26"},
        {"Monday before the open", friday, fridayRange, mondayPremarket,
         {{"Prior high", "501.25"}, {"Prior low", "495.10"}, {"Open high", "—"}, {"Open low", "—"}},
         "Prior day Dec 26 · opening range not yet formed"},
        {"Monday before the open, range unknown", friday, std::nullopt, mondayPremarket,
         {{"Prior high", "—"}, {"Prior low", "—"}, {"Open high", "—"}, {"Open low", "—"}},
         "Prior day Dec 26 · opening range not yet formed"},
        {"Monday in its session", monday, std::nullopt, mondayMorning,
         {{"Prior high", "501.25"}, {"Prior low", "495.10"}, {"Open high", "497.20"}, {"Open low", "495.80"}},
         "Prior day Dec 26 · opening range Dec 29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tile = levelsTileText(c.snapshot, c.lastSession, c.now);
        EXPECT_EQ(tile.stats, c.stats);
        EXPECT_EQ(tile.caption, c.caption);
    }
    EXPECT_EQ(sessionCaption("RSI 55", friday, mondayPremarket), "RSI 55 · Dec 26");
    EXPECT_EQ(sessionCaption("RSI 55", friday, fridayClose), "RSI 55");

    // The range of the last bar's session only.
    const std::vector<SignalKit::Candle> bars{
        {fridayClose - 24h, 400, 510, 390, 400, 1},
        {fridayClose - 2min, 500, 501.25, 499, 500, 1},
        {fridayClose, 500, 500.5, 495.10, 500, 1},
    };
    EXPECT_EQ(lastSessionRange(bars), (SessionRange{fridayClose, 501.25, 495.10}));
    EXPECT_EQ(lastSessionRange({}), std::nullopt);
}

} // namespace
