// Which theme colour each card state takes.
#include "CardGridKit/Cards/BudgetGaugeCard.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Cards/FeedCards.h"
#include "CardGridKit/Cards/PlanningCards.h"
#include "CardGridKit/Cards/TaskOutlineCard.h"
#include "CardGridKit/Cards/WorkloadCard.h"

#include <gtest/gtest.h>

namespace {

using namespace CardGridCards;
using PeloxComponents::ColorRole;

// Spells out the role for each listed state, so a changed mapping fails on its own line. Several
// enums share value names but not colours, which is why their mappings can't be merged.
TEST(CardColors, EachStateTakesItsThemeColour) {
    EXPECT_EQ(activityPhaseRole(ActivityPhase::pending), ColorRole::tertiaryText);
    EXPECT_EQ(activityPhaseRole(ActivityPhase::running), ColorRole::brandPrimary);
    EXPECT_EQ(activityPhaseRole(ActivityPhase::succeeded), ColorRole::success);
    EXPECT_EQ(activityPhaseRole(ActivityPhase::failed), ColorRole::error);
    EXPECT_EQ(activityPhaseRole(ActivityPhase::blocked), ColorRole::warning);

    // WorkloadCard uses this same function when it builds its rows and when it recolours them, so
    // these four lines cover both.
    EXPECT_EQ(workloadAccentRole(WorkloadAccent::critical), ColorRole::error);
    EXPECT_EQ(workloadAccentRole(WorkloadAccent::high), ColorRole::brandPrimary);
    EXPECT_EQ(workloadAccentRole(WorkloadAccent::medium), ColorRole::success);
    EXPECT_EQ(workloadAccentRole(WorkloadAccent::low), ColorRole::tertiaryText);

    EXPECT_EQ(budgetTintRole(BudgetGauge::Tint::brand), ColorRole::brandPrimary);
    EXPECT_EQ(budgetTintRole(BudgetGauge::Tint::warning), ColorRole::warning);
    EXPECT_EQ(budgetTintRole(BudgetGauge::Tint::error), ColorRole::error);

    EXPECT_EQ(statusColorRole(TaskRowStatus::todo), ColorRole::secondaryText);
    // In progress and review share the warning colour on purpose of this table; the colour alone
    // doesn't tell them apart.
    EXPECT_EQ(statusColorRole(TaskRowStatus::inProgress), ColorRole::warning);
    EXPECT_EQ(statusColorRole(TaskRowStatus::review), ColorRole::warning);
    EXPECT_EQ(statusColorRole(TaskRowStatus::blocked), ColorRole::error);
    EXPECT_EQ(statusColorRole(TaskRowStatus::done), ColorRole::success);
    EXPECT_EQ(priorityColorRole(TaskRowPriority::top), ColorRole::error);
    EXPECT_EQ(priorityColorRole(TaskRowPriority::high), ColorRole::brandPrimary);
    EXPECT_EQ(priorityColorRole(TaskRowPriority::medium), ColorRole::success);
    EXPECT_EQ(priorityColorRole(TaskRowPriority::low), ColorRole::tertiaryText);
    EXPECT_EQ(priorityColorRole(TaskRowPriority::none), ColorRole::secondaryText);

    EXPECT_EQ(badgeToneRole(CardBadgeTone::neutral), ColorRole::secondaryText);
    EXPECT_EQ(badgeToneRole(CardBadgeTone::accent), ColorRole::brandAccent);
    EXPECT_EQ(badgeToneRole(CardBadgeTone::info), ColorRole::info);

    // The queue has a scale of its own: high is warning here but brandPrimary for a task row,
    // medium is brandPrimary instead of success, and none is tertiaryText instead of
    // secondaryText.
    EXPECT_EQ(queuePriorityRole(TaskQueuePriority::none), ColorRole::tertiaryText);
    EXPECT_EQ(queuePriorityRole(TaskQueuePriority::low), ColorRole::info);
    EXPECT_EQ(queuePriorityRole(TaskQueuePriority::medium), ColorRole::brandPrimary);
    EXPECT_EQ(queuePriorityRole(TaskQueuePriority::high), ColorRole::warning);
    EXPECT_EQ(queuePriorityRole(TaskQueuePriority::urgent), ColorRole::error);
}

TEST(CardTexts, AgesAndDurationsInWords) {
    using Unit = RelativeAge::Unit;
    // The fields are the unit, the amount and whether the time lies ahead. The amount picks
    // singular or plural, as the next case shows with 1.
    EXPECT_EQ(relativeAgeText({Unit::minutes, 2, false}), QStringLiteral("2 minutes ago"));
    EXPECT_EQ(relativeAgeText({Unit::hours, 1, false}), QStringLiteral("1 hour ago"));
    // One day back has a word of its own instead of "1 day ago".
    EXPECT_EQ(relativeAgeText({Unit::days, 1, false}), QStringLiteral("yesterday"));
    // The true flag turns the phrase round, from "ago" to "in".
    EXPECT_EQ(relativeAgeText({Unit::hours, 3, true}), QStringLiteral("in 3 hours"));
    EXPECT_EQ(relativeAgeText({Unit::now, 0, false}), QStringLiteral("now"));
    // The fields are hours, minutes and seconds. Parts that are zero are left out, even in the
    // middle: 2, 0, 5 gives "2h 5s".
    EXPECT_EQ(narrowDurationText({0, 0, 14}), QStringLiteral("14s"));
    EXPECT_EQ(narrowDurationText({0, 1, 36}), QStringLiteral("1m 36s"));
    EXPECT_EQ(narrowDurationText({2, 0, 5}), QStringLiteral("2h 5s"));
    // With all parts zero the seconds stay, so the text is never empty.
    EXPECT_EQ(narrowDurationText({0, 0, 0}), QStringLiteral("0s"));
}

TEST(CardTexts, DaysInTheLocalesOrder) {
    // 2026-06-09 10:13:20 UTC is the 9th in every time zone within ±13 hours.
    constexpr std::int64_t reference = 1'781'000'000;
    // The locale is passed in, so the result doesn't hang on the language of the machine running
    // the test.
    EXPECT_EQ(shortMonthDay(reference, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("Jun 9"));
    const QString german = shortMonthDay(reference, QLocale(QLocale::German, QLocale::Germany));
    // Only the order and the start of the month name are checked: "9 Jun" and "9 Juni" would both
    // pass, while a month-first text would not.
    EXPECT_TRUE(german.startsWith(QStringLiteral("9 "))) << german.toStdString();
    EXPECT_TRUE(german.contains(QStringLiteral("Jun"))) << german.toStdString();
}

} // namespace
