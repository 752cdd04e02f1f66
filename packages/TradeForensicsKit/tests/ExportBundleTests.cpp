/*
 * Runs the export writer against temporary folders and compares the bundles it writes, byte for
 * byte, with stored golden folders. Cached account histories are given as JSON text, a manual
 * clock fixes the time that goes into the bundle's name, and settingsFor ties both to a scratch
 * folder. Other tests cover name clashes within one second, links in the folder tree, and the text
 * forms of cells, numbers and account tags. A change to the output on purpose needs the golden
 * folders rewritten through the environment variable.
 */
#include "TradeForensicsKit/TradeForensicsExportBundleWriter.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace TradeForensicsKit {
namespace {

namespace fs = std::filesystem;

// Set TRADE_FORENSICS_UPDATE_GOLDEN=1 to rewrite the golden bundles from the
// writer's output (then read the difference before committing it).
const fs::path goldenFolder = TRADE_FORENSICS_GOLDEN_DIR;

// Gives each test a folder of its own and removes it with all its contents when the object goes
// out of scope, so paths into it must not be used after that.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "forensics-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs the writable buffer of a
        // std::string and not a literal.
        m_path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        // The overload with an error code reports a failed removal instead of throwing, since an
        // exception leaving a destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

std::string readFile(const fs::path& path) {
    // Binary mode keeps line endings as they are, so a "\r\n" and a "\n" count as different in the
    // golden comparison.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Directory iteration has no fixed order; the set sorts the names so that two folders can be
// compared directly.
std::set<std::string> fileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Compares every file of a written bundle with the golden folder of that name.
void expectMatchesGolden(const fs::path& bundle, const std::string& golden) {
    const auto expected = goldenFolder / golden;
    // Only the presence of the variable counts, so even a value of 0 rewrites the folder. In that
    // mode the comparison below reads files just copied from the bundle and says nothing about
    // whether the output is right.
    if (std::getenv("TRADE_FORENSICS_UPDATE_GOLDEN")) {
        // Clearing the old folder first drops golden files that the writer no longer produces.
        fs::remove_all(expected);
        fs::create_directories(expected);
        for (const auto& name : fileNames(bundle)) {
            fs::copy_file(bundle / name, expected / name);
        }
    }
    ASSERT_TRUE(fs::is_directory(expected)) << expected;
    // Comparing the name sets catches files that are extra in the bundle; the loop below visits
    // only the expected names.
    EXPECT_EQ(fileNames(bundle), fileNames(expected));
    for (const auto& name : fileNames(expected)) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readFile(bundle / name), readFile(expected / name));
    }
}

// The result is dereferenced unchecked, so the literal must be a valid timestamp. Fractions of a
// second are accepted.
Clock::Instant at(const char* iso) {
    return *Coding::parseIso8601(iso, Coding::FractionalSeconds::allowed);
}

// Account ***5678: every text form the files must get right.
const std::string firstAccount = R"([
  {"activityId":100,"orderId":7,"positionId":70,"type":" trade ","status":"valid","subAccount":" MARGIN ",
   "time":"2025-01-10T15:30:12.345Z","tradeDate":"2025-01-10","settlementDate":"2025-01-13",
   "description":"Bought 2, \"SPY\" calls\nat market","netAmount":-901.3,
   "transferItems":[
     {"feeType":"COMMISSION","amount":-1.3,"cost":-1.3},
     {"instrument":{"assetType":"OPTION","symbol":"SPY   250117C00450000"},"amount":2,"price":4.5,
      "positionEffect":"OPENING"}]},
  {"activityId":99,"type":"TRADE","time":"2025-01-10T15:30:12.345Z","netAmount":310.0,
   "transferItems":[
     {"instrument":{"assetType":"OPTION","symbol":"SPY   250117C00450000","putCall":"call ",
      "description":"SPY Jan 17 2025 450 Call\r"},"amount":-2,"price":1.55,"cost":310.0,"positionEffect":"CLOSING"}]},
  {"activityId":101,"type":"TRADE","status":"CANCELED","time":"2025-01-11T15:00:00Z",
   "transferItems":[{"instrument":{"assetType":"OPTION","symbol":"SPY   250117C00450000"},"amount":1,"price":1}]},
  {"activityId":102,"type":"RECEIVE_AND_DELIVER","time":"2025-01-11T15:00:00Z",
   "transferItems":[{"instrument":{"assetType":"OPTION","symbol":"SPY   250117C00450000"},"amount":1,"price":1}]},
  {"activityId":103,"type":"TRADE","time":"2025-01-12T16:00:00Z","netAmount":0.00001,
   "transferItems":[{"instrument":{"assetType":"OPTION","symbol":"spy_011725p450.5","putCall":"C"},"amount":0.0001,"price":1},
                    {"instrument":{"assetType":"OPTION","symbol":"spy_011725p450.5","putCall":"C"},"amount":-1,"price":0.0}]},
  {"type":"TRADE",
   "transferItems":[{"instrument":{"assetType":"OPTION","description":"QQQ Mar 21 2025 $480 Put"},"amount":1,"cost":-50}]}
])";

// Account "Joint" (no digits): falls back to the hash for its file name.
const std::string secondAccount = R"([
  {"activityId":5,"orderId":1,"type":"TRADE","tradeDate":"2025-01-09T14:00:00Z","netAmount":-100.65,
   "transferItems":[{"instrument":{"assetType":"OPTION","symbol":"AAPL_061425C187.5","underlyingSymbol":" AAPL ",
     "strikePrice":187.5,"expirationDate":"2025-06-14"},"amount":1,"price":1.0,"positionEffect":"OPENING"}]}
])";

// A second account whose masked number has the same digits as the first.
const std::string thirdAccount = R"([
  {"activityId":1,"type":"TRADE","time":"2025-01-08T14:00:00Z","netAmount":20,
   "transferItems":[{"instrument":{"assetType":"OPTION","symbol":"IWM   250117P00200000"},"amount":-1,"price":0.2}]}
])";

// One unreadable time makes the whole record undecodable, so it must appear among the skipped
// records and not as an account without rows.
const std::string undecodable = R"([{"type":"TRADE","time":"not a date"}])";

// The settings keep a pointer to the clock, so the clock must outlive them. Output goes below the
// scratch folder, while the two other paths are fixed texts and do not vary between machines or
// runs.
TradeForensicsExportSettings settingsFor(const ScratchFolder& folder, const Clock::TimeSource& clock) {
    TradeForensicsExportSettings settings;
    settings.dataFolder = folder.path() / "data";
    settings.researchCheckoutPath = "/home/ada/research/";
    settings.sourceStorePath = "/home/ada/.local/share/com.peloxapps.corvak/CorvakAccountHistoryCache.store";
    settings.clock = &clock;
    return settings;
}

TEST(ExportBundle, WritesTheGoldenBundleAndNamesSkippedRecords) {
    ScratchFolder folder;
    Clock::ManualClock clock(at("2025-03-14T15:30:12.345Z"));
    // The first hash holds slashes and dots, which must not reach a file name. "***5678" and
    // "...5678" share their digits yet need separate files. The record with nullopt has no
    // transactions at all.
    const std::vector<CachedHistoryRecord> records{
        {"hash/../Joint-account", "Joint", std::string_view(secondAccount)},
        {"HASH5678", "***5678", std::string_view(firstAccount)},
        {"HASHBAD", "***9999", std::string_view(undecodable)},
        {"HASHNONE", "***0000", std::nullopt},
        {"HASHOTHER", "...5678", std::string_view(thirdAccount)},
    };
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    const auto result = TradeForensicsExportBundleWriter::writeBundle(
        records, settingsFor(folder, clock), [&](std::size_t done, std::size_t total) { progress.emplace_back(done, total); });
    ASSERT_TRUE(result.has_value()) << result.error().message;
    // The name takes the time down to the second, so 15:30:12.345 becomes 153012.
    EXPECT_EQ(result->bundleID, "raw_schwab_option_trades_20250314_153012");
    EXPECT_EQ(result->directory, folder.path() / "data/Corvak/TradeForensics/exports" / result->bundleID);
    // Four rows come from the first account and one from each of the other two readable ones. In
    // the first, activities 100 and 99, the second leg of 103 and the transaction without an id
    // count. The canceled trade, the delivery and the leg of 0.0001, which counts as zero, do not.
    EXPECT_EQ(result->exportedRowCount, 6);
    EXPECT_EQ(result->accountFileCount, 3);
    // Only the undecodable record is listed; the one with no transactions is not reported as
    // skipped.
    EXPECT_EQ(result->skippedRecords, (std::vector<TradeForensicsSkippedRecord>{{"HASHBAD", "***9999"}}));
    EXPECT_EQ(progress.back(), (std::pair<std::size_t, std::size_t>(6, 6)));
    // An export creates the sibling folders too, not just the one it writes to.
    for (const char* sub : {"imports", "datasets", "autoresearch", "exports"}) {
        EXPECT_TRUE(fs::is_directory(folder.path() / "data/Corvak/TradeForensics" / sub)) << sub;
    }
    expectMatchesGolden(result->directory, "bundle");
}

TEST(ExportBundle, TwoExportsInTheSameSecondGetTheirOwnFolders) {
    ScratchFolder folder;
    Clock::ManualClock clock(at("2025-03-14T15:30:12.100Z"));
    const std::vector<CachedHistoryRecord> records{{"HASHOTHER", "***1234", std::string_view(thirdAccount)}};
    const auto first = TradeForensicsExportBundleWriter::writeBundle(records, settingsFor(folder, clock));
    ASSERT_TRUE(first.has_value());
    // Read before the second export, so that the later comparison can show that the first bundle
    // was left untouched.
    const auto firstCombined = readFile(first->combinedCSV);
    // Moves the time from 12.100 to 12.900 seconds. That is still second 12, so both exports want
    // the same name and the second gets the suffix _2.
    clock.advance(std::chrono::milliseconds(800));
    const auto second = TradeForensicsExportBundleWriter::writeBundle(records, settingsFor(folder, clock));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(first->bundleID, "raw_schwab_option_trades_20250314_153012");
    EXPECT_EQ(second->bundleID, "raw_schwab_option_trades_20250314_153012_2");
    EXPECT_EQ(readFile(first->combinedCSV), firstCombined);
    expectMatchesGolden(first->directory, "same-second-first");
    expectMatchesGolden(second->directory, "same-second-second");
}

TEST(ExportBundle, EmptyHistoryStillWritesAHeaderOnlyBundle) {
    ScratchFolder folder;
    Clock::ManualClock clock(at("2025-03-14T15:30:12Z"));
    // No records is not an error: the bundle is written all the same, with zero rows and zero
    // account files.
    const auto result = TradeForensicsExportBundleWriter::writeBundle({}, settingsFor(folder, clock));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->exportedRowCount, 0);
    EXPECT_EQ(result->accountFileCount, 0);
    expectMatchesGolden(result->directory, "empty");
}

TEST(ExportBundle, RefusesToWriteThroughALinkInTheFolderTree) {
    ScratchFolder folder;
    Clock::ManualClock clock(at("2025-03-14T15:30:12Z"));
    const auto elsewhere = folder.path() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(folder.path() / "data/Corvak");
    // The link stands where the writer expects its own root folder. If it were followed, files
    // would land in the target, which is why the target must still be empty at the end.
    fs::create_directory_symlink(elsewhere, folder.path() / "data/Corvak/TradeForensics");
    const auto result = TradeForensicsExportBundleWriter::writeBundle({}, settingsFor(folder, clock));
    ASSERT_FALSE(result.has_value());
    EXPECT_NE(result.error().message.find("is a link or a file"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST(ExportBundle, GivesUpAfterAThousandFoldersOfTheSameSecond) {
    ScratchFolder folder;
    const auto time = at("2025-03-14T15:30:12Z");
    auto exports = ExportFolders::ensureFolders(folder.path());
    ASSERT_TRUE(exports.has_value());
    const auto parent = ExportFolders::rootPath(folder.path()) / "exports";
    // Every name up to the 999th is taken: the thousandth is the last one tried.
    fs::create_directory(parent / "p_20250314_153012");
    // The first folder has no suffix and numbering starts at 2, so the bare name plus 2 to 999
    // makes 999 taken names. The next call gets _1000, and the one after it finds all thousand in
    // use.
    for (int n = 2; n <= 999; ++n) {
        fs::create_directory(parent / ("p_20250314_153012_" + std::to_string(n)));
    }
    const auto last = ExportFolders::createUniqueDirectory(*exports, parent, "p", time);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->bundleID, "p_20250314_153012_1000");
    const auto none = ExportFolders::createUniqueDirectory(*exports, parent, "p", time);
    ASSERT_FALSE(none.has_value());
    // The message carries the system's text for an existing path, so the caller learns why no
    // folder could be made.
    EXPECT_NE(none.error().message.find("File exists"), std::string::npos) << none.error().message;
}

TEST(ExportBundle, CsvCellsAndNumbersUseTheFileForms) {
    struct Case {
        std::optional<double> number;
        const char* text;
    };
    // Whole numbers keep a ".0" and other values use the shortest digits that read back as the
    // same double, hence the long form of 0.1 + 0.2. 0.0001 is still written plainly, 0.00001
    // switches to an exponent, and a missing number is an empty cell.
    const Case numbers[] = {{450.0, "450.0"}, {-2.0, "-2.0"}, {1.25, "1.25"}, {0.00001, "1e-05"}, {0.0, "0.0"},
                            {0.1 + 0.2, "0.30000000000000004"}, {0.0001, "0.0001"}, {std::nullopt, ""}};
    for (const auto& c : numbers) {
        EXPECT_EQ(TradeForensicsExportBundleWriter::numberCell(c.number), c.text);
    }
    // The label's digits come first. Without any, the hash gives its first eight letters or
    // digits, so "../ab.c/defghij" becomes "abcdefgh". With none there either, the tag is
    // "account".
    EXPECT_EQ(TradeForensicsExportBundleWriter::accountTag("H", "...5678"), "5678");
    EXPECT_EQ(TradeForensicsExportBundleWriter::accountTag("../ab.c/defghij", "Joint"), "abcdefgh");
    EXPECT_EQ(TradeForensicsExportBundleWriter::accountTag("./..", ""), "account");
}

TEST(ExportBundle, BrokerTextsThatStartLikeAFormulaAreWrittenAsTextAndNumbersAsThemselves) {
    ScratchFolder folder;
    Clock::ManualClock clock(at("2025-03-14T15:30:12.345Z"));
    // The raw string needs its own delimiter because the description contains a closing
    // parenthesis followed by a quote, which would end a plain R"( literal early.
    const std::string hostile = R"json([
  {"activityId":1,"type":"TRADE","time":"2025-01-08T14:00:00Z","netAmount":-12.5,
   "description":"=HYPERLINK(\"http://evil.example\",\"x\")",
   "transferItems":[{"instrument":{"assetType":"OPTION","symbol":"SPY   250117C00450000","description":"@SUM(A1)"},
                     "amount":1,"price":1.5}]}
])json";
    const std::vector<CachedHistoryRecord> records{{"HASH1234", "***1234", std::string_view(hostile)}};
    const auto result = TradeForensicsExportBundleWriter::writeBundle(records, settingsFor(folder, clock), {});
    ASSERT_TRUE(result.has_value()) << result.error().message;
    const auto csv = readFile(result->directory / TradeForensicsExportBundleWriter::combinedFilename);
    // Spreadsheets evaluate a cell that starts with "=" or "@", so an apostrophe goes in front of
    // such texts. The amount -12.5 starts with a minus but is a number and stays bare. Quotes
    // inside the cell are doubled and the cell is wrapped in quotes.
    EXPECT_NE(csv.find(",-12.5,,,\"'=HYPERLINK(\"\"http://evil.example\"\",\"\"x\"\")\",OPTION,"), std::string::npos) << csv;
    // This cell gets the apostrophe but no surrounding quotes, as it holds no comma or quote.
    EXPECT_NE(csv.find(",'@SUM(A1),HASH1234,"), std::string::npos) << csv;
}

} // namespace
} // namespace TradeForensicsKit
