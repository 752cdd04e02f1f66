// The stock-research document's texts and derived evidence: evidence states,
// the header's status block, verdict rows, timestamp cuts, the symbol and
// session choices, and the table cells.
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "AlgorithmStudioKit/StockResearchDocumentModel.h"

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioKit;
using Strings = std::vector<std::string>;

// Speed and acceleration are left unset, and roc is unset unless given, so tests can count on
// missing figures. The reason is built from the id, which lets a test prove which signal it was
// handed.
StockResearchSignal signal(std::string id, std::string symbol, std::string timestamp, std::string action = "hold",
                           std::optional<double> roc = std::nullopt) {
    StockResearchSignal made;
    made.id = std::move(id);
    made.symbol = std::move(symbol);
    made.timestamp = std::move(timestamp);
    made.close = 100;
    made.action = std::move(action);
    // The id is read from the new signal because the parameter has already been moved from.
    made.reason = "reason of " + made.id;
    made.roc = roc;
    return made;
}

// The score, dollars, drawdown, trade count, history and protocol hash stay unset, which is what
// produces the "Unavailable" and omitted rows below. Tests receive their own copy and may change
// it freely.
StockResearchSnapshot study() {
    StockResearchSnapshot snapshot;
    snapshot.schemaVersion = 1;
    snapshot.stage = "final";
    snapshot.verdict = "NO_EDGE";
    snapshot.verdictReason = "Costs exceed the move.";
    snapshot.coverageStatus = "complete";
    snapshot.attemptsCompleted = 12;
    snapshot.attemptBudget = 90;
    snapshot.wallTimeSeconds = 90;
    snapshot.symbols = {"AAPL", "MSFT", "NVDA"};
    // The order is scrambled on purpose: a3 comes before the earlier a2, and the later MSFT
    // session comes before the earlier one. Sorted results can thus come only from the code under
    // test. NVDA is listed as a symbol but has no signal.
    snapshot.researchSignals = {
        signal("a3", "AAPL", "2025-03-04T14:32:00Z"), signal("a1", "AAPL", "2025-03-03T14:30:00Z"),
        signal("a2", "AAPL", "2025-03-04T14:31:00Z"), signal("m1", "MSFT", "2025-03-05T15:00:00Z"),
        signal("m2", "MSFT", "2025-03-02T15:00:00Z"),
    };
    return snapshot;
}

// verdictRows takes the money formatter as an argument, so this simple one keeps the expected text
// fixed. The cast drops the fraction toward zero.
std::string fixedDollars(double value) { return "USD " + std::to_string(static_cast<long long>(value)); }

TEST(StockResearchDocumentModelTests, EvidenceStateFollowsTheLoadedFolder) {
    RunArtifactsSnapshot pending;
    RunArtifactsSnapshot unavailable;
    unavailable.stockResearchError = "bad";
    RunArtifactsSnapshot loaded;
    loaded.stockResearch = study();
    RunArtifactsSnapshot both = loaded;
    both.stockResearchError = "stale";
    // A null pointer means that no folder has been read yet, while a snapshot with neither study
    // nor error is pending. When a study and an error are both present, the study wins, so a later
    // read error does not hide evidence already held.
    const std::vector<std::pair<const RunArtifactsSnapshot*, StockResearchEvidence>> cases = {
        {nullptr, StockResearchEvidence::loading},
        {&pending, StockResearchEvidence::pending},
        {&unavailable, StockResearchEvidence::unavailable},
        {&loaded, StockResearchEvidence::loaded},
        {&both, StockResearchEvidence::loaded},
    };
    for (const auto& [snapshot, state] : cases) EXPECT_EQ(evidenceState(snapshot), state);
}

TEST(StockResearchDocumentModelTests, HeaderTextsFollowTheRunStatus) {
    const std::string running = "Evidence below is the last saved checkpoint while this operation runs.";
    const std::string incomplete = "Evidence below is the last saved checkpoint. The latest operation did not "
                                   "complete; it does not establish a new result.";
    struct Case {
        AlgorithmRunStatus status;
        std::optional<double> progress;
        std::optional<std::string> lastEvent;
        std::string pipeline;
        StockResearchStatusBlock block;
    };
    // Progress and the last event reach the block only while the run is running. The succeeded row
    // passes 0.5 and "done" and still gets an empty block, and the failed row drops 0.4 and "boom"
    // but keeps the note about the incomplete operation. A running run without an event shows
    // "Starting…".
    const std::vector<Case> cases = {
        {AlgorithmRunStatus::succeeded, 0.5, "done", "Operation completed", {}},
        {AlgorithmRunStatus::queued, std::nullopt, std::nullopt, "Queued", {}},
        {AlgorithmRunStatus::running, std::nullopt, std::nullopt, "Running", {std::nullopt, "Starting\u2026", running}},
        {AlgorithmRunStatus::running, 0.4, "Attempt 3 of 90", "Running", {0.4, "Attempt 3 of 90", running}},
        {AlgorithmRunStatus::failed, 0.4, "boom", "Failed", {std::nullopt, std::nullopt, incomplete}},
        {AlgorithmRunStatus::cancelled, std::nullopt, std::nullopt, "Cancelled", {std::nullopt, std::nullopt, incomplete}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pipelineText(c.status), c.pipeline);
        EXPECT_EQ(statusBlock(c.status, c.progress, c.lastEvent), c.block) << c.pipeline;
    }
    EXPECT_EQ(pipelineText(runStatusFromStored("paused")), "Queued") << "an unknown stored status reads as queued";
    EXPECT_EQ(shownFailure(std::nullopt), std::nullopt);
    // An empty failure text counts as no failure, so the caller gets no blank message to show.
    EXPECT_EQ(shownFailure(std::string()), std::nullopt);
    EXPECT_EQ(shownFailure(std::string("Coverage audit failed")), "Coverage audit failed");
}

TEST(StockResearchDocumentModelTests, VerdictTextsAndRows) {
    auto snapshot = study();
    EXPECT_EQ(underscoresAsSpaces("NO_EDGE_yet"), "NO EDGE yet");
    EXPECT_EQ(verdictSubtitle(snapshot), "Final \u00b7 AAPL, MSFT, NVDA");
    // Without symbols the separator stays at the end of the subtitle. The stage is recased word by
    // word, so "PAPER stage" becomes "Paper Stage".
    snapshot.symbols.clear();
    snapshot.stage = "PAPER stage";
    EXPECT_EQ(verdictSubtitle(snapshot), "Paper Stage \u00b7 ");

    using Rows = std::vector<StockResearchVerdictRow>;
    snapshot = study();
    // Missing figures keep their row and read "Unavailable", whereas History and Frozen protocol
    // disappear when they have no value. The row count therefore varies, and rows are better found
    // by label than by index. The runner time is 90 seconds / 60 = 1.5 minutes.
    EXPECT_EQ(verdictRows(snapshot, fixedDollars),
              (Rows{{"Coverage", "complete"},
                    {"Primary score", "Unavailable"},
                    {"Mean net dollars/day", "Unavailable"},
                    {"Minute equity drawdown", "Unavailable"},
                    {"Completed trades", "Unavailable"},
                    {"Attempt budget", "12 / 90"},
                    {"Cumulative runner time", "1.5 minutes"}}));
    // With both dates and the hash set, the two optional rows take their places, second and last.
    // A trade count of 0 is a real value and prints as "0", not "Unavailable". The score 12.3456
    // is rounded to 12.346.
    snapshot.historyStart = "2023-01-03";
    snapshot.historyEnd = "2024-12-31";
    snapshot.scoreBpsDay = 12.3456;
    snapshot.dollarsDay = -42;
    snapshot.maxDrawdownPct = 3.5;
    snapshot.tradeCount = 0;
    snapshot.protocolHash = "sha256:abc";
    snapshot.wallTimeSeconds = 0;
    EXPECT_EQ(verdictRows(snapshot, fixedDollars),
              (Rows{{"Coverage", "complete"},
                    {"History", "2023-01-03 to 2024-12-31"},
                    {"Primary score", "12.346 bps/day"},
                    {"Mean net dollars/day", "USD -42"},
                    {"Minute equity drawdown", "3.500%"},
                    {"Completed trades", "0"},
                    {"Attempt budget", "12 / 90"},
                    {"Cumulative runner time", "0.0 minutes"},
                    {"Frozen protocol", "sha256:abc"}}));
    // One end of the range is not enough: with the start still set, the History row must vanish
    // rather than show half a range.
    snapshot.historyEnd.reset();
    for (const auto& row : verdictRows(snapshot, fixedDollars)) EXPECT_NE(row.label, "History");
}

TEST(StockResearchDocumentModelTests, DecimalsAndDecisions) {
    // Three decimals are written without grouping or an exponent, even for 1e20. A small negative
    // value keeps its sign after rounding, so -0.0004 gives "-0.000".
    const std::vector<std::pair<std::optional<double>, std::string>> decimals = {
        {std::nullopt, "Unavailable"}, {0.0, "0.000"}, {-0.0004, "-0.000"}, {187.5, "187.500"}, {1e20, "100000000000000000000.000"}};
    for (const auto& [value, text] : decimals) EXPECT_EQ(formattedDecimal(value), text);
    // The unit is dropped along with the missing value, so no "Unavailable bps/day" appears.
    EXPECT_EQ(formattedDecimal(std::nullopt, " bps/day"), "Unavailable");

    // The flag is true for the four entries and exits and false for hold and flat, which leave the
    // position as it is.
    const std::vector<std::tuple<std::string, std::string, bool>> actions = {
        {"enter_long", "Enter Long", true},   {"exit_long", "Exit Long", true}, {"enter_short", "Enter Short", true},
        {"exit_short", "Exit Short", true},   {"hold", "Hold", false},         {"flat", "Flat", false},
    };
    for (const auto& [action, display, marked] : actions) {
        EXPECT_EQ(decisionDisplay(action), display);
        EXPECT_EQ(isDecisionAction(action), marked) << action;
    }
    // The raw value is the full label with its unit, and it has to lead back to the same overlay.
    // A shortened "ROC" is not accepted, so changing a label also changes what can be read back.
    for (const auto overlay : stockResearchOverlays) EXPECT_EQ(overlayFromRawValue(rawValue(overlay)), overlay);
    EXPECT_EQ(rawValue(StockResearchOverlay::acceleration), "Acceleration (%/minute\u00b2)");
    EXPECT_EQ(overlayFromRawValue("ROC"), std::nullopt);
}

TEST(StockResearchDocumentModelTests, TimestampsAreCutByPosition) {
    struct Case {
        std::string timestamp;
        std::string session;
        std::string axis;
        std::string table;
    };
    // The texts are sliced, not parsed, so an offset never shifts the time: 14:30:05 at -05:00
    // stays 14:30:05. Short input gives whatever is there. "2025-03-04T14" has two characters from
    // position 11 on, hence "14", and "2025-03" ends before that position, hence an empty time.
    const std::vector<Case> cases = {
        {"2025-03-04T14:30:05Z", "2025-03-04", "14:30", "14:30:05"},
        {"2025-03-04T14:30:05.250-05:00", "2025-03-04", "14:30", "14:30:05"},
        {"2025-03-04T14", "2025-03-04", "14", "14"},
        {"2025-03", "2025-03", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sessionOf(c.timestamp), c.session);
        EXPECT_EQ(axisTimeOf(c.timestamp), c.axis);
        EXPECT_EQ(tableTimeOf(c.timestamp), c.table);
    }
}

TEST(StockResearchDocumentModelTests, ChoicesPickSymbolSessionAndRows) {
    const auto snapshot = study();
    struct Case {
        const char* name;
        std::function<void(StockResearchChoice&)> act;
        std::string symbol;
        Strings sessions;
        std::string session;
        Strings signalIds;
    };
    // An untouched choice means the first listed symbol and its latest session. A session without
    // signals for the symbol falls back to the latest, but a symbol that is not listed is kept and
    // shows nothing, so TSLA is not replaced by AAPL. Sessions come out ascending and without
    // repeats, although two AAPL signals share one day.
    const std::vector<Case> cases = {
        {"first symbol, latest session, by time", [](StockResearchChoice&) {}, "AAPL",
         {"2025-03-03", "2025-03-04"}, "2025-03-04", {"a2", "a3"}},
        {"an earlier session", [](StockResearchChoice& c) { c.pickSession("2025-03-03"); }, "AAPL",
         {"2025-03-03", "2025-03-04"}, "2025-03-03", {"a1"}},
        {"a session that is not there falls back",
         [](StockResearchChoice& c) { c.pickSession("2025-01-01"); }, "AAPL", {"2025-03-03", "2025-03-04"},
         "2025-03-04", {"a2", "a3"}},
        {"another symbol starts on its latest session",
         [](StockResearchChoice& c) { c.pickSession("2025-03-03"); c.pickSymbol("MSFT"); }, "MSFT",
         {"2025-03-02", "2025-03-05"}, "2025-03-05", {"m1"}},
        {"a symbol without signals", [](StockResearchChoice& c) { c.pickSymbol("NVDA"); }, "NVDA", {}, "", {}},
        {"a symbol the snapshot no longer lists", [](StockResearchChoice& c) { c.pickSymbol("TSLA"); }, "TSLA", {}, "", {}},
    };
    for (const auto& c : cases) {
        // A fresh choice per case keeps the picks of one row out of the next.
        StockResearchChoice choice;
        c.act(choice);
        const auto view = evidenceView(snapshot, choice);
        EXPECT_EQ(view.symbol, c.symbol) << c.name;
        EXPECT_EQ(view.sessions, c.sessions) << c.name;
        EXPECT_EQ(view.session, c.session) << c.name;
        Strings ids;
        for (const auto& shown : view.observations) ids.push_back(shown.id);
        EXPECT_EQ(ids, c.signalIds) << c.name;
    }

    // With no symbols to fall back on, the active symbol is an empty text, not an error.
    StockResearchSnapshot empty;
    EXPECT_EQ(activeSymbol(empty, {}), "");
}

TEST(StockResearchDocumentModelTests, PicksClearWhatDependsOnThem) {
    StockResearchChoice choice;
    choice.pickSession("2025-03-03");
    choice.selectSignal("a1");
    choice.pickOverlay(StockResearchOverlay::speed);
    EXPECT_EQ(choice, (StockResearchChoice{"", "2025-03-03", StockResearchOverlay::speed, "a1"}))
        << "an indicator pick changes nothing else";
    // A new session drops the selected signal, since the selection belonged to the rows of the old
    // one. A new symbol clears the session as well, but the overlay survives both.
    choice.pickSession("2025-03-04");
    EXPECT_EQ(choice.selectedSignal, std::nullopt);
    choice.selectSignal("a2");
    choice.pickSymbol("MSFT");
    EXPECT_EQ(choice, (StockResearchChoice{"MSFT", "", StockResearchOverlay::speed, std::nullopt}));

    // The default choice shows AAPL on 2025-03-04, so the rows are a2 and a3. The signal a1 exists
    // in the study but not among these rows, and the lookup returns null for it, as it does when
    // nothing is selected.
    const auto shown = evidenceView(study(), {}).observations;
    EXPECT_EQ(selectedSignal(shown, std::string("a3"))->reason, "reason of a3");
    EXPECT_EQ(selectedSignal(shown, std::string("a1")), nullptr) << "a row of another session";
    EXPECT_EQ(selectedSignal(shown, std::nullopt), nullptr);
}

TEST(StockResearchDocumentModelTests, TableCellsAndCaptions) {
    auto row = signal("x", "AAPL", "2025-03-04T14:30:05Z", "enter_short", 0.25);
    row.close = 187.5;
    row.acceleration = -0.0125;
    // The cells are time, decision, close, roc, speed and acceleration. Speed was never set and
    // reads "Unavailable"; -0.0125 is rounded to "-0.013".
    EXPECT_EQ(signalTableRow(row), (Strings{"14:30:05", "Enter Short", "187.500", "0.250", "Unavailable", "-0.013"}));
    // The spoken text keeps the full timestamp, date and offset included, where the table cell
    // shows the time alone.
    EXPECT_EQ(markerAccessibility(row), "Enter Short, 2025-03-04T14:30:05Z, close 187.500. reason of x");
    // The family's id is not among the cells, so the score sits at index 1, which the next check
    // relies on.
    EXPECT_EQ(familyTableRow({"A0", "No ROC", std::nullopt, "not used", "Removed."}),
              (Strings{"No ROC", "Unavailable", "not used", "Removed."}));
    EXPECT_EQ(familyTableRow({"A1", "ROC", 1.23456, "helps", "d"})[1], "1.235");

    auto snapshot = study();
    EXPECT_EQ(lookbackLine(snapshot), "Indicator lookback: see the frozen policy in the study artifacts");
    snapshot.indicatorLookbackMinutes = 30;
    EXPECT_EQ(lookbackLine(snapshot), "Indicator lookback: 30 minutes");

    // The overlay value is the unrounded number, and a missing speed stays missing instead of
    // turning into zero, which would look like a measured value.
    EXPECT_EQ(overlayValue(row, StockResearchOverlay::roc), 0.25);
    EXPECT_EQ(overlayValue(row, StockResearchOverlay::speed), std::nullopt);
    EXPECT_EQ(overlayValue(row, StockResearchOverlay::acceleration), -0.0125);
}

} // namespace
