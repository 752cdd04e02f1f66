// The studio's state holder against the simulation stack: creation and
// set-up, inputs and their saved preferences, every run mode with its
// refusals and failures, step mode, run identity, and a historical run end
// to end over fake candles and chains.
#include "LiveSimulationTestSupport.h"

#include "Corvak/LiveSimulation/StudioTexts.h"
#include "LiveSimKit/engine/runtime/SearchStacks.h"
#include "LiveSimStudioKit/OptimizationSheetRules.h"
#include "LiveSimStudioKit/PresetMetricsTexts.h"
#include "LiveSimStudioKit/StudioPreferences.h"
#include "testing/DefaultLocale.h"

#include <QFile>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace LiveSimulationTesting;
using namespace std::chrono_literals;
using Corvak::LiveSimulationStudioViewModel;
using LiveSimKit::LiveSimMode;
using Status = LiveSimStudioKit::SimulationStatusMessage;

namespace {

std::vector<SignalKit::Candle> session(int month, int day, double open) {
    return minuteBars(newYork(month, day, 9, 30), 390, open);
}

// Friday 2025-03-07 and Monday 2025-03-10, one-minute bars rising 0.1 a bar.
std::vector<SignalKit::Candle> fridayAndMonday() {
    auto bars = session(3, 7, 500);
    const auto monday = session(3, 10, 540);
    bars.insert(bars.end(), monday.begin(), monday.end());
    return bars;
}

// Runs the clock forward one second at a time until the run ends.
bool runToTheEnd(StudioHarness& h, LiveSimulationStudioViewModel& studio, int limit = 2000) {
    for (int i = 0; i < limit && studio.isRunning(); ++i) {
        h.time.advance(1s);
    }
    return !studio.isRunning();
}

std::optional<Status::Kind> statusKind(const LiveSimulationStudioViewModel& studio) {
    return studio.status() ? std::optional(studio.status()->kind) : std::nullopt;
}

} // namespace

TEST(StudioCreationTest, AFirstLaunchSelectsTheFirstPresetAndItsSizingAndWritesNothing) {
    StudioHarness h(newYork(3, 8, 12, 0)); // a Saturday
    auto studio = h.studio(false);
    EXPECT_TRUE(studio->isInitializing());
    EXPECT_EQ(studio->initializationStatus(), "Loading...");
    studio->start();
    EXPECT_EQ(studio->statusText(), "Still initializing... Please wait a moment.");
    EXPECT_FALSE(studio->isRunning());

    EXPECT_EQ(studio->historicalStartDate(), newYork(3, 7, 9, 30));
    EXPECT_EQ(studio->historicalEndDate(), newYork(3, 7, 16, 0));
    EXPECT_EQ(studio->mode(), LiveSimMode::forward);
    EXPECT_EQ(studio->selectedSymbol(), "SPY");
    ASSERT_EQ(studio->availablePresets().size(), 7u);
    EXPECT_EQ(studio->selectedPresetIDs(), (std::vector<SignalKit::Uuid>{studio->availablePresets()[0].id}));
    // "V12 RECLAIM" sizes 5 % of 100,000 with 5 to 75 contracts on one-minute bars.
    EXPECT_EQ(studio->startingCapital(), 100000);
    EXPECT_DOUBLE_EQ(studio->riskPerTrade(), 5.0);
    EXPECT_EQ(studio->minContracts(), 5);
    EXPECT_EQ(studio->maxContracts(), 75);
    EXPECT_FALSE(QFile::exists(h.preferencesFile()));
    EXPECT_FALSE(h.settings->contains(QStringLiteral("livesim.studio.preferences.v1")));
    EXPECT_EQ(studio->events().gateStatesByPreset().size(), 7u);

    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isInitializing(); }));
    EXPECT_TRUE(studio->servicesReady());
    EXPECT_EQ(studio->initializationStatus(), "");
}

TEST(StudioCreationTest, ASessionStoreThatCannotOpenLeavesTheStudioUnavailable) {
    StudioHarness h;
    h.sessionStoreFails = true;
    auto studio = h.studio();
    ASSERT_TRUE(studio->storageError());
    EXPECT_EQ(*studio->storageError(), "Simulation sessions can't be opened, so Live Simulation is unavailable. Your "
                                       "saved sessions have not been changed. (The disk is full.)");
    EXPECT_FALSE(studio->servicesReady());
    studio->start();
    EXPECT_EQ(studio->statusText(), "Still initializing... Please wait a moment.");
}

TEST(StudioCreationTest, WithoutTheCaptureDatabaseOnlyRecordedRunsFail) {
    StudioHarness h;
    h.captureFails = true;
    auto studio = h.studio();
    EXPECT_TRUE(studio->servicesReady());
    EXPECT_EQ(h.printed.back(), "[LiveSimStudio] Failed to load recorded sessions: unable to open database file");
    studio->setMode(LiveSimMode::recorded);
    studio->start();
    EXPECT_EQ(studio->statusText(), "Recorded data store unavailable");
    EXPECT_EQ(statusKind(*studio), Status::Kind::failure);
    EXPECT_FALSE(studio->isRunning());
}

TEST(StudioInputsTest, EveryAssignmentSavesButOnlyAChangeNotifies) {
    StudioHarness h;
    auto studio = h.studio();
    QSignalSpy changes(studio.get(), &LiveSimulationStudioViewModel::inputsChanged);
    studio->setSelectedSymbol("SPY");
    EXPECT_EQ(changes.count(), 0);
    ASSERT_TRUE(QFile::exists(h.preferencesFile()));
    studio->setSelectedSymbol("QQQ");
    EXPECT_EQ(changes.count(), 1);

    // Choosing "Balanced" takes over its sizing: 0.5 % of 100,000 and five-minute bars.
    const auto balanced = studio->availablePresets()[4].id;
    studio->setTimeframe(SignalKit::Timeframe::m15);
    studio->setSelectedPresetIDs({balanced});
    EXPECT_DOUBLE_EQ(studio->riskPerTrade(), 0.5);
    EXPECT_EQ(studio->timeframe(), SignalKit::Timeframe::m5);
    // Clearing the selection keeps the sizing.
    studio->setSelectedPresetIDs({});
    EXPECT_DOUBLE_EQ(studio->riskPerTrade(), 0.5);
}

TEST(StudioInputsTest, ARelaunchRestoresTheInputsWithoutPresetSizingOverThem) {
    StudioHarness h;
    {
        auto studio = h.studio();
        const auto presets = studio->availablePresets();
        studio->setMode(LiveSimMode::historical);
        studio->setSelectedPresetIDs({presets[4].id, presets[1].id});
        studio->setStartingCapital(25000);
        studio->setTimeframe(SignalKit::Timeframe::m15);
        studio->setSelectedSymbol("QQQ");
    }
    // A new launch draws new preset ids; the names carry the selection.
    auto ids = std::make_shared<SignalKit::SequentialUuidSource>(5000);
    h.ids = ids;
    auto studio = h.studio();
    EXPECT_EQ(studio->mode(), LiveSimMode::historical);
    EXPECT_EQ(studio->selectedSymbol(), "QQQ");
    EXPECT_EQ(studio->timeframe(), SignalKit::Timeframe::m15);
    EXPECT_EQ(studio->startingCapital(), 25000);
    const auto& presets = studio->availablePresets();
    EXPECT_EQ(studio->selectedPresetIDs(), (std::vector<SignalKit::Uuid>{presets[1].id, presets[4].id}));

    // The record on disk keeps its values until the next change.
    const auto record = LiveSimStudioKit::PersistedPreferences::decode(
        h.settings->value(QStringLiteral("livesim.studio.preferences.v1")).toByteArray().toStdString());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->selectedPresetNames, (std::vector<std::string>{"V10.3 Quality", "Balanced"}));
}

TEST(StudioInputsTest, DerivedValuesFollowTheInputs) {
    StudioHarness h;
    auto studio = h.studio();
    EXPECT_FALSE(studio->effectiveRangeText());
    studio->setMode(LiveSimMode::historical);
    studio->setHistoricalStartDate(newYork(3, 8, 10, 0)); // Saturday
    studio->setHistoricalEndDate(newYork(3, 10, 10, 0));  // Monday
    // Monday noon: the afternoon's bars do not exist yet.
    EXPECT_EQ(studio->effectiveRangeText(), "Mar 10, 2025 9:30 AM ET → Mar 10, 2025 12:00 PM ET (to now: the rest of "
                                            "the session has not traded yet)");
    h.time.set(newYork(3, 10, 16, 30));
    EXPECT_EQ(studio->effectiveRangeText(), "Mar 10, 2025 9:30 AM ET → Mar 10, 2025 4:00 PM ET");
    studio->setHistoricalEndDate(newYork(3, 9, 10, 0));
    EXPECT_FALSE(studio->effectiveRangeText());
    EXPECT_FALSE(studio->canExportHistoricalRun());
    EXPECT_TRUE(studio->canRunPathClearanceAB());
}

TEST(StudioRunTest, AHistoricalRunEndToEnd) {
    StudioHarness h;
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    h.candles->bars["SPY"] = fridayAndMonday();
    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);
    studio->setReplaySpeed(60);
    const auto preset = studio->selectedPresetIDs().front();

    studio->start();
    EXPECT_TRUE(studio->isRunning());
    EXPECT_FALSE(studio->canStep());
    ASSERT_TRUE(runToTheEnd(h, *studio));

    const auto& events = studio->events();
    EXPECT_EQ(events.snapshotCount(), 390);
    EXPECT_GT(events.signalCount(), 0);
    EXPECT_GT(events.fillCount(), 0);
    EXPECT_FALSE(events.closedPositions().empty());
    EXPECT_EQ(events.tapeEvents().size(), std::min<std::size_t>(500, static_cast<std::size_t>(events.eventCount())));
    EXPECT_TRUE(events.metricsByPreset().contains(preset));
    for (const auto& gate : events.gateStatesByPreset().at(preset)) {
        EXPECT_TRUE(gate.isMet) << gate.title;
    }
    EXPECT_FALSE(events.gateStatesByPreset().at(studio->availablePresets()[1].id)[0].isMet);
    // The chart shows the last snapshot: both sessions' bars up to Monday's close.
    EXPECT_EQ(events.candles().size(), 780u);
    ASSERT_GE(events.chartOverlays().size(), 3u);
    EXPECT_EQ(events.chartOverlays()[0].name, "VWAP");
    const auto& marks = events.chartAnnotations();
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [](const auto& m) { return m.label.starts_with("ENTRY"); }));
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [](const auto& m) { return m.label.starts_with("EXIT"); }));
    EXPECT_TRUE(studio->statusText().startsWith("Bar 390 · ")) << studio->statusText().toStdString();

    ASSERT_TRUE(studio->lastHistoricalRunContext());
    const auto& context = *studio->lastHistoricalRunContext();
    EXPECT_EQ(context.effectiveStart, newYork(3, 10, 9, 30));
    EXPECT_EQ(context.effectiveEnd, newYork(3, 10, 16, 0));
    EXPECT_EQ(context.selectedPresetNames, (std::vector<std::string>{"V12 RECLAIM"}));
    EXPECT_EQ(context.warmupBars, 200);
    EXPECT_EQ(studio->lastHistoricalRunCandles()->size(), 780u);
    EXPECT_TRUE(studio->canExportHistoricalRun());
    const auto stored = h.sessions->fetchEvents(*studio->lastHistoricalSessionID());
    ASSERT_TRUE(stored);
    EXPECT_EQ(static_cast<std::int64_t>(stored->size()), events.eventCount());

    // A second historical run keeps the first run's closed positions.
    const auto firstClosed = events.closedPositions().size();
    studio->start();
    ASSERT_TRUE(runToTheEnd(h, *studio));
    EXPECT_EQ(studio->events().closedPositions().size(), 2 * firstClosed);
    EXPECT_EQ(studio->events().snapshotCount(), 390);

    // Replay picks the newest stored session and counts on.
    studio->setMode(LiveSimMode::replay);
    studio->setReplaySpeed(0);
    studio->start();
    EXPECT_TRUE(studio->canStep());
    const auto before = studio->eventCount();
    studio->step();
    EXPECT_EQ(studio->eventCount(), before + 1);
    studio->stop();
    EXPECT_FALSE(studio->isRunning());
    EXPECT_TRUE(studio->events().closedPositions().empty());
}

TEST(StudioRunTest, AnotherModeShowsNothingOfThePreviousRunUntilStart) {
    StudioHarness h;
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    h.candles->bars["SPY"] = fridayAndMonday();
    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);
    studio->setReplaySpeed(60);
    const auto preset = studio->selectedPresetIDs().front();
    studio->start();
    ASSERT_TRUE(runToTheEnd(h, *studio));
    const auto closed = studio->events().closedPositions().size();
    ASSERT_GT(closed, 0u);
    ASSERT_TRUE(studio->status());

    // Choosing the mode already chosen keeps the run on screen.
    studio->setMode(LiveSimMode::historical);
    EXPECT_TRUE(studio->statusText().startsWith("Bar 390 · ")) << studio->statusText().toStdString();
    EXPECT_TRUE(studio->events().metricsByPreset().contains(preset));

    studio->setMode(LiveSimMode::recorded);
    const auto& events = studio->events();
    EXPECT_FALSE(studio->status()) << studio->statusText().toStdString();
    EXPECT_TRUE(events.metricsByPreset().empty());
    EXPECT_TRUE(events.tapeEvents().empty());
    EXPECT_TRUE(events.candles().empty());
    EXPECT_TRUE(events.ordersByPreset().empty());
    EXPECT_EQ(events.eventCount(), 0);
    EXPECT_EQ(events.snapshotCount(), 0);
    EXPECT_EQ(events.signalCount(), 0);
    for (const auto& gate : events.gateStatesByPreset().at(preset)) {
        EXPECT_FALSE(gate.isMet) << gate.title;
    }
    // The closed trades stay in the log as an earlier run's.
    EXPECT_EQ(events.closedPositions().size(), closed);
    EXPECT_EQ(events.thisRunStart(), closed);

    // Back in historical mode the last run is still there to export.
    studio->setMode(LiveSimMode::historical);
    EXPECT_TRUE(studio->canExportHistoricalRun());
}

namespace {

// A shown amount ("$20,123", "+$12.50", "-$6.50") as a number, and how far the
// shown digits may lie from the amount: half a dollar without cents, half a
// cent with them.
struct ShownAmount {
    double value = 0;
    double tolerance = 0;
};

ShownAmount shownAmount(const std::string& text) {
    std::string digits;
    bool negative = false;
    for (const char c : text) {
        if (c == '-') {
            negative = true;
        } else if ((c >= '0' && c <= '9') || c == '.') {
            digits += c;
        }
    }
    // Read with a point whatever the process's C locale (Qt sets it from the environment).
    const double value = QString::fromStdString(digits).toDouble();
    return {negative ? -value : value, text.find('.') == std::string::npos ? 0.5 : 0.005};
}

std::map<std::string, std::string> figureTexts(const std::vector<LiveSimStudioKit::MetricsFigure>& figures) {
    std::map<std::string, std::string> texts;
    for (const auto& figure : figures) {
        texts[figure.label] = figure.value.value_or("");
    }
    return texts;
}

} // namespace

TEST(StudioRunTest, TheMetricsStripOfARealRunAddsUpAndAgreesWithTheClosedTrades) {
    // A run over bars that rise and fall back, so trades reach their
    // targets and their stops, with costs on every fill: whenever the strip
    // changes, the capital and the shown realized and unrealized P&L less
    // the shown costs give the shown equity; at the end its win rate and
    // W/L count the trade log's winners and losers.
    StudioHarness h;
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    auto bars = session(3, 7, 500);
    const auto monday = minuteBars(newYork(3, 10, 9, 30), 390, 540, {0.4, 0.4, 0.4, -0.2, -1.6, -0.3, 0.5});
    bars.insert(bars.end(), monday.begin(), monday.end());
    h.candles->bars["SPY"] = bars;
    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);
    studio->setReplaySpeed(60);
    const auto english = CardGridKit::NumberLocale::english();
    const double capital = studio->startingCapital();

    int checks = 0;
    int checksWithAnOpenTrade = 0;
    const auto checkStrip = [&] {
        for (const auto& row :
             LiveSimStudioKit::presetMetricsRows(studio->events().metricsByPreset(), studio->availablePresets())) {
            auto texts = figureTexts(LiveSimStudioKit::metricsStripFigures(row.metrics, capital, english));
            const auto equity = shownAmount(texts.at("Equity"));
            const auto realized = shownAmount(texts.at("Realized"));
            const auto costs = shownAmount(texts.at("Costs"));
            const bool open = texts.contains("Unrealized");
            const auto unrealized = open ? shownAmount(texts.at("Unrealized")) : ShownAmount{};
            EXPECT_NEAR(capital + realized.value + unrealized.value + costs.value, equity.value,
                        equity.tolerance + realized.tolerance + unrealized.tolerance + costs.tolerance)
                << row.preset.name << ": " << texts.at("Equity") << " from " << texts.at("Realized") << ", "
                << (open ? texts.at("Unrealized") : "nothing open") << " and " << texts.at("Costs");
            ++checks;
            checksWithAnOpenTrade += open ? 1 : 0;
        }
    };
    QObject::connect(studio.get(), &LiveSimulationStudioViewModel::metricsChanged, studio.get(), checkStrip);
    studio->start();
    ASSERT_TRUE(runToTheEnd(h, *studio));
    checkStrip();
    EXPECT_GT(checks, 0);
    EXPECT_GT(checksWithAnOpenTrade, 0) << "the run never showed an open trade";

    const auto preset = studio->selectedPresetIDs().front();
    const auto& metrics = studio->events().metricsByPreset().at(preset);
    // Costs large enough that equity without them would not add up.
    EXPECT_GT(metrics.totalCommissions, 1.0);
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t trades = 0;
    for (const auto& position : studio->events().closedPositions()) {
        if (position.presetID == preset) {
            ++trades;
            // The metrics count a trade closed at exactly zero as a loss.
            wins += position.realizedPnL > 0 ? 1 : 0;
            losses += position.realizedPnL <= 0 ? 1 : 0;
        }
    }
    ASSERT_GT(wins, 0);
    ASSERT_GT(losses, 0);
    auto texts = figureTexts(LiveSimStudioKit::metricsStripFigures(metrics, capital, english));
    EXPECT_EQ(texts.at("W/L"), std::to_string(wins) + "/" + std::to_string(losses));
    EXPECT_EQ(texts.at("Win Rate"),
              std::to_string(std::lround(100.0 * static_cast<double>(wins) / static_cast<double>(trades))) + "%");
}

TEST(StudioRunTest, HistoricalRefusalsAndFailures) {
    StudioHarness h;
    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);

    studio->setHistoricalStartDate(newYork(3, 8, 9, 30));
    studio->setHistoricalEndDate(newYork(3, 9, 16, 0));
    studio->start();
    EXPECT_EQ(studio->statusText(), "No trading days in selected date range (weekends/holidays excluded)");
    EXPECT_FALSE(studio->isRunning());
    EXPECT_FALSE(studio->lastHistoricalRunContext());

    studio->setHistoricalEndDate(newYork(3, 10, 16, 0));
    studio->setSelectedPresetIDs({});
    studio->start();
    EXPECT_EQ(studio->statusText(), "No presets selected");

    studio->setSelectedPresetIDs({studio->availablePresets()[0].id});
    studio->start(); // no candles for the symbol
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isRunning(); }));
    EXPECT_EQ(studio->statusText(), "No data for SPY from Mar 10, 9:30 AM to Mar 10, 4:00 PM");

    h.candles->failing.insert("SPY");
    studio->start();
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isRunning(); }));
    EXPECT_EQ(studio->statusText(), "Failed to fetch data: No historical data available for SPY");
}

TEST(StudioRunTest, TheTradingRangeAndItsNoteAreRecorded) {
    StudioHarness h;
    h.candles->gate = LiveSimKit::makeSimStream<bool>(); // every fetch waits
    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);
    studio->setHistoricalStartDate(newYork(3, 7, 10, 0)); // Friday
    studio->setHistoricalEndDate(newYork(3, 10, 11, 0));  // Monday
    studio->start();
    EXPECT_TRUE(studio->isRunning());
    EXPECT_FALSE(studio->status());
    EXPECT_EQ(studio->lastHistoricalRunContext()->effectiveStart, newYork(3, 7, 9, 30));
    EXPECT_EQ(studio->lastHistoricalRunContext()->effectiveEnd, newYork(3, 10, 16, 0));
    EXPECT_EQ(studio->lastHistoricalRunContext()->requestedStart, newYork(3, 7, 10, 0));

    studio->setHistoricalStartDate(newYork(3, 8, 10, 0)); // Saturday to Tuesday
    studio->setHistoricalEndDate(newYork(3, 11, 10, 0));
    {
        const Testing::DefaultLocale english;
        studio->start();
        EXPECT_EQ(studio->statusText(), "Adjusted to 2 trading days: Mar 10 - Mar 11");
        EXPECT_EQ(statusKind(*studio), Status::Kind::info);
        studio->stop();
    }
    // The days are named in the user's language.
    const Testing::DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    studio->start();
    EXPECT_EQ(studio->statusText(), "Adjusted to 2 trading days: 10. M\u00e4rz - 11. M\u00e4rz");
    studio->stop();
}

TEST(StudioRunTest, LeavingTheModeOfARunStopsItAndKeepingTheModeDoesNot) {
    StudioHarness h;
    h.candles->gate = LiveSimKit::makeSimStream<bool>(); // the run waits for its candles
    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);
    studio->start();
    ASSERT_TRUE(studio->isRunning());
    studio->setMode(LiveSimMode::historical);
    EXPECT_TRUE(studio->isRunning());
    studio->setMode(LiveSimMode::forward);
    EXPECT_FALSE(studio->isRunning());
    EXPECT_EQ(studio->mode(), LiveSimMode::forward);
}

TEST(StudioRunTest, AnOldRunNeverEndsTheNewOne) {
    StudioHarness h;
    h.candles->gate = LiveSimKit::makeSimStream<bool>();
    h.candles->bars["SPY"] = fridayAndMonday();
    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);
    studio->start(); // run A waits for its candles
    studio->start(); // run B replaces it and waits too
    EXPECT_TRUE(studio->isRunning());
    h.candles->gate->push(true); // A's fetch returns: A was stopped and changes nothing
    EXPECT_TRUE(studio->isRunning());
    EXPECT_FALSE(studio->status());
    h.candles->gate->push(true); // B's fetch returns and B runs
    EXPECT_EQ(studio->statusText(), "Loaded 780 candles (Mar 10 - Mar 10)");
    EXPECT_TRUE(studio->isRunning());
    studio->stop();
    EXPECT_FALSE(studio->isRunning());
    EXPECT_FALSE(studio->isPaused());
}

TEST(StudioRunTest, StepModeHoldsEveryBarUntilStepped) {
    StudioHarness h;
    h.candles->bars["SPY"] = fridayAndMonday();
    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);
    studio->setReplaySpeed(0);
    studio->start();
    ASSERT_TRUE(studio->canStep());
    EXPECT_EQ(studio->events().snapshotCount(), 0);
    studio->step();
    EXPECT_EQ(studio->events().snapshotCount(), 1);
    studio->step();
    EXPECT_EQ(studio->events().snapshotCount(), 2);
    studio->togglePause();
    EXPECT_TRUE(studio->isPaused());
    studio->togglePause();
    EXPECT_FALSE(studio->isPaused());
    studio->stop();
    EXPECT_FALSE(studio->canStep());
    studio->step(); // nothing to release
    EXPECT_EQ(studio->events().snapshotCount(), 2);
}

TEST(StudioRunTest, RecordedRunsOverACaptureSession) {
    StudioHarness h(newYork(3, 10, 9, 29));
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    OptionsDataKit::CaptureSessionStore captures(h.capture.database, h.time);
    const auto capture = captures.createSession({}, "1.0", "1", std::nullopt).value();
    ASSERT_TRUE(captures.endSession(capture.id, Clock::toEpochMilliseconds(newYork(3, 10, 10, 0))));
    h.capture.addQuotes("SPY", newYork(3, 10, 9, 30), 180, 10, 540);
    h.time.set(newYork(3, 10, 12, 0));

    auto studio = h.studio();
    studio->setMode(LiveSimMode::recorded);
    ASSERT_TRUE(Testing::waitUntil([&] { return studio->selectedRecordedSession().has_value(); }));
    studio->setReplaySpeed(60);
    studio->start();
    EXPECT_TRUE(studio->isRunning());
    ASSERT_TRUE(runToTheEnd(h, *studio));
    EXPECT_EQ(studio->events().snapshotCount(), 30);
    EXPECT_GT(studio->events().fillCount(), 0);

    studio->setSelectedSymbol("QQQ");
    studio->start();
    EXPECT_EQ(studio->statusText(), "No recorded quotes for QQQ in this session");
    EXPECT_FALSE(studio->isRunning());

    studio->setSelectedRecordedSessionID(std::nullopt);
    studio->start();
    EXPECT_EQ(studio->statusText(), "Select a recorded session");
}

namespace {

// The last bar's snapshot the tape holds.
std::optional<SignalKit::MarketStateSnapshot> lastSnapshot(const LiveSimulationStudioViewModel& studio) {
    const auto& tape = studio.events().tapeEvents();
    for (auto event = tape.rbegin(); event != tape.rend(); ++event) {
        if (event->kind == LiveSimKit::SimEventKind::snapshot && event->snapshot) {
            return event->snapshot;
        }
    }
    return std::nullopt;
}

} // namespace

TEST(StudioRunTest, ARecordingThatStartsAfterTheOpenTakesItsSessionLevelsFromTheDaysBars) {
    // The capture ran from 10:00 to 10:30 with SPY rising from 540 to 558;
    // the session had opened at 9:30 near 600 on heavy volume.
    StudioHarness h(newYork(3, 10, 9, 59));
    OptionsDataKit::CaptureSessionStore captures(h.capture.database, h.time);
    const auto capture = captures.createSession({}, "1.0", "1", std::nullopt).value();
    ASSERT_TRUE(captures.endSession(capture.id, Clock::toEpochMilliseconds(newYork(3, 10, 10, 30))));
    h.capture.addQuotes("SPY", newYork(3, 10, 10, 0), 180, 10, 540);
    auto opening = minuteBars(newYork(3, 10, 9, 30), 30, 600, {-0.1});
    for (auto& bar : opening) {
        bar.volume = 50000;
    }
    h.candles->bars["SPY"] = opening;
    h.time.set(newYork(3, 10, 12, 0));

    auto studio = h.studio();
    studio->setMode(LiveSimMode::recorded);
    ASSERT_TRUE(Testing::waitUntil([&] { return studio->selectedRecordedSession().has_value(); }));
    studio->setReplaySpeed(60);
    studio->start();
    ASSERT_TRUE(runToTheEnd(h, *studio));
    EXPECT_EQ(studio->events().snapshotCount(), 30) << "the day's earlier bars are not replayed";
    auto last = lastSnapshot(*studio);
    ASSERT_TRUE(last);
    EXPECT_GE(last->orh, 600.0) << "the opening range is the session's, not the recording's";
    EXPECT_GT(last->vwap, 590.0) << "the VWAP counts the heavy volume before the recording";
    EXPECT_FALSE(studio->sessionLevelsNote());

    // Without the day's bars the levels start at the recording, and the screen says so.
    h.candles->failing.insert("SPY");
    studio->start();
    ASSERT_TRUE(runToTheEnd(h, *studio));
    last = lastSnapshot(*studio);
    ASSERT_TRUE(last);
    EXPECT_LT(last->orh, 560.0);
    EXPECT_LT(last->vwap, 560.0);
    ASSERT_TRUE(studio->sessionLevelsNote());
    EXPECT_TRUE(studio->sessionLevelsNote()->startsWith("Opening range and VWAP start at the recording ("))
        << studio->sessionLevelsNote()->toStdString();
}

TEST(StudioRunTest, BeforeStartRecordedModeShowsNoBarsOfAnotherRunAndSaysWhatStartPlays) {
    StudioHarness h(newYork(3, 10, 9, 59));
    OptionsDataKit::CaptureSessionStore captures(h.capture.database, h.time);
    const auto capture = captures.createSession({}, "1.0", "1", std::nullopt).value();
    ASSERT_TRUE(captures.endSession(capture.id, Clock::toEpochMilliseconds(newYork(3, 10, 10, 30))));
    h.capture.addQuotes("SPY", newYork(3, 10, 10, 0), 180, 10, 540);
    h.time.set(newYork(3, 11, 12, 0));
    h.candles->bars["SPY"] = fridayAndMonday();

    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);
    studio->setHistoricalStartDate(newYork(3, 7, 9, 30));
    studio->setHistoricalEndDate(newYork(3, 7, 16, 0));
    studio->setReplaySpeed(60);
    studio->start();
    ASSERT_TRUE(runToTheEnd(h, *studio));
    ASSERT_FALSE(studio->events().candles().empty());
    EXPECT_TRUE(studio->chartMatchesSelection());

    studio->setMode(LiveSimMode::recorded);
    ASSERT_TRUE(Testing::waitUntil([&] { return studio->selectedRecordedSession().has_value(); }));
    EXPECT_FALSE(studio->chartMatchesSelection()) << "Friday's bars are no part of the recording";
    EXPECT_TRUE(studio->chartWaitingText().startsWith(QStringLiteral("Start plays the recording ")))
        << studio->chartWaitingText().toStdString();
    EXPECT_TRUE(studio->chartWaitingText().endsWith(QStringLiteral(" of SPY.")));
    studio->setSelectedRecordedSessionID(std::nullopt);
    EXPECT_EQ(studio->chartWaitingText(), QStringLiteral("Choose a recorded session; Start plays it here."));

    studio->setMode(LiveSimMode::historical);
    EXPECT_TRUE(studio->chartMatchesSelection()) << "back in its own mode the run's chart shows again";
}

TEST(StudioRunTest, AHistoricalRunOfTodayReportsTheBarsItRanAndNotTheRestOfTheSession) {
    // Monday 10 March, 3:09 PM: the bars up to 3:08 PM exist.
    StudioHarness h(newYork(3, 10, 15, 9));
    h.candles->bars["SPY"] = minuteBars(newYork(3, 10, 9, 30), 339, 540);
    h.candles->gate = LiveSimKit::makeSimStream<bool>(); // the fetch waits for the test
    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);
    studio->setHistoricalStartDate(newYork(3, 10, 9, 30));
    studio->setHistoricalEndDate(newYork(3, 10, 16, 0));
    ASSERT_TRUE(studio->effectiveRangeText());
    EXPECT_EQ(*studio->effectiveRangeText(),
              QStringLiteral("Mar 10, 2025 9:30 AM ET → Mar 10, 2025 3:09 PM ET (to now: the rest of the session has "
                             "not traded yet)"));
    studio->setReplaySpeed(60);
    studio->start();
    EXPECT_FALSE(studio->lastExecutedRange()) << "no bar has run yet";
    // The run fetches its candles, then its source reads them again.
    h.candles->gate->push(true);
    h.candles->gate->push(true);
    ASSERT_TRUE(runToTheEnd(h, *studio));
    const auto range = studio->lastExecutedRange();
    ASSERT_TRUE(range);
    EXPECT_EQ(range->start, newYork(3, 10, 9, 30));
    EXPECT_EQ(range->end, newYork(3, 10, 15, 8)) << "the last bar run, not the 4:00 PM close";
}

TEST(StudioRunTest, ForwardNeedsALiveStreamAndReplayNeedsAStoredSession) {
    StudioHarness h;
    auto studio = h.studio();
    studio->start();
    EXPECT_EQ(studio->statusText(), "Services not ready");
    EXPECT_FALSE(studio->isRunning());

    studio->setMode(LiveSimMode::replay);
    studio->setStatus(std::nullopt);
    studio->start();
    EXPECT_FALSE(studio->isRunning());
    EXPECT_FALSE(studio->status());

    studio->togglePause();
    EXPECT_FALSE(studio->isPaused());
    studio->cancelTasks();
    EXPECT_FALSE(studio->isRunning());
}

TEST(StudioOptimizationTest, TheHookBeforeSetUpAndTheResultTakenOver) {
    StudioHarness h;
    auto early = h.studio(false);
    const auto progress = drain(early->runParameterOptimization({}, LiveSimKit::ExperimentScoringRule::totalPnL));
    EXPECT_TRUE(progress.empty());

    auto studio = h.studio();
    LiveSimKit::OptimizationResult result;
    result.combination.riskPerTrade = 0.015;
    result.combination.target1RR = 1.5;
    result.combination.target2RR = 2.0;
    result.combination.extensionATRMultiplier = 1.2;
    result.combination.deltaMin = 0.3;
    result.combination.deltaMax = 0.5;
    const auto target = studio->availablePresets()[0].config.risk.target1RR;
    studio->applyOptimalConfig(result);
    EXPECT_DOUBLE_EQ(studio->riskPerTrade(), 1.5);
    // The delta range, neither swept nor read by a run, is not named.
    EXPECT_EQ(studio->statusText(), "Applied optimal config: Risk: 1.5% | RR: 1.5/2.0 | ATR: 1.2x");
    EXPECT_EQ(statusKind(*studio), Status::Kind::success);
    // The stored presets stay as they are; without a search there is no
    // configuration to take over beyond the risk.
    EXPECT_EQ(studio->availablePresets()[0].config.risk.target1RR, target);
    EXPECT_FALSE(studio->appliedConfiguration());
}

// A configuration the search found, taken over and run with the Run button's
// own path, makes the trades and the P&L the search reported for it: the
// search simulates the run's trading-day range, sizing, trade limit and fill
// model, and the run takes over every value of the combination and the
// searched preset alone. Here the studio's capital and trade limit differ
// from the preset's, two presets are selected, the range is a whole calendar
// day and the engine reads the first target and the breakout hold, so each
// of those would part the two if it were lost on the way.
TEST(StudioOptimizationTest, AConfigurationTakenOverRunsToTheTradesAndPnLTheSearchReported) {
    StudioHarness h;
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    h.candles->bars["SPY"] = fridayAndMonday();
    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);
    const auto presets = studio->availablePresets();
    studio->setSelectedPresetIDs({presets[0].id, presets[1].id});
    studio->setStartingCapital(40000);
    studio->setMaxTrades(12);
    studio->setHistoricalStartDate(newYork(3, 7, 0, 0));
    studio->setHistoricalEndDate(newYork(3, 7, 23, 59));

    const auto grid = LiveSimStudioKit::gridOf(LiveSimStudioKit::OptimizationGridType::quick, {});
    const auto progress = drain(studio->runParameterOptimization(grid, LiveSimKit::ExperimentScoringRule::totalPnL));
    ASSERT_EQ(progress.size(), 36u);
    ASSERT_TRUE(progress.back().bestResult);
    auto ranked = progress.back().allResults();
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.totalPnL > b.totalPnL; });
    ASSERT_NE(ranked.front().totalPnL, ranked.back().totalPnL) << "the fixture must tell the combinations apart";

    for (const auto& result : {*progress.back().bestResult, ranked.back()}) {
        SCOPED_TRACE(result.combination.summary());
        ASSERT_GT(result.totalTrades, 0);
        studio->applyOptimalConfig(result);
        // The status names the swept hold, and not the delta range no run reads.
        const auto settings = LiveSimStudioKit::combinationText(result.combination,
                                                                LiveSimStudioKit::sweptParameters(grid));
        EXPECT_EQ(settings.find("Delta"), std::string::npos);
        EXPECT_EQ(studio->statusText().toStdString(), "Applied optimal config: " + settings);
        EXPECT_NE(settings.find(" | Hold: " + std::to_string(result.combination.holdCandlesRequired)),
                  std::string::npos);
        // The preset is named with the combination that stands in for it.
        ASSERT_TRUE(studio->appliedConfiguration());
        EXPECT_EQ(LiveSimStudioKit::presetShownName(presets[0], studio->appliedConfiguration()),
                  presets[0].name + " + applied combination");
        EXPECT_EQ(*LiveSimStudioKit::appliedConfigurationText(presets[0], studio->appliedConfiguration()),
                  "Runs " + presets[0].name + " with the applied combination: " + settings);
        EXPECT_EQ(studio->selectedPresetIDs(), (std::vector<SignalKit::Uuid>{presets[0].id}));
        EXPECT_EQ(studio->startingCapital(), 40000) << "the search's sizing stays";
        studio->setReplaySpeed(1000);
        studio->start();
        ASSERT_TRUE(runToTheEnd(h, *studio));
        const auto& metrics = studio->events().metricsByPreset();
        ASSERT_TRUE(metrics.contains(presets[0].id));
        EXPECT_EQ(metrics.at(presets[0].id).totalTrades, result.totalTrades);
        EXPECT_EQ(metrics.at(presets[0].id).wins, result.wins);
        // The search's P&L is after costs, as the run's equity is.
        EXPECT_DOUBLE_EQ(metrics.at(presets[0].id).equity - 40000, result.totalPnL);
        EXPECT_DOUBLE_EQ(metrics.at(presets[0].id).totalCommissions, result.costs);
        EXPECT_GT(result.costs, 0);
        // Before costs, with every position closed with its session, it is the realized P&L.
        EXPECT_EQ(metrics.at(presets[0].id).openPositions, 0);
        EXPECT_NEAR(metrics.at(presets[0].id).realizedPnL, result.grossPnL, 1e-6);
    }

    // A relaunch runs what the studio ran: the combination comes back with
    // its preset.
    const auto applied = studio->appliedConfiguration();
    ASSERT_TRUE(applied);
    studio.reset();
    auto relaunched = h.studio();
    ASSERT_TRUE(relaunched->appliedConfiguration());
    // The built-in presets take new ids at a launch; the preset is the same.
    ASSERT_EQ(relaunched->selectedPresetIDs().size(), 1u);
    EXPECT_EQ(relaunched->appliedConfiguration()->presetID, relaunched->selectedPresetIDs().front());
    EXPECT_EQ(relaunched->availablePresets()[0].name, presets[0].name);
    EXPECT_EQ(relaunched->appliedConfiguration()->settings, applied->settings);
    EXPECT_TRUE(relaunched->appliedConfiguration()->config == applied->config);
    studio = std::move(relaunched);

    // Choosing presets again gives them their stored configurations back.
    studio->setSelectedPresetIDs({presets[1].id});
    EXPECT_FALSE(studio->appliedConfiguration());
}

TEST(StudioOptimizationTest, ARangeWithoutTradingDaysIsRefusedAsARunIs) {
    StudioHarness h;
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    h.candles->bars["SPY"] = fridayAndMonday();
    auto studio = h.studio();
    studio->setHistoricalStartDate(newYork(3, 8, 9, 30)); // Saturday
    studio->setHistoricalEndDate(newYork(3, 9, 16, 0));   // Sunday
    const auto progress = drain(studio->runParameterOptimization(LiveSimKit::ParameterGrid::standard(),
                                                                 LiveSimKit::ExperimentScoringRule::totalPnL));
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(studio->statusText(), "No trading days in selected date range (weekends/holidays excluded)");
    EXPECT_FALSE(studio->isOptimizing());
}

TEST(StudioOptimizationTest, TheSearchRunsOnTheStudiosServiceOverTheHistoricalRange) {
    StudioHarness h;
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    h.candles->bars["SPY"] = fridayAndMonday();
    auto studio = h.studio();
    const auto progress =
        drain(studio->runParameterOptimization(LiveSimKit::ParameterGrid::standard(),
                                               LiveSimKit::ExperimentScoringRule::totalPnL));
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].currentCombination, 1);
    EXPECT_EQ(progress[0].totalCombinations, 1);
    ASSERT_TRUE(progress[0].bestResult);
    EXPECT_GT(progress[0].bestResult->totalTrades, 0);
    EXPECT_FALSE(studio->isRunning());
}

TEST(StudioOptimizationTest, DifferentRiskValuesSizeTheRunsDifferently) {
    StudioHarness h;
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    h.candles->bars["SPY"] = fridayAndMonday();
    auto studio = h.studio();
    auto grid = LiveSimKit::ParameterGrid::standard();
    grid.riskPerTrade = {0.005, 0.02};
    const auto progress = drain(studio->runParameterOptimization(grid, LiveSimKit::ExperimentScoringRule::totalPnL));
    ASSERT_EQ(progress.size(), 2u);
    const auto results = progress.back().allResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].combination.riskPerTrade, 0.005);
    EXPECT_EQ(results[1].combination.riskPerTrade, 0.02);
    ASSERT_GT(results[0].totalTrades, 0);
    EXPECT_EQ(results[0].totalTrades, results[1].totalTrades) << "the same signals either way";
    // Four times the risk buys more contracts, so the same trades make a
    // different P&L.
    EXPECT_NE(results[0].totalPnL, results[1].totalPnL);
}

// An engine that notes the threads it is asked on.
class ThreadNotingEngine final : public SignalKit::SignalEngine {
public:
    ThreadNotingEngine() : SignalEngine(std::make_shared<SignalKit::SequentialUuidSource>(5000)) {}
    SignalKit::StrategyType strategyType() const override { return inner_.strategyType(); }
    std::optional<SignalKit::TradeSignal> evaluate(const SignalKit::MarketStateSnapshot& snapshot,
                                                   const SignalKit::StrategyConfig& config) const override {
        {
            const std::lock_guard lock(mutex_);
            threads_.insert(std::this_thread::get_id());
        }
        return inner_.evaluate(snapshot, config);
    }
    std::set<std::thread::id> threads() const {
        const std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    EveryNthMinuteEngine inner_;
    mutable std::mutex mutex_;
    mutable std::set<std::thread::id> threads_;
};

// The sheet's search runs on the workers, never on the studio's thread, and
// with several combinations on more than one of them.
TEST(StudioOptimizationTest, TheSearchRunsOnTheWorkersOffTheStudiosThread) {
    if (LiveSimKit::searchWorkers() < 2) {
        GTEST_SKIP() << "one core";
    }
    StudioHarness h;
    auto engine = std::make_shared<ThreadNotingEngine>();
    h.engines.push_back(engine);
    h.candles->bars["SPY"] = fridayAndMonday();
    auto studio = h.studio();
    auto grid = LiveSimKit::ParameterGrid::standard();
    grid.riskPerTrade = {0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.007, 0.008, 0.009, 0.010};
    grid.target1RR = {0.5, 1.0, 1.5, 2.0};
    const auto progress = drain(studio->runParameterOptimization(grid, LiveSimKit::ExperimentScoringRule::totalPnL));
    ASSERT_EQ(progress.size(), 40u);
    const auto threads = engine->threads();
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    EXPECT_GT(threads.size(), 1u);
}

TEST(StudioOptimizationTest, ASearchFetchesItsCandlesOnceForAllItsCombinations) {
    StudioHarness h;
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    h.candles->bars["SPY"] = fridayAndMonday();
    auto studio = h.studio();
    auto grid = LiveSimKit::ParameterGrid::standard();
    grid.riskPerTrade = {0.005, 0.01, 0.02};
    h.candles->asked.clear();
    const auto progress = drain(studio->runParameterOptimization(grid, LiveSimKit::ExperimentScoringRule::totalPnL));
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(h.candles->asked, std::vector<std::string>{"SPY"});
    const auto results = progress.back().allResults();
    ASSERT_GT(results[0].totalTrades, 0);
    for (const auto& result : results) {
        EXPECT_EQ(result.totalTrades, results[0].totalTrades) << "every combination replays the whole range";
    }

    // A failed fetch ends the search with its reason: no combination runs
    // on bars it does not have.
    h.candles->asked.clear();
    h.candles->failing = {"SPY"};
    const auto failed = drain(studio->runParameterOptimization(grid, LiveSimKit::ExperimentScoringRule::totalPnL));
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(h.candles->asked.size(), 1u);
    EXPECT_TRUE(studio->statusText().startsWith("Could not load the candles to optimize over: "))
        << studio->statusText().toStdString();
    EXPECT_EQ(statusKind(*studio), Status::Kind::failure);
}

TEST(StudioSharedServiceTest, TheOptimizerTheABRunAndRunsNeverShareTheService) {
    StudioHarness h;
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    h.candles->bars["SPY"] = fridayAndMonday();
    auto studio = h.studio();
    studio->setMode(LiveSimMode::historical);

    // While the A/B run holds the service, a search is refused with a status.
    studio->runPathClearanceAB();
    ASSERT_TRUE(studio->isRunningPathClearanceAB());
    const auto refused =
        drain(studio->runParameterOptimization(LiveSimKit::ParameterGrid::standard(),
                                               LiveSimKit::ExperimentScoringRule::totalPnL));
    EXPECT_TRUE(refused.empty());
    EXPECT_FALSE(studio->isOptimizing());
    EXPECT_EQ(studio->statusText(), "Stop the A/B run before optimizing parameters.");
    EXPECT_EQ(statusKind(*studio), Status::Kind::failure);

    // Stop ends the A/B run cleanly: no result, and nothing left running.
    studio->stop();
    EXPECT_FALSE(studio->isRunningPathClearanceAB());
    EXPECT_FALSE(studio->pathClearanceABResult());
    EXPECT_FALSE(studio->isRunning());

    // While a search runs, the A/B run and a simulation are refused.
    auto search = studio->runParameterOptimization(LiveSimKit::ParameterGrid::standard(),
                                                   LiveSimKit::ExperimentScoringRule::totalPnL);
    ASSERT_TRUE(studio->isOptimizing());
    studio->runPathClearanceAB();
    EXPECT_FALSE(studio->isRunningPathClearanceAB());
    EXPECT_EQ(studio->statusText(), "Stop the parameter optimization before running A/B.");
    studio->start();
    EXPECT_FALSE(studio->isRunning());
    EXPECT_EQ(studio->statusText(), QString::fromLatin1(Corvak::LiveSimulationStudioViewModel::optimizationRunningText));
    const auto searched = drain(search);
    ASSERT_EQ(searched.size(), 1u);
    EXPECT_FALSE(studio->isOptimizing());

    // Once the search has finished, the A/B run goes through to its result.
    studio->runPathClearanceAB();
    ASSERT_TRUE(studio->isRunningPathClearanceAB());
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isRunningPathClearanceAB(); }, std::chrono::seconds(60)));
    EXPECT_TRUE(studio->pathClearanceABResult()) << studio->statusText().toStdString();
}

TEST(StudioTextsTest, CaptureSessionLabelsReadNewYorkTimeJoinedByAnEnDash) {
    // A session started at 9:16 PM in New York is 2:16 AM the next day in
    // UTC and 7:46 AM in Kolkata; the label reads the market's clock.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale previous;
    QLocale::setDefault(english);
    OptionsDataKit::CaptureSession capture;
    capture.startedTs = Clock::toEpochMilliseconds(newYork(3, 5, 21, 16));
    EXPECT_EQ(Corvak::StudioTexts::recordedSessionLabel(capture), QStringLiteral("Mar 5, 9:16 PM ET – Live"));
    capture.endedTs = Clock::toEpochMilliseconds(newYork(3, 6, 16, 0));
    EXPECT_EQ(Corvak::StudioTexts::recordedSessionLabel(capture),
              QStringLiteral("Mar 5, 9:16 PM – Mar 6, 4:00 PM ET"));
    QLocale::setDefault(previous);
}
