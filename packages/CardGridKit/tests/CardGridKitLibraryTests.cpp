// The built-in catalog: its counts, order, look-ups and the entries whose
// values tests elsewhere rely on.
#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/CatalogDefinitions.h"

#include <gtest/gtest.h>

#include <set>

namespace CardGridKit {
namespace {

TEST(CardGridKitLibrary, HoldsThirtySevenDistinctCardsInCategoryOrder) {
    const auto cards = CardGridKitLibrary::allCards();
    // The size check stops the test on failure because front() and back() below have undefined
    // behaviour on an empty vector.
    ASSERT_EQ(cards.size(), 37u);
    std::set<std::string> ids;
    for (const auto& card : cards) {
        ids.insert(card.id);
        // The resolved default must equal the declared one for every entry, so no built-in card
        // ends up at a size other than the one it names. The streamed id tells which entry broke
        // the rule.
        EXPECT_EQ(card.resolvedDefaultSize(), card.defaultSize) << card.id;
    }
    // The set drops repeats, so it reaches 37 only when no two cards share an id.
    EXPECT_EQ(ids.size(), 37u);
    EXPECT_EQ(cards.front().id, "cardgridkit.news");
    EXPECT_EQ(cards.back().id, "cardgridkit.analytics.task-breakdown");
    EXPECT_EQ(CardGridKitLibrary::categories(),
              (std::vector<std::string>{"Feeds", "Planning", "Overview", "CRM", "Finance", "Analytics"}));
    const std::vector<std::pair<std::string, std::size_t>> counts = {
        {"Feeds", 5}, {"Planning", 8}, {"Overview", 14}, {"CRM", 1}, {"Finance", 7}, {"Analytics", 2}};
    for (const auto& [category, count] : counts) {
        // The six counts add up to the whole catalog, 5 + 8 + 14 + 1 + 7 + 2 = 37, so moving a
        // card to another category changes two of them.
        EXPECT_EQ(CardGridKitLibrary::cards(category).size(), count) << category;
    }
}

TEST(CardGridKitLibrary, LooksUpByExactIdAndCategory) {
    const auto account = CardGridKitLibrary::card("cardgridkit.finance.account");
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->displayName, "Bank Account");
    EXPECT_EQ(*account, AccountCardDefinition());
    // Near misses of real ids: empty, wrong case, a leading space, unknown. A look-up neither
    // trims nor folds case, and card() and containsCard() must agree on each.
    for (const char* id : {"", "cardgridkit.Finance.account", " cardgridkit.news", "nothing"}) {
        EXPECT_FALSE(CardGridKitLibrary::card(id).has_value()) << id;
        EXPECT_FALSE(CardGridKitLibrary::containsCard(id)) << id;
    }
    // Category names are matched with their case too, and an unknown one gives an empty list, not
    // a failure.
    EXPECT_TRUE(CardGridKitLibrary::cards("finance").empty());
    EXPECT_TRUE(CardGridKitLibrary::cards("Weather").empty());
    const auto finance = CardGridKitLibrary::cards("Finance");
    ASSERT_EQ(finance.size(), 7u);
    EXPECT_EQ(finance.front().id, "cardgridkit.finance.account");
    EXPECT_EQ(finance.back().id, "cardgridkit.finance.composition-bar");
}

TEST(CardGridKitLibrary, EntriesKeepTheirDeclaredValuesAndDefaults) {
    EXPECT_EQ(WeatherCardDefinition().defaultSize, CardSize::pill);
    const DailyQuoteCardDefinition quote;
    EXPECT_EQ(quote.resolvedDefaultSize(), CardSize::fullWidth);
    // The vectors are compared element by element, so the order of the allowed sizes counts as
    // well as which ones are there.
    EXPECT_EQ(quote.allowedSizes, (std::vector{CardSize::fullWidth, CardSize::small, CardSize::medium}));
    EXPECT_EQ(NewsCardDefinition().heightContract, CardHeightContract::intrinsic);
    EXPECT_EQ(AssistantCardDefinition().heightContract, CardHeightContract::intrinsic);
    EXPECT_EQ(ChecklistCardDefinition().minContentWidth, 0);
    EXPECT_EQ(ChecklistCardDefinition().heightContract, CardHeightContract::intrinsic);
    EXPECT_EQ(CombinedInsightCardDefinition().minContentWidth, 320);
    EXPECT_EQ(TaskOutlineCardDefinition().description, "Ranked tasks — a compact list, or a full table when wide");
    EXPECT_EQ(TaskOutlineCardDefinition().icon, GamePlanCardDefinition().icon);
}

} // namespace
} // namespace CardGridKit
