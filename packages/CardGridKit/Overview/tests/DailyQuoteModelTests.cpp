// The daily quote card's texts for the edges of its record.
#include <gtest/gtest.h>

#include "CardGridKit/Overview/DailyQuoteModel.h"

namespace CardGridOverview {
namespace {

TEST(DailyQuoteModel, TextsForTheRecord) {
    const DailyQuoteData& sample = DailyQuoteData::sample();
    EXPECT_EQ(sample.text.size(), 53u);
    EXPECT_EQ(quoteLibraryCount(sample), "24");
    EXPECT_EQ(quoteFooter(sample).text, "Today");
    EXPECT_EQ(quoteFooter(sample).symbol, "calendar");
    struct Case {
        std::int64_t count;
        std::optional<std::string> shown;
    };
    for (const Case& c : {Case{0, std::nullopt}, Case{-3, std::nullopt}, Case{1, "1"}}) {
        DailyQuoteData data = sample;
        data.libraryCount = c.count;
        EXPECT_EQ(quoteLibraryCount(data), c.shown) << c.count;
    }
    DailyQuoteData fallback = sample;
    fallback.isToday = false;
    fallback.author.clear();
    fallback.source = "";
    EXPECT_EQ(quoteFooter(fallback).text, "Fallback quote");
    EXPECT_EQ(quoteFooter(fallback).symbol, "sparkles");
    EXPECT_EQ(quoteAttribution(fallback), "— ");
    EXPECT_FALSE(quoteSourceLine(fallback)) << "an empty source is none";
    fallback.source = "Commencement address";
    EXPECT_EQ(quoteSourceLine(fallback), "Commencement address");
}

} // namespace
} // namespace CardGridOverview
