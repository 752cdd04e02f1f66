// The outline's vocabulary, in standard C++: the interface every outline item
// implements (`OutlineDisplayable`), the type-erased item the outline holds
// (`AnyOutlineItem`), a placeholder item, the selection value, the one key
// type of grouping (`OutlineKey`), the tints items and sections name, and the
// description of a column with the cell content it shows.
//
// Items are identified by their id text alone: equality and hashing of
// `AnyOutlineItem` compare ids, never contents. An item is shared, never
// copied: every list of the outline holds the same immutable items.
#pragma once

#include "platform/Clock/Instant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Clock {
class TimeSource;
}

namespace PeloxComponents::Outline {

// A colour an item or section names; the view maps each to a theme colour.
enum class OutlineTint { label, secondaryLabel, blue, orange, yellow, gray, green, red, purple, teal, indigo };

class AnyOutlineItem;

class OutlineDisplayable {
public:
    virtual ~OutlineDisplayable() = default;

    virtual std::string id() const = 0;
    virtual std::string title() const = 0;
    virtual std::optional<std::string> subtitle() const { return std::nullopt; }
    virtual std::optional<std::string> icon() const { return std::nullopt; }
    virtual OutlineTint iconColor() const { return OutlineTint::label; }
    virtual std::optional<OutlineTint> rowTintColor() const { return std::nullopt; }
    virtual std::vector<AnyOutlineItem> children() const;
    virtual bool hasChildren() const;
    virtual bool isCompleted() const { return false; }
    // Set only by the grouping's section rows, so cells can tell them apart.
    virtual bool isSectionRow() const { return false; }
};

class AnyOutlineItem {
public:
    AnyOutlineItem() = default;
    explicit AnyOutlineItem(std::shared_ptr<const OutlineDisplayable> wrapped);

    template <typename Item, typename... Arguments>
    static AnyOutlineItem make(Arguments&&... arguments) {
        return AnyOutlineItem(std::make_shared<const Item>(std::forward<Arguments>(arguments)...));
    }

    const std::string& id() const { return m_id; }
    bool isValid() const { return m_wrapped != nullptr; }
    const OutlineDisplayable& wrapped() const;
    const std::shared_ptr<const OutlineDisplayable>& pointer() const { return m_wrapped; }

    // The wrapped value as the caller's type; null for an item of another type.
    template <typename Item>
    const Item* as() const {
        return dynamic_cast<const Item*>(m_wrapped.get());
    }

    std::string title() const { return m_wrapped ? m_wrapped->title() : std::string(); }
    std::optional<std::string> subtitle() const { return m_wrapped ? m_wrapped->subtitle() : std::nullopt; }
    std::optional<std::string> icon() const { return m_wrapped ? m_wrapped->icon() : std::nullopt; }
    OutlineTint iconColor() const { return m_wrapped ? m_wrapped->iconColor() : OutlineTint::label; }
    std::optional<OutlineTint> rowTintColor() const { return m_wrapped ? m_wrapped->rowTintColor() : std::nullopt; }
    std::vector<AnyOutlineItem> childItems() const;
    bool hasChildren() const { return m_wrapped && m_wrapped->hasChildren(); }
    bool isCompleted() const { return m_wrapped && m_wrapped->isCompleted(); }
    bool isSectionRow() const { return m_wrapped && m_wrapped->isSectionRow(); }

    bool operator==(const AnyOutlineItem& other) const { return m_id == other.m_id; }

private:
    std::string m_id;
    std::shared_ptr<const OutlineDisplayable> m_wrapped;
};

using OutlineItems = std::vector<AnyOutlineItem>;

// A row without content: the item a context menu receives for a click beside
// every row.
class EmptyOutlineItem final : public OutlineDisplayable {
public:
    explicit EmptyOutlineItem(std::string id) : m_id(std::move(id)) {}
    std::string id() const override { return m_id; }
    std::string title() const override { return {}; }
    std::vector<AnyOutlineItem> children() const override { return {}; }
    bool hasChildren() const override { return false; }

private:
    std::string m_id;
};

struct OutlineSelection {
    enum class Kind { none, single, multiple };
    Kind kind = Kind::none;
    OutlineItems items;

    static OutlineSelection none() { return {}; }
    static OutlineSelection single(AnyOutlineItem item) { return {Kind::single, {std::move(item)}}; }
    static OutlineSelection multiple(OutlineItems items) { return {Kind::multiple, std::move(items)}; }

    // Only the `none` case (an empty multiple selection is not none).
    bool isNone() const { return kind == Kind::none; }

    bool operator==(const OutlineSelection&) const = default;
};

// The relative date bucket of an item (OutlineDateGroup.h tells how dates land).
struct OutlineDateGroup {
    enum class Kind { pinned, today, yesterday, previous7Days, previous30Days, thisMonth, month, year, noDate };
    Kind kind = Kind::noDate;
    // The first instant of the month (`month` only).
    Clock::Instant monthStart{};
    // The calendar year (`year`), or the year and month of `month` for titles.
    int year = 0;
    unsigned monthNumber = 0;

    int sortOrder() const;
    // "Pinned", "Today", ..., "November 2026", "2024", "No Date".
    std::string title() const;
    std::string icon() const;
    // A stable text form, used as the section id ("today", "month-2026-11", "year-2024").
    std::string text() const;

    bool operator==(const OutlineDateGroup& other) const;
    // The date-group order: pinned, today, yesterday, previous 7 and 30 days,
    // this month, months newest first, years newest first, no date.
    bool operator<(const OutlineDateGroup& other) const;
};

// The one key type of grouping. No key and the empty text both mean "no group".
using OutlineKey = std::variant<std::monostate, std::string, std::int64_t, OutlineDateGroup>;

// The key's text form: a text is itself, a number its decimal digits, a date
// group its text(), no key the empty text.
std::string outlineKeyText(const OutlineKey& key);
bool outlineKeyIsEmpty(const OutlineKey& key);

// What one cell shows, computed without a user interface.
struct OutlineCell {
    std::string text;
    std::optional<std::string> icon;
    OutlineTint iconColor = OutlineTint::label;
    bool secondaryText = false;
    bool strikethrough = false;
    bool semibold = false;
    double pointSize = 13;
    // A second, smaller text after the title (section rows' item count).
    std::optional<std::string> detail;
    // A colour of its own for the text (a status, an overdue date).
    std::optional<OutlineTint> textTint;
    // The text sits on a small rounded badge of its tint (a status).
    bool badge = false;
    bool operator==(const OutlineCell&) const = default;
};

enum class OutlineAlignment { left, center, right };

struct OutlineColumnConfiguration {
    std::string id;
    std::string title;
    double width = 200;
    double minWidth = 50;
    double maxWidth = 600;
    OutlineAlignment alignment = OutlineAlignment::left;
    bool isResizable = true;
    bool isEditable = false;
    std::function<OutlineCell(const AnyOutlineItem&)> cellProvider;
};

namespace OutlineColumnPresets {
std::vector<OutlineColumnConfiguration> nameColumn(const std::string& title);
std::vector<OutlineColumnConfiguration> nameAndDescription();
// The column sets: name (300) and description (200); a name column (280)
// titled "Name" or "Task".
inline std::vector<OutlineColumnConfiguration> standard() { return nameAndDescription(); }
inline std::vector<OutlineColumnConfiguration> nameOnly() { return nameColumn("Name"); }
inline std::vector<OutlineColumnConfiguration> taskList() { return nameColumn("Task"); }
OutlineColumnConfiguration sectionHeader(const std::string& title, double width);
OutlineCell nameCell(const AnyOutlineItem& item);
OutlineCell subtitleCell(const AnyOutlineItem& item);
OutlineCell sectionHeaderCell(const AnyOutlineItem& item);

// Single columns, all resizable and not editable: a name column (up to
// 600), a subtitle column (100 to 400), a status column (80 to 150,
// centred: the status's label in its colour on a badge of that colour at
// 0.2, nothing without a status), a
// date column (80 to 150: the date relative to now, in the error colour
// once past, an em dash without a date) and a custom column (50 to 300).
OutlineColumnConfiguration name(const std::string& title, double width, double minWidth);
OutlineColumnConfiguration subtitle(const std::string& title, double width);
template <typename Status>
OutlineColumnConfiguration status(const std::string& title, double width,
                                  std::function<std::optional<Status>(const AnyOutlineItem&)> statusOf,
                                  std::function<OutlineTint(const Status&)> colorOf,
                                  std::function<std::string(const Status&)> labelOf) {
    return {"status", title, width, 80, 150, OutlineAlignment::center, true, false,
            [statusOf = std::move(statusOf), colorOf = std::move(colorOf),
             labelOf = std::move(labelOf)](const AnyOutlineItem& item) {
                OutlineCell cell;
                const std::optional<Status> found = statusOf(item);
                if (!found) {
                    return cell;
                }
                cell.text = labelOf(*found);
                cell.textTint = colorOf(*found);
                cell.badge = true;
                cell.pointSize = 10;
                cell.semibold = true;
                return cell;
            }};
}
// `now` is the clock dates are told against (none: the epoch).
OutlineColumnConfiguration date(const std::string& title, double width,
                                std::function<std::optional<Clock::Instant>(const AnyOutlineItem&)> dateOf,
                                const Clock::TimeSource* now);
OutlineColumnConfiguration custom(const std::string& id, const std::string& title, double width,
                                  OutlineAlignment alignment, std::function<OutlineCell(const AnyOutlineItem&)> cell);
// What a date cell shows for `date` at `now`.
OutlineCell dateCell(std::optional<Clock::Instant> date, Clock::Instant now);
} // namespace OutlineColumnPresets

// `date` relative to `now`, abbreviated: "in 3 days", "2 hr. ago", "5 min. ago".
std::string outlineRelativeDateText(Clock::Instant date, Clock::Instant now);

// "1 item", else the count followed by " items".
std::string outlineItemCountText(std::size_t count);

} // namespace PeloxComponents::Outline
