// CSV tables, daily ranges and the artifact folder loader.
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioKit;
using AlgorithmStudioKitTest::TempFolder;

// A field counts only if the number takes up the whole text. strtod itself skips leading blanks,
// so " 1" needs a check of its own, and "1,000" fails because parsing stops at the comma.
// Hexadecimal is strtod syntax too, hence "0x10" gives 16.
TEST(ArtifactLoaderTests, NumbersAreWholeStrtodFieldsInTheCLocale) {
    struct Case {
        const char* field;
        std::optional<double> value;
    };
    for (const auto& c : {Case{"1.5", 1.5}, Case{"-2e3", -2000}, Case{"+4", 4}, Case{" 1", std::nullopt},
                          Case{"1 ", std::nullopt}, Case{"1,000", std::nullopt}, Case{"", std::nullopt},
                          Case{"n/a", std::nullopt}, Case{"1.5x", std::nullopt}, Case{"0x10", 16}})
        EXPECT_EQ(parseStrictNumber(c.field), c.value) << c.field;
}

// Two of the four data rows survive. Row 0 ends in CRLF and its TRUE must still read as warm-up.
// Row 1 has a ninth field, which is ignored, and its "yes" is not a true value. Row 2 is dropped
// for the blank before its high price, and row 3 for having only seven fields.
TEST(ArtifactLoaderTests, CandleRowsNeedEightFieldsAndValidPrices) {
    const std::string text =
        "id,ts,o,h,l,c,v,warm\r\n"
        "0,2024-03-01 09:30,1.5,2,1,1.75,100,TRUE\r\n"
        "\n"
        "1,2024-03-01 09:31,1.5,2,1,1.75,100,yes,extra\n"
        "2,2024-03-01 09:32,1.5, 2,1,1.75,100,false\n"
        "3,2024-03-01 09:33,1.5,2,1,1.75,100\n";
    const auto candles = parseCandleTable(text);
    // Stops the test here on a wrong count, because the next lines index both elements.
    ASSERT_EQ(candles.size(), 2u);
    EXPECT_EQ(candles[0], (StudioCandlePoint{"2024-03-01 09:30", 1.5, 2, 1, 1.75, true}));
    EXPECT_FALSE(candles[1].isWarmup);
    EXPECT_TRUE(parseCandleTable("0,2024-03-01 09:30,1.5,2,1,1.75,100,TRUE\n").empty()) << "the first line is a header";
    // The curve table drops single rows in the same way: one has no second field, the other has
    // text where the number belongs.
    EXPECT_EQ(parseCurveTable("label,equity\n2024-03-01,1000\n2024-03-02\n2024-03-03,n/a\n"),
              (std::vector<StudioEquityPoint>{{"2024-03-01", 1000}}));
}

// An absent result and an empty one mean different things: nullopt says there is no pnl column to
// read, an empty vector says the column is there but holds no usable rows. The header name matches
// after trimming and without regard to case, as "PnL " shows. A row reading "inf" is dropped
// although strtod would parse it.
TEST(ArtifactLoaderTests, TradeResultsAreThePnlColumnWhereverTheHeaderPutsIt) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<std::vector<double>> results;
    };
    const Case cases[] = {
        {"the fixture's layout", "entry,exit,pnl\n0,5,12.50\n5,10,-3\n", std::vector<double>{12.5, -3}},
        {"another column order and case", "PnL ,symbol\r\n-1.25,SPY\r\n\r\n4,SPY\r\n", std::vector<double>{-1.25, 4}},
        {"rows without a number dropped", "pnl\n1\nn/a\n\ninf\n2\n", std::vector<double>{1, 2}},
        {"a short row dropped", "entry,pnl\n3\n1,7\n", std::vector<double>{7}},
        {"only the header", "entry,exit,pnl\n", std::vector<double>{}},
        {"no pnl column", "entry,exit,profit\n0,5,12\n", std::nullopt},
        {"empty file", "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseTradeResults(c.text), c.results) << c.name;
}

TEST(ArtifactLoaderTests, DailyRangesTakeTheEarliestPostWarmupDays) {
    std::vector<StudioCandlePoint> candles;
    // Days go in from the 12th down to the 1st, so taking the first ten entries as they arrive
    // would give the wrong days. Day d has high 10 + d, low d and close 5.
    for (int day = 12; day >= 1; --day) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "2024-03-%02dT09:30", day);
        candles.push_back({stamp, 0, 10.0 + day, 1.0 * day, 5, false});
    }
    // A second candle on 1 March widens that day: the high goes from 11 to 50, the low from 1 to
    // 0.5, and the average close becomes (5 + 6) / 2 = 5.5.
    candles.push_back({"2024-03-01T09:31", 0, 50, 0.5, 6, false});
    // This warm-up candle has the most extreme prices of the day. Counting it would turn the
    // maximum into 99 and the minimum into 0.1.
    candles.push_back({"2024-03-01T09:32", 0, 99, 0.1, 1, true});
    candles.push_back({"2024-3-1", 0, 1, 1, 1, false});
    const auto ranges = dailyRanges(candles, 10);
    ASSERT_EQ(ranges.size(), 10u);
    EXPECT_EQ(ranges[0].label, "2024-03-01");
    EXPECT_EQ(ranges[0].max, 50);
    EXPECT_EQ(ranges[0].min, 0.5);
    EXPECT_EQ(ranges[0].average, 5.5);
    EXPECT_EQ(ranges[9].label, "2024-03-10");
    EXPECT_TRUE(dailyRanges({{"2024-03-01", 1, 1, 1, 1, true}}, 10).empty());
    // Days are told apart by their text, so two spellings of one date stay two entries.
    EXPECT_EQ(dailyRanges({{"2024-3-1", 1, 2, 0, 1, false}, {"2024-03-01", 1, 2, 0, 2, false}}, 10).size(), 2u);
}

TEST(ArtifactLoaderTests, LoadReadsEveryPartAndToleratesWhatIsMissing) {
    TempFolder folder;
    folder.write("candles.csv", "h\n0,2024-03-01T09:30,1,2,0.5,1.5,10,false\n");
    folder.write("equity_curve.csv", "h\nd1,1000\nd2,1010\n");
    // The later event comes first in the file and a malformed line sits between the two. The
    // loader must skip the bad line and order the rest by timestamp, which puts "a" before "b".
    // The last line has no newline and still counts.
    folder.write("events.jsonl",
                 R"({"id":"00000000-0000-4000-8000-000000000001","kind":"log","timestamp":"2025-03-03T14:31:00Z","message":"b"})"
                 "\nbroken\n"
                 R"({"id":"00000000-0000-4000-8000-000000000002","kind":"phase","timestamp":"2025-03-03T14:30:00Z","message":"a"})");
    folder.write("b.txt", "x");
    folder.write("A.txt", "xyz");
    folder.write(".hidden", "x");
    folder.write("sub/inner.txt", "x");
    std::string log;
    for (int i = 0; i < 2500; ++i) log += "line " + std::to_string(i) + "\n\n";
    const auto stdoutPath = folder.write("stdout.log", log);
    const auto report = folder.write("report.md", "# Report");

    RunArtifactsKey key;
    key.artifactDirectoryPath = folder.path();
    key.stdoutLogPath = stdoutPath;
    key.reportMarkdownPath = report;
    const auto snapshot = RunArtifactsSnapshot::load(key);
    EXPECT_EQ(snapshot.key, key);
    EXPECT_EQ(snapshot.candles.size(), 1u);
    EXPECT_EQ(snapshot.equity.size(), 2u);
    EXPECT_TRUE(snapshot.benchmark.empty());
    ASSERT_EQ(snapshot.events.size(), 2u);
    EXPECT_EQ(snapshot.events[0].message, "a");
    std::vector<std::string> names;
    for (const auto& file : snapshot.artifacts) names.push_back(file.name);
    // The list holds visible files directly in the folder, in name order: .hidden and
    // sub/inner.txt do not appear. The files that the loader also parses are listed as well.
    EXPECT_EQ(names, (std::vector<std::string>{"A.txt", "b.txt", "candles.csv", "equity_curve.csv", "events.jsonl",
                                                "report.md", "stdout.log"}));
    EXPECT_EQ(snapshot.artifacts[0].sizeBytes, 3);
    ASSERT_EQ(snapshot.stdoutLines.size(), 2000u);
    EXPECT_EQ(snapshot.stdoutLines.front(), "line 500");
    EXPECT_TRUE(snapshot.stderrLines.empty());
    EXPECT_EQ(snapshot.reportMarkdown, "# Report");
    EXPECT_FALSE(snapshot.stockResearch || snapshot.stockResearchError);
    EXPECT_EQ(snapshot.tradeResults, std::nullopt) << "no trades.csv";
    // The same key now yields trade results, so a load reflects the folder as it is at the time of
    // the call.
    folder.write("trades.csv", "entry,exit,pnl\n0,5,2.5\n");
    EXPECT_EQ(RunArtifactsSnapshot::load(key).tradeResults, (std::vector<double>{2.5}));

    // A folder that does not exist gives an empty snapshot, not an exception.
    RunArtifactsKey missing;
    missing.artifactDirectoryPath = folder.path() + "/absent";
    const auto empty = RunArtifactsSnapshot::load(missing);
    EXPECT_TRUE(empty.candles.empty() && empty.events.empty() && empty.artifacts.empty());
}

TEST(ArtifactLoaderTests, ResearchProjectionLargerThanTheLimitIsRefusedUnread) {
    TempFolder folder;
    // One byte over the limit. The content is only spaces, so the error text tells the two
    // refusals apart: too large here, undecodable below.
    folder.write("stock_research.json", std::string(4'000'001, ' '));
    RunArtifactsKey key;
    key.artifactDirectoryPath = folder.path();
    auto snapshot = RunArtifactsSnapshot::load(key);
    EXPECT_EQ(snapshot.stockResearchError, std::string(invalidProjectionMessage));
    EXPECT_FALSE(snapshot.stockResearch);

    // Exactly 4,000,000 bytes is still within the limit, so the boundary is inclusive.
    folder.write("stock_research.json", std::string(4'000'000, ' '));
    snapshot = RunArtifactsSnapshot::load(key);
    ASSERT_TRUE(snapshot.stockResearchError);
    EXPECT_NE(*snapshot.stockResearchError, std::string(invalidProjectionMessage)) << "read and then failed to decode";
}

// The listing returns full paths in name order, although b.json is written first here. It does not
// descend into subfolders, and a root without a configs folder gives an empty list.
TEST(ArtifactLoaderTests, ConfigListingKeepsOnlyLowerCaseJsonFiles) {
    TempFolder folder;
    folder.write("configs/b.json", "{}");
    folder.write("configs/a.json", "{}");
    folder.write("configs/c.JSON", "{}");
    folder.write("configs/notes.txt", "");
    folder.write("configs/sub/d.json", "{}");
    EXPECT_EQ(listConfigPaths(folder.path()),
              (std::vector<std::string>{folder.path() + "/configs/a.json", folder.path() + "/configs/b.json"}));
    EXPECT_TRUE(listConfigPaths(folder.path() + "/none").empty());
}

} // namespace
