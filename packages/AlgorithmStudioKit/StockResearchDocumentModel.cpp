/*
 * Turns a research snapshot, a run status and the reader's choices into the texts, rows and lists
 * the document lays out. The main path is evidenceView, which settles the symbol, then the
 * sessions that symbol has, then the session, then its signals in time order, each step using the
 * result before it. Picks are stored in StockResearchChoice as they come, and a picked session is
 * checked against the data only when the view is derived. The row builders below work on single
 * signals or families and share the same number formatting.
 */
#include "AlgorithmStudioKit/StockResearchDocumentModel.h"

#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <cctype>

namespace AlgorithmStudioKit {

namespace {

// Hands over one double, so a format passed here must hold exactly one floating-point conversion.
std::string printed(const char* format, double value) {
    return Coding::printfText(format, value);
}

std::string_view cut(std::string_view text, std::size_t from, std::size_t length) {
    // substr throws when the start lies past the end, so short text is answered here first. A
    // length that runs over is clipped by substr: cutting 5 characters from position 11 of
    // "2025-06-13T09" gives "09".
    if (from >= text.size()) return {};
    return text.substr(from, length);
}

// The cast is needed because isspace is undefined for negative values, and bytes above 0x7F are
// negative where char is signed.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

} // namespace

std::string formattedDecimal(std::optional<double> value, std::string_view suffix) {
    if (!value) return std::string(unavailableText);
    // 1.23456 with the suffix "%" gives "1.235%", and a present zero gives "0.000", which keeps it
    // apart from a missing figure.
    return printed("%.3f", *value) + std::string(suffix);
}

std::string capitalizedWords(std::string_view text) {
    std::string result(text);
    bool wordStart = true;
    for (auto& c : result) {
        if (isSpace(c)) {
            wordStart = true;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        // Only ASCII letters change case; other bytes (UTF-8 included) stay.
        if (byte < 0x80) c = static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte));
        // Any byte that is not white space uses up the word start, letter or not: "1ST run"
        // becomes "1st Run". A hyphen starts no new word, so "stop-loss" becomes "Stop-loss".
        wordStart = false;
    }
    return result;
}

std::string underscoresAsSpaces(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), '_', ' ');
    return result;
}

StockResearchEvidence evidenceState(const RunArtifactsSnapshot* snapshot) {
    // The order of the tests decides the state. No snapshot at all means loading; loaded evidence
    // wins over an error if both are set; a snapshot with neither is pending.
    if (!snapshot) return StockResearchEvidence::loading;
    if (snapshot->stockResearch) return StockResearchEvidence::loaded;
    if (snapshot->stockResearchError) return StockResearchEvidence::unavailable;
    return StockResearchEvidence::pending;
}

std::string pipelineText(AlgorithmRunStatus status) {
    if (status == AlgorithmRunStatus::succeeded) return "Operation completed";
    return capitalizedWords(Coding::toString(status));
}

StockResearchStatusBlock statusBlock(AlgorithmRunStatus status, std::optional<double> progressValue,
                                     const std::optional<std::string>& lastEventMessage) {
    // All three fields start absent, and each case fills in only what applies, so a queued or
    // succeeded run returns the block untouched.
    StockResearchStatusBlock block;
    switch (status) {
    case AlgorithmRunStatus::running:
        // Progress and the last message are read only in this case, so values left over from a run
        // that has since failed or been cancelled do not show.
        block.progress = progressValue;
        // The fallback replaces only an absent message; an empty one is kept as it is.
        block.activity = lastEventMessage.value_or("Starting\u2026");
        block.checkpoint = "Evidence below is the last saved checkpoint while this operation runs.";
        break;
    case AlgorithmRunStatus::failed:
    case AlgorithmRunStatus::cancelled:
        block.checkpoint = "Evidence below is the last saved checkpoint. The latest operation did not complete; it "
                           "does not establish a new result.";
        break;
    case AlgorithmRunStatus::queued:
    case AlgorithmRunStatus::succeeded: break;
    }
    return block;
}

std::optional<std::string> shownFailure(const std::optional<std::string>& failureMessage) {
    // Treating an empty message as absent leaves the caller one test to make.
    if (!failureMessage || failureMessage->empty()) return std::nullopt;
    return failureMessage;
}

std::string verdictSubtitle(const StockResearchSnapshot& snapshot) {
    std::string subtitle = capitalizedWords(snapshot.stage) + " \u00b7 ";
    for (std::size_t index = 0; index < snapshot.symbols.size(); ++index) {
        if (index > 0) subtitle += ", ";
        subtitle += snapshot.symbols[index];
    }
    return subtitle;
}

std::vector<StockResearchVerdictRow> verdictRows(const StockResearchSnapshot& snapshot,
                                                 const CurrencyFormatter& dollars) {
    std::vector<StockResearchVerdictRow> rows;
    rows.push_back({"Coverage", snapshot.coverageStatus});
    if (snapshot.historyStart && snapshot.historyEnd)
        rows.push_back({"History", *snapshot.historyStart + " to " + *snapshot.historyEnd});
    rows.push_back({"Primary score", formattedDecimal(snapshot.scoreBpsDay, " bps/day")});
    // The formatter is called only when there is a figure, so it never has to deal with a missing
    // one.
    rows.push_back({"Mean net dollars/day",
                    snapshot.dollarsDay ? dollars(*snapshot.dollarsDay) : std::string(unavailableText)});
    rows.push_back({"Minute equity drawdown", formattedDecimal(snapshot.maxDrawdownPct, "%")});
    rows.push_back({"Completed trades",
                    snapshot.tradeCount ? std::to_string(*snapshot.tradeCount) : std::string(unavailableText)});
    rows.push_back({"Attempt budget",
                    std::to_string(snapshot.attemptsCompleted) + " / " + std::to_string(snapshot.attemptBudget)});
    // Seconds become minutes: 120 reads as "2.0 minutes".
    rows.push_back({"Cumulative runner time", printed("%.1f minutes", snapshot.wallTimeSeconds / 60)});
    if (snapshot.protocolHash) rows.push_back({"Frozen protocol", *snapshot.protocolHash});
    return rows;
}

std::string_view rawValue(StockResearchOverlay overlay) {
    switch (overlay) {
    case StockResearchOverlay::roc: return "ROC (%)";
    case StockResearchOverlay::speed: return "Speed (%/minute)";
    case StockResearchOverlay::acceleration: return "Acceleration (%/minute\u00b2)";
    }
    return "ROC (%)";
}

std::optional<StockResearchOverlay> overlayFromRawValue(std::string_view raw) {
    // Compares against the texts of rawValue instead of a second table, so the two directions stay
    // in step. An overlay is found only if it is listed in stockResearchOverlays, and the text
    // must match in full, unit included.
    for (auto overlay : stockResearchOverlays)
        if (rawValue(overlay) == raw) return overlay;
    return std::nullopt;
}

std::optional<double> overlayValue(const StockResearchSignal& signal, StockResearchOverlay overlay) {
    switch (overlay) {
    case StockResearchOverlay::roc: return signal.roc;
    case StockResearchOverlay::speed: return signal.speed;
    case StockResearchOverlay::acceleration: return signal.acceleration;
    }
    return std::nullopt;
}

void StockResearchChoice::pickSymbol(const std::string& picked) {
    // The session and the selected signal belong to the symbol shown before, so both are dropped.
    // With the session cleared, activeSession falls back to the new symbol's last one. The overlay
    // is kept.
    symbol = picked;
    session.clear();
    selectedSignal.reset();
}

void StockResearchChoice::pickSession(const std::string& picked) {
    session = picked;
    // The selected row belongs to the session being left, so it goes too; the symbol stays.
    selectedSignal.reset();
}

// Changes only which figure is drawn, so the session and the selected signal remain.
void StockResearchChoice::pickOverlay(StockResearchOverlay picked) { overlay = picked; }

// An absent id clears the selection. The id is not checked here; the free function selectedSignal
// looks it up among the shown signals.
void StockResearchChoice::selectSignal(std::optional<std::string> id) { selectedSignal = std::move(id); }

// The positions fit timestamps such as "2025-06-13T09:30:00", which give "2025-06-13", "09:30" and
// "09:30:00". The character at position 10, between date and time, is skipped whatever it is.
std::string sessionOf(std::string_view timestamp) { return std::string(cut(timestamp, 0, 10)); }
std::string axisTimeOf(std::string_view timestamp) { return std::string(cut(timestamp, 11, 5)); }
std::string tableTimeOf(std::string_view timestamp) { return std::string(cut(timestamp, 11, 8)); }

std::string activeSymbol(const StockResearchSnapshot& snapshot, const StockResearchChoice& choice) {
    // A picked symbol is taken without checking it against the snapshot; if no signal carries it,
    // the sessions and observations come out empty. Without a pick the snapshot's first symbol is
    // used.
    if (!choice.symbol.empty()) return choice.symbol;
    if (!snapshot.symbols.empty()) return snapshot.symbols.front();
    return {};
}

std::vector<std::string> availableSessions(const StockResearchSnapshot& snapshot, std::string_view symbol) {
    std::vector<std::string> sessions;
    for (const auto& signal : snapshot.researchSignals)
        if (signal.symbol == symbol) sessions.push_back(sessionOf(signal.timestamp));
    // unique removes only neighbouring duplicates, so the sort must come first. For year-month-day
    // text, ascending order is also date order, which activeSession relies on.
    std::sort(sessions.begin(), sessions.end());
    sessions.erase(std::unique(sessions.begin(), sessions.end()), sessions.end());
    return sessions;
}

std::string activeSession(const std::vector<std::string>& sessions, const StockResearchChoice& choice) {
    // A pick is kept only while the symbol still has that session. Otherwise the last entry is
    // taken, the latest day in the sorted list, or an empty text when there are no sessions.
    if (std::find(sessions.begin(), sessions.end(), choice.session) != sessions.end()) return choice.session;
    if (!sessions.empty()) return sessions.back();
    return {};
}

std::vector<StockResearchSignal> sessionSignals(const StockResearchSnapshot& snapshot, std::string_view symbol,
                                                std::string_view session) {
    std::vector<StockResearchSignal> shown;
    for (const auto& signal : snapshot.researchSignals)
        if (signal.symbol == symbol && sessionOf(signal.timestamp) == session) shown.push_back(signal);
    // Compares timestamps as text, which matches time order as long as they share one format and
    // one zone offset. Signals with equal timestamps keep the snapshot's order.
    std::stable_sort(shown.begin(), shown.end(), [](const StockResearchSignal& a, const StockResearchSignal& b) {
        return a.timestamp < b.timestamp;
    });
    return shown;
}

StockResearchEvidenceView evidenceView(const StockResearchSnapshot& snapshot, const StockResearchChoice& choice) {
    StockResearchEvidenceView view;
    // Holds the settled symbol and session, which can differ from the raw picks, so the page
    // should show these and not the fields of the choice.
    view.symbol = activeSymbol(snapshot, choice);
    view.sessions = availableSessions(snapshot, view.symbol);
    view.session = activeSession(view.sessions, choice);
    view.observations = sessionSignals(snapshot, view.symbol, view.session);
    return view;
}

// The underscores must be replaced first, because capitalizedWords splits only at white space; the
// other way round "enter_long" would read "Enter long".
std::string decisionDisplay(std::string_view action) { return capitalizedWords(underscoresAsSpaces(action)); }

bool isDecisionAction(std::string_view action) {
    // Matches the raw action text, not the display form, so "Enter Long" is no match.
    return action == "enter_long" || action == "exit_long" || action == "enter_short" || action == "exit_short";
}

std::string markerAccessibility(const StockResearchSignal& signal) {
    return decisionDisplay(signal.action) + ", " + signal.timestamp + ", close " + printed("%.3f", signal.close) +
           ". " + signal.reason;
}

std::vector<std::string> signalTableRow(const StockResearchSignal& signal) {
    // The cells are time, action, close, ROC, speed and acceleration, and the table's columns must
    // follow that order. The close is printed directly, while the last three can read
    // "Unavailable".
    return {tableTimeOf(signal.timestamp),   decisionDisplay(signal.action), printed("%.3f", signal.close),
            formattedDecimal(signal.roc),    formattedDecimal(signal.speed), formattedDecimal(signal.acceleration)};
}

std::vector<std::string> familyTableRow(const StockResearchFamily& family) {
    return {family.name, formattedDecimal(family.scoreBpsDay), family.verdict, family.detail};
}

std::string lookbackLine(const StockResearchSnapshot& snapshot) {
    // Only absence leads to the pointer text; a lookback of 0 reads "0 minutes".
    if (!snapshot.indicatorLookbackMinutes) return "Indicator lookback: see the frozen policy in the study artifacts";
    return "Indicator lookback: " + std::to_string(*snapshot.indicatorLookbackMinutes) + " minutes";
}

const StockResearchSignal* selectedSignal(const std::vector<StockResearchSignal>& shown,
                                          const std::optional<std::string>& id) {
    if (!id) return nullptr;
    // The result points into the caller's vector, so it holds only while that vector lives and is
    // not changed; do not pass a temporary. An id left over from another session gives null.
    for (const auto& signal : shown)
        if (signal.id == *id) return &signal;
    return nullptr;
}

} // namespace AlgorithmStudioKit
