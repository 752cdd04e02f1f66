/*
 * Turns a plan's sections into the flat row list of a picker, and answers questions about that
 * list. itemPickerRows walks each section through a RowBuilder, which recurses into nested items
 * and drops those the search rules out. The other functions take the finished rows, so choice and
 * empty text depend on what is listed now and must be asked again after each new search. Nothing
 * is kept between calls.
 */
#include "QATestingKit/Views/QAItemPickerRows.h"

#include <QCoreApplication>

#include <algorithm>

namespace QATestingKit {

namespace {

// These are free functions without a QObject class, so the translation context is named here;
// translations are looked up under it.
QString tr(const char* text) { return QCoreApplication::translate("QAItemPicker", text); }

bool holds(const QString& text, const QString& search) { return text.contains(search, Qt::CaseInsensitive); }

bool itemMatches(const QATestItem& item, const QString& search) {
    return holds(QString::fromStdString(item.description), search) || holds(QString::fromStdString(item.id), search);
}

// Looks through all levels below the item, not at the item itself, so a group stays listed when
// only something deep inside it matches.
bool anyNestedMatches(const QATestItem& item, const QString& search) {
    if (!item.items) {
        return false;
    }
    return std::any_of(item.items->begin(), item.items->end(), [&](const QATestItem& child) {
        return itemMatches(child, search) || anyNestedMatches(child, search);
    });
}

// Holds references only, so it must not outlive the search text, results and row vector it was
// given.
struct RowBuilder {
    const ItemResults& results;
    const std::optional<std::string>& currentItemId;
    const QString& search;
    std::vector<QAItemPickerRow>& rows;

    // `shown` is true when a section or a group above has matched, so every
    // item below is listed.
    void add(const QATestItem& item, int depth, bool shown) {
        const bool group = item.type == QATestItemType::group;
        const bool matched = shown || search.isEmpty() || itemMatches(item, search);
        // With the search "log", a group "Account" holding "Login" and "Email" is kept for the
        // sake of "Login", while "Email" is dropped by its own call.
        if (!matched && !anyNestedMatches(item, search)) {
            return;
        }
        QAItemPickerRow row;
        row.kind = QAItemPickerRow::Kind::item;
        row.itemId = item.id;
        row.title = QString::fromStdString(item.description);
        row.depth = depth;
        row.selectable = !group;
        // Without a result the row keeps its defaults: pending and no screenshots.
        if (const auto found = results.find(item.id); found != results.end()) {
            row.status = found->second.status;
            row.screenshots = int(found->second.screenshotUrls.size());
        }
        row.current = currentItemId && *currentItemId == item.id;
        // Pushed before the children are visited, which puts a parent ahead of them.
        rows.push_back(std::move(row));
        if (item.items) {
            // A matching group lists all it holds; a plain item that matched
            // does not make its own nested entries match.
            const bool nestedShown = shown || (group && matched && !search.isEmpty());
            for (const auto& child : *item.items) {
                add(child, depth + 1, nestedShown || search.isEmpty());
            }
        }
    }
};

} // namespace

std::vector<QAItemPickerRow> itemPickerRows(const std::vector<QATestSection>& sections, const ItemResults& results,
                                            const std::optional<std::string>& currentItemId, const QString& search) {
    const QString wanted = search.trimmed();
    std::vector<QAItemPickerRow> rows;
    for (const auto& section : sections) {
        // Collected apart from the final list, because whether the heading is needed is known only
        // once the items are filtered.
        std::vector<QAItemPickerRow> items;
        RowBuilder builder{results, currentItemId, wanted, items};
        const bool wholeSection = wanted.isEmpty() || holds(QString::fromStdString(section.title), wanted);
        for (const auto& item : section.items) {
            builder.add(item, 0, wholeSection);
        }
        if (items.empty()) {
            continue;
        }
        QAItemPickerRow heading;
        heading.kind = QAItemPickerRow::Kind::section;
        heading.title = QString::fromStdString(section.title);
        rows.push_back(std::move(heading));
        rows.insert(rows.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }
    return rows;
}

// If the search hides chosen item "a" but still lists current item "b", the answer is "b". A
// current item that is a group is refused like any other group.
std::optional<std::string> itemPickerChoice(const std::vector<QAItemPickerRow>& rows,
                                            const std::optional<std::string>& chosen,
                                            const std::optional<std::string>& currentItemId) {
    if (canAttachToChoice(rows, chosen)) {
        return chosen;
    }
    if (canAttachToChoice(rows, currentItemId)) {
        return currentItemId;
    }
    return std::nullopt;
}

bool canAttachToChoice(const std::vector<QAItemPickerRow>& rows, const std::optional<std::string>& chosen) {
    if (!chosen) {
        return false;
    }
    return std::any_of(rows.begin(), rows.end(), [&](const QAItemPickerRow& row) {
        return row.kind == QAItemPickerRow::Kind::item && row.selectable && row.itemId == *chosen;
    });
}

QString itemPickerEmptyText(const std::vector<QAItemPickerRow>& rows, const QString& search) {
    if (!rows.empty()) {
        return {};
    }
    // A search of blanks only counts as no search, and the message quotes the trimmed text.
    const QString wanted = search.trimmed();
    if (wanted.isEmpty()) {
        return tr("This plan has no tests.");
    }
    return tr("No test matches \u201C%1\u201D.").arg(wanted);
}

QString itemPickerNote(const QAItemPickerRow& row) {
    QStringList parts;
    if (row.current) {
        parts << tr("Current");
    }
    if (row.screenshots == 1) {
        parts << tr("1 screenshot");
    } else if (row.screenshots > 1) {
        // %L1 writes the number in the default locale's style, so 1200 becomes "1,200" in English.
        parts << tr("%L1 screenshots").arg(row.screenshots);
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}

} // namespace QATestingKit
