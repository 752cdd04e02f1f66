/*
 * Checks how OutlineGroupConfiguration splits a list into sections. An extractor gives each item a
 * key, items with equal keys gather in one section in input order, and the sections are then
 * ordered by title or by a comparator, with items lacking a key at the end. The tests start with
 * no grouping, go on to ordering and ties, then to number and date keys and the ready-made
 * groupings. Date grouping reads a manual clock in UTC, so its section titles do not depend on the
 * day of the run.
 */
#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"
#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;
using namespace std::chrono;

// A default OutlineKey means "no key". A foreign item gets one, while a task with an empty group
// gets an empty text as its key; both end up in the ungrouped section.
OutlineKey groupingKeyOf(const AnyOutlineItem& item) {
    const auto* value = item.as<TestTask>();
    return value ? OutlineKey(value->group) : OutlineKey();
}

std::vector<std::string> sectionIds(const std::vector<OutlineSection>& sections) {
    std::vector<std::string> result;
    for (const OutlineSection& section : sections) {
        result.push_back(section.id);
    }
    return result;
}

TEST(OutlineGroupingTests, WithoutGroupingOneAllSection) {
    // The extractor and the collapsed default are set on purpose: with no grouping chosen, neither
    // may have an effect. The keys "b" and "a" still share one section, and it stays open.
    OutlineGroupConfiguration none;
    none.groupKeyExtractor = &groupingKeyOf;
    none.sectionsCollapsedByDefault = true;
    // The empty list is tried as well, since it too must give one "all" section, with no items in
    // it.
    for (const OutlineItems& items : {OutlineItems{}, OutlineItems{groupedTask("1", "b"), groupedTask("2", "a")}}) {
        const auto sections = none.group(items);
        ASSERT_EQ(sections.size(), 1u);
        EXPECT_EQ(sections[0].id, "all");
        EXPECT_EQ(sections[0].title, "All");
        EXPECT_FALSE(sections[0].isCollapsed);
        EXPECT_EQ(ids(sections[0].items), ids(items));
    }
    none.groupBy = OutlineGroupOption::section;
    // With a grouping chosen, an empty list gives no sections at all, unlike the single empty
    // section above.
    EXPECT_TRUE(none.group({}).empty());
}

TEST(OutlineGroupingTests, OrderUngroupedAndFirstAppearanceForTies) {
    OutlineGroupConfiguration config;
    config.groupBy = OutlineGroupOption::custom;
    config.groupKeyExtractor = &groupingKeyOf;
    // The groups first appear as beta, alpha, Zeta, the exact reverse of their title order, so
    // sorting and first appearance can't be mistaken for each other.
    const OutlineItems items = {groupedTask("1", "beta"), groupedTask("2", ""), groupedTask("3", "alpha"),
                                groupedTask("4", "beta"), AnyOutlineItem::make<OtherThing>("x"),
                                groupedTask("5", "Zeta")};
    auto sections = config.group(items);
    // Plain code-point order of titles: "Zeta" before "alpha".
    EXPECT_EQ(sectionIds(sections), (std::vector<std::string>{"Zeta", "alpha", "beta", "_ungrouped"}));
    // Items 1 and 4 are not neighbours in the input. They are gathered by key and keep their input
    // order.
    EXPECT_EQ(ids(sections[2].items), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(ids(sections[3].items), (std::vector<std::string>{"2", "x"}));
    EXPECT_EQ(sections[3].title, "No Section");
    EXPECT_EQ(sections[3].icon, std::optional<std::string>("tray"));

    // Hiding the ungrouped section drops its items from the result: 2 and x appear in no other
    // section.
    config.showUngroupedSection = false;
    EXPECT_EQ(sectionIds(config.group(items)), (std::vector<std::string>{"Zeta", "alpha", "beta"}));

    // A comparator that ranks every key the same keeps first appearance.
    config.groupSortComparator = [](const OutlineKey&, const OutlineKey&) { return false; };
    EXPECT_EQ(sectionIds(config.group(items)), (std::vector<std::string>{"beta", "alpha", "Zeta"}));
    // So does a title provider that gives every key one title.
    config.groupSortComparator = nullptr;
    // Sections are formed by key and not by title, so three keys with the same title remain three
    // sections. The comparator is cleared first so that the titles decide the order again.
    config.groupTitleProvider = [](const OutlineKey&) { return std::string("Same"); };
    EXPECT_EQ(sectionIds(config.group(items)), (std::vector<std::string>{"beta", "alpha", "Zeta"}));
}

TEST(OutlineGroupingTests, NumberAndDateKeysFormGroups) {
    OutlineGroupConfiguration config;
    config.groupBy = OutlineGroupOption::priority;
    // The key is the length of the id, so "aa" and "cc" share key 2 and "b" has key 1. The section
    // id is the number written as text.
    config.groupKeyExtractor = [](const AnyOutlineItem& item) -> OutlineKey {
        return static_cast<std::int64_t>(item.id().size());
    };
    // Key 2 is met first in the input, yet section 1 leads, so the sections are sorted here too.
    const auto sections = config.group({groupedTask("aa", ""), groupedTask("b", ""), groupedTask("cc", "")});
    EXPECT_EQ(sectionIds(sections), (std::vector<std::string>{"1", "2"}));

    // Noon leaves the item dated 00:00 on the same day twelve hours in the past, and it must still
    // count as today.
    Clock::ManualClock clock(sys_days{2026y / June / 15} + hours(12));
    const OutlineCalendar calendar{&clock, SignalKit::MarketTimeZone::utc()};
    auto dated = [](std::string id, std::optional<Clock::Instant> date) {
        return rankedTask(std::move(id), "t", std::nullopt, date);
    };
    // "march" and "pin" have the same date, so only the pinned test can part them.
    const OutlineItems items = {dated("old", sys_days{2024y / May / 1}), dated("now", sys_days{2026y / June / 15}),
                                dated("none", std::nullopt), dated("march", sys_days{2026y / March / 2}),
                                dated("pin", sys_days{2026y / March / 2}), dated("jan", sys_days{2026y / January / 9})};
    auto byDate = OutlineGroupConfiguration::byDate(
        [](const AnyOutlineItem& item) {
            const auto* value = item.as<TestTask>();
            return value ? value->date : std::nullopt;
        },
        [](const AnyOutlineItem& item) { return item.id() == "pin"; }, calendar);
    const auto dateSections = byDate.group(items);
    std::vector<std::string> titles;
    for (const OutlineSection& section : dateSections) {
        titles.push_back(section.title);
    }
    // Pinned comes before any date. The two earlier dates in the clock's own year get a section
    // for each month, the one in 2024 gets its year, and the item without a date comes last.
    EXPECT_EQ(titles, (std::vector<std::string>{"Pinned", "Today", "March 2026", "January 2026", "2024", "No Date"}));
    EXPECT_EQ(dateSections[0].icon, std::optional<std::string>("pin.fill"));
    EXPECT_EQ(dateSections[0].iconColor, OutlineTint::yellow);
    EXPECT_EQ(dateSections[5].id, "noDate");

    // Turns the sections into outline rows: one row for each of the six sections, with that
    // section's items as its children.
    const OutlineItems rows = byDate.groupedSectionItems(items);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[1].isSectionRow());
    EXPECT_EQ(rows[1].subtitle(), std::optional<std::string>("1 item"));
    EXPECT_EQ(ids(rows[1].childItems()), (std::vector<std::string>{"now"}));
}

TEST(OutlineGroupingTests, ReadyMadeSectionStatusAndPriority) {
    // Returns nullopt for an empty group, so the ready-made groupings see item 2 as having no
    // group instead of a group with an empty name.
    auto groupOf = [](const AnyOutlineItem& item) -> std::optional<std::string> {
        const auto* value = item.as<TestTask>();
        if (!value || value->group.empty()) {
            return std::nullopt;
        }
        return value->group;
    };
    const OutlineItems items = {groupedTask("1", "beta"), groupedTask("2", ""), groupedTask("3", "Alpha")};
    // The second argument changes the title of the ungrouped section; its id stays "_ungrouped".
    const auto bySection = OutlineGroupConfiguration::bySection(groupOf, "Loose").group(items);
    EXPECT_EQ(sectionIds(bySection), (std::vector<std::string>{"Alpha", "beta", "_ungrouped"}));
    EXPECT_EQ(bySection[2].title, "Loose");
    EXPECT_EQ(bySection[0].icon, std::optional<std::string>("folder.fill"));
    const auto byStatus = OutlineGroupConfiguration::byStatus(groupOf).group(items);
    EXPECT_EQ(sectionIds(byStatus), (std::vector<std::string>{"Alpha", "beta", "_ungrouped"}));
    EXPECT_EQ(byStatus[2].title, "No Status");
    const auto byPriority = OutlineGroupConfiguration::byPriority(groupOf).group(items);
    EXPECT_EQ(byPriority[0].icon, std::optional<std::string>("flag.fill"));
    EXPECT_EQ(byPriority[2].title, "No Priority");
}

TEST(OutlineGroupingTests, GroupOptionsAndCounts) {
    EXPECT_EQ(OutlineGroupOptions::fromRawValue("Date"), OutlineGroupOption::date);
    // Raw values are matched with their case, so "date" is not accepted for "Date".
    EXPECT_EQ(OutlineGroupOptions::fromRawValue("date"), std::nullopt);
    // Adding or removing a group option means changing this count.
    EXPECT_EQ(OutlineGroupOptions::allCases().size(), 6u);
    EXPECT_EQ(OutlineGroupOptions::systemImage(OutlineGroupOption::custom), "slider.horizontal.3");
    // Zero takes the plural; the singular is for exactly one.
    EXPECT_EQ(outlineItemCountText(0), "0 items");
    EXPECT_EQ(outlineItemCountText(1), "1 item");
    EXPECT_EQ(outlineItemCountText(3), "3 items");
}

} // namespace
