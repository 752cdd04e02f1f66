/*
 * Rebuilds studio state from exported run packages: trades become closed positions, summaries
 * become metrics, and packages that agree with the newest one on symbol and timeframe become a
 * single reference. ImportedRunMerge gathers packages and positions, and sortByExportTime then
 * puts the newest first, which makeImportedBacktestReference depends on because it reads the front
 * element. Chart positions and the run context are derived from that reference, the context also
 * from the result of importedSizing. Symbols and preset names pass through the same normalizing
 * helpers wherever they are compared or merged.
 */
#include "LiveSimStudioKit/ImportedRuns.h"

#include "LiveSimKit/engine/ConfigHasher.h"
#include "LiveSimStudioKit/StudioInputs.h"
#include "platform/Coding/Enumeration.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace LiveSimStudioKit {

namespace {

std::string trimmed(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// Works on its own copy, byte by byte. The result serves as a comparison key, so the spelling
// shown to the user is not changed.
std::string lowered(std::string text) {
    for (auto& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

Clock::Instant sortTime(const LiveSimKit::VirtualPosition& position) {
    return position.closedAt.value_or(position.openedAt);
}

} // namespace

LiveSimKit::VirtualPosition makeImportedPosition(const HistoricalRunExportTrade& trade, const SignalKit::Uuid& runID) {
    LiveSimKit::VirtualPosition position;
    position.id = trade.tradeID;
    position.sessionID = runID;
    position.presetID = trade.presetID;
    position.symbol = trade.symbol;
    position.side = trade.side == "long" ? LiveSimKit::PositionSide::long_ : LiveSimKit::PositionSide::short_;
    position.openedAt = trade.openedAt;
    position.closedAt = trade.closedAt;
    position.entryPrice = trade.entryPrice;
    position.contracts = trade.contracts;
    // The exit price becomes the last price, and with the unrealized part set to 0 below, the
    // trade's whole result sits in realizedPnL.
    position.lastPrice = trade.exitPrice;
    position.unrealizedPnL = 0;
    position.realizedPnL = trade.realizedPnL;
    position.signalID = trade.signalID;
    position.stopPrice = trade.stopPrice;
    position.targets = trade.targets;
    if (trade.optionType) {
        position.optionType = Coding::fromString<LiveSimKit::OptionType>(*trade.optionType);
    }
    position.strike = trade.strike;
    position.expiration = trade.expiration;
    position.underlyingSymbol = trade.underlyingSymbol;
    position.underlyingEntryPrice = trade.underlyingEntryPrice;
    position.underlyingLastPrice = trade.underlyingExitPrice;
    return position;
}

// " abc " becomes "ABC". The fallback is returned exactly as passed, neither trimmed nor
// upper-cased, so callers that compare results should hand in a symbol already in that form.
std::string normalizedImportSymbol(std::string_view symbol, const std::string& studioSymbol) {
    auto out = trimmed(symbol);
    if (out.empty()) {
        return studioSymbol;
    }
    for (auto& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

std::vector<std::string> uniqueImportPresetNames(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& name : names) {
        auto clean = trimmed(name);
        // Emptiness is tested first, so a blank name never enters the set. The lower-cased copy is
        // only the key: " Alpha ", "alpha" and "" leave the single entry "Alpha".
        if (!clean.empty() && seen.insert(lowered(clean)).second) {
            out.push_back(std::move(clean));
        }
    }
    return out;
}

std::vector<std::string> importedPresetNames(const HistoricalRunExportPackage& package) {
    // A copy, so the package stays unchanged. The order of the three sources decides which
    // spelling survives the merging of duplicates: a selected name wins over the same name in a
    // configuration or a trade.
    auto names = package.runSettings.selectedPresetNames;
    for (const auto& config : package.presetConfigs) {
        names.push_back(config.presetName);
    }
    for (const auto& trade : package.trades) {
        names.push_back(trade.presetName);
    }
    return uniqueImportPresetNames(names);
}

LiveSimKit::SimMetrics importedMetrics(const HistoricalRunExportPackage& package, double studioCapital) {
    const auto& summary = package.summary;
    const double capital = package.runSettings.startingCapital > 0 ? package.runSettings.startingCapital : studioCapital;
    const double unrealized = summary.finalUnrealizedPnL.value_or(0);
    LiveSimKit::SimMetrics metrics;
    // Capital counts only when the summary has no final equity. With capital 10000, realized 500
    // and unrealized -200, equity is 10300 and the cash derived below is 10300 + 200 = 10500. If
    // only the cash is missing, it is derived from the recorded equity instead.
    metrics.equity = summary.finalEquity.value_or(capital + summary.totalRealizedPnL + unrealized);
    metrics.cash = summary.finalCash.value_or(metrics.equity - unrealized);
    metrics.realizedPnL = summary.totalRealizedPnL;
    metrics.unrealizedPnL = unrealized;
    metrics.closedPositions = summary.totalTrades;
    metrics.totalTrades = summary.totalTrades;
    metrics.wins = summary.wins;
    metrics.losses = summary.losses;
    metrics.winRate = summary.winRate;
    return metrics;
}

std::map<SignalKit::Uuid, LiveSimKit::SimMetrics> importedMetricsByPreset(
    const std::vector<HistoricalRunExportPackage>& packages, const std::vector<LiveSimKit::StrategyPreset>& presets,
    double studioCapital) {
    // The export time is kept beside the metrics so that a later package can be compared with the
    // one already stored. The packages therefore need not be sorted.
    std::map<SignalKit::Uuid, std::pair<Clock::Instant, LiveSimKit::SimMetrics>> stamped;
    for (const auto& package : packages) {
        const auto metrics = importedMetrics(package, studioCapital);
        const auto exportedAt = package.runMetadata.exportedAt;
        for (const auto& id : presetIDsMatchingNames(importedPresetNames(package), presets)) {
            const auto found = stamped.find(id);
            // The strict comparison settles ties: of exports at times 1, 5 and 5 naming the same
            // preset, the second one's metrics remain.
            if (found == stamped.end() || found->second.first < exportedAt) {
                stamped[id] = {exportedAt, metrics};
            }
        }
    }
    // The times were needed only for choosing, so they are dropped here.
    std::map<SignalKit::Uuid, LiveSimKit::SimMetrics> out;
    for (const auto& [id, entry] : stamped) {
        out.emplace(id, entry.second);
    }
    return out;
}

// Seeds both sets from what the studio already holds. They are a snapshot: packages or positions
// added or removed elsewhere later are not noticed, so a merge object fits one batch of loading.
ImportedRunMerge::ImportedRunMerge(const std::vector<HistoricalRunExportPackage>& loaded,
                                   std::span<const LiveSimKit::VirtualPosition> closedPositions) {
    for (const auto& package : loaded) {
        runIDs_.insert(package.runMetadata.runID);
    }
    for (const auto& position : closedPositions) {
        positionIDs_.insert(position.id);
    }
}

bool ImportedRunMerge::add(HistoricalRunExportPackage package, std::vector<HistoricalRunExportPackage>& packages,
                           std::vector<LiveSimKit::VirtualPosition>& newPositions) {
    const bool added = runIDs_.insert(package.runMetadata.runID).second;
    // Runs whether or not the run is new, since a known run can still have trades without a
    // position. The set also catches a trade ID that occurs twice in a package or in two packages;
    // the first one met supplies the position.
    for (const auto& trade : package.trades) {
        if (positionIDs_.insert(trade.tradeID).second) {
            newPositions.push_back(makeImportedPosition(trade, package.runMetadata.runID));
        }
    }
    // The move has to come after the loop, which still reads the package's trades and run ID. A
    // repeated run is dropped here, although its positions may have been added.
    if (added) {
        packages.push_back(std::move(package));
    }
    return added;
}

void sortByExportTime(std::vector<HistoricalRunExportPackage>& packages) {
    std::stable_sort(packages.begin(), packages.end(),
                     [](const HistoricalRunExportPackage& a, const HistoricalRunExportPackage& b) {
                         // Must stay a strict comparison, because std::stable_sort requires that
                         // equal elements do not order before each other.
                         return a.runMetadata.exportedAt > b.runMetadata.exportedAt;
                     });
}

std::optional<ImportedBacktestReference> makeImportedBacktestReference(
    const std::vector<HistoricalRunExportPackage>& packages, const ImportStudioValues& studio) {
    if (packages.empty()) {
        return std::nullopt;
    }
    // Relies on the caller having sorted the packages; with another order, "newest" would be
    // whichever package came first.
    const auto& newest = packages.front();
    ImportedBacktestReference reference;
    reference.symbol = normalizedImportSymbol(newest.runMetadata.symbol, studio.symbol);
    reference.timeframe =
        Coding::fromString<SignalKit::Timeframe>(newest.runMetadata.timeframe).value_or(studio.timeframe);
    const auto timeframeText = Coding::toString(reference.timeframe);
    // The symbol is compared after normalizing but the timeframe by its raw text, for the newest
    // package too. If that package's timeframe could not be read, the text compared against is the
    // studio's, and other packages may match where the newest does not.
    for (const auto& package : packages) {
        if (normalizedImportSymbol(package.runMetadata.symbol, studio.symbol) == reference.symbol &&
            package.runMetadata.timeframe == timeframeText) {
            reference.packages.push_back(package);
        }
    }
    // Can happen although the input was not empty, and the front() call further down needs at
    // least one package.
    if (reference.packages.empty()) {
        return std::nullopt;
    }

    // Names are gathered in package order before duplicates are merged, so a newer package's
    // spelling is kept over an older one's.
    std::vector<std::string> names;
    for (const auto& package : reference.packages) {
        const auto own = importedPresetNames(package);
        names.insert(names.end(), own.begin(), own.end());
    }
    reference.selectedPresetNames = uniqueImportPresetNames(names);
    reference.selectedPresetIDs = presetIDsMatchingNames(reference.selectedPresetNames, studio.availablePresets);
    // Walks the studio's presets and not the matched IDs, so the snapshots follow the studio's
    // order. A name without a matching preset stays in selectedPresetNames but gets no snapshot.
    for (const auto& preset : studio.availablePresets) {
        if (std::find(reference.selectedPresetIDs.begin(), reference.selectedPresetIDs.end(), preset.id) ==
            reference.selectedPresetIDs.end()) {
            continue;
        }
        auto config = withPathClearanceSwitch(preset.config, studio.enablePathClearanceStagePatch);
        // Hashes the configuration with the path clearance switch already applied, and before the
        // next line moves it away; afterwards its content could not be relied on.
        auto hash = LiveSimKit::ConfigHasher::hash(config);
        reference.presets.push_back(HistoricalRunPresetSnapshot{preset.id, preset.name, std::move(config), std::move(hash)});
    }

    // The range starts from a real package because a default Instant is the epoch and would win
    // every std::min against later times. Runs over days 2 to 5 and days 4 to 9 give 2 to 9; a gap
    // between runs is covered without being marked.
    const auto& first = reference.packages.front().runMetadata;
    reference.requestedStart = first.requestedStart;
    reference.requestedEnd = first.requestedEnd;
    reference.effectiveStart = first.effectiveStart;
    reference.effectiveEnd = first.effectiveEnd;
    for (const auto& package : reference.packages) {
        const auto& meta = package.runMetadata;
        reference.requestedStart = std::min(reference.requestedStart, meta.requestedStart);
        reference.requestedEnd = std::max(reference.requestedEnd, meta.requestedEnd);
        reference.effectiveStart = std::min(reference.effectiveStart, meta.effectiveStart);
        reference.effectiveEnd = std::max(reference.effectiveEnd, meta.effectiveEnd);
    }
    // Taken from the front of the whole input, which need not be the front of reference.packages,
    // since the filter above works on the timeframe's text.
    reference.latestRunID = newest.runMetadata.runID;
    reference.latestRunSettings = newest.runSettings;
    reference.latestRunMetadata = newest.runMetadata;
    return reference;
}

std::vector<LiveSimKit::VirtualPosition> importedChartPositions(const ImportedBacktestReference& reference) {
    std::vector<LiveSimKit::VirtualPosition> positions;
    for (const auto& package : reference.packages) {
        for (const auto& trade : package.trades) {
            auto position = makeImportedPosition(trade, package.runMetadata.runID);
            // An option trade is matched by its underlying, as the chart shows that symbol and not
            // the contract's. The reference points into position, so it must not be used after the
            // move below. A blank symbol normalizes to the reference's own and passes.
            const auto& symbol = position.underlyingSymbol ? *position.underlyingSymbol : position.symbol;
            if (normalizedImportSymbol(symbol, reference.symbol) == reference.symbol) {
                positions.push_back(std::move(position));
            }
        }
    }
    // Trades with equal times keep the order of their packages, and within a package the order of
    // its trades.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto& a, const auto& b) { return sortTime(a) < sortTime(b); });
    return positions;
}

ImportedSizing importedSizing(const HistoricalRunExportSettings& settings, double studioCapital, double studioRisk) {
    ImportedSizing sizing;
    sizing.startingCapital = settings.startingCapital > 0 ? settings.startingCapital : studioCapital;
    sizing.riskPerTrade = settings.riskPerTradePercent > 0 ? settings.riskPerTradePercent : studioRisk;
    // The minimum is raised first because the maximum is measured against the raised value: 0 and
    // 0 become 1 and 1, while 3 and 2 become 3 and 3.
    sizing.minContracts = std::max<std::int64_t>(1, settings.minContracts);
    sizing.maxContracts = std::max(sizing.minContracts, settings.maxContracts);
    sizing.maxTrades = settings.maxTrades;
    return sizing;
}

HistoricalRunContext importedRunContext(const ImportedBacktestReference& reference, const ImportedSizing& sizing) {
    HistoricalRunContext context;
    context.sessionID = reference.latestRunID;
    context.requestedStart = reference.requestedStart;
    context.requestedEnd = reference.requestedEnd;
    context.effectiveStart = reference.effectiveStart;
    context.effectiveEnd = reference.effectiveEnd;
    context.symbol = reference.symbol;
    context.timeframe = reference.timeframe;
    context.replaySpeed = reference.latestRunMetadata.replaySpeed;
    context.startingCapital = sizing.startingCapital;
    context.riskPerTrade = sizing.riskPerTrade;
    context.minContracts = sizing.minContracts;
    context.maxContracts = sizing.maxContracts;
    // Read from the newest run's settings, unlike the capital, risk and contract limits above, so
    // changing sizing.maxTrades has no effect on the context.
    context.maxTrades = reference.latestRunSettings.maxTrades;
    context.selectedPresetIDs = reference.selectedPresetIDs;
    context.selectedPresetNames = reference.selectedPresetNames;
    context.tierBOptimizationDepthRawValue = reference.latestRunSettings.tierBOptimizationDepth;
    // This value and the three after it are the same for every import and do not come from the
    // packages.
    context.signalVariantRawValue = "breakoutAcceptance,meanReversion";
    context.includePremarket = false;
    context.includeAfterHours = false;
    context.warmupBars = 200;
    context.configHash = reference.latestRunSettings.configHash;
    context.presets = reference.presets;
    return context;
}

std::string importedFilesStatus(std::int64_t decoded, std::int64_t failed) {
    // Only exactly 1 takes the singular, so 0 reads "Imported 0 backtest files". The failure part
    // is left out when nothing failed.
    std::string text = "Imported " + std::to_string(decoded) + " backtest file" + (decoded == 1 ? "" : "s");
    if (failed >= 1) {
        text += ", " + std::to_string(failed) + " failed";
    }
    return text;
}

std::string loadedPreviouslyImportedStatus(std::int64_t added) {
    return "Loaded " + std::to_string(added) + " previously imported backtest" + (added == 1 ? "" : "s");
}

} // namespace LiveSimStudioKit
