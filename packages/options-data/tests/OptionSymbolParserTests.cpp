#include "options-data/OptionSymbolParser.h"

#include <gtest/gtest.h>

using namespace OptionsDataKit;

TEST(OptionSymbolParser, ParsesBrokerSymbolsFromTheirEnd) {
    struct Case {
        const char* text;
        std::optional<OptionContractKey> expected;
    };
    const std::vector<Case> cases = {
        {"SPY   251219C00600000", OptionContractKey{"SPY", 20251219, OptionRight::call, 600000}},
        {"SPY251219C00600000", OptionContractKey{"SPY", 20251219, OptionRight::call, 600000}},
        {"  SPY   251219P00595500\t", OptionContractKey{"SPY", 20251219, OptionRight::put, 595500}},
        {"BRK B 251219C00500000", OptionContractKey{"BRK B", 20251219, OptionRight::call, 500000}},
        {"SPY   991231C00600000", OptionContractKey{"SPY", 20991231, OptionRight::call, 600000}},
        {"SPY   251399C00600000", OptionContractKey{"SPY", 20251399, OptionRight::call, 600000}},
        // Signs are no digits: not in the strike, not in the date.
        {"SPY   251219C+0600000", std::nullopt},
        {"SPY   251219C-0000001", std::nullopt},
        {"SPY   25-112C00600000", std::nullopt},
        {"SPY   +51219C00600000", std::nullopt},
        {"251219C00600000", std::nullopt},       // no root
        {"SPY   251219c00600000", std::nullopt}, // lower-case right
        {"SPY   251219X00600000", std::nullopt}, // not a right
        {"SPY   251219C0060000A", std::nullopt}, // strike with a letter
        {"SPY   25A219C00600000", std::nullopt}, // date with a letter
        {"SPY   251219C0060 000", std::nullopt}, // strike with a space
        {"", std::nullopt},
        {"SPY   251219C00600000\n", std::nullopt}, // line breaks are not trimmed
    };
    for (const auto& testCase : cases) {
        const auto parsed = OptionSymbolParser::parse(testCase.text);
        EXPECT_EQ(parsed, testCase.expected) << '"' << testCase.text << '"';
    }
}
