/*
 * Pairs catalog ids with functions that each build one card from its sample data, and hands the
 * pairs to the sample-view registry. A single table feeds both public functions, so the ids
 * reported and the ids registered come from the same rows in the same order. The table holds
 * functions, not widgets: a card comes into being when its builder is called with a size. Cards
 * and data that take a time get one fixed instant, so what they are given does not move with the
 * clock.
 */
#include "CardGridKit/Cards/CardSamples.h"

#include "CardGridKit/Cards/AccountCard.h"
#include "CardGridKit/Cards/BudgetGaugeCard.h"
#include "CardGridKit/Cards/FeedCards.h"
#include "CardGridKit/Cards/FinanceCards.h"
#include "CardGridKit/Cards/FollowUpsCard.h"
#include "CardGridKit/Cards/MetricTrendCard.h"
#include "CardGridKit/Cards/PlanningCards.h"
#include "CardGridKit/Cards/TaskBreakdownCard.h"
#include "CardGridKit/Cards/TaskOutlineCard.h"
#include "CardGridKit/Cards/WorkloadCard.h"
#include "CardGridKit/Views/CardSampleViews.h"

#include <functional>
#include <utility>

namespace CardGridCards {

namespace {

using CardGridKit::CardSize;

// The table is a function-local static: it is filled on the first call, and the reference returned
// stays valid for later callers. A card is added by adding a row here, and both functions below
// pick it up. A vector does not check its keys, so each id must be written once.
const std::vector<std::pair<std::string, CardGridViews::SampleViewBuilder>>& cardSampleBuilders() {
    // The lambdas capture nothing and fetch their sample data in the body, so that happens at each
    // build and not when the table is filled. No builder is told of a parent, so whoever calls one
    // must give the card a parent or delete it.
    static const std::vector<std::pair<std::string, CardGridViews::SampleViewBuilder>> builders = {
        {"cardgridkit.finance.account",
         [](CardSize size) -> QWidget* { return new AccountCard(size, AccountCardData::sample()); }},
        {"cardgridkit.analytics.task-breakdown",
         [](CardSize size) -> QWidget* { return new TaskBreakdownCard(size, TaskBreakdownData::sample()); }},
        {"cardgridkit.feeds.follow-ups",
         [](CardSize size) -> QWidget* {
             return new FollowUpsCard(size, FollowUpItem::samples(), 6, false, {}, {});
         }},
        {"cardgridkit.finance.budget-gauge",
         [](CardSize size) -> QWidget* { return new BudgetGaugeCard(size, BudgetGaugeData::sample()); }},
        {"cardgridkit.planning.task-outline",
         [](CardSize size) -> QWidget* {
             // The instant is passed twice, to make the data and as the card's own time. Both must
             // stay the same, or the times in the sample and the time of the card drift apart.
             return new TaskOutlineCard(size, TaskOutlineData::sample(CardGridViews::sampleReferenceInstant),
                                        CardGridViews::sampleReferenceInstant, {}, {});
         }},
        {"cardgridkit.finance.metric-trend",
         [](CardSize size) -> QWidget* { return new MetricTrendCard(size, MetricTrendData::sample()); }},
        {"cardgridkit.analytics.workload",
         [](CardSize size) -> QWidget* { return new WorkloadCard(size, WorkloadData::sample()); }},
        {"cardgridkit.activity-feed",
         [](CardSize size) -> QWidget* {
             // The title and the sentence for an empty feed are handed over as plain literals,
             // without a translate call here.
             return new ActivityFeedCard(size, QStringLiteral("Activity"), QStringLiteral("waveform"), std::nullopt,
                                         ActivityFeedItem::samples(CardGridViews::sampleReferenceInstant),
                                         QStringLiteral("Nothing has happened yet."),
                                         CardGridViews::sampleReferenceInstant);
         }},
        {"cardgridkit.feeds.inbox",
         [](CardSize size) -> QWidget* {
             // The messages are wrapped in Loaded and that in an InboxState, so the sample starts
             // in the loaded state and not in another one.
             return new InboxCard(size, InboxState{InboxState::Loaded{InboxMessage::samples()}}, std::nullopt, {},
                                  CardGridViews::sampleReferenceInstant);
         }},
        {"cardgridkit.news",
         [](CardSize size) -> QWidget* {
             return new NewsCard(size, QStringLiteral("News"), QStringLiteral("newspaper.fill"), std::nullopt,
                                 NewsItem::samples());
         }},
        {"cardgridkit.feeds.research",
         [](CardSize size) -> QWidget* {
             return new ResearchFeedCard(size, QStringLiteral("Apple ML Research"), ResearchFeedItem::samples(), {}, {});
         }},
        {"cardgridkit.finance.cash-flow-overview",
         [](CardSize size) -> QWidget* { return new CashFlowOverviewCard(size, CashFlowOverviewData::sample()); }},
        {"cardgridkit.finance.composition-bar",
         [](CardSize size) -> QWidget* { return new CompositionBarCard(size, CompositionBarData::sample()); }},
        {"cardgridkit.finance.credit-card",
         [](CardSize size) -> QWidget* { return new CreditCardCard(size, CreditCardCardData::sample()); }},
        {"cardgridkit.finance.trend-line",
         [](CardSize size) -> QWidget* { return new TrendLineCard(size, TrendLineData::sample()); }},
        {"cardgridkit.checklist",
         [](CardSize size) -> QWidget* { return new ChecklistCard(size, ChecklistItem::samples()); }},
        {"cardgridkit.planning.daily-focus",
         [](CardSize size) -> QWidget* { return new DailyFocusCard(size, DailyFocusData::sample(), {}); }},
        {"cardgridkit.planning.feature-ideas",
         [](CardSize size) -> QWidget* { return new FeatureIdeasCard(size, FeatureIdeaData::sample(), {}); }},
        {"cardgridkit.planning.lock-ins",
         [](CardSize size) -> QWidget* { return new LockInsCard(size, LockInItem::samples()); }},
        {"cardgridkit.planning.quick-notes",
         [](CardSize size) -> QWidget* {
             // Only the sample data gets the fixed instant here; unlike the task outline, the card
             // itself is not handed one.
             return new QuickNotesCard(size, NoteSummary::samples(CardGridViews::sampleReferenceInstant), {});
         }},
        {"cardgridkit.planning.sticky-note",
         [](CardSize size) -> QWidget* { return new StickyNoteCard(size, QString(), {}, {}); }},
        {"cardgridkit.task-queue",
         [](CardSize size) -> QWidget* {
             return new TaskQueueCard(size, QStringLiteral("Task Queue"), QStringLiteral("exclamationmark.triangle"),
                                      std::nullopt, TaskQueueItem::samples(CardGridViews::sampleReferenceInstant),
                                      QStringLiteral("Nothing queued."), {}, CardGridViews::sampleReferenceInstant);
         }},
    };
    return builders;
}

} // namespace

// Registration happens when this is called and not during static initialisation, so the program
// decides when it takes place. The loop binds by reference, so it makes no copies of its own.
void installCardSamples() {
    for (const auto& [id, builder] : cardSampleBuilders()) {
        CardGridViews::registerSampleView(id, builder);
    }
}

// Reads the table and not the registry, so the answer is the same before and after
// installCardSamples(). The caller gets its own copy of the ids, in table order, and may sort or
// change it.
std::vector<std::string> sampleCardIds() {
    std::vector<std::string> ids;
    for (const auto& entry : cardSampleBuilders()) {
        ids.push_back(entry.first);
    }
    return ids;
}

} // namespace CardGridCards
