// What the run document shows, worked out from the run's kind, its summary
// and its loaded artifact folder: the stat tiles, the two-part split of the
// summary board, which main chart the page carries, the largest metrics and
// the progress points. Colours are named by role; the view maps them to the
// current theme.
#pragma once

#include "AlgorithmStudioKit/ArtifactTables.h"
#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/RunVocabulary.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace AlgorithmStudioKit {

struct RunStatTile {
    std::string label;
    std::string value;
    bool operator==(const RunStatTile&) const = default;
};

enum class SegmentRole { info, tertiaryText, success, error };

struct RunCompositionSegment {
    std::string id;
    std::string label;
    double value = 0;
    SegmentRole role = SegmentRole::info;
    bool operator==(const RunCompositionSegment&) const = default;
};

struct RunComposition {
    std::string value;
    std::string unit;
    std::optional<std::string> context;
    std::vector<RunCompositionSegment> segments;
    bool operator==(const RunComposition&) const = default;
};

// The main chart of the page: none for kinds without one, the close prices of
// a candle fetch, the equity curve of a back-test, or the placeholder when
// the series the kind needs is missing.
enum class RunMainChart { none, closePrice, equity, unavailable };

// Money as whole dollars in the user's locale; the view supplies it.
using WholeDollars = std::function<std::string(double)>;

// The profit factor of closed trades: gross wins over gross losses, "%.2f";
// "\u221e" with wins and no loss; "\u2014" with no trades, or trades that
// neither won nor lost.
std::string profitFactorText(const std::vector<double>& tradeResults);

// A back-test's tiles: net P&L, win rate, profit factor and trades. The
// profit factor is the summary's "profit_factor" when the run wrote one,
// else worked out from the closed trades; with neither the tile is left out
// rather than shown empty.
std::vector<RunStatTile> runSummaryStats(AlgorithmRunKind kind, const std::optional<AlgorithmRunSummary>& summary,
                                         const std::vector<StudioCandlePoint>& candles, const WholeDollars& dollars,
                                         const std::optional<std::vector<double>>& tradeResults = std::nullopt);
std::optional<RunComposition> runComposition(AlgorithmRunKind kind, const std::optional<AlgorithmRunSummary>& summary,
                                             const std::vector<StudioCandlePoint>& candles);
RunMainChart runMainChart(AlgorithmRunKind kind, const std::vector<StudioCandlePoint>& candles,
                          const std::vector<StudioEquityPoint>& equity);
// The eight (or fewer) metrics of largest magnitude, largest first; ties
// keep the summary's order.
std::vector<AlgorithmMetricValue> largestMetrics(const std::optional<AlgorithmRunSummary>& summary,
                                                 std::size_t limit = 8);

// The inspector's symbol row: a stock study names every symbol it covers
// ("Symbols", "AAPL, MSFT"), as its document's subtitle does; another run its
// own symbol. None for a run without one (a doctor run), so no row stands
// empty.
struct RunFactRow {
    std::string label;
    std::string value;
    bool operator==(const RunFactRow&) const = default;
};
std::optional<RunFactRow> runSymbolRow(AlgorithmRunKind kind, const std::optional<std::string>& symbol,
                                       const std::vector<std::string>& studySymbols);

struct RunProgressPoint {
    ObjectStore::Uuid id;
    Clock::Instant timestamp{};
    double percent = 0;
};
// The events that carry a progress, in order, as percentages (not clamped).
std::vector<RunProgressPoint> runProgressPoints(const std::vector<AlgorithmEvent>& events);

} // namespace AlgorithmStudioKit
