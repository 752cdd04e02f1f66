/*
 * Pins down how option contract details are read from OCC symbols, underscore symbols, free
 * descriptions and cached instrument fields, and how the text helpers trim and uppercase. The
 * first tests call one parser each with tables of accepted and refused texts. Later ones go
 * through parseContractText and parseOptionContract, where several sources compete and the order
 * of preference matters. Expected fields are optionals, so a table can demand that a field is
 * absent as well as that it has a certain value.
 */
#include "TradeForensicsKit/ForensicsText.h"
#include "TradeForensicsKit/OptionContract.h"

#include "platform/Coding/Iso8601.h"

#include <gtest/gtest.h>

namespace TradeForensicsKit {
namespace {

// The literal must be a real date: an empty result would compare equal to a contract without an
// expiration and hide a mistake in the table.
std::optional<Clock::Instant> day(const char* text) {
    return Coding::parseIso8601Date(text);
}

// Shared by the OCC and underscore tables. A nullopt means that the parser must leave the field
// empty, not that the field goes unchecked.
struct SymbolCase {
    const char* symbol;
    std::optional<std::string> underlying;
    std::optional<std::string> putCall;
    std::optional<double> strike;
    std::optional<Clock::Instant> expiration;
};

TEST(ContractParsing, ReadsOccSymbolsWithPaddingAndAnyCase) {
    // The last eight digits are the strike in thousandths, so 00500000 reads as 500.0 and 05012500
    // as 5012.5. The six digits before the letter run year, month, day.
    const SymbolCase cases[] = {
        {"SPY   240517C00500000", "SPY", "CALL", 500.0, day("2024-05-17")},
        {"SPY250117C00450000", "SPY", "CALL", 450.0, day("2025-01-17")},
        {"spxw  250117p05012500", "SPXW", "PUT", 5012.5, day("2025-01-17")},
        // Two-digit years are years of this century.
        {"QQQ   991231P00001000", "QQQ", "PUT", 1.0, day("2099-12-31")},
        {"QQQ   000101C00001000", "QQQ", "CALL", 1.0, day("2000-01-01")},
        // A month 13 is no date: the rest still reads.
        {"XYZ   241301C00010000", "XYZ", "CALL", 10.0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto parsed = OptionContracts::parseOCCSymbol(c.symbol);
        // An ASSERT leaves the whole test, so cases after a failing one do not run; the lines
        // below dereference the result and need it to be present.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->underlying, c.underlying);
        EXPECT_EQ(parsed->putCall, c.putCall);
        EXPECT_EQ(parsed->strike, c.strike);
        EXPECT_EQ(parsed->expiration, c.expiration);
    }
}

TEST(ContractParsing, RefusesTextThatIsNotAnOccSymbol) {
    // In order: a digit in the root, a root of seven letters, a letter other than C or P, a strike
    // of seven digits, a date of five digits, empty text, and the underscore form, which has its
    // own parser.
    for (const char* symbol : {"SPY1  240517C00500000", "ABCDEFG240517C00500000", "SPY   240517X00500000",
                               "SPY   240517C0050000", "SPY   24051C00500000", "", "SPY_051724C500"}) {
        SCOPED_TRACE(symbol);
        EXPECT_FALSE(OptionContracts::parseOCCSymbol(symbol).has_value());
    }
}

TEST(ContractParsing, ReadsUnderscoreSymbolsWithUnscaledStrikes) {
    // Here the date runs month, day, year, so 051724 is 17 May 2024, and the strike is taken as
    // written: 187.5 stays 187.5. A root may hold a dot, and month 13 again costs only the
    // expiration.
    const SymbolCase cases[] = {
        {"spxw_051724p5000", "SPXW", "PUT", 5000.0, day("2024-05-17")},
        {"AAPL_061424C187.5", "AAPL", "CALL", 187.5, day("2024-06-14")},
        {"spy_011725p450.5", "SPY", "PUT", 450.5, day("2025-01-17")},
        {"BRK.B_011725C400", "BRK.B", "CALL", 400.0, day("2025-01-17")},
        {"SPY_133125C400", "SPY", "CALL", 400.0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto parsed = OptionContracts::parseUnderscoreSymbol(c.symbol);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->underlying, c.underlying);
        EXPECT_EQ(parsed->putCall, c.putCall);
        EXPECT_EQ(parsed->strike, c.strike);
        EXPECT_EQ(parsed->expiration, c.expiration);
    }
    // Refused for a space before the underscore, a missing strike, a decimal point with no digit
    // after it, a digit in the root, and an empty root.
    for (const char* symbol : {"SPY _011725C400", "SPY_011725C", "SPY_011725C400.", "SPY1_011725C400", "_011725C400"}) {
        SCOPED_TRACE(symbol);
        EXPECT_FALSE(OptionContracts::parseUnderscoreSymbol(symbol).has_value());
    }
}

TEST(ContractParsing, DescriptionRulesFillInWhenNoSymbolFormMatches) {
    struct Case {
        const char* symbol;
        const char* description;
        std::optional<std::string> underlying;
        std::optional<std::string> putCall;
        std::optional<double> strike;
    };
    // With an empty symbol the underlying comes from the description's first word. In the QQQ row
    // the strike is 440.5 after the "$", not the bare 100. "ABC_X" gives the part before the
    // underscore, while a symbol that is only underscores is kept whole.
    const Case cases[] = {
        {"XYZ", "XYZ Jun 21 2024 $150 Call", "XYZ", "CALL", 150.0},
        {"", "QQQ 100 (Weeklys) 17 May 24 $440.5 Put", "QQQ", "PUT", 440.5},
        {"SPY1  240517C00500000", "SPY1 adjusted", "SPY1  240517C00500000", std::nullopt, std::nullopt},
        {"ABC_X", "call it", "ABC", std::nullopt, std::nullopt},
        {"___", "", "___", std::nullopt, std::nullopt},
        // The number after the last "$" followed by a digit.
        {"T", "T $5 or $7.25 then $x", "T", std::nullopt, 7.25},
        // A line break defeats the strike pattern.
        {"T", "T $5\n Put", "T", "PUT", std::nullopt},
        {"", "", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " / " + c.description);
        const auto parsed = OptionContracts::parseContractText(c.symbol, c.description);
        EXPECT_EQ(parsed.underlying, c.underlying);
        EXPECT_EQ(parsed.putCall, c.putCall);
        EXPECT_EQ(parsed.strike, c.strike);
        // Dates written in a description are not read: "Jun 21 2024" still leaves the expiration
        // empty.
        EXPECT_FALSE(parsed.expiration.has_value());
    }
}

TEST(ContractParsing, InstrumentFieldsWinOverWhatTheSymbolSays) {
    SchwabCachedInstrument instrument;
    // Padding and lower case in the asset type must not stop the instrument from counting as an
    // option.
    instrument.assetType = " option ";
    instrument.symbol = "SPY   240517C00500000";
    instrument.underlyingSymbol = "  SPX ";
    instrument.putCall = " put\n";
    instrument.strikePrice = 505.0;
    const auto parsed = OptionContracts::parseOptionContract(instrument);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->symbol, "SPY   240517C00500000");
    // No description was set, so the symbol stands in for it. The expiration below also comes from
    // the symbol, while underlying, put/call and strike come from the instrument's own fields.
    EXPECT_EQ(parsed->description, "SPY   240517C00500000");
    EXPECT_EQ(parsed->underlying, "SPX");
    EXPECT_EQ(parsed->putCall, "PUT");
    EXPECT_EQ(parsed->strike, 505.0);
    EXPECT_EQ(parsed->expiration, day("2024-05-17"));

    // A single letter is no put/call: the symbol's word is used.
    instrument.putCall = "P";
    // A blank underlying counts as missing, so the root "SPY" from the symbol is used instead.
    instrument.underlyingSymbol = "   ";
    EXPECT_EQ(OptionContracts::parseOptionContract(instrument)->putCall, "CALL");
    EXPECT_EQ(OptionContracts::parseOptionContract(instrument)->underlying, "SPY");

    instrument.assetType = "EQUITY";
    EXPECT_FALSE(OptionContracts::parseOptionContract(instrument).has_value());
}

TEST(ContractParsing, SymbolFallsBackToTheDescriptionAndDescriptionToTheSymbol) {
    SchwabCachedInstrument instrument;
    instrument.assetType = "OPTION";
    // A symbol of spaces alone counts as missing, so the trimmed description takes its place.
    instrument.symbol = "  ";
    instrument.description = " XYZ Jun 21 2024 $150 Call ";
    auto parsed = OptionContracts::parseOptionContract(instrument);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->symbol, "XYZ Jun 21 2024 $150 Call");
    EXPECT_EQ(parsed->description, "XYZ Jun 21 2024 $150 Call");

    instrument.symbol = "ABC";
    instrument.description = "  ";
    parsed = OptionContracts::parseOptionContract(instrument);
    // A description that is present but blank stays empty. Only an absent one, as after the reset
    // below, is replaced by the symbol.
    EXPECT_EQ(parsed->description, "");
    instrument.description.reset();
    EXPECT_EQ(OptionContracts::parseOptionContract(instrument)->description, "ABC");
}

TEST(ForensicsText, TrimsUnicodeSpaceAndUppercasesWithoutLocale) {
    // The no-break space and the line separator take several bytes each in UTF-8, so trimming has
    // to work on characters rather than on single bytes.
    EXPECT_EQ(Text::trimmed("\u00A0\t trade \r\n\u2028"), "trade");
    EXPECT_EQ(Text::trimmed(" a b "), "a b");
    EXPECT_EQ(Text::uppercased("valid é"), "VALID É");
    EXPECT_EQ(Text::code(std::optional<std::string>(" trade\n")), "TRADE");
    EXPECT_EQ(Text::code(std::nullopt), "");
    EXPECT_EQ(Text::normalizedPutCall(std::optional<std::string>(" Call ")), "CALL");
    // A lone "C" is not accepted as a put/call word, which is what lets parseOptionContract fall
    // back to the symbol.
    EXPECT_EQ(Text::normalizedPutCall(std::optional<std::string>("C")), std::nullopt);
    // Broken UTF-8 is kept, never lost.
    EXPECT_EQ(Text::trimmed(" \xff "), "\xff");
}

} // namespace
} // namespace TradeForensicsKit
