// What the screenshot's item picker lists and chooses, as tables: the rows of
// a plan with nested groups, the search that narrows them, each item's
// status, screenshots and current mark, the choice kept or given up, whether
// Attach goes ahead, and the texts of an empty list and of an item's note.
#include "QATestingKit/Views/QAItemPickerRows.h"

#include <gtest/gtest.h>

namespace {

using namespace QATestingKit;

// Passing a nested list makes the item a group whatever `type` says, even when the list is empty;
// `type` counts only for a plain item.
QATestItem item(const char* id, const char* description, std::optional<std::vector<QATestItem>> nested = std::nullopt,
                QATestItemType type = QATestItemType::checkbox) {
    return {id, description, nested ? QATestItemType::group : type, std::move(nested)};
}

// The plan the tests share. It has a group inside a group, so rows reach depth 2, a second section
// with a single rating item, and a section with no items. The expected rows and titles below spell
// out its ids and descriptions, so a change here has to be carried into them.
std::vector<QATestSection> plan() {
    QATestSection charts{"charts", "Charts", std::nullopt, std::nullopt, {}};
    charts.items = {item("chart-loads", "The chart loads"),
                    item("toolbar", "Toolbar holds:",
                         std::vector<QATestItem>{item("zoom", "Zoom buttons"),
                                                 item("export", "Export menu",
                                                      std::vector<QATestItem>{item("export-png", "PNG export"),
                                                                              item("export-csv", "CSV export")})})};
    QATestSection settings{"settings", "Settings", std::nullopt, std::nullopt, {}};
    settings.items = {item("theme", "Theme switch works", std::nullopt, QATestItemType::rating)};
    QATestSection empty{"empty", "Nothing here", std::nullopt, std::nullopt, {}};
    return {charts, settings, empty};
}

// One line per row: "# title" for a heading, the item's id indented two
// blanks per level, with "+" after an item that cannot be chosen.
std::vector<std::string> lines(const std::vector<QAItemPickerRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        if (row.kind == QAItemPickerRow::Kind::section) {
            out.push_back("# " + row.title.toStdString());
        } else {
            // An item at depth 2 such as export-png gets four blanks, and the group export at
            // depth 1 reads "  export+". Comparing such strings checks order, depth and
            // selectability at once.
            out.push_back(std::string(std::size_t(row.depth) * 2, ' ') + row.itemId + (row.selectable ? "" : "+"));
        }
    }
    return out;
}

TEST(QAItemPickerRows, TheSearchKeepsMatchesWithWhatHoldsThem) {
    using Lines = std::vector<std::string>;
    // The section without items is expected to leave no heading behind, so "Nothing here" is
    // missing even from the full list.
    const Lines everything{"# Charts", "chart-loads", "toolbar+", "  zoom", "  export+", "    export-png", "    export-csv",
                           "# Settings", "theme"};
    // A search of blanks counts as none, blanks round a word are dropped, and letter case does not
    // matter. Both texts and ids match: "chart loads" finds the description, "chart-loads" the id.
    // A matching item brings the heading and the groups above it, as "csv" does with toolbar and
    // export. A matching group or section brings everything inside it, as "export menu" does with
    // both exports. A section without items gives no rows even when its own title matches.
    const struct {
        const char* search;
        Lines rows;
    } cases[] = {
        {"", everything},
        {"   ", everything},
        {"chart loads", {"# Charts", "chart-loads"}},
        {"chart-loads", {"# Charts", "chart-loads"}},
        {"the CHART", {"# Charts", "chart-loads"}},
        {"  zoom ", {"# Charts", "toolbar+", "  zoom"}},
        {"csv", {"# Charts", "toolbar+", "  export+", "    export-csv"}},
        {"export-png", {"# Charts", "toolbar+", "  export+", "    export-png"}},
        {"export menu", {"# Charts", "toolbar+", "  export+", "    export-png", "    export-csv"}},
        {"toolbar", {"# Charts", "toolbar+", "  zoom", "  export+", "    export-png", "    export-csv"}},
        {"settings", {"# Settings", "theme"}},
        {"works", {"# Settings", "theme"}},
        {"export", {"# Charts", "toolbar+", "  export+", "    export-png", "    export-csv"}},
        {"Nothing here", {}},
        {"no such test", {}},
    };
    for (const auto& each : cases) {
        // No results and no current item are passed, so the search alone decides which rows come
        // back.
        EXPECT_EQ(lines(itemPickerRows(plan(), {}, std::nullopt, QString::fromUtf8(each.search))), each.rows)
            << '"' << each.search << '"';
    }
}

TEST(QAItemPickerRows, ItemsShowTheirResultAndTheCurrentMark) {
    // Results are looked up by item id. Only zoom and theme get one, so chart-loads and toolbar
    // show what a row holds without a result: pending and no screenshots.
    ItemResults results;
    QATestItemResult failed;
    failed.itemId = "zoom";
    failed.status = QATestStatus::failed;
    failed.screenshotUrls = {"a.jpg", "b.jpg"};
    results["zoom"] = failed;
    QATestItemResult passed;
    passed.itemId = "theme";
    passed.status = QATestStatus::passed;
    results["theme"] = passed;
    // The current item is theme, which also has a result, so the table can tell the current mark
    // from the status; zoom has a result and must stay unmarked.
    const auto rows = itemPickerRows(plan(), results, std::string("theme"), QString());
    const struct {
        const char* id;
        QATestStatus status;
        int screenshots;
        bool current;
        const char* title;
    } cases[] = {
        {"chart-loads", QATestStatus::pending, 0, false, "The chart loads"},
        {"zoom", QATestStatus::failed, 2, false, "Zoom buttons"},
        {"theme", QATestStatus::passed, 0, true, "Theme switch works"},
        {"toolbar", QATestStatus::pending, 0, false, "Toolbar holds:"},
    };
    for (const auto& each : cases) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const QAItemPickerRow& row) { return row.itemId == each.id; });
        // Has to be an ASSERT: it leaves the test when the row is missing, before the lines below
        // dereference the end iterator.
        ASSERT_NE(found, rows.end()) << each.id;
        EXPECT_EQ(found->status, each.status) << each.id;
        EXPECT_EQ(found->screenshots, each.screenshots) << each.id;
        EXPECT_EQ(found->current, each.current) << each.id;
        EXPECT_EQ(found->title, QString::fromUtf8(each.title)) << each.id;
    }
    // The first row is the heading of the first section, which carries the section's title and
    // cannot be chosen.
    EXPECT_EQ(rows.front().title, QStringLiteral("Charts"));
    EXPECT_FALSE(rows.front().selectable);
}

TEST(QAItemPickerRows, TheChoiceStaysWhileListedAndElseFallsToTheCurrentItem) {
    // Both lists are named variables because the table below keeps pointers to them. The second
    // holds only the Settings heading and theme, so zoom and chart-loads count as searched away.
    const auto all = itemPickerRows(plan(), {}, std::nullopt, QString());
    const auto settingsOnly = itemPickerRows(plan(), {}, std::nullopt, QStringLiteral("settings"));
    using Id = std::optional<std::string>;
    // The choice is kept if its row is listed and selectable, else the current item is tried by
    // the same rule, else nothing is chosen. With settingsOnly, a choice of zoom is not listed, so
    // a current item of theme takes over; with chart-loads as the current item neither is listed
    // and the result is empty. The last case gives the empty id that a heading row could match,
    // and it must not become a choice.
    const struct {
        const char* name;
        const std::vector<QAItemPickerRow>* rows;
        Id chosen;
        Id current;
        Id choice;
        bool attach;
    } cases[] = {
        {"nothing yet, no current item", &all, std::nullopt, std::nullopt, std::nullopt, false},
        {"opens on the current item", &all, std::nullopt, Id("zoom"), Id("zoom"), true},
        {"a choice wins over the current item", &all, Id("export-csv"), Id("zoom"), Id("export-csv"), true},
        {"a group is never the choice", &all, Id("toolbar"), std::nullopt, std::nullopt, false},
        {"a group as the current item is not chosen", &all, std::nullopt, Id("export"), std::nullopt, false},
        {"an id the plan lacks", &all, Id("gone"), Id("zoom"), Id("zoom"), true},
        {"a choice searched away falls to the current item", &settingsOnly, Id("zoom"), Id("theme"), Id("theme"), true},
        {"and to nothing when that is hidden too", &settingsOnly, Id("zoom"), Id("chart-loads"), std::nullopt, false},
        {"a heading's empty id", &all, Id(""), std::nullopt, std::nullopt, false},
    };
    for (const auto& each : cases) {
        const auto choice = itemPickerChoice(*each.rows, each.chosen, each.current);
        EXPECT_EQ(choice, each.choice) << each.name;
        EXPECT_EQ(canAttachToChoice(*each.rows, choice), each.attach) << each.name;
        // Asks about the raw choice, before any fallback. It may be attached to only if it came
        // through unchanged: for "gone" with zoom as the current item the choice is zoom and can
        // be attached to, yet "gone" itself must be refused. When both are empty they are equal,
        // and `attach` being false settles it.
        EXPECT_EQ(canAttachToChoice(*each.rows, each.chosen), each.chosen == each.choice && each.attach) << each.name;
    }
}

TEST(QAItemPickerRows, EmptyListsAndNotesSayWhy) {
    // Two ways to end up without rows: a plan that has no sections, and a plan with tests that the
    // search does not match. Each has its own sentence.
    const auto none = itemPickerRows({}, {}, std::nullopt, QString());
    const auto missed = itemPickerRows(plan(), {}, std::nullopt, QStringLiteral(" nothing like it "));
    const auto some = itemPickerRows(plan(), {}, std::nullopt, QString());
    EXPECT_EQ(itemPickerEmptyText(none, QString()), QStringLiteral("This plan has no tests."));
    // The same untrimmed search goes to both functions, and the message is expected to quote it
    // without its outer blanks.
    EXPECT_EQ(itemPickerEmptyText(missed, QStringLiteral(" nothing like it ")),
              QStringLiteral("No test matches \u201Cnothing like it\u201D."));
    // With rows to show, the text must be empty.
    EXPECT_TRUE(itemPickerEmptyText(some, QString()).isEmpty());

    // The note joins its parts with a middle dot only when both are present, uses the singular for
    // exactly one screenshot, and is empty when there is nothing to tell.
    const struct {
        bool current;
        int screenshots;
        const char* note;
    } cases[] = {
        {false, 0, ""},
        {true, 0, "Current"},
        {false, 1, "1 screenshot"},
        {true, 3, "Current \u00B7 3 screenshots"},
        {false, 12, "12 screenshots"},
    };
    for (const auto& each : cases) {
        // A default row with just these two fields set is enough, so the note must not depend on
        // an id, a title or a status.
        QAItemPickerRow row;
        row.current = each.current;
        row.screenshots = each.screenshots;
        EXPECT_EQ(itemPickerNote(row), QString::fromUtf8(each.note)) << each.note;
    }
}

} // namespace
