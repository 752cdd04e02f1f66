#include "TestSupport.h"

#include "options-data/MarketDataExporter.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/UnderlyingQuoteStore.h"

#include <gtest/gtest.h>

#include <set>

using namespace OptionsDataKit;
using OptionsDataTesting::optionQuote;
using OptionsDataTesting::readFile;

namespace {

const std::filesystem::path goldenFolder = OPTIONS_DATA_GOLDEN_DIR;

class MarketDataExporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = OptionsDataTesting::openMigrated(folder / "marketdata.sqlite");
        ASSERT_TRUE(database);
        underlying = std::make_unique<UnderlyingQuoteStore>(database);
        options = std::make_unique<OptionsQuoteStore>(database);
    }

    // Rows that exercise every number form, NULLs, CSV quoting, JSON escaping
    // and the export order.
    void fillFixture() {
        const auto none = std::nullopt;
        ASSERT_TRUE(underlying->upsert(std::vector<UnderlyingQuote>{
            {"SPY", 2000, 450.25, none, none, none},
            {"SPY", 1000, 450.0, 449.95, 450.05, 1234567.0},
            {"BRK/B", 1500, 0.00005, 0.0, -1.5, 1e16},
            {"A,B \"Q\"", 500, 2.0, none, none, none},
        }));

        auto put = optionQuote("SPY", 20250321, OptionRight::put, 580000, 1000, 1.5);
        put.volume = 12;
        auto call = optionQuote("SPY", 20250321, OptionRight::call, 580000, 1000, 2.0, 2.2);
        call.volume = 0;
        call.openInterest = 345;
        call.iv = 0.1825;
        call.delta = 0.52;
        call.gamma = 0.00005;
        call.theta = -0.35;
        call.vega = 0.12;
        auto later = optionQuote("SPY", 20250321, OptionRight::call, 580000, 2000);
        later.last = 3.0;
        auto earlierExpiry = optionQuote("SPY", 20250314, OptionRight::call, 575500, 1000, 5.0);
        auto bare = optionQuote("QQQ", 20250321, OptionRight::call, 480000, 1000);
        ASSERT_TRUE(options->upsert(std::vector<OptionQuote>{put, call, later, earlierExpiry, bare}));
    }

    void expectGolden(const std::filesystem::path& exportFolder) {
        for (const auto name : {MarketDataExporter::underlyingCSVName, MarketDataExporter::underlyingJSONLName,
                                MarketDataExporter::optionsCSVName, MarketDataExporter::optionsJSONLName}) {
            EXPECT_EQ(readFile(exportFolder / name), readFile(goldenFolder / name)) << name;
        }
    }

    std::set<std::string> folderEntries(const std::filesystem::path& path) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    OptionsDataTesting::TemporaryFolder folder;
    std::shared_ptr<SQLiteDatabase> database;
    std::unique_ptr<UnderlyingQuoteStore> underlying;
    std::unique_ptr<OptionsQuoteStore> options;
};

} // namespace

TEST_F(MarketDataExporterTest, ExportsBothTablesByteForByteAsTheGoldenFiles) {
    fillFixture();
    MarketDataExporter exporter(database);
    const auto exportFolder = folder / "exports/run";
    const auto result = exporter.exportAll(exportFolder, MarketDataExportFilter::make());
    ASSERT_TRUE(result) << result.error().description();
    EXPECT_EQ(result->underlyingRowCount, 4);
    EXPECT_EQ(result->optionsRowCount, 5);
    EXPECT_EQ(result->optionsJSONLURL, exportFolder / "option_quotes.jsonl");
    expectGolden(exportFolder);
    // Only the four files: no temporary left behind.
    EXPECT_EQ(folderEntries(exportFolder),
              (std::set<std::string>{"underlying_quotes.csv", "underlying_quotes.jsonl", "option_quotes.csv",
                                     "option_quotes.jsonl"}));

    // A second run replaces the files instead of appending to them.
    ASSERT_TRUE(exporter.exportAll(exportFolder, MarketDataExportFilter::make()));
    expectGolden(exportFolder);
}

TEST_F(MarketDataExporterTest, EmptyTablesGiveHeaderOnlyCsvAndEmptyJsonLines) {
    MarketDataExporter exporter(database);
    const auto result = exporter.exportAll(folder / "out", MarketDataExportFilter::make());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->underlyingRowCount, 0);
    EXPECT_EQ(result->optionsRowCount, 0);
    EXPECT_EQ(readFile(result->underlyingCSVURL), "symbol,ts,last,bid,ask,volume\n");
    EXPECT_EQ(readFile(result->optionsCSVURL),
              "symbol,expiry_yyyymmdd,right,strike_x1000,ts,bid,ask,mark,last,volume,open_interest,iv,delta,gamma,"
              "theta,vega\n");
    EXPECT_EQ(readFile(result->underlyingJSONLURL), "");
    EXPECT_EQ(readFile(result->optionsJSONLURL), "");
}

TEST_F(MarketDataExporterTest, FiltersNarrowBySymbolWhateverItsCaseAndByInclusiveTimes) {
    fillFixture();
    MarketDataExporter exporter(database);
    struct Case {
        MarketDataExportFilter filter;
        std::int64_t underlyingRows;
        std::int64_t optionRows;
    };
    const std::vector<Case> cases = {
        {MarketDataExportFilter::make("spy"), 2, 4},
        {MarketDataExportFilter::make(""), 4, 5},
        {MarketDataExportFilter::make(std::nullopt, 1000, 1500), 2, 4},
        {MarketDataExportFilter::make(std::nullopt, std::nullopt, 1000), 2, 4},
        {MarketDataExportFilter::make("SPY", 2000, 2000), 1, 1},
        {MarketDataExportFilter::make("SPY", 3000, 1000), 0, 0},
    };
    for (const auto& testCase : cases) {
        const auto result = exporter.exportAll(folder / "filtered", testCase.filter);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->underlyingRowCount, testCase.underlyingRows);
        EXPECT_EQ(result->optionsRowCount, testCase.optionRows);
    }
    const auto spy = readFile(folder / "filtered/underlying_quotes.csv");
    EXPECT_EQ(spy, "symbol,ts,last,bid,ask,volume\n");
}

TEST_F(MarketDataExporterTest, TheFilterClauseListsOnlyWhatTheFilterHolds) {
    EXPECT_EQ(MarketDataExporter::filterClause(MarketDataExportFilter::make()).sql, "");
    const auto endOnly = MarketDataExporter::filterClause(MarketDataExportFilter::make(std::nullopt, std::nullopt, 9));
    EXPECT_EQ(endOnly.sql, " WHERE ts <= ?");
    ASSERT_EQ(endOnly.parameters.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(endOnly.parameters[0]), 9);
    const auto all = MarketDataExporter::filterClause(MarketDataExportFilter::make("qqq", 1, 2));
    EXPECT_EQ(all.sql, " WHERE symbol = ? AND ts >= ? AND ts <= ?");
    EXPECT_EQ(std::get<std::string>(all.parameters[0]), "QQQ");
}

TEST_F(MarketDataExporterTest, SymbolsThatStartLikeAFormulaAreWrittenAsTextAndNumbersAsThemselves) {
    ASSERT_TRUE(underlying->upsert(std::vector<UnderlyingQuote>{{"=HYPERLINK(\"X\")", 1000, -1.5, -2.0, 3.0, 4.0}}));
    ASSERT_TRUE(options->upsert(std::vector<OptionQuote>{optionQuote("@SUM", 20250321, OptionRight::put, 580000, 1000, -0.25)}));
    MarketDataExporter exporter(database);
    const auto result = exporter.exportAll(folder / "out", MarketDataExportFilter::make());
    ASSERT_TRUE(result);
    EXPECT_EQ(readFile(result->underlyingCSVURL),
              "symbol,ts,last,bid,ask,volume\n\"'=HYPERLINK(\"\"X\"\")\",1000,-1.5,-2.0,3.0,4.0\n");
    const auto options = readFile(result->optionsCSVURL);
    EXPECT_NE(options.find("\n'@SUM,20250321,"), std::string::npos) << options;
    EXPECT_NE(options.find(",-0.25"), std::string::npos) << options;
}

TEST_F(MarketDataExporterTest, PagesReleaseTheQueueSoWritersGetInDuringAnExport) {
    fillFixture();
    std::vector<bool> writesDuringExport;
    MarketDataExporter::Options pagedOptions;
    pagedOptions.rowsPerTurn = 2;
    pagedOptions.afterEachTurn = [&](std::int64_t) {
        // Runs between two pages on the exporter's own thread: were the queue
        // still held, this write would be refused as re-entrant.
        writesDuringExport.push_back(
            underlying->upsert(UnderlyingQuote{"ZZZ", static_cast<std::int64_t>(writesDuringExport.size()), 1.0,
                                               std::nullopt, std::nullopt, std::nullopt})
                .has_value());
    };
    MarketDataExporter exporter(database, pagedOptions);
    const auto rows = exporter.exportUnderlyingCSV(folder / "paged.csv", MarketDataExportFilter::make());
    ASSERT_TRUE(rows);
    ASSERT_FALSE(writesDuringExport.empty());
    for (const bool written : writesDuringExport) {
        EXPECT_TRUE(written);
    }
    // Rows written meanwhile that sort after the page being read come out too,
    // and nothing comes out twice.
    EXPECT_EQ(*rows, 4 + static_cast<std::int64_t>(writesDuringExport.size()));
    const auto text = readFile(folder / "paged.csv");
    EXPECT_EQ(text.rfind(readFile(goldenFolder / "underlying_quotes.csv"), 0), 0u);
}

TEST_F(MarketDataExporterTest, PagedOutputIsTheSameAsOneLongRead) {
    fillFixture();
    MarketDataExporter::Options pagedOptions;
    pagedOptions.rowsPerTurn = 1;
    MarketDataExporter exporter(database, pagedOptions);
    ASSERT_TRUE(exporter.exportAll(folder / "paged", MarketDataExportFilter::make()));
    expectGolden(folder / "paged");

    // With a symbol filter the pages continue within the symbol.
    MarketDataExporter oneRead(database);
    const auto filter = MarketDataExportFilter::make("SPY", 1000);
    ASSERT_TRUE(exporter.exportAll(folder / "paged-spy", filter));
    ASSERT_TRUE(oneRead.exportAll(folder / "whole-spy", filter));
    for (const auto name : {MarketDataExporter::underlyingJSONLName, MarketDataExporter::optionsCSVName}) {
        EXPECT_EQ(readFile(folder / "paged-spy" / name), readFile(folder / "whole-spy" / name));
        EXPECT_FALSE(readFile(folder / "whole-spy" / name).empty());
    }
}

TEST_F(MarketDataExporterTest, AFailedExportLeavesNoHalfWrittenFileAndStopsThere) {
    fillFixture();
    MarketDataExporter::Options pagedOptions;
    pagedOptions.rowsPerTurn = 1;
    pagedOptions.afterEachTurn = [&](std::int64_t) { database->close(); };
    MarketDataExporter exporter(database, pagedOptions);
    const auto exportFolder = folder / "out";
    ASSERT_TRUE(MarketDataExporter(database).exportAll(exportFolder, MarketDataExportFilter::make()));

    // The connection goes away after the first page of the first file.
    const auto failed = exporter.exportAll(exportFolder, MarketDataExportFilter::make());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), SQLiteDatabaseError::notOpen());
    EXPECT_FALSE(std::filesystem::exists(exportFolder / "underlying_quotes.csv"));
    // The later files were not touched.
    EXPECT_EQ(readFile(exportFolder / "option_quotes.csv"), readFile(goldenFolder / "option_quotes.csv"));
    EXPECT_EQ(folderEntries(exportFolder).size(), 3u);
}

TEST_F(MarketDataExporterTest, ALinkPlantedAtAFileNameIsReplacedNotFollowed) {
    fillFixture();
    const auto exportFolder = folder / "out";
    std::filesystem::create_directories(exportFolder);
    OptionsDataTesting::writeFile(folder / "elsewhere.txt", "keep me");
    std::filesystem::create_symlink(folder / "elsewhere.txt", exportFolder / "option_quotes.csv");

    ASSERT_TRUE(MarketDataExporter(database).exportAll(exportFolder, MarketDataExportFilter::make()));
    EXPECT_EQ(readFile(folder / "elsewhere.txt"), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(exportFolder / "option_quotes.csv"));
    expectGolden(exportFolder);
}

TEST_F(MarketDataExporterTest, AFileWhereTheFolderShouldBeIsAClearError) {
    OptionsDataTesting::writeFile(folder / "taken", "a file");
    MarketDataExporter exporter(database);
    const auto failed = exporter.exportAll(folder / "taken", MarketDataExportFilter::make());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, SQLiteDatabaseError::Kind::fileSystemFailed);
    EXPECT_EQ(readFile(folder / "taken"), "a file");
}
