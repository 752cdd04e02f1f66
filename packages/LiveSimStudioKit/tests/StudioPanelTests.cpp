// What the studio's panels show: status rows, the gate checklist, the trade
// log's order, the trades sheet's summary, the metrics strip and the metrics panel's texts.
#include "LiveSimStudioKit/LiveSimInspectorTab.h"
#include "LiveSimStudioKit/PresetMetricsTexts.h"
#include "LiveSimStudioKit/StrategyChecklist.h"
#include "LiveSimStudioKit/StudioStatusRows.h"
#include "LiveSimStudioKit/TradeLogRows.h"
#include "LiveSimStudioKit/TradesSheetSummary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace LiveSimStudioKit;
using Kind = StudioStatusRow::Kind;

namespace {

std::vector<Kind> kinds(const std::vector<StudioStatusRow>& rows) {
    std::vector<Kind> out;
    for (const auto& row : rows) {
        out.push_back(row.kind);
    }
    return out;
}

SignalKit::Uuid uuid(int n) {
    return *SignalKit::Uuid::parse("00000000-0000-0000-0000-" + std::string(12 - std::to_string(n).size(), '0') +
                                        std::to_string(n));
}

} // namespace

TEST(StudioStatusRows, RowsAppearOnlyUnderTheirConditions) {
    const std::string range = "Jan 5, 2026 9:30 AM ET → Jan 9, 2026 4:00 PM ET";
    const std::string other = "Jan 2, 2026 9:30 AM ET → Jan 2, 2026 4:00 PM ET";
    const auto info = SimulationStatusMessage::info("Stopped");
    struct Case {
        const char* name;
        StudioStatusInputs inputs;
        std::vector<Kind> expected;
    };
    const Case cases[] = {
        {"nothing to say", {}, {}},
        {"ranges hidden outside historical mode", {false, range, other, false, "", info}, {Kind::status}},
        {"same range shows once", {true, range, range, false, "", std::nullopt}, {Kind::effectiveRange}},
        {"differing last range", {true, range, other, false, "", std::nullopt}, {Kind::effectiveRange, Kind::lastRange}},
        {"no trading day: only the last range", {true, std::nullopt, other, false, "", std::nullopt}, {Kind::lastRange}},
        {"everything in order", {true, range, other, true, "Loading...", info},
         {Kind::effectiveRange, Kind::lastRange, Kind::initializing, Kind::status}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kinds(studioStatusRows(c.inputs)), c.expected) << c.name;
    }
    const auto rows = studioStatusRows({true, range, other, true, "Loading...", info});
    EXPECT_EQ(rows[0].text, "Effective historical range: " + range);
    EXPECT_EQ(rows[1].text, "Last executed range: " + other);
    EXPECT_EQ(rows[2].text, "Loading...");
    EXPECT_EQ(rows[3].status, info);
}

TEST(StudioStatusRows, APauseOfTheLiveBarsShowsAboveTheStatusAndOpensTheBlock) {
    const std::string pause = "Bars paused: SPY is not streaming (last quote as of 10:42:13 AM ET)";
    StudioStatusInputs inputs;
    inputs.quotePause = pause;
    EXPECT_TRUE(showsStatusBlock(inputs));
    ASSERT_EQ(kinds(studioStatusRows(inputs)), std::vector<StudioStatusRow::Kind>{StudioStatusRow::Kind::quotePause});
    EXPECT_EQ(studioStatusRows(inputs)[0].text, pause);
    inputs.status = SimulationStatusMessage::info("Running");
    EXPECT_EQ(kinds(studioStatusRows(inputs)),
              (std::vector<StudioStatusRow::Kind>{StudioStatusRow::Kind::quotePause, StudioStatusRow::Kind::status}));
}

TEST(StudioStatusRows, BlockShowsWhileInitializingOrWithAStatus) {
    EXPECT_FALSE(showsStatusBlock({true, "range", std::nullopt, false, "", std::nullopt}));
    EXPECT_TRUE(showsStatusBlock({false, std::nullopt, std::nullopt, true, "Loading...", std::nullopt}));
    EXPECT_TRUE(showsStatusBlock({false, std::nullopt, std::nullopt, false, "", SimulationStatusMessage::info("x")}));
    EXPECT_EQ(spokenStatusText(SimulationStatusMessage::failure("No data: try again")), "Problem: No data: try again");
    EXPECT_EQ(spokenStatusText(SimulationStatusMessage::success("Exported a.csv")), "Done: Exported a.csv");
    EXPECT_EQ(spokenStatusText(SimulationStatusMessage::info("Export cancelled.")), "Status: Export cancelled.");
}

TEST(StudioStatusRows, ARecordedRunSaysWhereItsSessionLevelsStart) {
    StudioStatusInputs inputs;
    EXPECT_FALSE(showsStatusBlock(inputs));
    inputs.sessionLevelsNote = "Opening range and VWAP start at the recording (10:12 AM ET)";
    EXPECT_TRUE(showsStatusBlock(inputs));
    inputs.status = SimulationStatusMessage::info("Running");
    const auto rows = studioStatusRows(inputs);
    EXPECT_EQ(kinds(rows), (std::vector<Kind>{Kind::sessionLevels, Kind::status}));
    EXPECT_EQ(rows[0].text, *inputs.sessionLevelsNote);
}

TEST(StudioStatusRows, ARangeNeverClaimsBarsAfterNow) {
    using namespace std::chrono;
    const auto day = sys_days{year{2026} / 12 / 29};
    const auto at = [&](int hour, int minute) { return Clock::Instant{day + hours(hour + 5) + minutes(minute)}; };
    const TradingRange session{at(9, 30), at(16, 0)};
    using Reach = RangeAtNow::Reach;
    struct Case {
        const char* name;
        Clock::Instant now;
        RangeAtNow expected;
    };
    const Case cases[] = {
        {"after the close", at(17, 0), {session, Reach::past}},
        {"at the close", at(16, 0), {session, Reach::past}},
        {"during the session", at(15, 9), {{at(9, 30), at(15, 9)}, Reach::reachesNow}},
        {"before the open", at(9, 0), {session, Reach::future}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rangeUpToNow(session, c.now), c.expected) << c.name;
    }
    EXPECT_EQ(rangeReachNote(Reach::past), "");
    EXPECT_EQ(rangeReachNote(Reach::reachesNow), " (to now: the rest of the session has not traded yet)");
    EXPECT_EQ(rangeReachNote(Reach::future), " (not started yet: no bars exist for it)");
}

TEST(StudioStatusRows, TheExecutedRangeEndsAtTheLastBarRun) {
    using namespace std::chrono;
    const auto day = sys_days{year{2026} / 12 / 29};
    const auto at = [&](int hour, int minute) { return Clock::Instant{day + hours(hour + 5) + minutes(minute)}; };
    const TradingRange session{at(9, 30), at(16, 0)};
    struct Case {
        const char* name;
        std::optional<Clock::Instant> first;
        std::optional<Clock::Instant> last;
        std::optional<TradingRange> expected;
    };
    const Case cases[] = {
        {"no bar yet", std::nullopt, std::nullopt, std::nullopt},
        {"a run of today stopped at 3:09 PM", at(9, 30), at(15, 9), TradingRange{at(9, 30), at(15, 9)}},
        {"the whole session", at(9, 30), at(15, 59), TradingRange{at(9, 30), at(15, 59)}},
        {"warm-up bars before the range do not widen it", at(8, 0), at(12, 0), TradingRange{at(9, 30), at(12, 0)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(executedRange(session, c.first, c.last), c.expected) << c.name;
    }
}

TEST(StudioInspectorTab, RawValuesRoundTripAndRejectOthers) {
    for (const auto tab : allInspectorTabs) {
        EXPECT_EQ(inspectorTabFromRawValue(rawValue(tab)), tab);
    }
    EXPECT_EQ(title(LiveSimInspectorTab::checklist), "Checklist");
    EXPECT_EQ(inspectorTabFromRawValue("Config"), std::nullopt);
}

TEST(StrategyChecklist, CounterRowsAndHintFollowTheChosenPreset) {
    auto gates = [](bool streamMet, bool signalMet) {
        return std::vector<GateState>{{uuid(11), "stream", streamMet, "Waiting for feed"},
                                      {uuid(12), "signal", signalMet, std::nullopt},
                                      {uuid(13), "order", false, "Waiting for a signal"},
                                      {uuid(14), "position", false, std::nullopt}};
    };
    const std::map<SignalKit::Uuid, std::vector<GateState>> byPreset{
        {uuid(1), gates(false, false)}, {uuid(2), gates(true, true)}, {uuid(3), {}}};

    EXPECT_FALSE(StrategyChecklist::of(byPreset, std::nullopt).counterText());
    EXPECT_FALSE(StrategyChecklist::of(byPreset, uuid(9)).rows) << "a preset without gates shows the hint";
    EXPECT_EQ(StrategyChecklist::of(byPreset, uuid(3)).counterText(), "0 of 0 met");

    const auto fresh = StrategyChecklist::of(byPreset, uuid(1));
    EXPECT_EQ(fresh.counterText(), "0 of 4 met");
    std::vector<std::string> titles;
    for (const auto& row : *fresh.rows) {
        titles.push_back(row.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Market Data Stream", "Signal Generation", "Order Placement",
                                                "Position Entry"}));
    EXPECT_EQ((*fresh.rows)[0].detail, "Waiting for feed");
    EXPECT_EQ((*fresh.rows)[1].detail, "Not met yet");
    EXPECT_EQ((*fresh.rows)[2].detail, "Waiting for a signal");

    const auto progressed = StrategyChecklist::of(byPreset, uuid(2));
    EXPECT_EQ(progressed.counterText(), "2 of 4 met");
    EXPECT_EQ((*progressed.rows)[0].detail, "Met") << "a passed gate drops the line it waited with";
}

TEST(StrategyChecklist, UnknownGatesGetTitleCaseAndNoDefinition) {
    EXPECT_EQ(gateDefinition("STREAM")->requirement, "Connection established and receiving real-time updates");
    EXPECT_EQ(gateDefinition("risk check"), nullptr);
    const std::map<SignalKit::Uuid, std::vector<GateState>> byPreset{
        {uuid(1), {{uuid(2), "risk check", true, std::nullopt}}}};
    const auto row = StrategyChecklist::of(byPreset, uuid(1)).rows->front();
    EXPECT_EQ(row.title, "Risk Check");
    EXPECT_EQ(row.definition, nullptr);
}

TEST(TradeLogRows, NewestFirstStableWithOpenOnesLast) {
    const auto at = [](int minutes) { return Clock::Instant{} + std::chrono::minutes(minutes); };
    auto position = [](int tag, std::optional<Clock::Instant> closedAt) {
        LiveSimKit::VirtualPosition p;
        p.contracts = tag;
        p.closedAt = closedAt;
        return p;
    };
    const std::vector<LiveSimKit::VirtualPosition> input{position(1, at(600)), position(2, std::nullopt),
                                                         position(3, at(605)), position(4, at(595)),
                                                         position(5, at(600)), position(6, std::nullopt)};
    std::vector<std::int64_t> order;
    for (const auto& p : tradeLogOrder(input)) {
        order.push_back(p.contracts);
    }
    EXPECT_EQ(order, (std::vector<std::int64_t>{3, 1, 5, 4, 2, 6}));
    EXPECT_EQ(tradeCountText(0), "0 trades");
    EXPECT_EQ(tradeCountText(1), "1 trade");
}

TEST(TradesSheetSummary, TotalsWinRateAndHintOverTheClosedTrades) {
    using Stats = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::vector<double> pnls;
        Stats stats;
        std::string hint;
    };
    const Case cases[] = {
        {{}, {{"Total P&L", "$0.00"}, {"Win rate", "\u2014"}, {"Trades", "0"}}, "0 wins · 0 losses"},
        // A trade at exactly 0 counts as a trade only; one of each stays plural.
        {{50, -20, 0}, {{"Total P&L", "+$30.00"}, {"Win rate", "33%"}, {"Trades", "3"}}, "1 wins · 1 losses"},
        // From 1,000 dollars up, in either direction, no cents.
        {{600, 400}, {{"Total P&L", "+$1,000"}, {"Win rate", "100%"}, {"Trades", "2"}}, "2 wins · 0 losses"},
        {{-999.5, -0.75, -0.5}, {{"Total P&L", "-$1,001"}, {"Win rate", "0%"}, {"Trades", "3"}}, "0 wins · 3 losses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        std::vector<LiveSimKit::VirtualPosition> closed;
        for (const double pnl : c.pnls) {
            LiveSimKit::VirtualPosition position;
            position.realizedPnL = pnl;
            closed.push_back(position);
        }
        const auto summary = TradesSheetSummary::of(closed);
        EXPECT_EQ(summary.stats(), c.stats);
        EXPECT_EQ(summary.hint(), c.hint);
    }
}

namespace {

LiveSimKit::StrategyPreset preset(int id, std::string name) {
    return {uuid(id), std::move(name), SignalKit::StrategyConfig::defaultMVP()};
}

LiveSimKit::SimMetrics metrics(double equity, double realized, std::int64_t wins, std::int64_t losses) {
    LiveSimKit::SimMetrics m;
    m.equity = equity;
    m.cash = equity - 100;
    m.realizedPnL = realized;
    m.unrealizedPnL = -12.5;
    m.wins = wins;
    m.losses = losses;
    m.totalTrades = wins + losses;
    m.closedPositions = wins + losses;
    m.openPositions = 1;
    m.winRate = m.totalTrades ? double(wins) / double(m.totalTrades) : 0;
    m.totalCommissions = 6.5;
    return m;
}

const auto english = CardGridKit::NumberLocale::english();

} // namespace

TEST(PresetMetricsTexts, RowsFollowThePresetOrderAndSkipUnknownIds) {
    const std::vector presets{preset(1, "Breakout"), preset(2, "Reversion"), preset(3, "Idle")};
    const std::map<SignalKit::Uuid, LiveSimKit::SimMetrics> byPreset{
        {uuid(2), metrics(10500, 500, 3, 0)}, {uuid(1), metrics(9800, -200, 1, 2)}, {uuid(9), metrics(1, 1, 1, 1)}};
    const auto rows = presetMetricsRows(byPreset, presets);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].preset.name, "Breakout");
    EXPECT_EQ(rows[1].preset.name, "Reversion");
    EXPECT_TRUE(presetMetricsRows({{uuid(9), metrics(1, 1, 1, 1)}}, presets).empty());
}

TEST(PresetMetricsTexts, StripFiguresCarryTheirTonesAndAddUpToTheEquity) {
    struct Case {
        const char* name;
        LiveSimKit::SimMetrics m;
        double capital;
        std::vector<MetricsFigure> expected;
    };
    // Nothing open: 100,000 + 317.81 - 115.81 = 100,202.
    auto closed = metrics(100202, 317.81, 3, 1);
    closed.openPositions = 0;
    closed.unrealizedPnL = 0;
    closed.totalCommissions = 115.81;
    // One open: 10,000 + 500 - 12.50 - 6.50 = 10,481.
    const auto open = metrics(10481, 500, 3, 0);
    const Case cases[] = {
        {"closed trades and their costs", closed, 100000,
         {{"Equity", "$100,202", std::nullopt},
          {"Realized", "+$317.81", MarketTone::bullish},
          {"Costs", "-$115.81", std::nullopt},
          {"Return", "+0.20%", MarketTone::bullish},
          {"Win Rate", "75%", std::nullopt},
          {"W/L", "3/1", std::nullopt}}},
        {"an open position", open, 10000,
         {{"Equity", "$10,481", std::nullopt},
          {"Realized", "+$500.00", MarketTone::bullish},
          {"Unrealized", "-$12.50", MarketTone::bearish},
          {"Costs", "-$6.50", std::nullopt},
          {"Return", "+4.81%", MarketTone::bullish},
          {"Win Rate", "100%", std::nullopt},
          {"W/L", "3/0", std::nullopt}}},
        {"a loss", metrics(9781, -200, 1, 2), 10000,
         {{"Equity", "$9,781", std::nullopt},
          {"Realized", "-$200.00", MarketTone::bearish},
          {"Unrealized", "-$12.50", MarketTone::bearish},
          {"Costs", "-$6.50", std::nullopt},
          {"Return", "-2.19%", MarketTone::bearish},
          {"Win Rate", "33%", std::nullopt},
          {"W/L", "1/2", std::nullopt}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(metricsStripFigures(c.m, c.capital, english), c.expected) << c.name;
        EXPECT_NEAR(c.capital + c.m.realizedPnL + (c.m.openPositions ? c.m.unrealizedPnL : 0) - c.m.totalCommissions,
                    c.m.equity, 0.005)
            << c.name << ": the shown figures add up";
    }
    const auto empty = emptyMetricsStripFigures(25000, english);
    EXPECT_EQ(empty.front(), (MetricsFigure{"Capital", "$25,000", std::nullopt}));
    EXPECT_EQ(empty.back(), (MetricsFigure{"Trades", std::nullopt, std::nullopt}));
}

TEST(PresetMetricsTexts, NoClosedTradeShowsNoWinRateRatherThanZero) {
    auto none = metrics(100000, 0, 0, 0);
    none.openPositions = 0;
    auto open = none;
    open.openPositions = 1;
    open.totalTrades = 1;
    const auto allLost = metrics(99800, -200, 0, 2);
    struct Case {
        const char* name;
        LiveSimKit::SimMetrics m;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"no trades", none, std::nullopt},
        {"one trade still open", open, std::nullopt},
        {"every closed trade lost", allLost, "0%"},
    };
    const auto figure = [](const std::vector<MetricsFigure>& figures, const std::string& label) {
        for (const auto& f : figures) {
            if (f.label == label) {
                return f.value;
            }
        }
        ADD_FAILURE() << "no figure " << label;
        return std::optional<std::string>{};
    };
    for (const auto& c : cases) {
        EXPECT_EQ(winRateFigure(c.m, english), c.expected) << c.name;
        EXPECT_EQ(figure(metricsStripFigures(c.m, 100000, english), "Win Rate"), c.expected) << c.name;
        EXPECT_EQ(figure(presetWidgetStats(c.m, english), "Win rate"), c.expected) << c.name;
    }
    const PresetMetricsRow row{preset(1, "Breakout"), none};
    EXPECT_NE(portfolioMetricsText(row, 100000, english).find("Win Rate: \u2014"), std::string::npos);
}

TEST(PresetMetricsTexts, SummaryLineDropsTheTradeCountOnWideWidgets) {
    const PresetMetricsRow row{preset(1, "Breakout"), metrics(10125, 125, 1, 1)};
    EXPECT_EQ(presetSummaryLine(row, 10000, false, english),
              "Breakout · Return +1.25% · Unrealized -$12.50 · 2 trades · 1 wins / 1 losses · 1 open");
    EXPECT_EQ(presetSummaryLine(row, 10000, true, english),
              "Breakout · Return +1.25% · Unrealized -$12.50 · 1 wins / 1 losses · 1 open");
}

TEST(PresetMetricsTexts, PortfolioReportLines) {
    auto m = metrics(9960, -40, 5, 3);
    const PresetMetricsRow row{preset(1, "Breakout"), m};
    EXPECT_EQ(portfolioMetricsText(row, 10000, english),
              "Portfolio Metrics\n"
              "Preset: Breakout\n"
              "Starting Capital: $10,000\n"
              "Current Equity: $9,960\n"
              "Cash: $9,860\n"
              "Return: -0.40%\n"
              "Realized PnL: -$40.00\n"
              "Unrealized PnL: -$12.50\n"
              "Open Positions: 1\n"
              "Closed Positions: 8\n"
              "Trades: 8\n"
              "Wins: 5\n"
              "Losses: 3\n"
              "Win Rate: 62.5%\n"
              "Commissions: $6.50\n"
              "Definitions: Realized = closed trades only; Unrealized = open positions marked to current "
              "premium/price.");
    const PresetMetricsRow flat{preset(1, "Flat"), metrics(123, 0, 0, 0)};
    const auto zeroCapital = portfolioMetricsText(flat, 0, english);
    EXPECT_NE(zeroCapital.find("\nReturn: +0.00%\n"), std::string::npos);
}
