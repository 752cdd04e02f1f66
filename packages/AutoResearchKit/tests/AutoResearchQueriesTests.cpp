// The auto-research reads as PostgREST parameters, and the keeps filter.
#include "AutoResearchKit/AutoResearchQueries.h"

#include <gtest/gtest.h>

namespace {

using namespace AutoResearchKit;
using Parameters = std::vector<std::pair<std::string, std::string>>;

// Each case builds a read and compares its full parameter list. The parameters are ordered pairs,
// not a map, because a page with both bounds sends the key attempt twice: lt.900 and gt.10. Both
// bounds are exclusive.
TEST(AutoResearchQueries, EveryReadSendsItsFiltersOrderAndWindow) {
    struct Case {
        const char* name;
        TableRead read;
        std::string table;
        Parameters parameters;
    };
    // Values appear here exactly as passed in, as the tag "a&b=c" shows, so escaping for a URL is
    // not part of queryParameters. The trades case passes only the offset 2000; the page size of
    // 1000 comes from tradesPageRead itself.
    const std::vector<Case> cases{
        {"program", programRead(), "autoresearch_program", {{"select", "*"}, {"limit", "1"}}},
        {"nights",
         nightsRead(),
         "autoresearch_nights",
         {{"select", "*"}, {"order", "started_at.desc.nullslast,tag.desc.nullslast"}}},
        {"night", nightRead("a&b=c"), "autoresearch_nights", {{"select", "*"}, {"tag", "eq.a&b=c"}, {"limit", "1"}}},
        {"all candidates",
         candidatesRead(std::nullopt),
         "autoresearch_candidates",
         {{"select", "*"}, {"order", "tag.asc.nullslast,attempt.asc.nullslast"}}},
        {"night candidates",
         candidatesRead("n1"),
         "autoresearch_candidates",
         {{"select", "*"}, {"tag", "eq.n1"}, {"order", "tag.asc.nullslast,attempt.asc.nullslast"}}},
        {"one attempt",
         attemptRead("n1", 42),
         "autoresearch_attempts",
         {{"select", "*"}, {"tag", "eq.n1"}, {"attempt", "eq.42"}, {"limit", "1"}}},
        {"page with both bounds and a decision",
         attemptsPageRead({"n1", 900, 10, "DISCARD", 200}),
         "autoresearch_attempts",
         {{"select", "*"},
          {"tag", "eq.n1"},
          {"attempt", "lt.900"},
          {"attempt", "gt.10"},
          {"decision", "eq.DISCARD"},
          {"order", "attempt.desc.nullslast"},
          {"limit", "200"}}},
        {"catch-up page",
         attemptsPageRead({"n1", std::nullopt, 10, std::nullopt, 200}),
         "autoresearch_attempts",
         {{"select", "*"}, {"tag", "eq.n1"}, {"attempt", "gt.10"}, {"order", "attempt.desc.nullslast"}, {"limit", "200"}}},
        {"keeps without filter",
         keepsRead("n1", std::nullopt),
         "autoresearch_attempts",
         {{"select", "*"}, {"tag", "eq.n1"}, {"decision", "eq.KEEP"}, {"order", "attempt.asc.nullslast"}}},
        {"keeps with filter",
         keepsRead("n1", keepsOrFilter(5, {})),
         "autoresearch_attempts",
         {{"select", "*"}, {"tag", "eq.n1"}, {"or", "(decision.eq.KEEP,attempt.in.(5))"}, {"order", "attempt.asc.nullslast"}}},
        {"trades page",
         tradesPageRead("n1", 3, 2000),
         "autoresearch_trades",
         {{"select", "*"},
          {"tag", "eq.n1"},
          {"attempt", "eq.3"},
          {"order", "seq.asc.nullslast"},
          {"offset", "2000"},
          {"limit", "1000"}}},
    };
    // The name is added to each failure because the cases share these two checks. Parameters are
    // compared in order, so moving one in a read fails its case.
    for (const auto& c : cases) {
        EXPECT_EQ(c.read.table, c.table) << c.name;
        EXPECT_EQ(queryParameters(c.read), c.parameters) << c.name;
    }
}

// The filter text has no outer parentheses; keepsRead adds them, as its case above shows. With
// neither a number nor a list there is no filter, and keepsRead then falls back to a plain
// decision=eq.KEEP.
TEST(AutoResearchQueries, KeepsFilterListsEachNumberOnceInAscendingOrder) {
    EXPECT_EQ(keepsOrFilter(std::nullopt, {}), std::nullopt);
    EXPECT_EQ(keepsOrFilter(5, {}), "decision.eq.KEEP,attempt.in.(5)");
    // The single number is merged into the list before sorting: 12 with {7, 12, 3} gives 3, 7, 12,
    // with 12 written once.
    EXPECT_EQ(keepsOrFilter(12, {7, 12, 3}), "decision.eq.KEEP,attempt.in.(3,7,12)");
    EXPECT_EQ(keepsOrFilter(std::nullopt, {9, 9}), "decision.eq.KEEP,attempt.in.(9)");
}

} // namespace
