// One run's artifact folder loaded for display: candles, equity and benchmark
// curves, the sorted events, the folder's files, the log tails, the Markdown
// report and the stock-research projection. Loading only reads and never
// fails: whatever is missing or malformed gives an empty part. It touches the
// file system alone, so it runs off the UI thread.
#pragma once

#include "AlgorithmStudioKit/ArtifactTables.h"
#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/StockResearchSnapshot.h"
#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace AlgorithmStudioKit {

// One loadable state of a run; a difference in any field means the run changed.
struct RunArtifactsKey {
    ObjectStore::Uuid runID;
    Clock::Instant updatedAt{};
    std::string status;
    std::string artifactDirectoryPath;
    std::optional<std::string> stdoutLogPath;
    std::optional<std::string> stderrLogPath;
    std::optional<std::string> reportMarkdownPath;

    bool operator==(const RunArtifactsKey&) const = default;
};

struct RunArtifactFile {
    std::string name;
    std::string path;
    std::int64_t sizeBytes = 0;
    bool operator==(const RunArtifactFile&) const = default;
};

inline constexpr std::size_t logTailLimit = 2000;
inline constexpr std::size_t dailyRangeLimit = 10;

struct RunArtifactsSnapshot {
    RunArtifactsKey key;
    std::vector<StudioCandlePoint> candles;
    std::vector<StudioEquityPoint> equity;
    std::vector<StudioEquityPoint> benchmark;
    // The closed trades' results from "trades.csv"; none without the file or its "pnl" column.
    std::optional<std::vector<double>> tradeResults;
    std::vector<AlgorithmEvent> events;
    std::vector<RunArtifactFile> artifacts;
    std::vector<std::string> stdoutLines;
    std::vector<std::string> stderrLines;
    std::string reportMarkdown;
    std::optional<StockResearchSnapshot> stockResearch;
    std::optional<std::string> stockResearchError;

    static RunArtifactsSnapshot load(const RunArtifactsKey& key);
    // At most ten ranges of the earliest post-warm-up days.
    std::vector<StudioRangePoint> dailyRanges() const;
};

// The whole UTF-8 file, or empty text when the path is absent or empty, no
// file is there, or it cannot be read as UTF-8.
std::string readTextFile(const std::optional<std::string>& path);
// The same, but absent instead of empty text for those cases.
std::optional<std::string> readOptionalTextFile(const std::optional<std::string>& path);
// The last `limit` non-empty lines of readTextFile(path).
std::vector<std::string> readLogTail(const std::optional<std::string>& path, std::size_t limit);
// The full paths of the files of "configs" inside a folder whose extension is
// exactly "json", in ascending text order; empty when the folder is missing.
std::vector<std::string> listConfigPaths(const std::string& repository);
// The folder's direct files (hidden entries and sub-folders skipped), sorted
// by name without regard to letter case, stable for equal names.
std::vector<RunArtifactFile> listArtifactFiles(const std::string& folder);

} // namespace AlgorithmStudioKit
