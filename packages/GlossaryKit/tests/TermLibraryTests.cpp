#include "GlossaryKit/TermLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace GlossaryKit;

std::vector<std::string> keys(const std::vector<TermDefinition>& terms) {
    std::vector<std::string> result;
    for (const auto& term : terms) result.push_back(term.termKey);
    return result;
}

const std::vector<std::string> libraryOrder{
    "call", "put", "strike", "expiration", "dte", "0dte", "underlying", "itm", "otm", "atm", "delta", "gamma",
    "theta", "vega", "spread", "volume", "open-interest", "time-decay", "expiration-cycle", "risk-profile",
    "max-loss", "premium", "intrinsic-value", "extrinsic-value", "mean-reversion", "mri", "atr", "ema", "rsi",
    "tsi", "bollinger-bands", "sharpe-ratio", "sortino-ratio", "max-drawdown", "walk-forward", "profit-factor"};

TEST(TermLibrary, ListsTheBuiltInTermsInLibraryOrderWithUniqueKeysAndIds) {
    const auto terms = TermLibrary::all();
    EXPECT_EQ(keys(terms), libraryOrder);
    std::set<std::string> ids;
    std::set<std::string> exampleIds;
    for (const auto& term : terms) {
        EXPECT_TRUE(ids.insert(term.id).second) << term.id;
        for (const auto& example : term.examples) EXPECT_TRUE(exampleIds.insert(example.id).second) << example.id;
    }
}

TEST(TermLibrary, IdsDifferFromKeysOnlyForTheThreeOptionBasics) {
    for (const auto& term : TermLibrary::all()) {
        const std::string expected = term.termKey == "call"     ? "call-option"
                                     : term.termKey == "put"    ? "put-option"
                                     : term.termKey == "strike" ? "strike-price"
                                                                : term.termKey;
        EXPECT_EQ(term.id, expected);
    }
}

TEST(TermLibrary, EveryRelatedKeyResolvesToAnotherTerm) {
    for (const auto& term : TermLibrary::all()) {
        EXPECT_GE(term.relatedTerms.size(), 2u) << term.termKey;
        EXPECT_LE(term.relatedTerms.size(), 5u) << term.termKey;
        for (const auto& key : term.relatedTerms) {
            const auto related = TermLibrary::termForKey(key);
            ASSERT_TRUE(related) << term.termKey << " names " << key;
            EXPECT_NE(related->id, term.id);
        }
    }
}

TEST(TermLibrary, TextsKeepTheirShape) {
    for (const auto& term : TermLibrary::all()) {
        EXPECT_FALSE(term.definitionShort.empty());
        EXPECT_NE(term.definitionShort.back(), '.') << term.termKey;
        EXPECT_FALSE(term.definitionLong.empty()) << term.termKey;
        EXPECT_FALSE(term.whyItMatters.empty()) << term.termKey;
        EXPECT_FALSE(term.howCorvakUsesIt.empty()) << term.termKey;
        if (term.formula) {
            EXPECT_FALSE(term.formula->empty()) << term.termKey;
            EXPECT_NE(term.formula->back(), '\n') << term.termKey;
        }
        EXPECT_LE(term.examples.size(), 1u);
    }
}

TEST(TermLibrary, LooksTermsUpByExactKeyAndId) {
    struct Case {
        std::string argument;
        bool byKey;
        std::optional<std::string> displayName;
    };
    const std::vector<Case> cases{
        {"delta", true, "Delta"},
        {"Delta", true, std::nullopt},
        {"call-option", true, std::nullopt},
        {"", true, std::nullopt},
        {" delta", true, std::nullopt},
        {"strike", true, "Strike Price"},
        {"call-option", false, "Call Option"},
        {"call", false, std::nullopt},
        {"expiration", true, "Expiration Date"},
        {"expiration", false, "Expiration Date"},
        {"", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto term = c.byKey ? TermLibrary::termForKey(c.argument) : TermLibrary::termForId(c.argument);
        ASSERT_EQ(term.has_value(), c.displayName.has_value()) << c.argument << " by key " << c.byKey;
        if (term) { EXPECT_EQ(term->displayName, *c.displayName); }
    }
}

TEST(TermLibrary, FiltersByCategoryInLibraryOrder) {
    EXPECT_EQ(keys(TermLibrary::termsInCategory(TermCategory::risk)),
              (std::vector<std::string>{"risk-profile", "max-loss"}));
    EXPECT_EQ(keys(TermLibrary::termsInCategory(TermCategory::time)),
              (std::vector<std::string>{"dte", "0dte", "time-decay", "expiration-cycle"}));
    // Every term lands in exactly one category.
    std::size_t total = 0;
    for (const auto category : allTermCategories) {
        for (const auto& term : TermLibrary::termsInCategory(category)) {
            EXPECT_EQ(term.category, category);
            ++total;
        }
    }
    EXPECT_EQ(total, TermLibrary::all().size());
}

TEST(TermLibrary, SearchMatchesNameShortDefinitionOrKeyIgnoringCase) {
    struct Case {
        std::string query;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases{
        {"DTE", {"dte", "0dte"}},
        {"delta", {"delta", "gamma"}},
        {"ratio", {"expiration", "dte", "0dte", "expiration-cycle", "sharpe-ratio", "sortino-ratio", "profit-factor"}},
        {"DeCaY", {"theta", "time-decay"}},
        {"open-interest", {"open-interest"}},
        // Text only in long definitions, formulas or examples finds nothing.
        {"normalized", {}},
        {"Rubber Band", {}},
        {"zzz", {}},
        // Accents are not ignored.
        {"délta", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(keys(TermLibrary::search(c.query)), c.keys) << c.query;
}

TEST(TermLibrary, EmptyAndBlankQueriesListEveryTerm) {
    EXPECT_EQ(keys(TermLibrary::search("")), libraryOrder);
    // A space is a query; every short definition holds one.
    EXPECT_EQ(keys(TermLibrary::search(" ")), libraryOrder);
}

TEST(TermLibrary, CaseFoldingCoversGreekAndLatinLetters) {
    EXPECT_TRUE(TermLibrary::containsIgnoringCase("Delta (Δ)", "δ"));
    EXPECT_TRUE(TermLibrary::containsIgnoringCase("ÉTÉ", "été"));
    EXPECT_FALSE(TermLibrary::containsIgnoringCase("ete", "été"));
    EXPECT_TRUE(TermLibrary::containsIgnoringCase("anything", ""));
}

TEST(TermLibrary, FormulasKeepTheirLinesAndAbsentStaysAbsent) {
    const auto lines = [](const std::string& key) {
        const auto formula = TermLibrary::termForKey(key)->formula;
        return formula ? 1 + std::count(formula->begin(), formula->end(), '\n') : 0;
    };
    EXPECT_EQ(lines("mri"), 2);
    EXPECT_EQ(lines("bollinger-bands"), 3);
    EXPECT_EQ(*TermLibrary::termForKey("itm")->formula, "Call ITM: Stock Price > Strike\nPut ITM: Stock Price < Strike");
    EXPECT_FALSE(TermLibrary::termForKey("call")->formula.has_value());
    EXPECT_FALSE(TermLibrary::termForKey("walk-forward")->formula.has_value());
}

TEST(TermLibrary, ExamplesCarryTheirWorkedNumbers) {
    const auto delta = TermLibrary::termForKey("delta");
    ASSERT_EQ(delta->examples.size(), 1u);
    EXPECT_EQ(delta->examples[0].id, "delta-1");
    EXPECT_EQ(delta->examples[0].numbers, "Stock +$2 → Option +$1.00");
    const auto zeroDte = TermLibrary::termForKey("0dte");
    ASSERT_EQ(zeroDte->examples.size(), 1u);
    EXPECT_FALSE(zeroDte->examples[0].numbers.has_value());
    EXPECT_TRUE(TermLibrary::termForKey("gamma")->examples.empty());
    EXPECT_EQ(TermLibrary::termForKey("volume")->examples[0].id, "vol-1");
}

TEST(TermCategory, MakesCategoriesOnlyFromExactRawValues) {
    EXPECT_EQ(termCategoryFromRawValue("Greeks"), TermCategory::greeks);
    EXPECT_EQ(termCategoryFromRawValue("Mean Reversion"), TermCategory::meanReversion);
    EXPECT_FALSE(termCategoryFromRawValue("greeks"));
    EXPECT_FALSE(termCategoryFromRawValue("Greeks "));
    for (const auto category : allTermCategories) EXPECT_EQ(termCategoryFromRawValue(rawValue(category)), category);
    EXPECT_EQ(icon(TermCategory::time), "clock");
    EXPECT_EQ(icon(TermCategory::meanReversion), "waveform.path.ecg");
}

} // namespace
