/*
 * Fills in the catalog entries of the built-in cards. Each constructor runs after its
 * CardDefinition base is initialised and overwrites inherited fields, so a field it leaves out
 * keeps the base's value. The constructors take no input, share no state and can run in any order.
 * Two rules hold throughout: defaultSize is one of allowedSizes, and no two cards share an id.
 * Cards that allow small set a minContentWidth of at most 180, if they set one, while cards
 * without small ask for 260 to 360.
 */
#include "CardGridKit/CatalogDefinitions.h"

#include "platform/Symbols/SymbolLiteral.h"

using namespace Symbols::Literals;

namespace CardGridKit {

// This card does not set heightContract, so it follows whatever CardDefinition starts with.
// Changing that default would also change this card, Checklist and Assistant.
NewsCardDefinition::NewsCardDefinition() {
    // The id has no category part, unlike cardgridkit.feeds.inbox. Bringing it into line with the
    // longer form would cut off layouts saved under the short one.
    id = "cardgridkit.news";
    displayName = "News";
    icon = "newspaper.fill"_symbol;
    description = "Ranked link feed in the style of Hacker News";
    allowedSizes = {CardSize::small, CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    // The category is plain text repeated in each constructor, so the spelling must match exactly;
    // "Feed" would be a category value of its own.
    category = "Feeds";
    minContentWidth = 180;
}

ActivityFeedCardDefinition::ActivityFeedCardDefinition() {
    // Another short id without a category part, to be kept as it is for the same reason as the one
    // for News.
    id = "cardgridkit.activity-feed";
    displayName = "Activity";
    icon = "waveform"_symbol;
    description = "A chronological feed of recent activity with actor, phase, and duration";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::large;
    category = "Feeds";
    // The largest minimum in the catalog. It goes with the missing small size, since the cards
    // that allow small stay at 180 or below.
    minContentWidth = 360;
    heightContract = CardHeightContract::intrinsic;
}

ResearchFeedCardDefinition::ResearchFeedCardDefinition() {
    // The last part is "research", not "research-feed", so an id cannot be worked out from the
    // type name or the display name; code has to use the literal.
    id = "cardgridkit.feeds.research";
    displayName = "Research Feed";
    icon = "brain.head.profile"_symbol;
    description = "Latest papers and articles from a research feed";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Feeds";
    minContentWidth = 260;
    heightContract = CardHeightContract::intrinsic;
}

InboxCardDefinition::InboxCardDefinition() {
    id = "cardgridkit.feeds.inbox";
    displayName = "Inbox";
    icon = "envelope.fill"_symbol;
    description = "Recent unread messages from your mail account";
    allowedSizes = {CardSize::small, CardSize::medium};
    // Must stay one of the sizes listed above; dropping small from that list means choosing a new
    // default here as well.
    defaultSize = CardSize::small;
    category = "Feeds";
    minContentWidth = 180;
    heightContract = CardHeightContract::intrinsic;
}

FollowUpsCardDefinition::FollowUpsCardDefinition() {
    id = "cardgridkit.feeds.follow-ups";
    displayName = "Follow-Ups";
    // The symbol name goes through the _symbol literal, which the using-directive at the top
    // brings into scope; a bare string would lack that conversion.
    icon = "person.2.fill"_symbol;
    description = "Contacts due for outreach today";
    allowedSizes = {CardSize::small, CardSize::medium};
    defaultSize = CardSize::small;
    category = "Feeds";
    minContentWidth = 180;
    heightContract = CardHeightContract::intrinsic;
}

// The only entry that sets neither minContentWidth nor heightContract, so both come from
// CardDefinition.
ChecklistCardDefinition::ChecklistCardDefinition() {
    id = "cardgridkit.checklist";
    displayName = "Checklist";
    icon = "checklist"_symbol;
    description = "A tappable checklist of tasks with optional sub-steps";
    allowedSizes = {CardSize::small, CardSize::medium};
    defaultSize = CardSize::small;
    category = "Planning";
}

TaskQueueCardDefinition::TaskQueueCardDefinition() {
    id = "cardgridkit.task-queue";
    displayName = "Task Queue";
    icon = "exclamationmark.triangle"_symbol;
    description = "A ranked list of what to work on next, with priority and due dates";
    // Small is left out, which is what allows the minimum of 320 below; adding it would break the
    // pattern that small cards ask for 180 or less.
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Planning";
    minContentWidth = 320;
    heightContract = CardHeightContract::intrinsic;
}

QuickNotesCardDefinition::QuickNotesCardDefinition() {
    id = "cardgridkit.planning.quick-notes";
    displayName = "Quick Notes";
    // Sticky Note uses the same symbol, so an icon does not identify a card; only the id does.
    icon = "note.text"_symbol;
    description = "Capture a thought and keep the last few within reach";
    // The sizes differ in more than width: the quick notes editor is 44 high at small and 64 at
    // medium.
    allowedSizes = {CardSize::small, CardSize::medium};
    defaultSize = CardSize::small;
    category = "Planning";
    minContentWidth = 180;
    heightContract = CardHeightContract::uniform;
}

StickyNoteCardDefinition::StickyNoteCardDefinition() {
    id = "cardgridkit.planning.sticky-note";
    displayName = "Sticky Note";
    icon = "note.text"_symbol;
    description = "A blank scratchpad for a quick, always-saved jot";
    // A sticky note shows 4 lines at small and 6 at medium, so the default below starts with the
    // shorter form.
    allowedSizes = {CardSize::small, CardSize::medium};
    defaultSize = CardSize::small;
    category = "Planning";
    minContentWidth = 180;
    heightContract = CardHeightContract::uniform;
}

FeatureIdeasCardDefinition::FeatureIdeasCardDefinition() {
    id = "cardgridkit.planning.feature-ideas";
    displayName = "Feature Ideas";
    icon = "lightbulb.fill"_symbol;
    description = "A shuffle-able backlog of feature ideas, one in the spotlight";
    // Each size shows a different amount: small hides the details and gives the title 2 lines,
    // while large gives it 3. Starting at medium keeps the details visible when there are any.
    allowedSizes = {CardSize::small, CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Planning";
    minContentWidth = 180;
    heightContract = CardHeightContract::uniform;
}

TaskOutlineCardDefinition::TaskOutlineCardDefinition() {
    id = "cardgridkit.planning.task-outline";
    // The display name shares nothing with the id or the type name. It can be reworded freely,
    // whereas the id cannot.
    displayName = "Today's Tasks";
    icon = "calendar.badge.clock"_symbol;
    // The dash is not an ASCII character, so the file has to stay in UTF-8 for this text to come
    // through unchanged.
    description = "Ranked tasks — a compact list, or a full table when wide";
    allowedSizes = {CardSize::medium, CardSize::large};
    // Large selects the table layout with up to 12 rows; at medium the same outline becomes a list
    // of up to 10.
    defaultSize = CardSize::large;
    category = "Planning";
    minContentWidth = 320;
    heightContract = CardHeightContract::uniform;
}

LockInsCardDefinition::LockInsCardDefinition() {
    id = "cardgridkit.planning.lock-ins";
    displayName = "Lock-Ins";
    icon = "lock.fill"_symbol;
    description = "Non-negotiable commitments that must stay on track";
    // Small shows the first 3 commitments and medium the first 5, so the default hides everything
    // after the third.
    allowedSizes = {CardSize::small, CardSize::medium};
    defaultSize = CardSize::small;
    category = "Planning";
    minContentWidth = 180;
    heightContract = CardHeightContract::uniform;
}

DailyFocusCardDefinition::DailyFocusCardDefinition() {
    id = "cardgridkit.planning.daily-focus";
    displayName = "Daily Focus";
    icon = "scope"_symbol;
    description = "Ranked focus list for what matters today";
    // Medium and large both stop at 6 tasks and show the project, while small stops at 3 and
    // leaves the project out.
    allowedSizes = {CardSize::small, CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Planning";
    minContentWidth = 180;
    heightContract = CardHeightContract::uniform;
}

StatusCardDefinition::StatusCardDefinition() {
    id = "cardgridkit.status";
    displayName = "System Status";
    icon = "heart.fill"_symbol;
    description = "Indicator dots plus short status notes";
    allowedSizes = {CardSize::small, CardSize::medium};
    defaultSize = CardSize::small;
    category = "Overview";
    // Zero is set explicitly, so this card asks for no minimum whatever the base's default is.
    // Weather, Daily Quote and Photo Gallery do the same.
    minContentWidth = 0;
    heightContract = CardHeightContract::uniform;
}

// Sets a minimum width but no heightContract, so its height rule is inherited, as with News.
AssistantCardDefinition::AssistantCardDefinition() {
    id = "cardgridkit.assistant";
    displayName = "Assistant";
    icon = "bubble.left.fill"_symbol;
    description = "Typewriter message with quick actions";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Overview";
    minContentWidth = 280;
}

QuickLaunchCardDefinition::QuickLaunchCardDefinition() {
    // An id without a category part, although the card belongs to Overview; the category field is
    // the one to read, not the id.
    id = "cardgridkit.quick-launch";
    displayName = "Quick Launch";
    icon = "square.grid.2x2"_symbol;
    description = "A grid of shortcuts into the app's main surfaces";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Overview";
    minContentWidth = 320;
    heightContract = CardHeightContract::uniform;
}

WeatherCardDefinition::WeatherCardDefinition() {
    id = "cardgridkit.overview.weather";
    displayName = "Weather";
    icon = "cloud.sun.fill"_symbol;
    description = "Current conditions with a layout that adapts per size — tile, pill, or full readout";
    // One of two cards that offer tile and pill, the other being Photo Gallery. A minimum other
    // than 0 would sit badly with such compact sizes.
    allowedSizes = {CardSize::tile, CardSize::pill, CardSize::small, CardSize::medium};
    // The default is named on its own rather than taken from the list order: tile comes first
    // above, yet the card starts as a pill.
    defaultSize = CardSize::pill;
    category = "Overview";
    minContentWidth = 0;
    heightContract = CardHeightContract::uniform;
}

WeatherSkyCardDefinition::WeatherSkyCardDefinition() {
    // The whole id of the Weather card is a prefix of this one, so ids must be compared in full; a
    // prefix match would confuse the two.
    id = "cardgridkit.overview.weather-sky";
    displayName = "Weather Sky";
    icon = "cloud.sun.rain.fill"_symbol;
    description = "A living time-of-day sky with the current weather and hourly forecast";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Overview";
    minContentWidth = 320;
    heightContract = CardHeightContract::uniform;
}

DailyQuoteCardDefinition::DailyQuoteCardDefinition() {
    id = "cardgridkit.overview.daily-quote";
    displayName = "Daily Quote";
    icon = "quote.bubble.fill"_symbol;
    description = "Today's quote from your library, with attribution";
    // The only entry that allows fullWidth, which is also its default. Removing that size from the
    // list would leave the default outside it.
    allowedSizes = {CardSize::fullWidth, CardSize::small, CardSize::medium};
    defaultSize = CardSize::fullWidth;
    category = "Overview";
    minContentWidth = 0;
    heightContract = CardHeightContract::intrinsic;
}

// Has the same sizes, minimum width and height contract as Someday; the two differ only in id,
// name, icon and description.
IdeaSparkCardDefinition::IdeaSparkCardDefinition() {
    id = "cardgridkit.overview.idea-spark";
    displayName = "Idea Spark";
    icon = "lightbulb.max.fill"_symbol;
    description = "Resurfaces a forgotten idea with its project and priority context";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Overview";
    minContentWidth = 320;
    heightContract = CardHeightContract::intrinsic;
}

// Kept as a separate entry from Idea Spark despite the equal sizing, so a change to one does not
// carry over to the other.
SomedayCardDefinition::SomedayCardDefinition() {
    id = "cardgridkit.overview.someday";
    displayName = "Someday";
    icon = "moon.stars.fill"_symbol;
    description = "Resurfaces a no-deadline idea parked for later";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Overview";
    minContentWidth = 320;
    heightContract = CardHeightContract::intrinsic;
}

PhotoGalleryCardDefinition::PhotoGalleryCardDefinition() {
    id = "cardgridkit.overview.photo-gallery";
    displayName = "Photo Gallery";
    icon = "photo.stack.fill"_symbol;
    description = "An edge-to-edge photo mosaic that grows with the card size";
    // The widest choice in the catalog, with five sizes. The default of small sits in the middle
    // of the list, not at its start.
    allowedSizes = {CardSize::tile, CardSize::pill, CardSize::small, CardSize::medium, CardSize::large};
    defaultSize = CardSize::small;
    category = "Overview";
    minContentWidth = 0;
    heightContract = CardHeightContract::uniform;
}

GamePlanCardDefinition::GamePlanCardDefinition() {
    id = "cardgridkit.overview.game-plan";
    displayName = "Game Plan";
    // The same symbol also stands for Today's Tasks and for Game Plan & Follow-Ups.
    icon = "calendar.badge.clock"_symbol;
    description = "Your daily briefing — meetings, tasks, and the next meeting up";
    allowedSizes = {CardSize::small, CardSize::medium};
    defaultSize = CardSize::small;
    category = "Overview";
    minContentWidth = 180;
    heightContract = CardHeightContract::intrinsic;
}

GamePlanFollowUpCardDefinition::GamePlanFollowUpCardDefinition() {
    // Extends the Game Plan id with a suffix, another pair that only a full comparison keeps
    // apart.
    id = "cardgridkit.overview.game-plan-follow-up";
    displayName = "Game Plan & Follow-Ups";
    icon = "calendar.badge.clock"_symbol;
    description = "Your daily briefing on top, today's follow-ups below";
    // Starts one size above Game Plan and has no small form, hence the minimum of 300 against 180
    // there.
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Overview";
    minContentWidth = 300;
    heightContract = CardHeightContract::intrinsic;
}

CompactCalendarCardDefinition::CompactCalendarCardDefinition() {
    // Ends in "calendar" although the type is named CompactCalendar; the id is what must stay
    // fixed if the type is ever renamed.
    id = "cardgridkit.overview.calendar";
    displayName = "Calendar";
    icon = "calendar"_symbol;
    description = "This week at a glance, with event dots per day";
    allowedSizes = {CardSize::small, CardSize::medium, CardSize::large};
    defaultSize = CardSize::small;
    category = "Overview";
    minContentWidth = 180;
    heightContract = CardHeightContract::uniform;
}

PendingRecapCardDefinition::PendingRecapCardDefinition() {
    id = "cardgridkit.overview.pending-recap";
    displayName = "Pending Recap";
    icon = "arrow.uturn.backward.circle"_symbol;
    description = "Rescheduled meetings and unresolved items from yesterday";
    allowedSizes = {CardSize::small, CardSize::medium};
    defaultSize = CardSize::small;
    category = "Overview";
    minContentWidth = 180;
    // Uniform here, while the related Game Plan card is intrinsic; cards of one category need not
    // share a height contract.
    heightContract = CardHeightContract::uniform;
}

CombinedInsightCardDefinition::CombinedInsightCardDefinition() {
    id = "cardgridkit.overview.combined-insight";
    displayName = "Combined Insight";
    icon = "sparkles"_symbol;
    description = "My Day: sky weather, streak, and an idea spotlight";
    allowedSizes = {CardSize::medium, CardSize::large};
    // One of three cards that start at large, along with Activity and Today's Tasks.
    defaultSize = CardSize::large;
    category = "Overview";
    minContentWidth = 320;
    heightContract = CardHeightContract::uniform;
}

BusinessQuotesCardDefinition::BusinessQuotesCardDefinition() {
    id = "cardgridkit.crm.business-quotes";
    displayName = "Business Quotes";
    icon = "doc.text.fill"_symbol;
    description = "Open quotes count and total pipeline value";
    allowedSizes = {CardSize::small, CardSize::medium};
    defaultSize = CardSize::small;
    // The only card in this category, so without it the catalog would have no CRM entry.
    category = "CRM";
    minContentWidth = 180;
    heightContract = CardHeightContract::uniform;
}

AccountCardDefinition::AccountCardDefinition() {
    id = "cardgridkit.finance.account";
    displayName = "Bank Account";
    icon = "building.columns.fill"_symbol;
    description = "Linked bank account with holder and verification status";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Finance";
    minContentWidth = 280;
    // All Finance cards use the uniform contract, whichever sizes they allow.
    heightContract = CardHeightContract::uniform;
}

CreditCardCardDefinition::CreditCardCardDefinition() {
    // Follows the usual pattern of category and then name. The doubled word in the type name comes
    // from the card's subject plus the common CardDefinition ending.
    id = "cardgridkit.finance.credit-card";
    displayName = "Credit Card";
    icon = "creditcard.fill"_symbol;
    description = "Credit card with network, masked number, and expiration";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Finance";
    minContentWidth = 280;
    heightContract = CardHeightContract::uniform;
}

CashFlowOverviewCardDefinition::CashFlowOverviewCardDefinition() {
    id = "cardgridkit.finance.cash-flow-overview";
    displayName = "Cash Flow";
    icon = "arrow.left.arrow.right.circle.fill"_symbol;
    description = "Earned today, projected total, and this week's net flow";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Finance";
    minContentWidth = 300;
    heightContract = CardHeightContract::uniform;
}

TrendLineCardDefinition::TrendLineCardDefinition() {
    id = "cardgridkit.finance.trend-line";
    // The name shown differs from the "trend-line" in the id; searching the code for the visible
    // text will not lead to the id.
    displayName = "Balance Trend";
    icon = "chart.line.uptrend.xyaxis"_symbol;
    description = "Net-worth trend with timeframe selector and change percentage";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Finance";
    minContentWidth = 300;
    heightContract = CardHeightContract::uniform;
}

BudgetGaugeCardDefinition::BudgetGaugeCardDefinition() {
    id = "cardgridkit.finance.budget-gauge";
    displayName = "Budget Gauge";
    icon = "gauge.with.needle.fill"_symbol;
    description = "Spent-of-budget gauge with split and month-over-month change";
    allowedSizes = {CardSize::small, CardSize::medium};
    defaultSize = CardSize::small;
    // Budget Gauge and Metric Spotlight are the two Finance cards that allow small, and so the two
    // with a minimum of 180.
    category = "Finance";
    minContentWidth = 180;
    heightContract = CardHeightContract::uniform;
}

MetricTrendCardDefinition::MetricTrendCardDefinition() {
    id = "cardgridkit.finance.metric-trend";
    // Another shown name that differs from its id, which ends in "metric-trend".
    displayName = "Metric Spotlight";
    icon = "chart.xyaxis.line"_symbol;
    description = "A single metric with a sparkline and a plain-language callout";
    allowedSizes = {CardSize::small, CardSize::medium};
    defaultSize = CardSize::small;
    category = "Finance";
    minContentWidth = 180;
    heightContract = CardHeightContract::uniform;
}

CompositionBarCardDefinition::CompositionBarCardDefinition() {
    id = "cardgridkit.finance.composition-bar";
    displayName = "Composition";
    icon = "chart.bar.xaxis"_symbol;
    description = "Total with a segmented breakdown and period-over-period change";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Finance";
    // With Research Feed the lowest minimum among the cards that have no small size.
    minContentWidth = 260;
    heightContract = CardHeightContract::uniform;
}

WorkloadCardDefinition::WorkloadCardDefinition() {
    id = "cardgridkit.analytics.workload";
    displayName = "Workload";
    icon = "chart.bar.doc.horizontal.fill"_symbol;
    description = "Open work by priority, with today's completion progress";
    // Offers small and so keeps to 180, while Task Breakdown in the same category starts at medium
    // and asks for 320.
    allowedSizes = {CardSize::small, CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Analytics";
    minContentWidth = 180;
    heightContract = CardHeightContract::intrinsic;
}

TaskBreakdownCardDefinition::TaskBreakdownCardDefinition() {
    id = "cardgridkit.analytics.task-breakdown";
    displayName = "Task Breakdown";
    icon = "chart.pie.fill"_symbol;
    description = "Open tasks per project with a completion heatmap";
    allowedSizes = {CardSize::medium, CardSize::large};
    defaultSize = CardSize::medium;
    category = "Analytics";
    minContentWidth = 320;
    // Both Analytics cards are intrinsic, in contrast to the Finance cards above.
    heightContract = CardHeightContract::intrinsic;
}

} // namespace CardGridKit
