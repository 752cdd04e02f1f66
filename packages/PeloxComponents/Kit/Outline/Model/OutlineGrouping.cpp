/*
 * Sorts outline items into titled sections, and provides ready configurations for grouping by
 * section, date, status or priority. A configuration is a set of callbacks: one derives a key from
 * each item, the others turn that key into a title, an icon and a position. The group method runs
 * them in that order, and groupedSectionItems wraps its sections as outline items. Date grouping
 * uses outlineDateGroup as its key, which depends on the calendar's current time and zone.
 */
#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"

#include "platform/Clock/TimeSource.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

namespace PeloxComponents::Outline {

namespace OutlineGroupOptions {

// fromRawValue searches this list, so an option left out of it could not be read back from its
// text.
std::vector<OutlineGroupOption> allCases() {
    return {OutlineGroupOption::none,     OutlineGroupOption::section, OutlineGroupOption::status,
            OutlineGroupOption::priority, OutlineGroupOption::date,    OutlineGroupOption::custom};
}

std::string rawValue(OutlineGroupOption option) {
    switch (option) {
    case OutlineGroupOption::none: return "None";
    case OutlineGroupOption::section: return "Section";
    case OutlineGroupOption::status: return "Status";
    case OutlineGroupOption::priority: return "Priority";
    case OutlineGroupOption::date: return "Date";
    case OutlineGroupOption::custom: return "Custom";
    }
    // Reached only by a value outside the named options, which then reads as no grouping.
    return "None";
}

std::string displayName(OutlineGroupOption option) {
    return rawValue(option);
}

std::string systemImage(OutlineGroupOption option) {
    switch (option) {
    case OutlineGroupOption::none: return "list.bullet";
    case OutlineGroupOption::section: return "folder";
    case OutlineGroupOption::status: return "checkmark.circle";
    case OutlineGroupOption::priority: return "flag";
    case OutlineGroupOption::date: return "calendar";
    case OutlineGroupOption::custom: return "slider.horizontal.3";
    }
    return "list.bullet";
}

// The comparison is exact and case-sensitive: "Date" is found, "date" gives nullopt.
std::optional<OutlineGroupOption> fromRawValue(std::string_view raw) {
    for (OutlineGroupOption option : allCases()) {
        if (rawValue(option) == raw) {
            return option;
        }
    }
    return std::nullopt;
}

} // namespace OutlineGroupOptions

// Without a clock the result is a default-constructed instant, the same on each call, so anything
// relative to the present is measured from that fixed point.
Clock::Instant OutlineCalendar::now() const {
    return clock ? clock->now() : Clock::Instant{};
}

// Returns the first group that fits, so the order of the checks is part of the result: the narrow
// ranges must come before the wider ones that contain them.
OutlineDateGroup outlineDateGroup(std::optional<Clock::Instant> date, bool isPinned, const OutlineCalendar& calendar) {
    using namespace std::chrono;
    using Kind = OutlineDateGroup::Kind;
    // Pinning is checked before the date, so a pinned item without a date is still grouped as
    // pinned.
    if (isPinned) {
        return {Kind::pinned};
    }
    if (!date) {
        return {Kind::noDate};
    }
    const Clock::Instant now = calendar.now();
    const SignalKit::LocalTime localNow = calendar.zone.toLocal(now);
    const SignalKit::LocalTime localDate = calendar.zone.toLocal(*date);
    const local_days today = floor<days>(localNow);
    const local_days dateDay = floor<days>(localDate);
    // Calendar days in the calendar's zone are compared, not elapsed time. At 00:05 an item from
    // 23:55 is ten minutes old yet belongs to yesterday.
    if (dateDay == today) {
        return {Kind::today};
    }
    if (dateDay == today - days{1}) {
        return {Kind::yesterday};
    }
    // The same wall-clock time seven (thirty) calendar days back.
    if (*date > calendar.zone.toInstant(localNow - days{7})) {
        return {Kind::previous7Days};
    }
    // Subtracting in local time and then converting back keeps the hour steady across a clock
    // change, where seven days may last 167 or 169 hours. The bounds are exclusive: at 10:00 on 31
    // March the thirty-day limit is 10:00 on 1 March, and an item from 09:00 that day moves on to
    // the month groups.
    if (*date > calendar.zone.toInstant(localNow - days{30})) {
        return {Kind::previous30Days};
    }
    const year_month_day nowDay{today};
    const year_month_day dateYmd{dateDay};
    const int dateYear = static_cast<int>(dateYmd.year());
    // Only the year numbers are compared. Throughout 2026 a date in 2025 still gets a month group,
    // while December 2024 gives 2026 - 2024 = 2 and falls into a year group, even in January.
    if (static_cast<int>(nowDay.year()) - dateYear > 1) {
        OutlineDateGroup group{Kind::year};
        group.year = dateYear;
        return group;
    }
    const year_month_day first = dateYmd.year() / dateYmd.month() / 1;
    // The conversion to local_days below needs a valid date, so a year outside chrono's range ends
    // up in a year group.
    if (!first.ok()) {
        OutlineDateGroup group{Kind::year};
        group.year = dateYear;
        return group;
    }
    OutlineDateGroup group{Kind::month};
    // Local midnight on the first of the month, as an instant. Dates of the same month in the same
    // zone therefore produce the same value, and so the same group.
    group.monthStart = calendar.zone.toInstant(SignalKit::LocalTime{local_days{first}});
    group.year = dateYear;
    group.monthNumber = static_cast<unsigned>(dateYmd.month());
    return group;
}

OutlineSectionItem::OutlineSectionItem(const OutlineSection& section)
    : m_id(section.id), m_title(section.title), m_subtitle(section.subtitle), m_icon(section.icon),
      m_iconColor(section.iconColor), m_children(section.items) {}

// A section without its own subtitle shows a text made from the number of its direct children.
std::optional<std::string> OutlineSectionItem::subtitle() const {
    return m_subtitle ? m_subtitle : std::optional<std::string>(outlineItemCountText(m_children.size()));
}

std::string OutlineGroupConfiguration::titleFor(const OutlineKey& key) const {
    return groupTitleProvider ? groupTitleProvider(key) : outlineKeyText(key);
}

// Works in three steps: items are collected by key, the groups are put in order, then sections are
// built from them. Items inside a section keep their input order.
std::vector<OutlineSection> OutlineGroupConfiguration::group(const OutlineItems& items) const {
    if (!isGrouping()) {
        // Without grouping, the caller still gets a section: one that holds all the items and
        // starts expanded, whatever sectionsCollapsedByDefault says.
        return {OutlineSection{"all", "All", std::nullopt, std::nullopt, OutlineTint::label, items, false}};
    }
    // Groups in the order their key first appears, so equal-ranked groups keep it.
    std::vector<OutlineKey> keys;
    // Runs parallel to keys: lists[i] holds the items whose key is keys[i], and indexOfKey maps a
    // key's identity to that shared position. Both vectors must grow together.
    std::vector<OutlineItems> lists;
    std::unordered_map<std::string, std::size_t> indexOfKey;
    OutlineItems ungrouped;
    for (const AnyOutlineItem& item : items) {
        OutlineKey key = groupKeyExtractor(item);
        // Items with an empty key never form a group. They are set aside and left out of the
        // result altogether unless showUngroupedSection is on.
        if (outlineKeyIsEmpty(key)) {
            ungrouped.push_back(item);
            continue;
        }
        // The variant index keeps a text "1" apart from the number 1.
        const std::string identity = std::to_string(key.index()) + ':' + outlineKeyText(key);
        // keys.size() is the position a new key is about to take, so it has to be read before the
        // push_back. An existing identity keeps its old position: items keyed A, B, A go to lists
        // 0, 1 and 0.
        const auto [found, inserted] = indexOfKey.try_emplace(identity, keys.size());
        if (inserted) {
            keys.push_back(std::move(key));
            lists.emplace_back();
        }
        lists[found->second].push_back(item);
    }
    // Positions are sorted instead of the groups themselves, which keeps keys and lists aligned
    // and avoids moving the items around.
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    if (groupSortComparator) {
        // The comparator must be a strict weak ordering, as the standard sort requires. Groups it
        // ranks as equal stay in order of first appearance.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return groupSortComparator(keys[a], keys[b]); });
    } else {
        // Titles are built once up front, so the provider is not called for each comparison. They
        // are compared byte by byte, which puts "Zeta" before "alpha".
        std::vector<std::string> titles;
        titles.reserve(keys.size());
        for (const OutlineKey& key : keys) {
            titles.push_back(titleFor(key));
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return titles[a] < titles[b]; });
    }
    std::vector<OutlineSection> sections;
    sections.reserve(order.size() + 1);
    for (std::size_t index : order) {
        OutlineSection section;
        section.id = outlineKeyText(keys[index]);
        section.title = titleFor(keys[index]);
        if (groupIconProvider) {
            // A provider may decline a key by returning nullopt; the section then keeps its
            // default icon and color.
            if (auto icon = groupIconProvider(keys[index])) {
                section.icon = icon->icon;
                section.iconColor = icon->color;
            }
        }
        // Moving the list out is sound because each position occurs exactly once in order, and
        // lists is not read again afterwards.
        section.items = std::move(lists[index]);
        section.isCollapsed = sectionsCollapsedByDefault;
        sections.push_back(std::move(section));
    }
    // Added after the sorted sections, so it comes last whatever the comparator says. The extra
    // one in the reserve above is for this section.
    if (showUngroupedSection && !ungrouped.empty()) {
        sections.push_back(OutlineSection{"_ungrouped", ungroupedSectionTitle, std::nullopt, std::string("tray"),
                                          OutlineTint::secondaryLabel, std::move(ungrouped),
                                          sectionsCollapsedByDefault});
    }
    return sections;
}

// Turns each section into an item whose children are the section's items, so grouped content can
// be handled as an ordinary outline. When grouping is off this yields a single "All" item.
OutlineItems OutlineGroupConfiguration::groupedSectionItems(const OutlineItems& items) const {
    OutlineItems result;
    for (const OutlineSection& section : group(items)) {
        result.push_back(AnyOutlineItem::make<OutlineSectionItem>(section));
    }
    return result;
}

// A missing section name becomes an empty text key. The title, icon and comparator callbacks each
// treat that key as "no section".
OutlineGroupConfiguration OutlineGroupConfiguration::bySection(
    std::function<std::optional<std::string>(const AnyOutlineItem&)> section, std::string ungroupedTitle) {
    OutlineGroupConfiguration configuration;
    configuration.groupBy = OutlineGroupOption::section;
    configuration.groupKeyExtractor = [section = std::move(section)](const AnyOutlineItem& item) -> OutlineKey {
        return section(item).value_or(std::string());
    };
    configuration.groupTitleProvider = [ungroupedTitle](const OutlineKey& key) {
        const auto* text = std::get_if<std::string>(&key);
        return text && !text->empty() ? *text : ungroupedTitle;
    };
    configuration.groupIconProvider = [](const OutlineKey& key) -> std::optional<OutlineSectionIcon> {
        const auto* text = std::get_if<std::string>(&key);
        if (text && !text->empty()) {
            return OutlineSectionIcon{"folder.fill", OutlineTint::blue};
        }
        return OutlineSectionIcon{"tray", OutlineTint::secondaryLabel};
    };
    // Puts empty names last: "Zoo", "" and "apple" come out as "apple", "Zoo", "". The left side
    // is tested first so that two empty names give false, as a strict ordering demands. Keys that
    // are not text count as empty.
    configuration.groupSortComparator = [](const OutlineKey& a, const OutlineKey& b) {
        const std::string left = std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : std::string();
        const std::string right = std::holds_alternative<std::string>(b) ? std::get<std::string>(b) : std::string();
        if (left.empty()) {
            return false;
        }
        if (right.empty()) {
            return true;
        }
        return outlineCollate(left, right) < 0;
    };
    // The move has to follow the title lambda above, which captured its own copy of the text.
    configuration.ungroupedSectionTitle = std::move(ungroupedTitle);
    return configuration;
}

OutlineGroupConfiguration OutlineGroupConfiguration::byDate(
    std::function<std::optional<Clock::Instant>(const AnyOutlineItem&)> date,
    std::function<bool(const AnyOutlineItem&)> isPinned, OutlineCalendar calendar) {
    OutlineGroupConfiguration configuration;
    configuration.groupBy = OutlineGroupOption::date;
    configuration.groupKeyExtractor = [date = std::move(date), isPinned = std::move(isPinned),
                                       calendar](const AnyOutlineItem& item) -> OutlineKey {
        // isPinned may be left empty, in which case nothing is pinned; date is called for every
        // item and must be set. The current time is read anew for each item.
        return outlineDateGroup(date(item), isPinned && isPinned(item), calendar);
    };
    configuration.groupTitleProvider = [](const OutlineKey& key) {
        const auto* group = std::get_if<OutlineDateGroup>(&key);
        return group ? group->title() : std::string("Unknown");
    };
    configuration.groupIconProvider = [](const OutlineKey& key) -> std::optional<OutlineSectionIcon> {
        const auto* group = std::get_if<OutlineDateGroup>(&key);
        if (!group) {
            return std::nullopt;
        }
        OutlineTint tint = OutlineTint::secondaryLabel;
        if (group->kind == OutlineDateGroup::Kind::noDate) {
            tint = OutlineTint::gray;
        } else if (group->kind == OutlineDateGroup::Kind::today) {
            tint = OutlineTint::blue;
        } else if (group->kind == OutlineDateGroup::Kind::pinned) {
            tint = OutlineTint::yellow;
        }
        return OutlineSectionIcon{group->icon(), tint};
    };
    // If either key is not a date group the result is false both ways, so the two count as equal
    // and the stable sort leaves their order alone.
    configuration.groupSortComparator = [](const OutlineKey& a, const OutlineKey& b) {
        const auto* left = std::get_if<OutlineDateGroup>(&a);
        const auto* right = std::get_if<OutlineDateGroup>(&b);
        return left && right && *left < *right;
    };
    configuration.ungroupedSectionTitle = "No Date";
    return configuration;
}

namespace {

// Shared by byStatus and byPriority, which differ only in their texts and icon. No
// groupSortComparator is set here; when that is empty, group sorts by title, so priorities "High",
// "Low" and "Medium" come in alphabetical order, not by importance.
OutlineGroupConfiguration outlineGroupByText(OutlineGroupOption option,
                                             std::function<std::optional<std::string>(const AnyOutlineItem&)> value,
                                             std::string unknownTitle, std::string ungroupedTitle,
                                             std::optional<OutlineSectionIcon> icon) {
    OutlineGroupConfiguration configuration;
    configuration.groupBy = option;
    configuration.groupKeyExtractor = [value = std::move(value)](const AnyOutlineItem& item) -> OutlineKey {
        return value(item).value_or(std::string());
    };
    configuration.groupTitleProvider = [unknownTitle](const OutlineKey& key) {
        const auto* text = std::get_if<std::string>(&key);
        return text ? *text : unknownTitle;
    };
    if (icon) {
        // The key is ignored, so every group made from a key shows the same icon. Without an icon
        // the provider is left as it was.
        configuration.groupIconProvider = [icon](const OutlineKey&) { return icon; };
    }
    configuration.ungroupedSectionTitle = std::move(ungroupedTitle);
    return configuration;
}

} // namespace

OutlineGroupConfiguration OutlineGroupConfiguration::byStatus(
    std::function<std::optional<std::string>(const AnyOutlineItem&)> status) {
    return outlineGroupByText(OutlineGroupOption::status, std::move(status), "Unknown", "No Status", std::nullopt);
}

OutlineGroupConfiguration OutlineGroupConfiguration::byPriority(
    std::function<std::optional<std::string>(const AnyOutlineItem&)> priority) {
    return outlineGroupByText(OutlineGroupOption::priority, std::move(priority), "No Priority", "No Priority",
                              OutlineSectionIcon{"flag.fill", OutlineTint::orange});
}

} // namespace PeloxComponents::Outline
