/*
 * Builds the built-in card list by value and answers look-ups by scanning it. The list function is
 * the single source: the category and id look-ups each walk a fresh list, and the containment test
 * goes through the id look-up. That list is a temporary which lives for the length of the loop, so
 * matches can be moved out of it and the caller owns what it gets.
 */
#include "CardGridKit/CardGridKitLibrary.h"

#include "CardGridKit/CatalogDefinitions.h"

#include <algorithm>
#include <set>

namespace CardGridKit::CardGridKitLibrary {

// The order here is visible to callers: categories() places a category where its first card
// stands, and card() returns the first match for an id.
std::vector<CardDefinition> allCards() {
    return {
        NewsCardDefinition(),
        ActivityFeedCardDefinition(),
        ResearchFeedCardDefinition(),
        InboxCardDefinition(),
        FollowUpsCardDefinition(),
        ChecklistCardDefinition(),
        TaskQueueCardDefinition(),
        QuickNotesCardDefinition(),
        StickyNoteCardDefinition(),
        FeatureIdeasCardDefinition(),
        TaskOutlineCardDefinition(),
        LockInsCardDefinition(),
        DailyFocusCardDefinition(),
        StatusCardDefinition(),
        AssistantCardDefinition(),
        QuickLaunchCardDefinition(),
        WeatherCardDefinition(),
        WeatherSkyCardDefinition(),
        DailyQuoteCardDefinition(),
        IdeaSparkCardDefinition(),
        SomedayCardDefinition(),
        PhotoGalleryCardDefinition(),
        GamePlanCardDefinition(),
        GamePlanFollowUpCardDefinition(),
        CompactCalendarCardDefinition(),
        PendingRecapCardDefinition(),
        CombinedInsightCardDefinition(),
        BusinessQuotesCardDefinition(),
        AccountCardDefinition(),
        CreditCardCardDefinition(),
        CashFlowOverviewCardDefinition(),
        TrendLineCardDefinition(),
        BudgetGaugeCardDefinition(),
        MetricTrendCardDefinition(),
        CompositionBarCardDefinition(),
        WorkloadCardDefinition(),
        TaskBreakdownCardDefinition(),
    };
}

std::vector<std::string> categories() {
    std::vector<std::string> result;
    std::set<std::string> seen;
    for (const auto& card : allCards()) {
        // insert reports true only for a category not met before; the set detects repeats while
        // the vector keeps the order.
        if (seen.insert(card.category).second) {
            result.push_back(card.category);
        }
    }
    return result;
}

std::vector<CardDefinition> cards(std::string_view category) {
    std::vector<CardDefinition> result;
    for (auto& card : allCards()) {
        if (card.category == category) {
            result.push_back(std::move(card));
        }
    }
    return result;
}

std::optional<CardDefinition> card(std::string_view id) {
    for (auto& card : allCards()) {
        if (card.id == id) {
            return std::move(card);
        }
    }
    return std::nullopt;
}

bool containsCard(std::string_view id) {
    return card(id).has_value();
}

} // namespace CardGridKit::CardGridKitLibrary
