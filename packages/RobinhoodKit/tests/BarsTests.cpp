// Price bars in the shapes the historicals tools answer with: bar arrays at
// any depth up to five, tickers as keys, per-symbol objects, spelled-out and
// one-letter fields, ISO dates, calendar days and epochs in s and ms, and
// interpolated bars dropped unless they are all there is.
#include "RobinhoodKit/RobinhoodBars.h"

#include "TestValues.h"

#include "platform/Coding/Iso8601.h"

#include <date/tz.h>

namespace RobinhoodKit {
namespace {

using TestSupport::json;
namespace Bars = RobinhoodBars;

// Takes whole-second timestamps only and dereferences the result unchecked, so the literal passed
// in must be valid.
Clock::Instant at(const char* iso) {
    return *Coding::parseIso8601(iso, Coding::FractionalSeconds::forbidden);
}

std::vector<std::optional<std::string>> symbols(const std::vector<Bars::Series>& series) {
    std::vector<std::optional<std::string>> result;
    for (const auto& s : series) result.push_back(s.symbol);
    return result;
}

// Builds bars one minute apart whose closes count up from 10: a count of 2 gives times 1700000000
// and 1700000060 with closes 10 and 11.
std::string barArray(int count, int firstSecond = 1700000000, bool milliseconds = false) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        // 64-bit because the millisecond form, about 1.7 trillion, does not fit in a 32-bit int.
        const long long t = static_cast<long long>(firstSecond) + 60LL * i;
        text += (i ? "," : "") + std::string("{\"t\":") + std::to_string(milliseconds ? t * 1000 : t) +
                ",\"c\":" + std::to_string(10 + i) + "}";
    }
    return text + "]";
}

TEST(RobinhoodBars, EpochSecondsAndMillisecondsGiveTheSameTimes) {
    for (bool milliseconds : {false, true}) {
        const auto series = Bars::series(json(barArray(2, 1700000000, milliseconds)));
        ASSERT_EQ(series.size(), 1u);
        EXPECT_FALSE(series[0].symbol.has_value());
        ASSERT_EQ(series[0].bars.size(), 2u);
        EXPECT_EQ(series[0].bars[0].time, at("2023-11-14T22:13:20Z"));
        EXPECT_EQ(series[0].bars[1].time, at("2023-11-14T22:14:20Z"));
        // The input has a time and a close but no other price, so open, high and low all take the
        // close of 10, and the volume stays empty.
        const auto& first = series[0].bars[0];
        EXPECT_EQ(first.open, 10);
        EXPECT_EQ(first.high, 10);
        EXPECT_EQ(first.low, 10);
        EXPECT_EQ(first.close, 10);
        EXPECT_FALSE(first.volume.has_value());
    }
}

TEST(RobinhoodBars, SymbolsComeFromTickerKeysOrSymbolMembers) {
    struct Case {
        std::string text;
        std::vector<std::optional<std::string>> symbols;
    };
    const std::string bars = barArray(3);
    // Ticker keys come out in alphabetical order, whatever their order in the text. A key that
    // does not look like a ticker, such as "tsla" or "X1", still yields its series but without a
    // symbol, while a "symbol" member is taken as written, so "spy" stays lower case. The lone bar
    // in the last case makes no series.
    const std::vector<Case> cases{
        {"{\"results\":[{\"symbol\":\"AAPL\",\"historicals\":" + bars + "},{\"symbol\":\"TSLA\",\"historicals\":" + bars + "}]}",
         {"AAPL", "TSLA"}},
        {"{\"TSLA\":" + bars + ",\"AAPL\":" + bars + "}", {"AAPL", "TSLA"}},
        {"{\"tsla\":" + bars + ",\"aapl\":" + bars + "}", {std::nullopt, std::nullopt}},
        {"{\"symbol\":\"spy\",\"bars\":" + bars + "}", {"spy"}},
        {"{\"BRK.B\":" + bars + ",\"X1\":" + bars + "}", {"BRK.B", std::nullopt}},
        {"[" + barArray(1) + "]", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(symbols(Bars::series(json(c.text))), c.symbols) << c.text;
    }
}

TEST(RobinhoodBars, TickerKeysAreShortUpperCaseLettersDotsAndDashes) {
    // "ID" passes although it could be a field name, because the check looks at the form alone.
    // Among the refused, "X1" has a digit and the last ticker has eleven letters.
    for (const char* yes : {"AAPL", "BRK.B", "BTC-USD", "T", "ID"}) EXPECT_TRUE(Bars::looksLikeTicker(yes)) << yes;
    for (const char* no : {"aapl", "S&P", "X1", "ABCDEFGHIJK", ""}) EXPECT_FALSE(Bars::looksLikeTicker(no)) << no;
}

TEST(RobinhoodBars, BarsComeOutOldestFirstAndStably) {
    // Two bars share the time 1700000060, with closes 2 and 5 in that order. They must keep it
    // after sorting, hence 1, 2, 5, 3.
    const auto series = Bars::series(json(R"([{"t":1700000120,"c":3},{"t":1700000060,"c":2},{"t":1700000060,"c":5},{"t":1700000000,"c":1}])"));
    ASSERT_EQ(series.size(), 1u);
    std::vector<double> closes;
    for (const auto& bar : series[0].bars) closes.push_back(bar.close);
    EXPECT_EQ(closes, (std::vector<double>{1, 2, 5, 3}));
}

TEST(RobinhoodBars, ThreeFifthsOfTheElementsMustBeBars) {
    auto array = [](int bars, int others) {
        std::string text = "[";
        for (int i = 0; i < bars + others; ++i) {
            text += i ? "," : "";
            text += i < bars ? "{\"t\":" + std::to_string(1700000000 + 60 * i) + ",\"c\":1}" : std::string("{\"note\":\"x\"}");
        }
        return json(text + "]");
    };
    // Six bars of ten elements are exactly 0.6 and are accepted, with the four others left out;
    // five of ten are 0.5 and the array is passed over.
    const auto six = Bars::series(array(6, 4));
    ASSERT_EQ(six.size(), 1u);
    EXPECT_EQ(six[0].bars.size(), 6u);
    EXPECT_TRUE(Bars::series(array(5, 5)).empty());
}

TEST(RobinhoodBars, InterpolatedBarsAreDroppedUnlessAllAre) {
    const auto some = Bars::series(json(R"([{"t":1700000000,"c":1,"interpolated":true},{"t":1700000060,"c":2},{"t":1700000120,"c":3}])"));
    ASSERT_EQ(some.size(), 1u);
    EXPECT_EQ(some[0].bars.size(), 2u);
    const auto all = Bars::series(json(R"([{"t":1700000000,"c":1,"interpolated":true},{"t":1700000060,"c":2,"interpolated":true}])"));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].bars.size(), 2u);
    // The text "true" does not count as the flag, so both bars stay.
    const auto text = Bars::series(json(R"([{"t":1700000000,"c":1,"interpolated":"true"},{"t":1700000060,"c":2}])"));
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].bars.size(), 2u);
}

TEST(RobinhoodBars, ReadsTheFieldsAndTimesOfOneBar) {
    // The zone is needed for calendar days: midnight of 2024-01-15 in New York is 05:00 UTC, as
    // winter time is five hours behind. The pointer belongs to the time zone database and is not
    // freed here.
    const auto* newYork = date::locate_zone("America/New_York");
    struct Case {
        const char* text;
        std::optional<Bars::Bar> bar;
    };
    // With open 10 and close 12 and nothing else, high becomes the larger, 12, and low the
    // smaller, 10. Digits in text may have thousands separators, but the leading space in " 12"
    // makes it unreadable. The number 20240115 is read neither as a day nor as an epoch, and a bar
    // lacking a time or a close is dropped.
    const std::vector<Case> cases{
        {R"({"begins_at":"2024-01-15T14:30:00Z","close_price":"1,234.50"})", Bars::Bar{at("2024-01-15T14:30:00Z"), 1234.5, 1234.5, 1234.5, 1234.5, {}}},
        {R"({"begins_at":"2024-01-15T14:30:00.250+0000","close":2})",
         Bars::Bar{at("2024-01-15T14:30:00Z") + std::chrono::milliseconds(250), 2, 2, 2, 2, {}}},
        {R"({"date":"2024-01-15","close":3})", Bars::Bar{at("2024-01-15T05:00:00Z"), 3, 3, 3, 3, {}}},
        {R"({"time":20240115,"close":3})", std::nullopt},
        {R"({"t":"1700000000","open":10,"close":12,"v":"1,500"})", Bars::Bar{at("2023-11-14T22:13:20Z"), 10, 12, 10, 12, 1500}},
        {R"({"t":1700000000,"o":10,"h":15,"l":9,"c":12,"volume":7})", Bars::Bar{at("2023-11-14T22:13:20Z"), 10, 15, 9, 12, 7}},
        {R"({"t":1700000000,"close":" 12"})", std::nullopt},
        {R"({"close":12})", std::nullopt},
        {R"({"t":1700000000})", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = json(c.text);
        EXPECT_EQ(Bars::bar(*value.asObject(), newYork), c.bar) << c.text;
    }
}

TEST(RobinhoodBars, WalksFiveLevelsDeepAndNoFurther) {
    std::string five = barArray(2);
    // Wraps the array in five objects, the deepest nesting still searched. The sixth wrapper,
    // added in the last check, puts the same bars out of reach.
    for (int i = 0; i < 5; ++i) five = "{\"n\":" + five + "}";
    EXPECT_EQ(Bars::series(json(five)).size(), 1u);
    EXPECT_TRUE(Bars::series(json("{\"n\":" + five + "}")).empty());
}

} // namespace
} // namespace RobinhoodKit
