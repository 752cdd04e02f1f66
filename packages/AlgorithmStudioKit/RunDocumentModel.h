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

std::vector<RunStatTile> runSummaryStats(AlgorithmRunKind kind, const std::optional<AlgorithmRunSummary>& summary,
                                         const std::vector<StudioCandlePoint>& candles, const WholeDollars& dollars);
std::optional<RunComposition> runComposition(AlgorithmRunKind kind, const std::optional<AlgorithmRunSummary>& summary,
                                             const std::vector<StudioCandlePoint>& candles);
RunMainChart runMainChart(AlgorithmRunKind kind, const std::vector<StudioCandlePoint>& candles,
                          const std::vector<StudioEquityPoint>& equity);
// The eight (or fewer) metrics of largest magnitude, largest first; ties
// keep the summary's order.
std::vector<AlgorithmMetricValue> largestMetrics(const std::optional<AlgorithmRunSummary>& summary,
                                                 std::size_t limit = 8);

struct RunProgressPoint {
    ObjectStore::Uuid id;
    Clock::Instant timestamp{};
    double percent = 0;
};
// The events that carry a progress, in order, as percentages (not clamped).
std::vector<RunProgressPoint> runProgressPoints(const std::vector<AlgorithmEvent>& events);

} // namespace AlgorithmStudioKit
