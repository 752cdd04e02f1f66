#include "Corvak/TradeForensics/TradeForensicsTexts.h"
#include "Corvak/TradeForensics/TradeForensicsWorkspaceView.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace Corvak {
namespace {

using namespace TradeForensicsKit;
using Tone = LiveSimStudioKit::MarketTone;

class TradeForensicsTexts_ : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(TradeForensicsTexts_, TilesGroupValuesAndKeepDetailCountsPlain) {
    TradeForensicsDatasetSummary summary;
    summary.optionTradeRows = 12345;
    summary.tradeRows = 2000;
    summary.pairedBuckets = 4;
    summary.openingOnlyBuckets = 1;
    summary.unresolvedBuckets = 0;
    summary.distinctSymbols = 3;
    summary.totalProjectedRows = 5000;
    summary.rowsMissingPositionIdentifier = 1200;
    summary.rowsMissingPositionEffect = 3;
    const std::vector<TradeForensicsTexts::Tile> expected{
        {"12,345", "option legs", std::nullopt, "2,000 trade transactions"},
        {"4", "matched positions", std::nullopt, "1 still open"},
        {"0", "need review", std::nullopt, std::nullopt},
        {"3", "symbols", std::nullopt, "5,000 transactions read"},
        {"1,203", "incomplete rows", std::nullopt, "1200 without IDs, 3 without open/close"},
    };
    EXPECT_EQ(TradeForensicsTexts::tiles(summary), expected);

    summary.unresolvedBuckets = 1;
    const auto withReview = TradeForensicsTexts::tiles(summary);
    EXPECT_EQ(withReview[2].alert, QStringLiteral("Check before exporting"));

    // One of a kind reads in the singular.
    TradeForensicsDatasetSummary one;
    one.optionTradeRows = 1;
    one.tradeRows = 1;
    one.pairedBuckets = 1;
    one.unresolvedBuckets = 1;
    one.distinctSymbols = 1;
    one.totalProjectedRows = 1;
    one.rowsMissingPositionEffect = 1;
    const std::vector<TradeForensicsTexts::Tile> singular{
        {"1", "option leg", std::nullopt, "1 trade transaction"},
        {"1", "matched position", std::nullopt, "0 still open"},
        {"1", "needs review", "Check before exporting", std::nullopt},
        {"1", "symbol", std::nullopt, "1 transaction read"},
        {"1", "incomplete row", std::nullopt, "0 without IDs, 1 without open/close"},
    };
    EXPECT_EQ(TradeForensicsTexts::tiles(one), singular);
}

TEST_F(TradeForensicsTexts_, PositionsShowTheirContractAndSignedNetCash) {
    TradeForensicsPositionBucket option;
    option.symbol = "SPY   250611C00534000";
    option.description = "SPY option";
    option.netAmount = 73.28;
    EXPECT_EQ(TradeForensicsTexts::bucketLines(option), (AccountFormat::CellLines{"SPY $534 Call", "Jun 11, 2025"}));
    EXPECT_EQ(TradeForensicsTexts::netAmountText(option), QStringLiteral("+$73.28"));
    option.netAmount = -2.04;
    EXPECT_EQ(TradeForensicsTexts::netAmountText(option), QStringLiteral("-$2.04"));
    TradeForensicsPositionBucket equity;
    equity.symbol = "AAPL";
    equity.description = "Apple Inc";
    EXPECT_EQ(TradeForensicsTexts::bucketLines(equity), (AccountFormat::CellLines{"AAPL", "Apple Inc"}));
}

TEST_F(TradeForensicsTexts_, CountsContractsAndExportResults) {
    const std::pair<double, const char*> contracts[] = {{1.5, "1"}, {-2.7, "-2"}, {0.0, "0"}, {12345.0, "12345"},
                                                        {std::numeric_limits<double>::quiet_NaN(), "\u2014"},
                                                        {1e300, "\u2014"}};
    for (const auto& [value, text] : contracts) {
        EXPECT_EQ(TradeForensicsTexts::wholeContracts(value), QString::fromUtf8(text)) << value;
    }
    const std::tuple<int, int, const char*> files[] = {{1234, 0, "1,234 option trades in 0 account files"},
                                                       {1234, 1, "1,234 option trades in 1 account file"},
                                                       {1234, 2, "1,234 option trades in 2 account files"},
                                                       {1, 1, "1 option trade in 1 account file"},
                                                       {0, 0, "Nothing to export: the account history holds no option trades"},
                                                       {0, 2, "Nothing to export: the account history holds no option trades"}};
    for (const auto& [rows, count, text] : files) {
        TradeForensicsExportBundleResult result;
        result.exportedRowCount = rows;
        result.accountFileCount = count;
        EXPECT_EQ(TradeForensicsTexts::exportResultText(result), QString::fromUtf8(text));
    }
    EXPECT_EQ(TradeForensicsTexts::exportProgressText(1000, 4200), QStringLiteral("Exporting\u2026 1,000 of 4,200 rows"));
    EXPECT_EQ(TradeForensicsTexts::exportProgressText(0, 0), QStringLiteral("Exporting\u2026"));
}

TEST_F(TradeForensicsTexts_, StatusLabelsAndBucketDetails) {
    const std::tuple<TradeForensicsPositionBucketStatus, const char*, const char*, Tone> labels[] = {
        {TradeForensicsPositionBucketStatus::paired, "Matched", "checkmark.circle", Tone::neutral},
        {TradeForensicsPositionBucketStatus::openingOnly, "Still open", "circle.lefthalf.filled", Tone::neutral},
        {TradeForensicsPositionBucketStatus::closingOnly, "Close without open", "exclamationmark.triangle", Tone::caution},
        {TradeForensicsPositionBucketStatus::unresolved, "Needs review", "exclamationmark.triangle", Tone::caution},
    };
    for (const auto& [status, text, symbol, tone] : labels) {
        const auto label = TradeForensicsTexts::statusLabel(status);
        EXPECT_EQ(label.text, QString::fromUtf8(text));
        EXPECT_EQ(label.symbol, QString::fromUtf8(symbol));
        EXPECT_EQ(label.tone, tone);
    }
    TradeForensicsPositionBucket bucket;
    bucket.openingContracts = 1.5;
    bucket.closingContracts = 1;
    EXPECT_EQ(TradeForensicsTexts::openedClosedText(bucket), QStringLiteral("Opened 1 \u00B7 Closed 1"));
    EXPECT_EQ(TradeForensicsTexts::unknownRowsText(bucket), std::nullopt);
    bucket.unknownEffectRows = 2;
    EXPECT_EQ(TradeForensicsTexts::unknownRowsText(bucket), QStringLiteral("2 unknown"));
}

TEST_F(TradeForensicsTexts_, AccountLinesWarnOnlyAboutMissingIds) {
    auto lines = TradeForensicsTexts::accountLines({"***5678", "MARGIN", 1234, 56, 0});
    // The stored mask is shown as every screen masks an account number.
    EXPECT_EQ(lines.title, QStringLiteral("\u2022\u2022\u20225678"));
    EXPECT_EQ(lines.subtitle, QStringLiteral("MARGIN"));
    EXPECT_EQ(lines.counts, QStringLiteral("1234 option legs \u00B7 56 matched"));
    EXPECT_EQ(lines.warning, std::nullopt);
    lines = TradeForensicsTexts::accountLines({"***5678", "MARGIN", 3, 0, 3});
    EXPECT_EQ(lines.warning, QStringLiteral("3 without IDs"));
    EXPECT_EQ(TradeForensicsTexts::accountLines({"***5678", "MARGIN", 1, 1, 0}).counts,
              QStringLiteral("1 option leg \u00B7 1 matched"));
}

TEST_F(TradeForensicsTexts_, SkippedRecordsAndUpdatedTimeRead) {
    EXPECT_EQ(TradeForensicsTexts::skippedRecordsText({}), std::nullopt);
    EXPECT_EQ(TradeForensicsTexts::skippedRecordsText({{"H1", "***9999"}}),
              QStringLiteral("1 saved history record could not be read and was left out: \u2022\u2022\u20229999."));
    EXPECT_EQ(TradeForensicsTexts::skippedRecordsText({{"H1", "***9999"}, {"H2", ""}}),
              QStringLiteral("2 saved history records could not be read and were left out: \u2022\u2022\u20229999, Unknown."));

    const auto now = Clock::fromEpochMilliseconds(1'700'000'000'000);
    EXPECT_EQ(TradeForensicsTexts::updatedText(false, std::nullopt, now), QString());
    EXPECT_EQ(TradeForensicsTexts::updatedText(true, now, now), QStringLiteral("Refreshing\u2026"));
    EXPECT_EQ(TradeForensicsTexts::updatedText(false, now - std::chrono::seconds(20), now), QStringLiteral("Updated now"));
    EXPECT_EQ(TradeForensicsTexts::updatedText(false, now - std::chrono::minutes(5), now),
              QStringLiteral("Updated 5 minutes ago"));
    EXPECT_EQ(TradeForensicsTexts::updatedText(false, now - std::chrono::hours(30), now), QStringLiteral("Updated yesterday"));
}

TEST(TradeForensicsPages, PageFollowsLoadHistoryAndWorkspace) {
    using Page = TradeForensicsWorkspaceView::Page;
    using Workspace = TradeForensicsViewModel::Workspace;
    const std::tuple<bool, int, Workspace, Page> cases[] = {
        {false, 10, Workspace::overview, Page::loading}, {false, 0, Workspace::review, Page::loading},
        {true, 0, Workspace::positions, Page::empty},    {true, 1, Workspace::overview, Page::overview},
        {true, 1, Workspace::positions, Page::positions}, {true, 1, Workspace::review, Page::review},
    };
    for (const auto& [loaded, rows, workspace, page] : cases) {
        EXPECT_EQ(TradeForensicsWorkspaceView::pageFor(loaded, rows, workspace), page);
    }
}

} // namespace
} // namespace Corvak
