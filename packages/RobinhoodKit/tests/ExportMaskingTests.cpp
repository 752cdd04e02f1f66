// Recognising account identifiers in pages, the export's mask registry and
// file suffixes, and the masking of file texts.
#include "RobinhoodKit/RobinhoodAccountIdentifiers.h"
#include "RobinhoodKit/RobinhoodExportMasking.h"

#include <gtest/gtest.h>

namespace {

using namespace RobinhoodKit;
using RobinhoodExportMasking::maskText;

RobinhoodValue json(const char* text) {
    return RobinhoodValue::fromJson(Coding::Json::parse(text));
}

// The two lists differ in reach. A member named account_number, in any letter case, feeds both,
// while account_id, prefixed names such as rhs_account_number and account paths give identifiers
// alone. In the fourth case linked_account_number comes out before rhs_account_number although the
// page has them the other way round.
TEST(ExportIdentifiers, RecognisesIdentifiersUnderAccountMembersAndInAccountPaths) {
    struct Case {
        const char* page;
        std::vector<std::string> identifiers;
        std::vector<std::string> accountNumbers;
    };
    // A whole number such as 12345678 is taken as its digits, but -5, 12.5 and 1000000000000000
    // are not. Blanks around a value are trimmed; a blank or hyphen inside it rejects it. Values
    // of letters alone, such as abcdef or the path part letters, are rejected too.
    const Case cases[] = {
        {R"({"account_number":12345678})", {"12345678"}, {"12345678"}},
        {R"([{"account_number":-5},{"account_number":12.5},{"account_number":1000000000000000}])", {}, {}},
        {R"({"Account_Number":"5XY123456"})", {"5XY123456"}, {"5XY123456"}},
        {R"({"rhs_account_number":"5XY123456","linked_account_number":"7QQ765432"})", {"7QQ765432", "5XY123456"}, {}},
        {R"({"account_id":"  5XY123456\t"})", {"5XY123456"}, {}},
        {R"({"account_id":"5XY 123456","account":"5XY-123456"})", {}, {}},
        {R"({"url":"https://api.example/accounts/5XY123456/positions","other":"/accounts/letters/"})", {"5XY123456"}, {}},
        {R"({"account":"abcdef"})", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const auto found = RobinhoodAccountIdentifiers::collect(json(c.page));
        EXPECT_EQ(found.identifiers, c.identifiers);
        EXPECT_EQ(found.accountNumbers, c.accountNumbers);
    }
}

TEST(ExportIdentifiers, StopsWalkingBelowDepthEleven) {
    const auto nested = [](int depth) {
        RobinhoodValue value(RobinhoodValue::Object{{"account_number", RobinhoodValue("5XY123456")}});
        for (int i = 0; i < depth; ++i) value = RobinhoodValue(RobinhoodValue::Array{value});
        return value;
    };
    // With the outermost array at level 0, eleven arrays put the object at level 11, which is
    // still read. One array more and the number is passed over without an error.
    EXPECT_EQ(RobinhoodAccountIdentifiers::collect(nested(11)).accountNumbers.size(), 1u);
    EXPECT_TRUE(RobinhoodAccountIdentifiers::collect(nested(12)).accountNumbers.empty());
}

TEST(ExportIdentifiers, RegistryMasksNewIdentifiersAndGivesEachAccountItsOwnSuffix) {
    RobinhoodAccountRegistry registry;
    // Both accounts end in 6789 and so share one mask text. The five-character 12345 gets neither
    // a mask nor an account entry.
    registry.registerIdentifiers(json(R"({"results":[{"account_number":"AB126789"},{"account_number":"CD226789"}],"x":{"account":"12345"}})"),
                                 "get_accounts");
    EXPECT_EQ(registry.accounts(), (std::vector<std::string>{"AB126789", "CD226789"}));
    EXPECT_EQ(registry.masks(), (std::vector<RobinhoodAccountMask>{{"AB126789", "***6789"}, {"CD226789", "***6789"}}));
    // The page added two masks but raised the version by one: it counts changes to the registry,
    // not masks.
    EXPECT_EQ(registry.maskVersion(), 1);

    // A later page repeating them adds nothing; another tool's pages add masks but no accounts.
    registry.registerIdentifiers(json(R"({"account_number":"AB126789"})"), "get_accounts");
    EXPECT_EQ(registry.maskVersion(), 1);
    registry.registerIdentifiers(json(R"({"account_number":"ZZ999999"})"), "get_equity_orders");
    EXPECT_EQ(registry.accounts().size(), 2u);
    EXPECT_EQ(registry.maskVersion(), 2);

    registry.registerIdentifiers(json(R"({"account_number":"EF336789"})"), "get_accounts");
    // Equal masks are harmless in text, but files named by the last four characters would collide.
    // The first account keeps 6789 and later ones get -2 and -3 in the order they were registered.
    // ZZ999999 has no suffix because it came from another tool.
    EXPECT_EQ(registry.fileSuffixes(), (std::map<std::string, std::string>{
                                           {"AB126789", "6789"}, {"CD226789", "6789-2"}, {"EF336789", "6789-3"}}));
}

TEST(ExportMasking, MasksWholeTokensAndKeepsTheJsonValid) {
    const std::vector<RobinhoodAccountMask> masks{RobinhoodAccountMask::of("123456789")};
    struct Case {
        const char* text;
        const char* masked;
    };
    // A bare number becomes a quoted string, as ***6789 alone is not JSON, and inside JSON held in
    // a string the new quotes are escaped as well. The \n before the digits in the fourth case is
    // a backslash and a letter, yet must count as white space, not as a letter joined to the
    // number. Digits, letters, an underscore or a decimal point next to the digits make them part
    // of a longer token. A bare -123456789 stays, since a minus before a string would break the
    // JSON.
    const Case cases[] = {
        {R"({"account_number":123456789})", R"({"account_number":"***6789"})"},
        {R"({"a":"123456789"})", R"({"a":"***6789"})"},
        {R"({"text":"{\"account\":123456789,\"x\":1}"})", R"({"text":"{\"account\":\"***6789\",\"x\":1}"})"},
        {R"({"text":"{\"account\": \n123456789 }"})", R"({"text":"{\"account\": \n\"***6789\" }"})"},
        {R"({"text":"{\"id\":\"123456789\"}"})", R"({"text":"{\"id\":\"***6789\"}"})"},
        {R"({"url":"/accounts/123456789/positions"})", R"({"url":"/accounts/***6789/positions"})"},
        {R"([1123456789,1234567890,123456789.5,0.123456789,a123456789,123456789_])",
         R"([1123456789,1234567890,123456789.5,0.123456789,a123456789,123456789_])"},
        {R"([-123456789,"-123456789"])", R"([-123456789,"-***6789"])"},
        {R"({"a":"say \"hi\" 5","b":123456789})", R"({"a":"say \"hi\" 5","b":"***6789"})"},
        {R"({"a":"x\"123456789"})", R"({"a":"x\"***6789"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(maskText(c.text, masks), c.masked);
    }
}

TEST(ExportMasking, ShortMasksAndNoMasksLeaveTheTextAlone) {
    const std::string text = "{\"account\":12345,\"b\":\"\xC3\xA9\"}";
    // Five characters are too few to mask, while the six of 123456 below are enough. The two bytes
    // of the accented letter must come through unchanged.
    EXPECT_EQ(maskText(text, {RobinhoodAccountMask::of("12345")}), text);
    EXPECT_EQ(maskText(text, {}), text);
    EXPECT_EQ(maskText("[123456]", {RobinhoodAccountMask::of("123456")}), "[\"***3456\"]");
}

TEST(ExportMasking, APageFileIsAJsonArrayWithOneEntryALine) {
    // The entries go in as the text they are, with a comma after each but the last, so two pages
    // make four lines.
    EXPECT_EQ(RobinhoodExportMasking::pageFileText({"{\"a\":1}", "{\"b\":2}"}), "[\n{\"a\":1},\n{\"b\":2}\n]\n");
}

} // namespace
