// What the stock-research document shows, as plain values: the evidence
// state of the loaded folder, the pipeline line and status block of the
// header, the research-verdict rows, and the signal evidence derived from
// the reader's choices (symbol, session, indicator, selected row). The
// document computes every text here and only lays them out, so what it shows
// can be checked without a window. A missing figure is "Unavailable", never
// zero. Timestamps stay text: sessions and clock times are cut from them by
// character position, never parsed or moved to another zone.
#pragma once

#include "AlgorithmStudioKit/RunVocabulary.h"
#include "AlgorithmStudioKit/StockResearchSnapshot.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AlgorithmStudioKit {

struct RunArtifactsSnapshot;

inline constexpr std::string_view unavailableText = "Unavailable";

// "Unavailable" (without the suffix) when absent; else "%.3f" and the suffix.
std::string formattedDecimal(std::optional<double> value, std::string_view suffix = {});
// Every word with its first letter upper case and the rest lower case; words
// are separated by white space.
std::string capitalizedWords(std::string_view text);
// Every "_" as a space, letter case kept.
std::string underscoresAsSpaces(std::string_view text);

// The four states of the evidence under the header.
enum class StockResearchEvidence { loading, unavailable, pending, loaded };
StockResearchEvidence evidenceState(const RunArtifactsSnapshot* snapshot);

// "Operation completed" for a run that succeeded, else the status's raw text capitalized.
std::string pipelineText(AlgorithmRunStatus status);

// The block of the header that follows the run's status.
struct StockResearchStatusBlock {
    // The progress bar's fraction, only while running and when known.
    std::optional<double> progress;
    // The last event's message or "Starting…", only while running.
    std::optional<std::string> activity;
    // The checkpoint caption, when one applies.
    std::optional<std::string> checkpoint;

    bool operator==(const StockResearchStatusBlock&) const = default;
};
StockResearchStatusBlock statusBlock(AlgorithmRunStatus status, std::optional<double> progressValue,
                                     const std::optional<std::string>& lastEventMessage);

// The run's failure message when there is one to show (present and not empty).
std::optional<std::string> shownFailure(const std::optional<std::string>& failureMessage);

// "<Stage capitalized> · <symbols joined by ", ">".
std::string verdictSubtitle(const StockResearchSnapshot& snapshot);

// One labelled row of the verdict section.
struct StockResearchVerdictRow {
    std::string label;
    std::string value;
    bool operator==(const StockResearchVerdictRow&) const = default;
};
// Money as the user's locale writes US dollars; the view passes the locale's
// formatter, tests a fixed one.
using CurrencyFormatter = std::function<std::string(double)>;
// The labelled rows in order, Coverage to Frozen protocol, leaving out
// History without both ends and Frozen protocol without a hash.
std::vector<StockResearchVerdictRow> verdictRows(const StockResearchSnapshot& snapshot,
                                                 const CurrencyFormatter& dollars);

// The indicator under the price chart.
enum class StockResearchOverlay { roc, speed, acceleration };
inline constexpr StockResearchOverlay stockResearchOverlays[] = {
    StockResearchOverlay::roc, StockResearchOverlay::speed, StockResearchOverlay::acceleration};
// "ROC (%)", "Speed (%/minute)", "Acceleration (%/minute²)".
std::string_view rawValue(StockResearchOverlay overlay);
std::optional<StockResearchOverlay> overlayFromRawValue(std::string_view raw);
std::optional<double> overlayValue(const StockResearchSignal& signal, StockResearchOverlay overlay);

// The reader's transient choices and how each pick changes them.
struct StockResearchChoice {
    std::string symbol;
    std::string session;
    StockResearchOverlay overlay = StockResearchOverlay::roc;
    std::optional<std::string> selectedSignal;

    void pickSymbol(const std::string& picked);
    void pickSession(const std::string& picked);
    void pickOverlay(StockResearchOverlay picked);
    void selectSignal(std::optional<std::string> id);

    bool operator==(const StockResearchChoice&) const = default;
};

// Cuts of a timestamp text: the date, "HH:mm" and "HH:mm:ss"; shorter text
// gives what it has.
std::string sessionOf(std::string_view timestamp);
std::string axisTimeOf(std::string_view timestamp);
std::string tableTimeOf(std::string_view timestamp);

// The derived values of the signal evidence.
std::string activeSymbol(const StockResearchSnapshot& snapshot, const StockResearchChoice& choice);
std::vector<std::string> availableSessions(const StockResearchSnapshot& snapshot, std::string_view symbol);
std::string activeSession(const std::vector<std::string>& sessions, const StockResearchChoice& choice);
std::vector<StockResearchSignal> sessionSignals(const StockResearchSnapshot& snapshot, std::string_view symbol,
                                                std::string_view session);

// The signal evidence as the page shows it for one snapshot and choice.
struct StockResearchEvidenceView {
    std::string symbol;
    std::vector<std::string> sessions;
    std::string session;
    std::vector<StockResearchSignal> observations;
};
StockResearchEvidenceView evidenceView(const StockResearchSnapshot& snapshot, const StockResearchChoice& choice);

// "enter_long" reads "Enter Long".
std::string decisionDisplay(std::string_view action);
// Entries and exits get a marker on the price chart; hold and flat do not.
bool isDecisionAction(std::string_view action);
// "<Action>, <timestamp>, close <close>. <reason>".
std::string markerAccessibility(const StockResearchSignal& signal);
// The six cells of a signal-table row.
std::vector<std::string> signalTableRow(const StockResearchSignal& signal);
// The cells of a family-table row.
std::vector<std::string> familyTableRow(const StockResearchFamily& family);
// "Indicator lookback: <n> minutes", or the frozen-policy pointer.
std::string lookbackLine(const StockResearchSnapshot& snapshot);
// The first shown signal with the selected id, if any.
const StockResearchSignal* selectedSignal(const std::vector<StockResearchSignal>& shown,
                                          const std::optional<std::string>& id);


} // namespace AlgorithmStudioKit
