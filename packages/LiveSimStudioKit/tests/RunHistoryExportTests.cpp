// The export of a historical run against golden files: the package built from
// a stored run, its JSON text and both CSV files. The golden files were
// checked by hand against the file formats; CORVAK_UPDATE_GOLDEN=1 rewrites
// them from the current output (then read the diff before committing).
#include "LiveSimStudioKit/HistoricalRunExportBuilder.h"
#include "LiveSimStudioKit/HistoricalRunExportFiles.h"
#include "RunHistoryFixtures.h"

#include "platform/Coding/JsonParser.h"
#include "testing/CommaDecimalLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

using namespace LiveSimStudioKit;
using namespace RunHistoryFixtures;

namespace {

const Clock::Instant exportTime = utc("2026-01-06T08:00:00Z");

// Reads in binary, so line feeds and carriage returns reach the comparison unchanged. A file that
// can't be opened gives an empty string, so a missing golden file shows up as a difference, not as
// an error of its own.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares `actual` with the golden file, or rewrites the file on request.
void expectGolden(const std::string& name, const std::string& actual) {
    const auto path = goldenFolder() + "/" + name;
    // Being set is enough: an empty value or 0 rewrites too. The early return skips the
    // comparison, so a rewriting run says nothing about whether the output is right.
    if (std::getenv("CORVAK_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    EXPECT_EQ(actual, readFile(path)) << name;
}

// The package's JSON without the preset configurations' bodies, which follow
// the strategy configuration's own coding and are checked by round trip.
Coding::Json withoutConfigBodies(std::string_view text) {
    auto json = Coding::parseJson(text).value();
    // The loop variable must be a reference, or the erase would change a copy and leave the bodies
    // in the returned tree.
    for (auto& preset : json["presetConfigs"]) {
        preset.erase("config");
    }
    return json;
}

// Builds a new package on each call, so a test can overwrite trades or metadata without touching
// another test. The run's candles are not passed in; the raw candle file is written from the
// context and the candles instead.
HistoricalRunExportPackage samplePackage() {
    const auto run = sampleRun();
    return buildExportPackage(run.context, run.session, run.events, exportTime);
}

} // namespace

TEST(RunHistoryExportTest, TheStoredRunBecomesTheGoldenPackageAndFiles) {
    const auto run = sampleRun();
    const auto package = buildExportPackage(run.context, run.session, run.events, exportTime);

    const auto json = encodeExportPackage(package);
    ASSERT_TRUE(json) << json.error();
    // The text is parsed and dumped again with two spaces of indentation, so this file pins names
    // and values, not the encoder's own layout. The added line feed ends the golden file's last
    // line.
    expectGolden("export-package.json", withoutConfigBodies(*json).dump(2) + "\n");
    expectGolden("trades.csv", tradesCSV(package));
    expectGolden("raw-candles.csv", candlesCSV(run.context, run.candles));

    // What the golden files hold, stated where a reader looks first.
    ASSERT_EQ(package.trades.size(), 3u);
    // The trades don't follow their close events, which come as option, stock, unlisted. The trade
    // without a closing time is first, then the option closed at 15:10, then the stock closed at
    // 15:20.
    const auto& option = package.trades[1];
    // Event 3 holds preset A's order of 14:31:00. Preset B's order has the same symbol and signal
    // and was created at 14:31:30, exactly when the option opened, so matching by time alone would
    // pick the wrong one.
    EXPECT_EQ(option.entryOrderID, run.events[3].order->id) << "the preset's own order, not the nearer one";
    // The position opened at 14:31:30, which is 30 seconds from both the 14:31 and the 14:32
    // snapshot.
    EXPECT_EQ(option.entryMarket->snapshotTimestamp, utc("2026-01-05T14:31:00Z")) << "a tie goes to the earlier";
    // The snapshot of the same minute closes at 512.2, so this value shows that the fill's
    // underlying price comes first.
    EXPECT_EQ(option.underlyingEntryPrice, 512.3) << "from the entry fill";
    // An option's notional includes the contract multiplier: 1.25 * 2 contracts * 100 = 250.
    EXPECT_EQ(option.entryNotional, 250);
    // Stop and targets are underlying prices. The underlying stood at 513.5, past the nearer
    // target 513; the option's own price of 1.75 would lie below the stop of 510 and read as a
    // stop loss.
    EXPECT_EQ(option.closeReason, "target_hit");
    EXPECT_EQ(option.stopModel, "atrBased(1.50)");
    // The run does not list this preset, so the name is made from the first eight digits of its
    // id.
    EXPECT_EQ(package.trades[0].presetName, "Preset 1A2B3C4D");
    // Without a closing time there is no moment to look up a snapshot for.
    EXPECT_FALSE(package.trades[0].exitMarket);
    // The entry price is 0, so a return would divide by zero; the value is left out.
    EXPECT_FALSE(package.trades[0].returnPct) << "no entry notional";
    // A short is stopped when the price rises to its stop: the last price of 513 is above 512.9.
    EXPECT_EQ(package.trades[2].closeReason, "stop_loss");
    // The final values are totals over both presets' last metrics.
    EXPECT_EQ(package.summary.finalEquity, 20090);
    // Preset A ends with 0 unrealized and preset B with 5. The equity above is 10100 + 9990, and
    // the cash below is 10100 + 9985; preset A's earlier metrics of 10050 must not be added.
    EXPECT_EQ(package.summary.finalUnrealizedPnL, 5);
    EXPECT_EQ(package.summary.finalCash, 20085);
}

TEST(RunHistoryExportTest, TheJsonPackageReadsBackWithWholeSecondDates) {
    const auto package = samplePackage();
    const auto text = encodeExportPackage(package).value();
    // The session started at 14:30:00.250, and the fraction is dropped on writing.
    EXPECT_NE(text.find("\"runStartedAt\": \"2026-01-05T14:30:00Z\""), std::string::npos);

    const auto decoded = decodeExportPackage(text);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->runMetadata.runStartedAt, utc("2026-01-05T14:30:00Z"));
    // The position closed at 15:10:00.750, so seconds are cut off and not rounded up to 15:10:01.
    EXPECT_EQ(decoded->trades[1].closedAt, utc("2026-01-05T15:10:00Z"));
    // This is the round trip that stands in for the golden comparison, which leaves the
    // configuration bodies out.
    EXPECT_EQ(decoded->presetConfigs[0].config, package.presetConfigs[0].config);
    // Texts are compared, not packages, because the dates lost their fractions in the first
    // encoding. From then on, reading and writing again must change nothing.
    EXPECT_EQ(encodeExportPackage(*decoded).value(), text) << "a read package writes the same text";
}

TEST(RunHistoryExportTest, DocumentsThatReadAndDocumentsThatFail) {
    const auto text = encodeExportPackage(samplePackage()).value();
    const auto base = Coding::parseJson(text).value();

    // An optional member may be present as null and reads as absent, be it a number, an id or a
    // whole object. A member the reader doesn't know is ignored.
    auto nulls = base;
    nulls["summary"]["profitFactor"] = nullptr;
    nulls["trades"][1]["signalID"] = nullptr;
    nulls["trades"][1]["entryMarket"] = nullptr;
    nulls["runSettings"]["maxTrades"] = nullptr;
    nulls["unknownMember"] = Coding::Json{{"any", 1}};
    const auto read = decodeExportPackage(nulls.dump());
    ASSERT_TRUE(read) << read.error();
    EXPECT_FALSE(read->summary.profitFactor);
    EXPECT_FALSE(read->trades[1].signalID);
    EXPECT_FALSE(read->trades[1].entryMarket);
    EXPECT_FALSE(read->runSettings.maxTrades);

    // Each entry makes one change to a document that reads, so a failure to decode can be put down
    // to that change.
    struct Broken {
        const char* what;
        std::function<void(Coding::Json&)> change;
    };
    const std::vector<Broken> broken = {
        {"no summary", [](Coding::Json& j) { j.erase("summary"); }},
        {"a required member null", [](Coding::Json& j) { j["trades"][0]["side"] = nullptr; }},
        {"a required member of the wrong type", [](Coding::Json& j) { j["trades"][0]["contracts"] = "3"; }},
        {"an id that is no UUID", [](Coding::Json& j) { j["runMetadata"]["runID"] = "run-1"; }},
        {"a date with a fraction", [](Coding::Json& j) { j["runMetadata"]["exportedAt"] = "2026-01-06T08:00:00.5Z"; }},
        {"a date without a zone", [](Coding::Json& j) { j["runMetadata"]["effectiveEnd"] = "2026-01-05T21:00:00"; }},
    };
    for (const auto& [what, change] : broken) {
        // A new copy for each case; otherwise the removed summary of the first case would make all
        // later ones fail too.
        auto json = base;
        change(json);
        EXPECT_FALSE(decodeExportPackage(json.dump())) << what;
    }
    EXPECT_FALSE(decodeExportPackage("{\"runMetadata\": ")) << "malformed JSON";
}

TEST(RunHistoryExportTest, ANumberThatIsNotFiniteFailsTheJsonButNotTheCsv) {
    // One value is NaN and one infinite, in different trades. JSON has no way to write either, so
    // the whole document fails, while the CSV prints them as text.
    auto package = samplePackage();
    package.trades[1].realizedPnL = std::numeric_limits<double>::quiet_NaN();
    package.trades[2].exitPrice = -std::numeric_limits<double>::infinity();
    const auto json = exportDocument(package, HistoricalTradeExportFormat::json, exportTime);
    ASSERT_FALSE(json);
    EXPECT_EQ(json.error().kind, HistoricalTradeExportError::Kind::encodeFailed);
    EXPECT_TRUE(json.error().description().starts_with("Failed to encode export file: "));

    const auto csv = exportDocument(package, HistoricalTradeExportFormat::csv, exportTime).value();
    // The commas on both sides show that the word is the entire cell, without quotes or a leading
    // apostrophe.
    EXPECT_NE(csv.data.find(",nan,"), std::string::npos);
    EXPECT_NE(csv.data.find(",-inf,"), std::string::npos);
    // A package holds no candles, so this format can't be served from it, whatever its numbers
    // are. rawCandlesExportFile makes that file from the run's context and candles.
    EXPECT_EQ(exportDocument(package, HistoricalTradeExportFormat::rawCSV, exportTime).error().kind,
              HistoricalTradeExportError::Kind::historicalRunDataUnavailable);
}

// A Qt program started under a comma-decimal locale has the C library write
// "511,50"; both files keep the point of "%.6f".
TEST(RunHistoryExportTest, RealsInBothCsvFilesKeepAPointUnderACommaDecimalLocale) {
    // Has to be constructed before the files are written and stay in scope until the last of them
    // is compared.
    const Testing::CommaDecimalLocale german;
    // A missing locale fails the test instead of skipping it, since under a point locale the
    // checks below would pass without showing anything.
    ASSERT_TRUE(german.isActive()) << Testing::CommaDecimalLocale::name << " is not installed (scripts/install-deps)";
    HistoricalRunContext context;
    context.symbol = "SPY";
    context.replaySpeed = 2.5;
    context.effectiveStart = utc("2026-01-05T14:30:00Z");
    const std::vector<SignalKit::Candle> candles = {{utc("2026-01-05T14:31:00Z"), 511.5, 512, 511.25, 511.75, 1500.5}};
    const auto csv = candlesCSV(context, candles);
    // Cuts off the header. With a single candle the rest is one row, and ends_with below also
    // shows that no line feed follows it.
    const auto line = csv.substr(csv.find('\n') + 1);
    // Candle times keep three digits of milliseconds here, unlike the dates of the JSON package,
    // which are whole seconds.
    EXPECT_TRUE(line.ends_with(",2026-01-05T14:31:00.000Z,511.500000,512.000000,511.250000,511.750000,1500.500000,false"))
        << line;
    // The context above sets no timeframe, so m1 is its default.
    EXPECT_NE(line.find(",m1,"), std::string::npos);
    EXPECT_NE(line.find(",2.500000,false,false,0,"), std::string::npos) << line;

    auto package = samplePackage();
    // Same golden file as in the first test, so the trades must come out byte for byte the same
    // under either locale.
    expectGolden("trades.csv", tradesCSV(package));
}

TEST(RunHistoryExportTest, FileNames) {
    const auto end = utc("2026-01-05T21:00:00Z");
    struct Case {
        std::string symbol;
        std::string trades;
    };
    // Spaces, slashes, backslashes, colons, asterisks and non-ASCII letters each become one
    // underscore, while dots stay. A symbol written like a path thus remains a single file name:
    // "../../etc/x" gives ".._.._etc_x". The accented letter gives one underscore although UTF-8
    // stores it in two bytes.
    const std::vector<Case> cases = {
        {"SPY", "corvak_historical_trades_SPY_20260105_210000"},
        {"BRK B", "corvak_historical_trades_BRK_B_20260105_210000"},
        {"BRK.B", "corvak_historical_trades_BRK.B_20260105_210000"},
        {"../../etc/x", "corvak_historical_trades_.._.._etc_x_20260105_210000"},
        {"A/B\\C:D*E", "corvak_historical_trades_A_B_C_D_E_20260105_210000"},
        {"ÉTF", "corvak_historical_trades__TF_20260105_210000"},
    };
    for (const auto& [symbol, trades] : cases) {
        EXPECT_EQ(tradesExportFilename(symbol, end), trades) << symbol;
    }
    // These two functions return the name without an extension; the functions that build whole
    // files, used below, return it with one.
    EXPECT_EQ(candlesExportFilename("SPY", end), "corvak_historical_raw_candles_SPY_20260105_210000");

    auto package = samplePackage();
    EXPECT_EQ(exportDocument(package, HistoricalTradeExportFormat::json, exportTime)->filename,
              "corvak_historical_trades_SPY_20260105_210000.json");
    package.runMetadata.runEndedAt.reset();
    EXPECT_EQ(exportDocument(package, HistoricalTradeExportFormat::csv, exportTime)->filename,
              "corvak_historical_trades_SPY_20260106_080000.csv")
        << "named after the time of export without an end";
    // The name takes the effective end of 21:00:00; the requested end of 23:59:59 would give
    // 235959.
    const auto run = sampleRun();
    EXPECT_EQ(rawCandlesExportFile(run.context, run.candles).filename,
              "corvak_historical_raw_candles_SPY_20260105_210000.csv");
}

TEST(RunHistoryExportTest, CsvQuoting) {
    // A field is quoted when it holds a comma, a quote, a line feed or a carriage return, and
    // quotes inside are doubled. csvRow leaves a leading equals sign alone, so guarding against
    // formulas is up to the code that builds the fields. Two empty fields still need their comma.
    const std::vector<std::pair<std::vector<std::string>, std::string>> rows = {
        {{"a", "b"}, "a,b"},
        {{"x,y"}, "\"x,y\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"two\nlines", "ok"}, "\"two\nlines\",ok"},
        {{"carriage\rreturn"}, "\"carriage\rreturn\""},
        {{"-1.500000", "=not guarded here"}, "-1.500000,=not guarded here"},
        {{"", ""}, ","},
    };
    for (const auto& [fields, line] : rows) {
        EXPECT_EQ(csvRow(fields), line);
    }
    HistoricalRunExportPackage empty;
    const auto header = tradesCSV(empty);
    EXPECT_EQ(header.find('\n'), std::string::npos) << "only the header, no line feed after it";
    // 78 commas separate 79 columns. A column added to or removed from the trades file changes
    // this number and the golden file.
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), 78);
}

// Preset names, symbols and reasons come from users and brokers; a cell that
// a spreadsheet would run is written as text, and numbers stay numbers.
TEST(RunHistoryExportTest, TextCellsThatStartLikeAFormulaAreWrittenAsTextInBothCsvFiles) {
    auto package = samplePackage();
    ASSERT_FALSE(package.trades.empty());
    auto& trade = package.trades[0];
    // This cell needs both treatments, and their order matters: the apostrophe is put in front
    // first and the quoting goes around it, so the apostrophe ends up inside the quotes.
    trade.presetName = "=HYPERLINK(\"http://evil.example\",\"open\")";
    trade.symbol = "@SUM(A1)";
    trade.closeReason = "+cmd";
    // The reasons are joined with " | " into one cell, and the guard looks at the start of the
    // joined text.
    trade.signalReasons = {"-2+3", "second"};
    // A negative number starts with a minus sign like a formula, but it is written from a real and
    // must stay without an apostrophe.
    trade.realizedPnL = -12.5;
    const auto trades = tradesCSV(package);
    for (const char* cell : {",\"'=HYPERLINK(\"\"http://evil.example\"\",\"\"open\"\")\",", ",'@SUM(A1),", ",'+cmd,",
                             ",'-2+3 | second,", ",-12.500000,"}) {
        EXPECT_NE(trades.find(cell), std::string::npos) << cell << "\n" << trades;
    }

    HistoricalRunContext context;
    context.symbol = "=1+1";
    // Negative prices serve to show that the candle file, too, guards its text cells and leaves
    // its numbers alone.
    const std::vector<SignalKit::Candle> candles = {{utc("2026-01-05T14:31:00Z"), -1.5, 2, -3, 1, 10}};
    const auto candlesText = candlesCSV(context, candles);
    const auto line = candlesText.substr(candlesText.find('\n') + 1);
    EXPECT_NE(line.find(",'=1+1,"), std::string::npos) << line;
    EXPECT_NE(line.find(",-1.500000,2.000000,-3.000000,"), std::string::npos) << line;
}

TEST(RunHistoryExportTest, CloseReasons) {
    struct Case {
        LiveSimKit::PositionSide side;
        std::optional<double> stop;
        std::vector<double> targets;
        double price;
        std::string reason;
    };
    using LiveSimKit::PositionSide;
    // The stop and the targets count as reached at equality: a long at 100 with its stop at 100 is
    // a stop loss. The nearest target decides whatever the list order, 102 for the long and 98 for
    // the short. A price between stop and target is a rule exit, as is a short at 98.5 that has no
    // stop.
    const std::vector<Case> cases = {
        {PositionSide::long_, 100, {104, 102}, 102.5, "target_hit"},
        {PositionSide::long_, 100, {104, 102}, 99, "stop_loss"},
        {PositionSide::long_, 100, {104, 102}, 100, "stop_loss"},
        {PositionSide::long_, 100, {104, 102}, 101, "rule_exit"},
        {PositionSide::short_, std::nullopt, {96, 98}, 97.9, "target_hit"},
        {PositionSide::short_, std::nullopt, {96, 98}, 98.5, "rule_exit"},
        {PositionSide::short_, 101, {}, 101, "stop_loss"},
    };
    for (const auto& c : cases) {
        LiveSimKit::VirtualPosition position;
        position.side = c.side;
        position.stopPrice = c.stop;
        position.targets = c.targets;
        // Far below the prices of the table. If it were used although a price is passed, the long
        // cases would all read as stop losses.
        position.lastPrice = 1.0;
        EXPECT_EQ(inferCloseReason(position, c.price), c.reason) << c.price;
    }
    // The side stays at its default, for which 1.5 has passed the stop of 2.
    LiveSimKit::VirtualPosition withoutUnderlying;
    withoutUnderlying.stopPrice = 2;
    withoutUnderlying.lastPrice = 1.5;
    EXPECT_EQ(inferCloseReason(withoutUnderlying, std::nullopt), "stop_loss") << "the last price stands in";
}

TEST(RunHistoryExportTest, SummaryEdges) {
    auto trade = [](double pnl, std::optional<double> duration) {
        HistoricalRunExportTrade value;
        value.realizedPnL = pnl;
        value.durationSeconds = duration;
        return value;
    };
    // Without trades the win rate is 0, not the NaN of a division by zero, and the averages and
    // the profit factor are absent.
    const auto none = summarizeTrades({});
    EXPECT_EQ(none.totalTrades, 0);
    EXPECT_EQ(none.winRate, 0);
    EXPECT_FALSE(none.avgWin || none.avgLoss || none.profitFactor || none.averageDurationSeconds);

    const std::vector<HistoricalRunExportTrade> winsOnly = {trade(10, 60), trade(0, std::nullopt)};
    const auto wins = summarizeTrades(winsOnly);
    EXPECT_EQ(wins.wins, 1);
    EXPECT_EQ(wins.losses, 0) << "a trade at exactly 0 is neither";
    // The trade at 0 still counts in the total, so the rate is 1 of 2.
    EXPECT_EQ(wins.winRate, 0.5);
    // There is no loss to divide by, so the factor is left out instead of being infinite.
    EXPECT_FALSE(wins.profitFactor);
    EXPECT_EQ(wins.averageDurationSeconds, 60) << "over the trades that have a duration";

    const std::vector<HistoricalRunExportTrade> lossesOnly = {trade(-4, 10), trade(-6, 20)};
    const auto losses = summarizeTrades(lossesOnly);
    // Gains of 0 over losses of 10 give a real 0, unlike the absent value above. The average loss
    // keeps its sign: (-4 - 6) / 2 = -5.
    EXPECT_EQ(losses.profitFactor, 0);
    EXPECT_EQ(losses.avgLoss, -5);
}

TEST(RunHistoryExportTest, EventsWithoutCloseEventsAndRepeatedCloses) {
    auto run = sampleRun();
    // Without any close event the positions that carry a closing time count.
    std::vector<LiveSimKit::SimEvent> noCloses;
    for (const auto& event : run.events) {
        if (event.kind != LiveSimKit::SimEventKind::positionClosed) {
            noCloses.push_back(event);
        }
    }
    // Event 9 is the option's close. Turned into an update it still carries the closing time. The
    // opening event holds the same position, so a count of one also shows that a position gives
    // one trade, however many events mention it.
    auto updated = run.events[9];
    updated.kind = LiveSimKit::SimEventKind::positionUpdated;
    noCloses.push_back(updated);
    const auto fromUpdates = buildExportPackage(run.context, run.session, noCloses, exportTime);
    ASSERT_EQ(fromUpdates.trades.size(), 1u);
    EXPECT_EQ(fromUpdates.trades[0].tradeID, run.events[9].position->id);

    // A later close of the same position replaces the earlier one.
    auto again = run.events[9];
    again.position->realizedPnL = 120;
    run.events.push_back(again);
    const auto repeated = buildExportPackage(run.context, run.session, run.events, exportTime);
    ASSERT_EQ(repeated.trades.size(), 3u);
    EXPECT_EQ(repeated.trades[1].realizedPnL, 120);
}

TEST(RunHistoryExportTest, TheFallbackHoldsOnlyThisRunsPositionsAndSaysSo) {
    const auto run = sampleRun();
    std::vector<LiveSimKit::VirtualPosition> closed;
    for (const auto& event : run.events) {
        if (event.kind == LiveSimKit::SimEventKind::positionClosed) {
            closed.push_back(*event.position);
        }
    }
    // A position of another session, put in front of the others. It has its own id, so it must be
    // dropped for its session and not as a duplicate.
    auto earlierRun = closed[0];
    earlierRun.id = id("00000000-0000-4000-8000-000000000099");
    earlierRun.sessionID = id("E0000000-0000-4000-8000-000000000001");
    closed.insert(closed.begin(), earlierRun);
    const std::map<SignalKit::Uuid, LiveSimKit::SimMetrics> metrics = {
        {presetA, {.equity = 10100, .cash = 10100}}, {presetB, {.equity = 9990, .cash = 9985, .unrealizedPnL = 5}}};

    // No events are passed, so nothing that is looked up through signals, orders, fills or
    // snapshots can be filled in.
    const auto package = buildFallbackExportPackage(run.context, sessionID, closed, metrics, exportTime);
    ASSERT_EQ(package.trades.size(), 3u);
    for (const auto& trade : package.trades) {
        EXPECT_EQ(trade.sessionID, sessionID);
        EXPECT_FALSE(trade.entryMarket || trade.exitMarket || trade.entryOrderID || trade.entryFillID);
        EXPECT_FALSE(trade.strategyType);
        EXPECT_TRUE(trade.signalReasons.empty());
    }
    EXPECT_EQ(package.notes, std::string(fallbackExportNote));
    EXPECT_EQ(package.summary.finalEquity, 20090);
    EXPECT_EQ(package.runMetadata.mode, "historical");
    // There is no session to take times from: the run starts with the earliest opening, the
    // option's, and ends with the latest closing, the stock's.
    EXPECT_EQ(package.runMetadata.runStartedAt, utc("2026-01-05T14:31:30Z"));
    EXPECT_EQ(package.runMetadata.runEndedAt, utc("2026-01-05T15:20:00Z"));
    EXPECT_NE(encodeExportPackage(package)->find("\"notes\": \"Fallback export"), std::string::npos);

    // With no positions there is no earliest or latest time, and with no metrics the final equity
    // is absent, not 0.
    const auto empty = buildFallbackExportPackage(run.context, sessionID, {}, {}, exportTime);
    EXPECT_TRUE(empty.trades.empty());
    EXPECT_FALSE(empty.runMetadata.runStartedAt || empty.runMetadata.runEndedAt || empty.summary.finalEquity);
}
