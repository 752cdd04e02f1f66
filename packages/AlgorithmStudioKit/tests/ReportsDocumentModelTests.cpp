// What the reports document shows: its sections for the selected run and
// comparison, their buttons, the report bodies while reading, with text and
// without, the placeholder when nothing is selected, and the key that says
// when the comparison's report is read again.
#include "AlgorithmStudioKit/ReportsDocumentModel.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace AlgorithmStudioKit;
using Action = ReportAction;
using Kind = ReportBody::Kind;

// The braces fill ReportSource by position, and the two paths are both optional strings, so
// swapping them in the struct would still compile and would quietly exchange Markdown and PDF in
// the cases below. An absent path is nullopt, which the tests keep apart from an empty string.
ReportSource source(std::string title, std::optional<std::string> markdown, std::optional<std::string> pdf,
                    bool rebuildable = false) {
    return {std::move(title), std::move(markdown), std::move(pdf), rebuildable};
}

// Keeps the page's order, so comparing the list checks which sections exist, how many there are
// and which comes first in a single expectation.
std::vector<std::string> titles(const ReportsPage& page) {
    std::vector<std::string> list;
    for (const auto& section : page.sections) list.push_back(section.title);
    return list;
}

// Reduces the buttons to their actions, in order. Labels, symbols and paths are left out here and
// compared in full once, at the end of the button test.
std::vector<Action> actions(const ReportSection& section) {
    std::vector<Action> list;
    for (const auto& button : section.buttons) list.push_back(button.action);
    return list;
}

// A run gets a section even with no files at all, while a comparison gets one only when its
// Markdown path is present. Presence is what counts: the empty string still gives a section, but
// nullopt does not, even beside a PDF path.
TEST(ReportsDocumentModelTests, SectionsFollowWhatIsSelected) {
    struct Case {
        const char* name;
        std::optional<ReportSource> run;
        std::optional<ReportSource> comparison;
        std::vector<std::string> sections;
        bool placeholder;
    };
    const std::vector<Case> cases = {
        {"nothing selected", std::nullopt, std::nullopt, {}, true},
        {"a run", source("Breakout", std::nullopt, std::nullopt), std::nullopt, {"Run Report: Breakout"}, false},
        {"a run and a comparison",
         source("Breakout", std::nullopt, std::nullopt),
         source("A vs B", "/runs/cmp/report.md", std::nullopt),
         {"Run Report: Breakout", "Comparison Report: A vs B"},
         false},
        {"a comparison without a Markdown path", std::nullopt, source("A vs B", std::nullopt, "/r.pdf"), {}, false},
        {"a comparison with an empty Markdown path", std::nullopt, source("A vs B", "", std::nullopt),
         {"Comparison Report: A vs B"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both texts are handed over in every case, also where nothing is selected, so a section
        // that appeared because of its text alone would fail the first case.
        const auto page = reportsPage(c.run, std::string("# Report"), c.comparison, std::string("# Comparison"));
        EXPECT_EQ(titles(page), c.sections);
        for (const auto& section : page.sections) EXPECT_EQ(section.symbol, "doc.richtext");
        // The placeholder depends on the selection and not on the number of sections: a comparison
        // without a Markdown path leaves the page with no sections and still no placeholder.
        EXPECT_EQ(page.placeholder.has_value(), c.placeholder);
    }
    EXPECT_EQ(reportsPage(std::nullopt, std::nullopt, std::nullopt, std::nullopt).placeholder,
              (ReportPlaceholder{"No Reports", "doc.text.image", "Select a run or comparison to read its report.", 320}));
}

// Open buttons follow the paths, and regenerate and export follow the rebuildable flag, which has
// an effect for a run only. With the Markdown only and the flag set, the run offers regenerate,
// open Markdown and export, while the comparison offers just open Markdown.
TEST(ReportsDocumentModelTests, ButtonsFollowTheFilesAndWhetherTheReportCanBeRebuilt) {
    struct Case {
        const char* name;
        ReportSource record;
        std::vector<Action> run;
        // The same record as the selected comparison.
        std::vector<Action> comparison;
    };
    // Each record here has a Markdown path, if only an empty one, because the comparison section
    // would otherwise be missing and the loop expects two sections.
    const std::vector<Case> cases = {
        {"an empty Markdown path", source("T", "", std::nullopt), {Action::openMarkdown}, {Action::openMarkdown}},
        {"both files", source("T", "/a/report.md", "/a/report.pdf"), {Action::openMarkdown, Action::openPDF},
         {Action::openMarkdown, Action::openPDF}},
        {"rebuildable with both files",
         source("T", "/a/report.md", "/a/report.pdf", true),
         {Action::regenerate, Action::openMarkdown, Action::openPDF, Action::exportPDF},
         {Action::openMarkdown, Action::openPDF}},
        {"rebuildable with the Markdown only", source("T", "/a/report.md", std::nullopt, true),
         {Action::regenerate, Action::openMarkdown, Action::exportPDF}, {Action::openMarkdown}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = reportsPage(c.record, std::string(), c.record, std::string());
        // An assertion that stops the test, since the next two lines index both sections.
        ASSERT_EQ(page.sections.size(), 2u);
        EXPECT_EQ(actions(page.sections[0]), c.run);
        EXPECT_EQ(actions(page.sections[1]), c.comparison);
    }
    // A run without files: only what rebuilding it offers.
    for (const bool rebuildable : {false, true}) {
        // Tried apart from the table because a comparison without a Markdown path has no section
        // to compare with. Export is offered even though no PDF exists yet.
        const auto page = reportsPage(source("T", std::nullopt, std::nullopt, rebuildable), std::nullopt, std::nullopt,
                                      std::nullopt);
        const std::vector<Action> expected =
            rebuildable ? std::vector<Action>{Action::regenerate, Action::exportPDF} : std::vector<Action>{};
        EXPECT_EQ(actions(page.sections.at(0)), expected);
    }
    const auto page = reportsPage(source("T", "/a/report.md", "/a/report.pdf", true), std::nullopt, std::nullopt,
                                  std::nullopt);
    // Compares whole buttons, so order, label, symbol and path all count. The two open buttons
    // carry the path of their file, and regenerate and export leave it empty.
    EXPECT_EQ(page.sections[0].buttons,
              (std::vector<ReportButton>{{Action::regenerate, "Regenerate", "arrow.clockwise", ""},
                                         {Action::openMarkdown, "Open Markdown", "", "/a/report.md"},
                                         {Action::openPDF, "Open PDF", "", "/a/report.pdf"},
                                         {Action::exportPDF, "Export PDF\u2026", "", ""}}));
}

// The optional text has three outcomes: nullopt means it is still being read, a text of nothing
// but whitespace means there is no report, and anything else is shown.
TEST(ReportsDocumentModelTests, TheBodyIsTheMarkdownSourceASpinnerWhileReadingOrAPlaceholder) {
    const ReportPlaceholder noReport{"No Report Yet", "doc.text.magnifyingglass",
                                     "A report is written when the run finishes with a summary.", 220};
    struct Case {
        const char* name;
        std::optional<std::string> text;
        ReportBody body;
    };
    // Whitespace is only looked at to decide whether there is a report. The text itself is passed
    // on untrimmed, which is why the last case expects its two leading line breaks back.
    const std::vector<Case> cases = {
        {"still being read", std::nullopt, {Kind::loading, "", std::nullopt}},
        {"empty", std::string(), {Kind::placeholder, "", noReport}},
        {"blank lines only", std::string("\n  \r\n\t\n"), {Kind::placeholder, "", noReport}},
        {"leading blank lines kept", std::string("\n\n# Report\n\n- **bold** item\n"),
         {Kind::text, "\n\n# Report\n\n- **bold** item\n", std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reportBody(c.text), c.body);
        // The comparison's body reads the same.
        const auto page = reportsPage(std::nullopt, std::nullopt, source("C", "/c.md", std::nullopt), c.text);
        ASSERT_EQ(page.sections.size(), 1u);
        EXPECT_EQ(page.sections[0].body, c.body);
    }
}

TEST(ReportsDocumentModelTests, TheLoadKeyChangesWithTheComparisonItsPathAndItsUpdate) {
    const auto id = ObjectStore::Uuid::fromString("E621E1F8-C36C-495A-93FC-0C247A3E6E5F").value();
    // The expected key shows only the second summand, so it counts seconds from a reference point
    // 978,307,200 seconds after the epoch. The LL suffixes matter: the sum times 1000 does not fit
    // in 32 bits.
    const auto updated = Clock::fromEpochMilliseconds((978'307'200LL + 788'918'400LL) * 1000);
    EXPECT_EQ(reportLoadKey(id, std::string("/c/report.md"), updated),
              "E621E1F8-C36C-495A-93FC-0C247A3E6E5F|/c/report.md|788918400.0");
    // A missing path leaves its field empty but keeps both bars, so the parts stay in place. The
    // fraction shows that an update a quarter of a second later already gives another key, and the
    // whole second above keeps its ".0".
    EXPECT_EQ(reportLoadKey(id, std::nullopt, updated + std::chrono::milliseconds(250)),
              "E621E1F8-C36C-495A-93FC-0C247A3E6E5F||788918400.25");
    // With path and time equal, the id alone has to make the keys differ; otherwise switching
    // between two such comparisons would not count as a change.
    EXPECT_NE(reportLoadKey(ObjectStore::Uuid::random(), std::string("/c/report.md"), updated),
              reportLoadKey(id, std::string("/c/report.md"), updated));
}

// The page reads the report without the lines that name this computer's
// folders: a run's command line and its artifact folder (temporary paths).
TEST(ReportsDocumentModelTests, TheReadReportLeavesOutTheRunsLocalPaths) {
    struct Case {
        const char* name;
        std::string source;
        std::string shown;
    };
    // A dropped line takes its own line break with it, so the neighbouring list items close up.
    // When the dropped line is the last one, the break before it stays, giving "# R\n". The label
    // must open the list item and match exactly: "Commands:" and a "Command:" further along the
    // line are both kept.
    const std::vector<Case> cases = {
        {"a run's report",
         "# Breakout\n\n- Status: Succeeded\n- Command: `python3 /tmp/corvak-x1/run.py --out /tmp/corvak-x1`\n"
         "- Artifact Directory: `/tmp/corvak-x1`\n- Symbol: `SPY`\n\n## Metrics\n\n- Profit Factor: 1.52",
         "# Breakout\n\n- Status: Succeeded\n- Symbol: `SPY`\n\n## Metrics\n\n- Profit Factor: 1.52"},
        {"the path line last, without a line break",
         "# R\n- Artifact Directory: `/tmp/a`", "# R\n"},
        {"a line that only mentions a command", "- Note: Command: none\n- Commands: 2\n",
         "- Note: Command: none\n- Commands: 2\n"},
        {"a comparison's report", "# A vs B\n\n- Baseline Run: A\n", "# A vs B\n\n- Baseline Run: A\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reportReadingMarkdown(c.source), c.shown);
    }
}

} // namespace
