// What the screenshot's item picker lists, from plain values: the plan's
// sections as headings with their items under them, nested as in the plan,
// narrowed by the tester's search text, and which row is chosen.
//
// Rules it keeps:
// - A section heading comes before its items; items follow depth first, a
//   group before its children, each one level deeper than its group.
// - Items that are not groups can be chosen; headings and groups cannot (a
//   group's outcome is that of its children, so a picture goes on a child).
// - Each item shows its current status (pending without a result), the
//   number of screenshots it already holds, and whether it is the item the
//   tester last worked on.
// - The search text, blanks at either end ignored and letter case too, keeps
//   a whole section whose title holds it, a whole group whose description
//   holds it, and any item whose description or id holds it together with
//   the groups and heading above it. A section left with no items is left out.
// - The choice is kept while its item is listed; otherwise it falls to the
//   item last worked on when that is listed, else to nothing.
#pragma once

#include "QATestingKit/QAProgress.h"
#include "QATestingKit/QATestPlan.h"
#include "QATestingKit/QATestRows.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace QATestingKit {

struct QAItemPickerRow {
    enum class Kind { section, item };
    Kind kind = Kind::item;
    // The item's id; empty for a heading.
    std::string itemId;
    // The section's title or the item's description.
    QString title;
    // 0 for a heading and the items directly in a section, one more per group.
    int depth = 0;
    bool selectable = false;
    QATestStatus status = QATestStatus::pending;
    int screenshots = 0;
    bool current = false;

    bool operator==(const QAItemPickerRow&) const = default;
};

std::vector<QAItemPickerRow> itemPickerRows(const std::vector<QATestSection>& sections, const ItemResults& results,
                                            const std::optional<std::string>& currentItemId, const QString& search);

// The row chosen once the rows are what they are now.
std::optional<std::string> itemPickerChoice(const std::vector<QAItemPickerRow>& rows,
                                            const std::optional<std::string>& chosen,
                                            const std::optional<std::string>& currentItemId);

// Whether "Attach" goes ahead: the choice is a listed item that can be chosen.
bool canAttachToChoice(const std::vector<QAItemPickerRow>& rows, const std::optional<std::string>& chosen);

// The line shown in place of an empty list: "No test matches “…”." for a
// search that finds nothing, "This plan has no tests." without any; empty
// while the list holds rows.
QString itemPickerEmptyText(const std::vector<QAItemPickerRow>& rows, const QString& search);

// The note beside an item: "Current" for the item last worked on and the
// count of its screenshots when it has any, joined by " · ".
QString itemPickerNote(const QAItemPickerRow& row);

} // namespace QATestingKit
