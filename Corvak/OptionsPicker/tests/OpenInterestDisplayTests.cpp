#include "Corvak/OptionsPicker/OpenInterestDisplay.h"

#include "UsEnglishLocale.h"

#include <gtest/gtest.h>

namespace {

using Corvak::OpenInterestRange;
using Corvak::OpenInterestRowDisplay;
using Corvak::OpenInterestTotals;
using SchwabKit::ExpirationOpenInterestSummary;

class OpenInterestDisplayTests : public OptionsPickerTest::UsEnglishLocale {};

ExpirationOpenInterestSummary summary(std::string date, std::int64_t dte, std::int64_t calls, std::int64_t puts,
                                      std::int64_t callVolume = 0, std::int64_t putVolume = 0) {
    return {std::move(date), dte, calls, puts, callVolume, putVolume};
}

TEST_F(OpenInterestDisplayTests, RangesAreTwoFourOrSixWeeks) {
    struct Case {
        int weeks;
        std::optional<OpenInterestRange> range;
    };
    for (const Case& c : {Case{2, OpenInterestRange::twoWeeks}, Case{4, OpenInterestRange::fourWeeks},
                          Case{6, OpenInterestRange::sixWeeks}, Case{3, std::nullopt}, Case{0, std::nullopt}})
        EXPECT_EQ(Corvak::openInterestRangeFromWeeks(c.weeks), c.range) << c.weeks;
    EXPECT_EQ(Corvak::openInterestRangeLabel(OpenInterestRange::fourWeeks), "4w");
    EXPECT_EQ(Corvak::openInterestRangeDays(OpenInterestRange::sixWeeks), 42);
}

TEST_F(OpenInterestDisplayTests, RowsLabelCountAndRatioEachExpiration) {
    struct Case {
        ExpirationOpenInterestSummary summary;
        const char* dateText;
        const char* chartLabel;
        const char* ratioText;
        const char* volumeText;
    };
    const Case cases[] = {
        {summary("2025-01-17", 3, 1234, 2500, 1500, 900), "Fri, Jan 17", "Jan 17", "2.03",
         "Vol C 1.5K \u00B7 P 900"},
        {summary("2025-01-17", 3, 0, 2500), "Fri, Jan 17", "Jan 17", "\u2014", "Vol C 0 \u00B7 P 0"},
        {summary("next week", 7, 10, 5), "next week", "next week", "0.50", "Vol C 0 \u00B7 P 0"},
    };
    for (const auto& c : cases) {
        const auto row = OpenInterestRowDisplay::from(c.summary);
        EXPECT_EQ(row.id, QString::fromStdString(c.summary.expirationDate));
        EXPECT_EQ(row.dateText, c.dateText);
        EXPECT_EQ(row.chartLabel, c.chartLabel);
        EXPECT_EQ(row.ratioText, c.ratioText) << c.dateText;
        EXPECT_EQ(row.volumeText, c.volumeText) << c.dateText;
    }
    EXPECT_EQ(OpenInterestRowDisplay::from(cases[0].summary).accessibilityLabel,
              "Fri, Jan 17, 3 days to expiration. Call open interest 1.2K, put open interest 2.5K, put to call ratio "
              "2.03. Call volume 1.5K, put volume 900.");
}

TEST_F(OpenInterestDisplayTests, TotalsLeanAndTheExpirationEndingToday) {
    struct Case {
        const char* name;
        std::vector<ExpirationOpenInterestSummary> summaries;
        std::optional<QString> ratioText;
        const char* leanText;
        std::optional<QString> expiringTodayDetail;
    };
    const Case cases[] = {
        {"even", {summary("2025-01-17", 3, 600, 500), summary("2025-01-24", 10, 400, 500)}, "1.00",
         "Calls and puts even", std::nullopt},
        {"one put more", {summary("2025-01-17", 3, 1000, 1001)}, "1.00", "More puts than calls open", std::nullopt},
        {"calls lead, ends today",
         {summary("2025-01-14", 0, 1200, 300), summary("2025-01-17", 3, 800, 100), summary("x", 0, 5, 5)}, "0.20",
         "More calls than puts open", QStringLiteral("1.2K calls \u00B7 300 puts")},
        {"no calls", {summary("2025-01-17", 3, 0, 40)}, std::nullopt, "More puts than calls open", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto totals = OpenInterestTotals::from(c.summaries);
        ASSERT_TRUE(totals) << c.name;
        EXPECT_EQ(totals->ratioText, c.ratioText) << c.name;
        EXPECT_EQ(totals->leanText, c.leanText) << c.name;
        EXPECT_EQ(totals->expirationCount, static_cast<std::int64_t>(c.summaries.size())) << c.name;
        ASSERT_EQ(totals->expiringToday.has_value(), c.expiringTodayDetail.has_value()) << c.name;
        if (c.expiringTodayDetail) {
            EXPECT_EQ(totals->expiringToday->detailText, *c.expiringTodayDetail) << c.name;
        }
    }
    const auto totals = OpenInterestTotals::from(cases[2].summaries);
    EXPECT_EQ(totals->totalText, "2.4K");
    EXPECT_EQ(totals->expiringToday->totalText, "1.5K");
    EXPECT_FALSE(OpenInterestTotals::from({}));
}

} // namespace
