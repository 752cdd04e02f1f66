/*
 * Implements the outline's item handle, the ordering and text forms of grouping keys, and the
 * builders of cells and columns. A handle forwards to the shared item it holds and answers with
 * neutral values when it holds none. A column builder pairs an id and width limits with a
 * provider, which later turns an item into a cell each time it is called. Date cells take their
 * wording from the relative date function at the end. Results come from the arguments alone, apart
 * from the clock a date column reads; the only statics are constants.
 */
#include "PeloxComponents/Kit/Outline/Model/OutlineItem.h"

#include "platform/Clock/TimeSource.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <utility>

namespace PeloxComponents::Outline {

// Defined here because `AnyOutlineItem` is still an incomplete type where the header declares this
// class.
std::vector<AnyOutlineItem> OutlineDisplayable::children() const {
    return {};
}

// Goes through the virtual `children()`, so an item that overrides only that one stays consistent.
// The whole child list is built just to test it; an item with costly children should override
// both.
bool OutlineDisplayable::hasChildren() const {
    return !children().empty();
}

// The id is read once and kept, so comparing handles makes no virtual call, and a later change in
// what the item returns is not seen. A null pointer leaves the id empty, so handles without an
// item are equal to each other.
AnyOutlineItem::AnyOutlineItem(std::shared_ptr<const OutlineDisplayable> wrapped) : m_wrapped(std::move(wrapped)) {
    if (m_wrapped) {
        m_id = m_wrapped->id();
    }
}

// The static placeholder lets this return a reference even without an item. Its id is "empty",
// while the handle's own `id()` is then the empty text.
const OutlineDisplayable& AnyOutlineItem::wrapped() const {
    static const EmptyOutlineItem emptyOutlineItemPlaceholder{std::string("empty")};
    return m_wrapped ? *m_wrapped : emptyOutlineItemPlaceholder;
}

std::vector<AnyOutlineItem> AnyOutlineItem::childItems() const {
    return m_wrapped ? m_wrapped->children() : std::vector<AnyOutlineItem>{};
}

namespace {

const std::array<const char*, 12> outlineMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                       "July",    "August",   "September", "October", "November", "December"};

} // namespace

// The declaration order of `Kind` is the sort order, from pinned at 0 to no date at 8, so moving
// an enumerator reorders the groups.
int OutlineDateGroup::sortOrder() const {
    return static_cast<int>(kind);
}

std::string OutlineDateGroup::title() const {
    switch (kind) {
    case Kind::pinned: return "Pinned";
    case Kind::today: return "Today";
    case Kind::yesterday: return "Yesterday";
    case Kind::previous7Days: return "Previous 7 Days";
    case Kind::previous30Days: return "Previous 30 Days";
    case Kind::thisMonth: return "This Month";
    case Kind::month:
        // The default month number 0 must not reach the table: 0 - 1 wraps round for an unsigned
        // value. Such a group is titled with its year alone.
        if (monthNumber >= 1 && monthNumber <= 12) {
            return std::string(outlineMonthNames[monthNumber - 1]) + " " + std::to_string(year);
        }
        return std::to_string(year);
    case Kind::year: return std::to_string(year);
    case Kind::noDate: return "No Date";
    }
    return {};
}

std::string OutlineDateGroup::icon() const {
    switch (kind) {
    case Kind::pinned: return "pin.fill";
    case Kind::today: return "sun.max.fill";
    case Kind::yesterday: return "sun.haze";
    case Kind::previous7Days: return "calendar.badge.clock";
    case Kind::previous30Days: return "calendar";
    case Kind::thisMonth: return "calendar.circle";
    case Kind::month: return "calendar";
    case Kind::year: return "calendar";
    case Kind::noDate: return "calendar.badge.exclamationmark";
    }
    return "calendar";
}

std::string OutlineDateGroup::text() const {
    switch (kind) {
    case Kind::pinned: return "pinned";
    case Kind::today: return "today";
    case Kind::yesterday: return "yesterday";
    case Kind::previous7Days: return "previous7Days";
    case Kind::previous30Days: return "previous30Days";
    case Kind::thisMonth: return "thisMonth";
    case Kind::month: {
        // The longest result, with an 11 character year and a 10 digit month, takes 28 characters
        // and the terminator, so it fits. Year 2026 and month 3 give "month-2026-03".
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "month-%04d-%02u", year, monthNumber);
        return buffer;
    }
    case Kind::year: return "year-" + std::to_string(year);
    case Kind::noDate: return "noDate";
    }
    return {};
}

// Compares only the field that tells groups of one kind apart; two "today" groups are equal
// whatever their other fields hold. Months compare by `monthStart` while `text()` uses year and
// month number, so all three must describe the same month.
bool OutlineDateGroup::operator==(const OutlineDateGroup& other) const {
    if (kind != other.kind) {
        return false;
    }
    if (kind == Kind::month) {
        return monthStart == other.monthStart;
    }
    if (kind == Kind::year) {
        return year == other.year;
    }
    return true;
}

// Within months and years the comparison is reversed to put the newest first: 2025 comes before
// 2024. Groups of any other shared kind are equivalent, which agrees with `operator==` and keeps
// this a strict ordering.
bool OutlineDateGroup::operator<(const OutlineDateGroup& other) const {
    if (kind == other.kind) {
        if (kind == Kind::month) {
            return monthStart > other.monthStart;
        }
        if (kind == Kind::year) {
            return year > other.year;
        }
        return false;
    }
    return sortOrder() < other.sortOrder();
}

// The text does not carry the key's type: the number 5 and the text "5" both give "5".
std::string outlineKeyText(const OutlineKey& key) {
    if (const auto* text = std::get_if<std::string>(&key)) {
        return *text;
    }
    if (const auto* number = std::get_if<std::int64_t>(&key)) {
        return std::to_string(*number);
    }
    if (const auto* group = std::get_if<OutlineDateGroup>(&key)) {
        return group->text();
    }
    return {};
}

// The number 0 and the "No Date" group are real keys, not empty ones.
bool outlineKeyIsEmpty(const OutlineKey& key) {
    if (std::holds_alternative<std::monostate>(key)) {
        return true;
    }
    const auto* text = std::get_if<std::string>(&key);
    return text && text->empty();
}

std::string outlineItemCountText(std::size_t count) {
    return count == 1 ? std::string("1 item") : std::to_string(count) + " items";
}

namespace OutlineColumnPresets {

OutlineCell nameCell(const AnyOutlineItem& item) {
    OutlineCell cell;
    cell.text = item.title();
    cell.icon = item.icon();
    cell.iconColor = item.iconColor();
    cell.secondaryText = item.isCompleted();
    cell.strikethrough = item.isCompleted();
    return cell;
}

OutlineCell subtitleCell(const AnyOutlineItem& item) {
    OutlineCell cell;
    cell.text = item.subtitle().value_or(std::string());
    cell.secondaryText = true;
    cell.pointSize = 11;
    return cell;
}

// Starts from the name cell, so ordinary rows look the same in both columns; only section rows
// turn semibold and show their subtitle as the detail.
OutlineCell sectionHeaderCell(const AnyOutlineItem& item) {
    OutlineCell cell = nameCell(item);
    cell.semibold = item.isSectionRow();
    if (item.isSectionRow()) {
        cell.detail = item.subtitle();
    }
    return cell;
}

std::vector<OutlineColumnConfiguration> nameColumn(const std::string& title) {
    // The values are positional and must follow the field order of `OutlineColumnConfiguration`:
    // id, title, width, minimum, maximum, alignment, resizable, editable, provider.
    return {{"name", title, 280, 150, 600, OutlineAlignment::left, true, false, &nameCell}};
}

std::vector<OutlineColumnConfiguration> nameAndDescription() {
    return {{"name", "Name", 300, 150, 600, OutlineAlignment::left, true, false, &nameCell},
            {"subtitle", "Description", 200, 100, 400, OutlineAlignment::left, true, false, &subtitleCell}};
}

OutlineColumnConfiguration sectionHeader(const std::string& title, double width) {
    return {"section_header", title, width, 200, 600, OutlineAlignment::left, true, false, &sectionHeaderCell};
}

OutlineColumnConfiguration name(const std::string& title, double width, double minWidth) {
    return {"name", title, width, minWidth, 600, OutlineAlignment::left, true, false, &nameCell};
}

OutlineColumnConfiguration subtitle(const std::string& title, double width) {
    return {"subtitle", title, width, 100, 400, OutlineAlignment::left, true, false, &subtitleCell};
}

OutlineCell dateCell(std::optional<Clock::Instant> date, Clock::Instant now) {
    OutlineCell cell;
    cell.pointSize = 11;
    if (!date) {
        cell.text = "\u2014";
        cell.textTint = OutlineTint::gray;
        return cell;
    }
    cell.text = outlineRelativeDateText(*date, now);
    // A date equal to `now` does not count as past, the same strict test the relative text uses,
    // so the colour and the wording agree.
    if (*date < now) {
        cell.textTint = OutlineTint::red;
    } else {
        cell.secondaryText = true;
    }
    return cell;
}

OutlineColumnConfiguration date(const std::string& title, double width,
                                std::function<std::optional<Clock::Instant>(const AnyOutlineItem&)> dateOf,
                                const Clock::TimeSource* now) {
    // The clock is captured as a bare pointer and read whenever a cell is made, so it must outlive
    // every copy of this column. `dateOf` must hold a function, since calling an empty one throws.
    return {"date", title, width, 80, 150, OutlineAlignment::left, true, false,
            [dateOf = std::move(dateOf), now](const AnyOutlineItem& item) {
                return dateCell(dateOf(item), now ? now->now() : Clock::Instant{});
            }};
}

OutlineColumnConfiguration custom(const std::string& id, const std::string& title, double width,
                                  OutlineAlignment alignment, std::function<OutlineCell(const AnyOutlineItem&)> cell) {
    return {id, title, width, 50, 300, alignment, true, false, std::move(cell)};
}

} // namespace OutlineColumnPresets

std::string outlineRelativeDateText(Clock::Instant date, Clock::Instant now) {
    using namespace std::chrono;
    const bool past = date < now;
    // Subtracting the earlier from the later keeps the count from going negative, and fractions of
    // a second are cut off. The type is written in full because the variable being declared
    // already hides the short name.
    const std::int64_t seconds = duration_cast<std::chrono::seconds>(past ? now - date : date - now).count();
    struct Unit {
        std::int64_t seconds;
        const char* one;
        const char* many;
    };
    // Ordered from largest to smallest, because the loop takes the first unit that fits. A year
    // counts as 365 days and a month as 30, so 364 days ahead read "in 12 mo.".
    static const Unit units[] = {{365LL * 86400, "yr.", "yr."}, {30LL * 86400, "mo.", "mo."}, {7LL * 86400, "wk.", "wk."},
                                 {86400, "day", "days"},        {3600, "hr.", "hr."},          {60, "min.", "min."},
                                 {1, "sec.", "sec."}};
    // These starting values stand when no unit fits, which happens at zero seconds: "in 0 sec.".
    std::int64_t count = seconds;
    const char* unit = "sec.";
    for (const Unit& candidate : units) {
        if (seconds >= candidate.seconds) {
            // The division rounds down: 13 days give "1 wk.", and 90000 seconds give 1 and so the
            // singular "day".
            count = seconds / candidate.seconds;
            unit = count == 1 ? candidate.one : candidate.many;
            break;
        }
    }
    const std::string amount = std::to_string(count) + " " + unit;
    return past ? amount + " ago" : "in " + amount;
}

} // namespace PeloxComponents::Outline
