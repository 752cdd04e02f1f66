// Exported runs read back: trades to positions, the merge of packages, the
// preset matching by name, the metrics and the reference the studio restores
// from.
#include "LiveSimStudioKit/HistoricalRunExportBuilder.h"
#include "LiveSimStudioKit/ImportedRuns.h"
#include "RunHistoryFixtures.h"

#include <gtest/gtest.h>

using namespace LiveSimStudioKit;
using namespace RunHistoryFixtures;

namespace {

// Each package is built from the same sample run, so all of them hold the same three trades with
// the same trade ids. The merge and chart tests below count on that.
HistoricalRunExportPackage package(const char* runID, const char* exportedAt, std::string symbol = "SPY",
                                   std::string timeframe = "m1") {
    const auto run = sampleRun();
    auto value = buildExportPackage(run.context, run.session, run.events, utc(exportedAt));
    // Only the metadata is changed after the build. The trades keep the session id of the sample
    // run, which is how a test can tell the package's run from the trade's session.
    value.runMetadata.runID = id(runID);
    value.runMetadata.symbol = std::move(symbol);
    value.runMetadata.timeframe = std::move(timeframe);
    return value;
}

// The id is given as text so that expected results can name it; the configuration starts from the
// default one.
LiveSimKit::StrategyPreset preset(const char* uuid, std::string name) {
    return LiveSimKit::StrategyPreset{id(uuid), std::move(name), SignalKit::StrategyConfig::defaultMVP()};
}

} // namespace

TEST(ImportedRunsTest, TradesBecomeClosedPositionsOfThePackagesRun) {
    // A copy that is not const, because the cases below change its side, option type and closing
    // time one after another.
    auto trade = package("A0000000-0000-4000-8000-000000000001", "2026-01-06T08:00:00Z").trades[1];
    const auto run = id("A0000000-0000-4000-8000-000000000001");
    const auto position = makeImportedPosition(trade, run);
    EXPECT_EQ(position.sessionID, run) << "the package's run, not the trade's session";
    EXPECT_EQ(position.id, trade.tradeID);
    EXPECT_EQ(position.optionType, LiveSimKit::OptionType::call);
    // A closed trade has no running quote, so its exit prices stand in as the last prices and
    // nothing is left unrealized.
    EXPECT_EQ(position.lastPrice, trade.exitPrice);
    EXPECT_EQ(position.underlyingLastPrice, trade.underlyingExitPrice);
    EXPECT_EQ(position.unrealizedPnL, 0);

    // Only the exact text "long" gives a long position. Any other text here, even "Long" or an
    // empty one, falls through to short, so a change of case in the export would turn the side
    // around.
    const std::vector<std::pair<std::string, LiveSimKit::PositionSide>> sides = {
        {"long", LiveSimKit::PositionSide::long_},
        {"short", LiveSimKit::PositionSide::short_},
        {"Long", LiveSimKit::PositionSide::short_},
        {"", LiveSimKit::PositionSide::short_}};
    for (const auto& [side, expected] : sides) {
        trade.side = side;
        EXPECT_EQ(makeImportedPosition(trade, run).side, expected) << side;
    }
    // The option type is also matched by case, but an unknown text leaves it empty instead of
    // picking one of the two.
    trade.optionType = "CALL";
    EXPECT_FALSE(makeImportedPosition(trade, run).optionType);
    // The closing time alone decides whether the position is open; the exit price is still set
    // here.
    trade.closedAt.reset();
    EXPECT_TRUE(makeImportedPosition(trade, run).isOpen());
}

// Runs are told apart by run id and positions by trade id, and the two checks are independent of
// each other.
TEST(ImportedRunsTest, EachRunOnceEachTradeOnceAndLatestExportFirst) {
    const auto older = package("A0000000-0000-4000-8000-000000000001", "2026-01-06T08:00:00Z");
    const auto sameRun = package("A0000000-0000-4000-8000-000000000001", "2026-01-07T08:00:00Z");
    const auto newer = package("B0000000-0000-4000-8000-000000000002", "2026-01-08T08:00:00Z");

    std::vector<HistoricalRunExportPackage> loaded;
    std::vector<LiveSimKit::VirtualPosition> positions;
    // The merge takes in what is already loaded when it is built, and add() is then given the same
    // two lists to append to.
    ImportedRunMerge merge(loaded, positions);
    // The result says whether the run was new, not whether positions were added: the third call
    // returns true although all its trades are known.
    EXPECT_TRUE(merge.add(older, loaded, positions));
    EXPECT_FALSE(merge.add(sameRun, loaded, positions));
    // A second run holding the same trade ids adds the run but no position.
    EXPECT_TRUE(merge.add(newer, loaded, positions));
    // The second export of the same run is dropped even though it is the later one, as the first
    // one added stays.
    EXPECT_EQ(loaded.size(), 2u);
    // Three packages with three trades each were offered, but the trade ids repeat, so three
    // positions remain and not nine.
    EXPECT_EQ(positions.size(), 3u);

    sortByExportTime(loaded);
    EXPECT_EQ(loaded[0].runMetadata.runID, newer.runMetadata.runID);

    // After the positions were cleared, a loaded run gives them back.
    std::vector<LiveSimKit::VirtualPosition> again;
    // Built with the loaded runs but no positions. The run is known, so add() returns false, yet
    // its trade ids are not, so the three positions are still appended. Returning early on a known
    // run would break this.
    ImportedRunMerge afterClear(loaded, {});
    EXPECT_FALSE(afterClear.add(older, loaded, again));
    EXPECT_EQ(again.size(), 3u);

    // Equal export times keep the order of loading.
    auto first = package("C0000000-0000-4000-8000-000000000001", "2026-01-09T08:00:00Z");
    auto second = package("C0000000-0000-4000-8000-000000000002", "2026-01-09T08:00:00Z");
    // The oldest export is listed first on purpose: it has to move to the end while the two equal
    // ones keep their order, which calls for a stable sort.
    std::vector<HistoricalRunExportPackage> tied = {older, first, second};
    sortByExportTime(tied);
    EXPECT_EQ(tied[0].runMetadata.runID, first.runMetadata.runID);
    EXPECT_EQ(tied[1].runMetadata.runID, second.runMetadata.runID);
}

// Names from an export are only loosely equal to the studio's, so they are compared trimmed and
// without regard to case.
TEST(ImportedRunsTest, PresetNamesMatchIgnoringCaseAndBlanks) {
    // The first spelling is the one kept: "  V12 reclaim " is trimmed to "V12 reclaim", "v12
    // RECLAIM" is then a duplicate, the two blank names vanish, and "MR\n" loses its line break.
    EXPECT_EQ(uniqueImportPresetNames({"  V12 reclaim ", "v12 RECLAIM", "", "  ", "MR\n"}),
              (std::vector<std::string>{"V12 reclaim", "MR"}));
    const std::vector<LiveSimKit::StrategyPreset> presets = {
        preset("0A000000-0000-4000-8000-00000000000A", "v12 reclaim"),
        preset("0C000000-0000-4000-8000-00000000000C", "Other"),
        preset("0D000000-0000-4000-8000-00000000000D", "OTHER")};
    // "Unknown" has no preset and is skipped without spoiling the match of the other name.
    EXPECT_EQ(presetIDsMatchingNames({"Unknown", "V12 RECLAIM"}, presets), (std::vector<SignalKit::Uuid>{presetA}));
    EXPECT_EQ(presetIDsMatchingNames({"other"}, presets),
              (std::vector<SignalKit::Uuid>{id("0C000000-0000-4000-8000-00000000000C")}))
        << "two presets equal ignoring case: the first";
    EXPECT_TRUE(presetIDsMatchingNames({}, presets).empty());

    const auto names = importedPresetNames(package("A0000000-0000-4000-8000-000000000001", "2026-01-06T08:00:00Z"));
    // The comma and the quotes are part of the second name, which must come through whole and not
    // be split.
    EXPECT_EQ(names, (std::vector<std::string>{"V12 RECLAIM", "MR, \"Fade\"", "Preset 1A2B3C4D"}));
}

TEST(ImportedRunsTest, MetricsFromTheSummaryAndTheLatestExportPerPreset) {
    auto value = package("A0000000-0000-4000-8000-000000000001", "2026-01-06T08:00:00Z");
    // The summary's own final figures win; the 5000 passed in has no effect here.
    auto metrics = importedMetrics(value, 5000);
    EXPECT_EQ(metrics.equity, 20090);
    EXPECT_EQ(metrics.cash, 20085);
    EXPECT_EQ(metrics.totalTrades, 3);

    // With the final figures gone, equity is built up as starting capital plus realized plus
    // unrealized profit, and cash is equity less the unrealized part. A starting capital of 0
    // counts as not given, so with a realized profit of R the equity is 5000 + R + 7 and the cash
    // 5000 + R.
    value.summary.finalEquity.reset();
    value.summary.finalCash.reset();
    value.summary.finalUnrealizedPnL = 7;
    value.runSettings.startingCapital = 0;
    metrics = importedMetrics(value, 5000);
    EXPECT_EQ(metrics.equity, 5000 + value.summary.totalRealizedPnL + 7) << "the studio's capital stands in";
    EXPECT_EQ(metrics.cash, metrics.equity - 7);

    const std::vector<LiveSimKit::StrategyPreset> presets = {preset("0A000000-0000-4000-8000-00000000000A", "V12 RECLAIM")};
    auto early = package("A0000000-0000-4000-8000-000000000001", "2026-01-06T08:00:00Z");
    auto late = package("B0000000-0000-4000-8000-000000000002", "2026-01-08T08:00:00Z");
    // The equities 1 and 2 only mark the packages, so the result shows which one was picked.
    late.summary.finalEquity = 1;
    auto tie = package("C0000000-0000-4000-8000-000000000003", "2026-01-08T08:00:00Z");
    tie.summary.finalEquity = 2;
    const auto byPreset = importedMetricsByPreset({early, late, tie}, presets, 5000);
    // The packages name several presets but the studio has just one of them, and names without a
    // preset get no entry. The check is fatal because at() below would throw on a missing key.
    ASSERT_EQ(byPreset.size(), 1u);
    EXPECT_EQ(byPreset.at(presetA).equity, 1) << "the later export, the first listed on a tie";
}

TEST(ImportedRunsTest, TheReferenceOfTheNewestRunsSymbolAndTimeframe) {
    // The studio's own symbol and timeframe differ from the exports', so a result of "QQQ" or m5
    // can only have come from the fallback.
    ImportStudioValues studio;
    studio.symbol = "QQQ";
    studio.timeframe = SignalKit::Timeframe::m5;
    studio.availablePresets = {preset("0A000000-0000-4000-8000-00000000000A", "v12 reclaim")};
    studio.enablePathClearanceStagePatch = true;

    // The blanks and lower case here must not keep this package apart from the next one, whose
    // symbol is "SPY".
    auto newest = package("A0000000-0000-4000-8000-000000000001", "2026-01-08T08:00:00Z", " spy ");
    newest.runSettings.selectedPresetNames[0] = "  V12 Reclaim\n";
    // Exported earlier but covering more time, so the expected start and end come from this
    // package and not from the newest one.
    auto wider = package("B0000000-0000-4000-8000-000000000002", "2026-01-07T08:00:00Z");
    wider.runMetadata.requestedStart = utc("2025-12-01T00:00:00Z");
    wider.runMetadata.effectiveEnd = utc("2026-01-09T21:00:00Z");
    const auto otherSymbol = package("C0000000-0000-4000-8000-000000000003", "2026-01-06T08:00:00Z", "IWM");

    const auto reference = makeImportedBacktestReference({newest, wider, otherSymbol}, studio);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->symbol, "SPY");
    EXPECT_EQ(reference->timeframe, SignalKit::Timeframe::m1);
    // The package for IWM is left out, since its symbol is not that of the newest run.
    EXPECT_EQ(reference->packages.size(), 2u);
    EXPECT_EQ(reference->requestedStart, utc("2025-12-01T00:00:00Z"));
    EXPECT_EQ(reference->effectiveEnd, utc("2026-01-09T21:00:00Z"));
    // Both packages name this preset, yet it is selected once.
    EXPECT_EQ(reference->selectedPresetIDs, (std::vector<SignalKit::Uuid>{presetA}));
    ASSERT_EQ(reference->presets.size(), 1u);
    // The studio's stage patch switch was set above and has to reach the configuration of the
    // restored presets.
    EXPECT_TRUE(reference->presets[0].config.meanReversion.pathClearance.enabled);
    EXPECT_EQ(reference->latestRunID, newest.runMetadata.runID);
    // Two packages with three trades each give six, unlike the merge, which would keep three.
    EXPECT_EQ(importedChartPositions(*reference).size(), 6u) << "not made unique by trade id";

    // A blank symbol takes the studio's; an unknown timeframe the studio's,
    // which drops the newest package but keeps it as the latest run.
    auto blank = package("D0000000-0000-4000-8000-000000000004", "2026-01-09T08:00:00Z", "  ", "h1");
    auto studioFrame = package("E0000000-0000-4000-8000-000000000005", "2026-01-05T08:00:00Z", "", "m5");
    const auto fallback = makeImportedBacktestReference({blank, studioFrame}, studio);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->symbol, "QQQ");
    EXPECT_EQ(fallback->timeframe, SignalKit::Timeframe::m5);
    ASSERT_EQ(fallback->packages.size(), 1u);
    EXPECT_EQ(fallback->latestRunID, blank.runMetadata.runID);
    // Alone, the "h1" package is dropped by the studio's timeframe and nothing remains, so there
    // is no reference at all. Callers must expect this even when the list is not empty.
    EXPECT_FALSE(makeImportedBacktestReference({blank}, studio));
    EXPECT_FALSE(makeImportedBacktestReference({}, studio));
}

// Imported contract limits may contradict each other, so they are repaired on the way in; the
// status texts follow below.
TEST(ImportedRunsTest, SizingContextAndStatusTexts) {
    HistoricalRunExportSettings settings;
    // The minimum is larger than the maximum: the minimum of 5 is kept and the maximum is raised
    // from 2 to 5.
    settings.minContracts = 5;
    settings.maxContracts = 2;
    const auto kept = importedSizing(settings, 25000, 0.5);
    EXPECT_EQ(kept.startingCapital, 25000);
    EXPECT_EQ(kept.riskPerTrade, 0.5);
    EXPECT_EQ(kept.minContracts, 5);
    EXPECT_EQ(kept.maxContracts, 5);
    // A minimum below one contract is raised to 1.
    settings.minContracts = 0;
    EXPECT_EQ(importedSizing(settings, 1, 1).minContracts, 1);

    // The failed part appears only when its count is not zero, and the singular "file" depends on
    // the decoded count alone: 0 takes the plural, 1 does not.
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::string>> files = {
        {3, 2, "Imported 3 backtest files, 2 failed"},
        {1, 0, "Imported 1 backtest file"},
        {0, 1, "Imported 0 backtest files, 1 failed"}};
    for (const auto& [decoded, failed, text] : files) {
        EXPECT_EQ(importedFilesStatus(decoded, failed), text);
    }
    EXPECT_EQ(loadedPreviouslyImportedStatus(1), "Loaded 1 previously imported backtest");
    EXPECT_EQ(loadedPreviouslyImportedStatus(2), "Loaded 2 previously imported backtests");
}
