// The 37 built-in dashboard cards. Each is a definition type of its own whose
// default value is its catalog entry; the types add no fields, so they are
// kept and passed as CardDefinition values. The texts are exact: saved
// layouts find their cards only under these ids.
#pragma once

#include "CardGridKit/CardDefinition.h"

namespace CardGridKit {

// The pattern for the types below: a declared constructor, defined in the .cpp, that assigns
// inherited fields. A new card needs both halves, or the link fails once it is constructed.
// Because the constructor is user-provided, the type is no aggregate, so fields cannot be given in
// braces; change them after construction instead.
struct NewsCardDefinition : CardDefinition {
    NewsCardDefinition();
};

struct ActivityFeedCardDefinition : CardDefinition {
    ActivityFeedCardDefinition();
};

struct ResearchFeedCardDefinition : CardDefinition {
    ResearchFeedCardDefinition();
};

struct InboxCardDefinition : CardDefinition {
    InboxCardDefinition();
};

struct FollowUpsCardDefinition : CardDefinition {
    FollowUpsCardDefinition();
};

struct ChecklistCardDefinition : CardDefinition {
    ChecklistCardDefinition();
};

struct TaskQueueCardDefinition : CardDefinition {
    TaskQueueCardDefinition();
};

struct QuickNotesCardDefinition : CardDefinition {
    QuickNotesCardDefinition();
};

struct StickyNoteCardDefinition : CardDefinition {
    StickyNoteCardDefinition();
};

struct FeatureIdeasCardDefinition : CardDefinition {
    FeatureIdeasCardDefinition();
};

// Shown to users as "Today's Tasks"; the type name and id keep the word outline.
struct TaskOutlineCardDefinition : CardDefinition {
    TaskOutlineCardDefinition();
};

struct LockInsCardDefinition : CardDefinition {
    LockInsCardDefinition();
};

struct DailyFocusCardDefinition : CardDefinition {
    DailyFocusCardDefinition();
};

struct StatusCardDefinition : CardDefinition {
    StatusCardDefinition();
};

struct AssistantCardDefinition : CardDefinition {
    AssistantCardDefinition();
};

struct QuickLaunchCardDefinition : CardDefinition {
    QuickLaunchCardDefinition();
};

struct WeatherCardDefinition : CardDefinition {
    WeatherCardDefinition();
};

// A card of its own, not a variant of WeatherCardDefinition: both derive directly from
// CardDefinition, so edits to one entry do not reach the other.
struct WeatherSkyCardDefinition : CardDefinition {
    WeatherSkyCardDefinition();
};

struct DailyQuoteCardDefinition : CardDefinition {
    DailyQuoteCardDefinition();
};

struct IdeaSparkCardDefinition : CardDefinition {
    IdeaSparkCardDefinition();
};

struct SomedayCardDefinition : CardDefinition {
    SomedayCardDefinition();
};

struct PhotoGalleryCardDefinition : CardDefinition {
    PhotoGalleryCardDefinition();
};

struct GamePlanCardDefinition : CardDefinition {
    GamePlanCardDefinition();
};

// Does not inherit from GamePlanCardDefinition, so the shared icon and category are written out
// twice and must be changed in both places.
struct GamePlanFollowUpCardDefinition : CardDefinition {
    GamePlanFollowUpCardDefinition();
};

struct CompactCalendarCardDefinition : CardDefinition {
    CompactCalendarCardDefinition();
};

struct PendingRecapCardDefinition : CardDefinition {
    PendingRecapCardDefinition();
};

struct CombinedInsightCardDefinition : CardDefinition {
    CombinedInsightCardDefinition();
};

struct BusinessQuotesCardDefinition : CardDefinition {
    BusinessQuotesCardDefinition();
};

struct AccountCardDefinition : CardDefinition {
    AccountCardDefinition();
};

// Named by the card's subject, credit card, plus the common ending, hence the repeated word.
struct CreditCardCardDefinition : CardDefinition {
    CreditCardCardDefinition();
};

struct CashFlowOverviewCardDefinition : CardDefinition {
    CashFlowOverviewCardDefinition();
};

struct TrendLineCardDefinition : CardDefinition {
    TrendLineCardDefinition();
};

struct BudgetGaugeCardDefinition : CardDefinition {
    BudgetGaugeCardDefinition();
};

struct MetricTrendCardDefinition : CardDefinition {
    MetricTrendCardDefinition();
};

struct CompositionBarCardDefinition : CardDefinition {
    CompositionBarCardDefinition();
};

struct WorkloadCardDefinition : CardDefinition {
    WorkloadCardDefinition();
};

// As with the other types, a field or override added here would be lost when the entry is copied
// into a CardDefinition value; new data belongs in the base.
struct TaskBreakdownCardDefinition : CardDefinition {
    TaskBreakdownCardDefinition();
};

} // namespace CardGridKit
