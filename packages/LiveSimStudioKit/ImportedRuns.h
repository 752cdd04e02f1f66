// Exported runs read back into the studio: the merge of decoded packages
// (each run once, each trade once), the trades turned back into closed
// positions, and the reference the studio restores itself from: the newest
// package with every loaded package of the same symbol and timeframe, the
// presets they name (matched by name, ignoring case and surrounding blanks),
// their metrics and the run context.
#pragma once

#include "LiveSimKit/engine/SimMetrics.h"
#include "LiveSimKit/engine/StrategyPreset.h"
#include "LiveSimKit/engine/VirtualPosition.h"
#include "LiveSimStudioKit/HistoricalRunContext.h"
#include "LiveSimStudioKit/HistoricalRunExportPackage.h"
#include "LiveSimStudioKit/StudioInputs.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

// The closed position of an exported trade, in the session of the package's
// run. "long" is long and any other side short; "call" and "put" are option
// types and any other text none.
LiveSimKit::VirtualPosition makeImportedPosition(const HistoricalRunExportTrade& trade, const SignalKit::Uuid& runID);

// Trimmed and upper-cased; the studio's symbol when nothing is left, so runs
// exported without a symbol belong to the symbol the studio shows.
std::string normalizedImportSymbol(std::string_view symbol, const std::string& studioSymbol);
// Trimmed, blanks dropped, the first of names equal ignoring case kept.
std::vector<std::string> uniqueImportPresetNames(const std::vector<std::string>& names);
// The run's selected names, then its preset configurations', then its trades'.
std::vector<std::string> importedPresetNames(const HistoricalRunExportPackage& package);

// A run's summary as metrics; `studioCapital` stands in for a run without a
// starting capital.
LiveSimKit::SimMetrics importedMetrics(const HistoricalRunExportPackage& package, double studioCapital);
// Every preset a package names gets that package's metrics; the latest
// export wins, the earlier-listed package on equal times.
std::map<SignalKit::Uuid, LiveSimKit::SimMetrics> importedMetricsByPreset(
    const std::vector<HistoricalRunExportPackage>& packages, const std::vector<LiveSimKit::StrategyPreset>& presets,
    double studioCapital);

// Keeps each run once and each trade once while packages are loaded.
class ImportedRunMerge {
public:
    ImportedRunMerge(const std::vector<HistoricalRunExportPackage>& loaded,
                     std::span<const LiveSimKit::VirtualPosition> closedPositions);

    // Appends the package when its run is new (returning true) and the closed
    // positions of those of its trades not seen yet, which happens also for a
    // run loaded before whose positions were cleared since. A package passed
    // as an rvalue is moved into `packages`, not copied.
    bool add(HistoricalRunExportPackage package, std::vector<HistoricalRunExportPackage>& packages,
             std::vector<LiveSimKit::VirtualPosition>& newPositions);

private:
    std::set<SignalKit::Uuid> runIDs_;
    std::set<SignalKit::Uuid> positionIDs_;
};

// Latest export first; equal times keep their order.
void sortByExportTime(std::vector<HistoricalRunExportPackage>& packages);

struct ImportedBacktestReference {
    std::vector<HistoricalRunExportPackage> packages;
    std::string symbol;
    SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
    Clock::Instant requestedStart{};
    Clock::Instant requestedEnd{};
    Clock::Instant effectiveStart{};
    Clock::Instant effectiveEnd{};
    std::vector<SignalKit::Uuid> selectedPresetIDs;
    std::vector<std::string> selectedPresetNames;
    SignalKit::Uuid latestRunID;
    HistoricalRunExportSettings latestRunSettings;
    HistoricalRunExportMetadata latestRunMetadata;
    std::vector<HistoricalRunPresetSnapshot> presets;
};

// The studio's current values where the newest package leaves them open.
struct ImportStudioValues {
    std::string symbol;
    SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
    bool enablePathClearanceStagePatch = false;
    std::vector<LiveSimKit::StrategyPreset> availablePresets;
};

// None without packages (latest export first), or when no package shares the
// newest one's symbol and a known timeframe.
std::optional<ImportedBacktestReference> makeImportedBacktestReference(
    const std::vector<HistoricalRunExportPackage>& packages, const ImportStudioValues& studio);

// The chart's positions: every trade of the reference's packages on its
// symbol, by closing time (opening time when open), earliest first.
std::vector<LiveSimKit::VirtualPosition> importedChartPositions(const ImportedBacktestReference& reference);

// The studio's sizing after an import: capital and risk only when the run
// had them, at least one contract, the maximum at least the minimum.
struct ImportedSizing {
    double startingCapital = 0;
    double riskPerTrade = 0;
    std::int64_t minContracts = 1;
    std::int64_t maxContracts = 1;
    std::optional<std::int64_t> maxTrades;
};
ImportedSizing importedSizing(const HistoricalRunExportSettings& settings, double studioCapital, double studioRisk);

// The run context an import leaves behind, as if the newest run had just
// finished.
HistoricalRunContext importedRunContext(const ImportedBacktestReference& reference, const ImportedSizing& sizing);

// "Imported 3 backtest files, 2 failed", "Imported 1 backtest file".
std::string importedFilesStatus(std::int64_t decoded, std::int64_t failed);
// "Loaded 2 previously imported backtests".
std::string loadedPreviouslyImportedStatus(std::int64_t added);

} // namespace LiveSimStudioKit
