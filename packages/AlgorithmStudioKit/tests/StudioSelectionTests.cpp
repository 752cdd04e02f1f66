// The studio's selection rules: remembered run and comparison, the browser's
// one item and the pane, as the five events move them; and the merge of
// loaded and live events.
#include "AlgorithmStudioKit/StudioSelection.h"

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioKit;
using ObjectStore::Uuid;

// The ids are random, so tests may compare them for equality but must not rely on how they sort.
// Which run is newest comes from its place in the list passed in, first being newest.
const Uuid runA = Uuid::random();
const Uuid runB = Uuid::random();
const Uuid runC = Uuid::random();
const Uuid comparisonX = Uuid::random();
const Uuid comparisonY = Uuid::random();

// Builds the state most tests start from by sending the two list events in the order runs, then
// comparisons, with no job running. When there are runs, the browser already shows the first one
// by the time the comparisons arrive, so the first comparison is remembered but not shown.
StudioSelection appeared(std::vector<Uuid> runs, std::vector<Uuid> comparisons) {
    StudioSelection state;
    state.runsChanged(runs, std::nullopt);
    state.comparisonsChanged(comparisons);
    return state;
}

TEST(StudioSelectionTests, FirstAppearanceSelectsTheNewestRunAndRemembersTheNewestComparison) {
    const auto state = appeared({runA, runB}, {comparisonX, comparisonY});
    EXPECT_EQ(state.browserSelection, AlgorithmStudioItem::run(runA));
    EXPECT_EQ(state.selectedRunID, runA);
    EXPECT_EQ(state.selectedComparisonID, comparisonX);
    EXPECT_EQ(state.pane, StudioPane::runs);
}

TEST(StudioSelectionTests, RunListChangesFollowTheRules) {
    struct Case {
        const char* name;
        std::vector<Uuid> newRuns;
        // An active run protects the remembered selection even when the new list lacks it. In the
        // last case the list holds only run A, but run B is active and stays selected; without
        // that it would count as deleted and give way to run A.
        std::optional<Uuid> activeRun;
        std::optional<Uuid> remembered;
    };
    // The state before each change: run B selected among A, B, C.
    for (const auto& c : {Case{"still listed", {runA, runB}, std::nullopt, runB},
                          Case{"deleted: the newest remaining", {runC, runA}, std::nullopt, runC},
                          Case{"last one deleted", {}, std::nullopt, std::nullopt},
                          Case{"the running job's record not listed yet", {runA}, runB, runB}}) {
        // Each case builds a fresh state, so no selection carries over from the case before.
        StudioSelection state = appeared({runA, runB, runC}, {});
        state.select(AlgorithmStudioItem::run(runB));
        state.runsChanged(c.newRuns, c.activeRun);
        EXPECT_EQ(state.selectedRunID, c.remembered) << c.name;
        // The browser must agree with the remembered run. The item is wrapped in an optional so
        // that both branches of the conditional share one type with nullopt.
        EXPECT_EQ(state.browserSelection,
                  c.remembered ? std::optional(AlgorithmStudioItem::run(*c.remembered)) : std::nullopt)
            << c.name;
    }
}

// Run A disappears while a comparison is shown. The remembered run moves on to run B, ready for
// the next visit to Runs, but the browser must not jump away from what the user is looking at.
TEST(StudioSelectionTests, RunListChangeLeavesAShownComparisonAlone) {
    StudioSelection state = appeared({runA}, {comparisonX});
    state.select(AlgorithmStudioItem::comparison(comparisonX));
    state.runsChanged({runB}, std::nullopt);
    EXPECT_EQ(state.browserSelection, AlgorithmStudioItem::comparison(comparisonX));
    EXPECT_EQ(state.selectedRunID, runB);
}

TEST(StudioSelectionTests, ComparisonListChangeRemembersTheNewestWithoutShowingItOnRuns) {
    // With no runs the browser starts empty, so a comparison that wrongly became visible would
    // show up in the last check.
    StudioSelection state = appeared({}, {comparisonX});
    state.comparisonsChanged({comparisonY});
    EXPECT_EQ(state.selectedComparisonID, comparisonY);
    EXPECT_EQ(state.browserSelection, std::nullopt) << "the Runs pane shows and the browser showed nothing";
}

TEST(StudioSelectionTests, BrowserClicksSwitchPanesExceptReports) {
    struct Case {
        StudioPane before;
        AlgorithmStudioItem clicked;
        StudioPane after;
    };
    // A click on a run leads to Runs and a click on a comparison leads to Compare, also from
    // Research and Settings. Reports is the exception and stays open for both kinds.
    for (const auto& c : {Case{StudioPane::runs, AlgorithmStudioItem::comparison(comparisonX), StudioPane::compare},
                          Case{StudioPane::compare, AlgorithmStudioItem::run(runB), StudioPane::runs},
                          Case{StudioPane::reports, AlgorithmStudioItem::comparison(comparisonX), StudioPane::reports},
                          Case{StudioPane::reports, AlgorithmStudioItem::run(runB), StudioPane::reports},
                          Case{StudioPane::research, AlgorithmStudioItem::run(runB), StudioPane::runs},
                          Case{StudioPane::settings, AlgorithmStudioItem::comparison(comparisonX), StudioPane::compare}}) {
        StudioSelection state = appeared({runA, runB}, {comparisonX});
        // Choosing the pane can itself change the browser's item, so it has to come before the
        // click under test.
        state.choosePane(c.before);
        state.select(c.clicked);
        EXPECT_EQ(state.pane, c.after);
        EXPECT_EQ(state.browserSelection, c.clicked);
        // The unbraced else belongs to this if, because GoogleTest's macros are written to prevent
        // a dangling else.
        if (c.clicked.kind == AlgorithmStudioItem::Kind::run) EXPECT_EQ(state.selectedRunID, c.clicked.id);
        else EXPECT_EQ(state.selectedComparisonID, c.clicked.id);
    }
}

// An empty browser selection is not a deletion: the remembered run and the pane both survive it,
// so a later return to Runs has something to show.
TEST(StudioSelectionTests, ClearingTheBrowserForgetsNothing) {
    StudioSelection state = appeared({runA}, {comparisonX});
    state.select(std::nullopt);
    EXPECT_EQ(state.selectedRunID, runA);
    EXPECT_EQ(state.pane, StudioPane::runs);
}

TEST(StudioSelectionTests, PaneSwitchesShowTheItemRememberedThere) {
    StudioSelection state = appeared({runA, runB}, {comparisonX});
    state.select(AlgorithmStudioItem::run(runB));
    state.choosePane(StudioPane::compare);
    EXPECT_EQ(state.browserSelection, AlgorithmStudioItem::comparison(comparisonX));
    state.choosePane(StudioPane::runs);
    EXPECT_EQ(state.browserSelection, AlgorithmStudioItem::run(runB));
    // Reports, Research and Settings have no item of their own to bring up, so run B, shown on
    // Runs just before, stays in the browser through all three.
    for (const auto pane : {StudioPane::reports, StudioPane::research, StudioPane::settings}) {
        state.choosePane(pane);
        EXPECT_EQ(state.browserSelection, AlgorithmStudioItem::run(runB));
    }
}

TEST(StudioSelectionTests, CompareWithoutComparisonsClearsTheBrowserAndRunsRestoresIt) {
    StudioSelection state = appeared({runA}, {});
    // There is no comparison to show, and leaving run A in the browser would pair a run with the
    // Compare pane. The run is still remembered, which is what lets the return to Runs restore it.
    state.choosePane(StudioPane::compare);
    EXPECT_EQ(state.browserSelection, std::nullopt);
    state.choosePane(StudioPane::runs);
    EXPECT_EQ(state.browserSelection, AlgorithmStudioItem::run(runA));
}

TEST(StudioSelectionTests, AStartedJobIsSelectedAndAFinishedOneStays) {
    StudioSelection state = appeared({runA}, {comparisonX});
    state.choosePane(StudioPane::compare);
    // A started job takes over the browser and the pane, even from Compare. From here run C must
    // survive two events: a list that does not contain it yet, with C active, and then the end of
    // the job, which clears the active run but not the selection.
    state.activeRunChanged(runC);
    EXPECT_EQ(state.browserSelection, AlgorithmStudioItem::run(runC));
    EXPECT_EQ(state.pane, StudioPane::runs);
    state.runsChanged({runA}, runC);
    EXPECT_EQ(state.selectedRunID, runC) << "the record is not listed yet";
    state.activeRunChanged(std::nullopt);
    EXPECT_EQ(state.selectedRunID, runC);

    // On Reports a started job still becomes the remembered run, but the pane does not change,
    // matching the rule for browser clicks.
    StudioSelection reports = appeared({runA}, {});
    reports.choosePane(StudioPane::reports);
    reports.activeRunChanged(runB);
    EXPECT_EQ(reports.pane, StudioPane::reports);
    EXPECT_EQ(reports.selectedRunID, runB);
}

// Equality has to include the kind. The browser holds a single item that may be a run or a
// comparison, and comparing ids alone would confuse the two.
TEST(StudioSelectionTests, ItemsOfDifferentKindsWithOneIdDiffer) {
    EXPECT_NE(AlgorithmStudioItem::run(runA), AlgorithmStudioItem::comparison(runA));
}

// Sets just the id, by which events are matched, and the message, by which the tests recognise
// them; the other fields keep their defaults.
AlgorithmEvent event(Uuid id, std::string message) {
    AlgorithmEvent made;
    made.id = id;
    made.message = std::move(message);
    return made;
}

std::vector<std::string> messages(const std::vector<AlgorithmEvent>& events) {
    std::vector<std::string> texts;
    for (const auto& each : events) texts.push_back(each.message);
    return texts;
}

TEST(StudioSelectionTests, LiveEventsFollowTheLoadedOnesOnlyForTheRunningJob) {
    // One id occurs in both lists, as when a live event has meanwhile been written to the file.
    // The two copies carry different messages so that the result reveals which one was kept.
    const Uuid shared = Uuid::random();
    const std::vector<AlgorithmEvent> loaded{event(Uuid::random(), "file 1"), event(shared, "file 2")};
    const std::vector<AlgorithmEvent> live{event(shared, "live copy"), event(Uuid::random(), "live 3")};
    // Equal run ids let the live events in after the loaded ones. The loaded copy of the shared
    // event wins, so "live copy" is dropped and "live 3" is appended.
    EXPECT_EQ(messages(displayedEvents(loaded, live, runA, runA)),
              (std::vector<std::string>{"file 1", "file 2", "live 3"}));
    EXPECT_EQ(messages(displayedEvents(loaded, live, runA, runB)), (std::vector<std::string>{"file 1", "file 2"}));
    EXPECT_EQ(messages(displayedEvents({}, live, runA, runA)), (std::vector<std::string>{"live copy", "live 3"}));
    // Two absent ids are equal as optionals, yet they must not count as a running job, so no live
    // event appears.
    EXPECT_TRUE(displayedEvents({}, live, std::nullopt, std::nullopt).empty());
}

} // namespace
