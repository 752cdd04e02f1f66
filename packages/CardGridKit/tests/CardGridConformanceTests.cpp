// The conformance audit: bricks and the packing guarantee, every rule's
// findings with their exact messages, and the order of the sorted result.
#include "CardGridKit/CardGridConformance.h"

#include <gtest/gtest.h>

namespace CardGridKit::CardGridConformance {
namespace {

// Leaving out the last two arguments keeps two rules quiet: a minimum width of 0 fits a brick of
// any width, and a uniform height satisfies the height rule. A test then gets findings only from
// what it sets itself. Nothing checks that defaultSize is among the allowed sizes, so a test can
// pass a mismatched pair on purpose.
CardDefinition card(std::string id, std::vector<CardSize> allowed, CardSize defaultSize, double minWidth = 0,
                    CardHeightContract contract = CardHeightContract::uniform) {
    CardDefinition d;
    d.id = std::move(id);
    d.allowedSizes = std::move(allowed);
    d.defaultSize = defaultSize;
    d.minContentWidth = minWidth;
    d.heightContract = contract;
    return d;
}

// Flattens findings to their full text, "[SEVERITY] rule · subject: message", in the order
// received. Comparing the result with a list therefore pins count, order and wording at once.
std::vector<std::string> descriptions(const std::vector<Finding>& findings) {
    std::vector<std::string> texts;
    for (const auto& finding : findings) {
        texts.push_back(finding.description());
    }
    return texts;
}

TEST(CardBrick, BricksMatchTheirCanonicalSizes) {
    EXPECT_EQ(displayName(CardBrick::full), "Full-row");
    EXPECT_EQ(span(CardBrick::sixth, 6), 1);
    EXPECT_EQ(span(CardBrick::regular, 6), 2);
    EXPECT_EQ(span(CardBrick::full, 6), 6);
    EXPECT_EQ(span(CardBrick::sixth, 12), 2);
    // 15 / 6 is 2.5 and must give 3, so an exact half rounds up; rounding halves to even would
    // give 2.
    EXPECT_EQ(span(CardBrick::sixth, 15), 3);
    EXPECT_EQ(span(CardBrick::regular, 8), 3);
    EXPECT_EQ(heightUnits(CardBrick::full), 2);
    // fullWidth maps to the full brick, while medium maps to none, so a caller of brick() has to
    // handle the empty optional.
    EXPECT_EQ(brick(CardSize::fullWidth), CardBrick::full);
    EXPECT_FALSE(brick(CardSize::medium).has_value());
    EXPECT_TRUE(isSixthBrick(CardSize::pill));
    EXPECT_FALSE(isCanonical(CardSize::tile));
}

// The guarantee is that two Sixths span exactly one Regular after each is rounded. With 7 columns,
// 7 / 6 rounds to 1 and 7 / 3 to 2, so it holds. With 9, 1.5 rounds to 2 and 3 stays 3, and 2 × 2
// ≠ 3.
TEST(CardBrick, PackingGuaranteeHoldsForCountsLeavingFiveZeroOrOneAfterSix) {
    std::vector<std::int64_t> holding;
    // The range starts below zero because 0 and 1 must fail even though 6 and 7, with the same
    // remainders, pass: a span never drops below 1, so both bricks span 1 and 1 × 2 ≠ 1.
    for (std::int64_t c = -1; c <= 25; ++c) {
        if (satisfiesPackingGuarantee(c)) {
            holding.push_back(c);
        }
    }
    EXPECT_EQ(holding, (std::vector<std::int64_t>{5, 6, 7, 11, 12, 13, 17, 18, 19, 23, 24, 25}));
}

TEST(CardGridConformance, PackingGuaranteeMessageNamesTheSpansAndTheRecommendedCounts) {
    struct Case {
        std::int64_t columns;
        const char* message;
    };
    // A null message marks a count that must yield no finding. For 8 columns the Sixth is 8 / 6
    // rounded to 1 and the Regular 8 / 3 rounded to 3, which gives the "1 × 2 ≠ 3" in the text.
    const Case cases[] = {
        {6, nullptr},
        {13, nullptr},
        {8, "columnCount 8 breaks 2 × Sixth == 1 × Regular (1 × 2 ≠ 3). Use 6 or 12."},
        {4, "columnCount 4 breaks 2 × Sixth == 1 × Regular (1 × 2 ≠ 1). Use 6 or 12."},
        {0, "columnCount 0 breaks 2 × Sixth == 1 × Regular (1 × 2 ≠ 1). Use 6 or 12."},
    };
    for (const auto& c : cases) {
        // With no cards and no placements, the column count is the only thing left that can
        // produce a finding.
        const auto findings = audit({}, {}, c.columns, Policy::standard(), 100, 12);
        if (c.message == nullptr) {
            EXPECT_TRUE(findings.empty()) << c.columns;
            continue;
        }
        ASSERT_EQ(findings.size(), 1u) << c.columns;
        EXPECT_EQ(findings[0], (Finding{Severity::error, Rule::packingGuarantee, "grid", c.message}));
    }
}

TEST(CardGridConformance, DefinitionFindingsComeInProductionOrder) {
    // One card breaks four rules at once. auditDefinition returns its findings unsorted: the
    // default size first, then the disallowed sizes in allowedSizes order, then promotion, then
    // height. The width of 150 is reported once, for the pill, whose single column is 100 wide;
    // tile and medium have no brick to compare against.
    const auto findings = auditDefinition(card("x", {CardSize::tile, CardSize::pill, CardSize::medium}, CardSize::large,
                                               150, CardHeightContract::intrinsic),
                                          6, Policy{{CardSize::pill}, {}, Severity::warning, Severity::error, true, {}, {}},
                                          100, 12);
    ASSERT_EQ(findings.size(), 5u);
    EXPECT_EQ(findings[0].rule, Rule::defaultSizeAllowed);
    EXPECT_EQ(findings[0].message, R"(defaultSize .large is not in allowedSizes ["tile", "pill", "medium"].)");
    EXPECT_EQ(findings[1].message.substr(0, 12), "allows .tile");
    EXPECT_EQ(findings[2].message.substr(0, 14), "allows .medium");
    EXPECT_EQ(findings[3].rule, Rule::silentPromotion);
    EXPECT_EQ(findings[4], (Finding{Severity::warning, Rule::uniformHeight, "x",
                                    "is .intrinsic, so its row cannot commit to a shared height. Dashboard "
                                    "instruments should be .uniform; exempt content-heavy heroes explicitly."}));
    // An empty allowedSizes cannot contain the default, so a finding is certain to exist at index
    // 0, and the list prints as [].
    EXPECT_EQ(auditDefinition(card("y", {}, CardSize::medium), 6, Policy::lenient(), 100, 12)[0].message,
              "defaultSize .medium is not in allowedSizes [].");
}

TEST(CardGridConformance, CanonicalSizeWarnsPerSizeUnlessExempt) {
    const auto x = card("x", {CardSize::tile, CardSize::pill, CardSize::medium}, CardSize::pill);
    const auto findings = audit({x}, {}, 6, Policy::standard(), 100, 12);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].description(),
              "[WARNING] canonicalSize · x: allows .tile, which is not a canonical brick. Use Sixth (.pill), Regular "
              "(.small), or Full (.large) — or exempt this card explicitly and give it a partner brick so its row "
              "still tiles.");
    // Both findings share severity, rule and subject, so the sort leaves them in allowedSizes
    // order, tile before medium.
    EXPECT_EQ(findings[1].message.substr(0, 14), "allows .medium");

    // This is a copy of the preset, so the exemption stays local to this test.
    Policy exempt = Policy::standard();
    exempt.exemptFromCanonicalSize = {"x"};
    EXPECT_TRUE(audit({x}, {}, 6, exempt, 100, 12).empty());
    // An exemption covers one rule only. The same exempt card, now 150 wide at minimum, is still
    // reported because its pill gets just 100 on six columns.
    auto wide = x;
    wide.minContentWidth = 150;
    const auto promoted = audit({wide}, {}, 6, exempt, 100, 12);
    ASSERT_EQ(promoted.size(), 1u);
    EXPECT_EQ(promoted[0].rule, Rule::silentPromotion);
}

TEST(CardGridConformance, SilentPromotionChecksTheGridAndItsCollapseFloor) {
    const auto x = card("x", {CardSize::pill}, CardSize::pill, 150);
    const std::string atSix =
        "advertises Sixth but minContentWidth 150 exceeds the narrowest Sixth on a 6-column grid (100pt). The grid "
        "widens the span instead, leaving a hole in the row. Lower minContentWidth and truncate.";
    EXPECT_EQ(audit({x}, {}, 6, Policy::lenient(), 100, 12),
              (std::vector<Finding>{{Severity::error, Rule::silentPromotion, "x", atSix}}));
    // On 12 columns a Sixth spans 2, which is 2 × 100 + 12 = 212 and wide enough for 150. The
    // strict policy also checks the six-column layout the grid can collapse to, where a Sixth is
    // 100, and reports that as a warning. The message names the six-column grid, not the 12 passed
    // in. The lenient policy skips this second check.
    EXPECT_EQ(audit({x}, {}, 12, Policy::strict(), 100, 12),
              (std::vector<Finding>{{Severity::warning, Rule::silentPromotion, "x", atSix}}));
    EXPECT_TRUE(audit({x}, {}, 12, Policy::lenient(), 100, 12).empty());

    // A Regular on six columns is exactly 212 wide. Equality fits; only a larger minimum counts as
    // promotion.
    auto exact = card("e", {CardSize::small}, CardSize::small, 212);
    EXPECT_TRUE(audit({exact}, {}, 6, Policy::lenient(), 100, 12).empty());
    // The comparison uses the full 212.9, but the message drops the fraction, so it reads as 212
    // exceeding 212.
    exact.minContentWidth = 212.9;
    const auto cut = audit({exact}, {}, 6, Policy::lenient(), 100, 12);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NE(cut[0].message.find("minContentWidth 212 exceeds the narrowest Regular on a 6-column grid (212pt)"),
              std::string::npos);
    // A full-row card has no wider span to be promoted to, so even a minimum of 5000 raises
    // nothing.
    EXPECT_TRUE(audit({card("f", {CardSize::large, CardSize::fullWidth}, CardSize::large, 5000)}, {}, 6,
                      Policy::strict(), 100, 12)
                    .empty());
}

TEST(CardGridConformance, UniformHeightOnlyUnderAPolicyThatAsks) {
    const auto x = card("x", {CardSize::small}, CardSize::small, 0, CardHeightContract::intrinsic);
    // None of the three presets asks for uniform height, so an intrinsic card passes them all
    // until a policy turns the rule on.
    for (const auto* policy : {&Policy::lenient(), &Policy::standard(), &Policy::strict()}) {
        EXPECT_TRUE(audit({x}, {}, 6, *policy, 100, 12).empty());
    }
    Policy asks = Policy::standard();
    asks.requiresUniformHeight = true;
    EXPECT_EQ(audit({x}, {}, 6, asks, 100, 12).size(), 1u);
    asks.exemptFromUniformHeight = {"x"};
    EXPECT_TRUE(audit({x}, {}, 6, asks, 100, 12).empty());
}

TEST(CardGridConformance, PlacementsAreWalkedInSortOrderIntoRows) {
    const std::vector<CardDefinition> known = {card("a", {CardSize::small}, CardSize::small),
                                               card("b", {CardSize::small}, CardSize::small),
                                               card("p", {CardSize::pill}, CardSize::pill)};
    struct Case {
        const char* name;
        std::vector<CardPlacement> placements;
        std::int64_t columns;
        std::vector<std::string> findings;
    };
    // Placements are sorted, then packed until the next one no longer fits. In the first case 2 +
    // 2 + 1 fills 5 of 6. A medium spans 8 of 12, so two of them need two rows, each 4 short,
    // which is two Sixths of 2. The tile leaves 11, which is not a multiple of 2, so no fill is
    // suggested. The unregistered card still takes its 2 columns, and 2 + 2 + 2 leaves no gap.
    const Case cases[] = {
        {"one sixth short",
         {{"p", CardSize::pill, 2}, {"a", CardSize::small, 0}, {"b", CardSize::small, 1}},
         6,
         {"[ERROR] rowTiling · row 0: packs to 5 of 6 columns, leaving 1 empty. Fill it with 1 Sixth."}},
        {"two mediums",
         {{"a", CardSize::medium, 0}, {"b", CardSize::medium, 1}},
         12,
         {"[ERROR] canonicalPlacement · a: is placed at .medium, which is not a canonical brick. Place it at Sixth "
          "(.pill), Regular (.small), or Full (.large) — or exempt it explicitly and pair it so its row still tiles.",
          "[ERROR] canonicalPlacement · b: is placed at .medium, which is not a canonical brick. Place it at Sixth "
          "(.pill), Regular (.small), or Full (.large) — or exempt it explicitly and pair it so its row still tiles.",
          "[ERROR] rowTiling · row 0: packs to 8 of 12 columns, leaving 4 empty. Fill it with 2 Sixths.",
          "[ERROR] rowTiling · row 1: packs to 8 of 12 columns, leaving 4 empty. Fill it with 2 Sixths."}},
        {"a single tile",
         {{"a", CardSize::tile, 0}},
         12,
         {"[ERROR] canonicalPlacement · a: is placed at .tile, which is not a canonical brick. Place it at Sixth "
          "(.pill), Regular (.small), or Full (.large) — or exempt it explicitly and pair it so its row still tiles.",
          "[ERROR] rowTiling · row 0: packs to 1 of 12 columns, leaving 11 empty. No whole number of Sixths fits — "
          "repack the row."}},
        {"unknown card still counts in its row",
         {{"ghost", CardSize::small, 0}, {"a", CardSize::small, 1}, {"b", CardSize::small, 2}},
         6,
         {"[ERROR] unknownCard · ghost: is placed but not registered — it renders as an 'Unavailable card' "
          "placeholder."}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(descriptions(audit(known, c.placements, c.columns, Policy::standard(), 100, 12)), c.findings)
            << c.name;
    }
}

TEST(CardGridConformance, EqualSortOrdersKeepTheirGivenOrder) {
    // Walked as p, a, b (sortOrder, ties kept in the given order): spans 1 + 2 + 2 leave one column.
    const std::vector<CardPlacement> placements = {{"a", CardSize::small, 1}, {"b", CardSize::small, 1},
                                                   {"p", CardSize::pill, 0}};
    // Calls auditPlacements directly because audit would sort the findings by subject and hide the
    // walking order. No definitions are given, so each of the three placements adds an
    // unknown-card finding, followed by one for the short row.
    const auto rows = auditPlacements(placements, {}, 6, Policy::lenient());
    EXPECT_EQ(rows.size(), 3u + 1u);
    EXPECT_EQ(rows[0].subject, "p");
    EXPECT_EQ(rows[1].subject, "a");
    EXPECT_EQ(rows[2].subject, "b");
    EXPECT_EQ(rows[3].message, "packs to 5 of 6 columns, leaving 1 empty. Fill it with 1 Sixth.");
}

TEST(CardGridConformance, SortsErrorsFirstThenRuleThenSubjectStably) {
    std::vector<CardPlacement> placements;
    for (int i = 0; i < 11; ++i) {
        // A medium spans 8 of 12 columns, so no two share a row. The ids are unregistered as well,
        // which adds further errors that must all sort ahead of the single warning from card z.
        placements.push_back({"x" + std::to_string(i), CardSize::medium, i});
    }
    // Eleven two-thirds rows: subjects "row 0" … "row 10"; "row 10" sorts before "row 2".
    const auto findings = audit({card("z", {CardSize::tile}, CardSize::tile)}, placements, 12, Policy::standard(), 50, 8);
    std::vector<std::string> keys;
    for (const auto& f : findings) {
        keys.push_back(std::string(Coding::toString(f.severity)) + " " + std::string(Coding::toString(f.rule)) + " " +
                       f.subject);
    }
    // Guards the front() and back() calls below, which are undefined on an empty vector.
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(keys.front(), "error canonicalPlacement x0");
    const auto row10 = std::find(keys.begin(), keys.end(), "error rowTiling row 10");
    const auto row2 = std::find(keys.begin(), keys.end(), "error rowTiling row 2");
    ASSERT_NE(row10, keys.end());
    EXPECT_LT(row10, row2);
    EXPECT_EQ(keys.back(), "warning canonicalSize z");
    // Each finding must land in exactly one of the two lists.
    EXPECT_EQ(errors(findings).size() + warnings(findings).size(), findings.size());
    EXPECT_EQ(warnings(findings).size(), 1u);
}

TEST(CardGridConformance, ReportJoinsDescriptionsOrSaysThereAreNone) {
    EXPECT_EQ(report({}), "No conformance findings.");
    EXPECT_EQ(report(audit({}, {}, 6, Policy::strict(), 100, 12)), "No conformance findings.");
    const std::vector<Finding> two = {{Severity::error, Rule::rowTiling, "row 0", "m1"},
                                      {Severity::warning, Rule::uniformHeight, "c", "m2"}};
    // Descriptions are separated by a newline, with none after the last.
    EXPECT_EQ(report(two), "[ERROR] rowTiling · row 0: m1\n[WARNING] uniformHeight · c: m2");
}

TEST(CardGridConformance, NoPlacementsMeansNoPlacementFindings) {
    // An empty dashboard has no rows, so it must not be reported as a row with six empty columns.
    const auto findings =
        audit({card("a", {CardSize::small}, CardSize::small)}, {}, 6, Policy::strict(), 100, 12);
    EXPECT_TRUE(findings.empty());
    EXPECT_DOUBLE_EQ(width(CardBrick::regular, 6, 100, 12), 212);
    // A span of 0 is treated as 1, giving one column of 100 with no spacing added.
    EXPECT_DOUBLE_EQ(width(0, 100, 12), 100);
}

} // namespace
} // namespace CardGridKit::CardGridConformance
