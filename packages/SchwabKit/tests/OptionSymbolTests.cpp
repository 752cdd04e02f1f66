#include "SchwabKit/SchwabOptionSymbolFormatter.h"

#include "platform/Coding/Iso8601.h"

#include <gtest/gtest.h>

namespace {

using OptionsExpressionKit::PutCallSide;
using SchwabKit::SchwabOptionSymbolFormatter::format;

Clock::Instant iso(const char* text) {
    return *Coding::parseIso8601(text, Coding::FractionalSeconds::allowed);
}

TEST(SchwabOptionSymbol, LaysOutRootDateSideAndStrike) {
    struct Case {
        const char* root;
        const char* expiration;
        PutCallSide side;
        double strike;
        const char* symbol;
    };
    const Case cases[] = {
        {"xyz", "2025-01-03T00:00:00Z", PutCallSide::put, 12.5, "XYZ   250103P00012500"},
        {"SPY", "2024-06-21T15:00:00Z", PutCallSide::call, 545, "SPY   240621C00545000"},
        {"ABCDEFG", "2024-06-21T15:00:00Z", PutCallSide::call, 1, "ABCDEF240621C00001000"},
        {"Q", "2024-06-21T15:00:00Z", PutCallSide::call, 1, "Q     240621C00001000"},
        {"SPY", "2024-06-21T15:00:00Z", PutCallSide::call, 0.0005, "SPY   240621C00000001"},
        {"SPY", "2024-06-21T15:00:00Z", PutCallSide::call, 12.9996, "SPY   240621C00012999"},
        {"SPX", "2024-06-21T15:00:00Z", PutCallSide::put, 123456.5, "SPX   240621P123456500"},
        // 23:30 on 20 June in New York is 03:30 on 21 June in UTC: the UTC date is used.
        {"SPY", "2024-06-21T03:30:00Z", PutCallSide::call, 500, "SPY   240621C00500000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format(c.root, iso(c.expiration), c.side, c.strike), c.symbol) << c.root << " " << c.strike;
    }
}

TEST(SchwabOptionSymbol, HasNoSymbolForAStrikeOutsideTheLayout) {
    EXPECT_FALSE(format("SPY", iso("2024-06-21T15:00:00Z"), PutCallSide::call, std::nan("")).has_value());
    EXPECT_FALSE(format("SPY", iso("2024-06-21T15:00:00Z"), PutCallSide::call, -1).has_value());
    EXPECT_FALSE(format("SPY", iso("2024-06-21T15:00:00Z"), PutCallSide::call, 1e300).has_value());
}

} // namespace
