// The export of one historical run: one JSON object of these records, which
// the import reads back. Each record is an object whose keys are exactly its
// field names; an absent optional is left out (never null) and reads as
// absent when missing or null; every other key is required, and a failure
// anywhere fails the whole package. Unknown keys are ignored. Dates follow
// the coder's strategy (ISO 8601 for export files).
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Field.h"
#include "signals/config/StrategyConfig.h"
#include "signals/signal/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace LiveSimStudioKit {

// Says which run this is and what period it covers. The trades CSV repeats nine of these fields on
// every row; exportedAt and runStartedAt appear only in the JSON, and runEndedAt otherwise serves
// to name the file.
struct HistoricalRunExportMetadata {
    SignalKit::Uuid runID;
    Clock::Instant exportedAt{};
    // "forward", "replay", "historical" or "recorded".
    std::string mode;
    // Kept as given, with no characters replaced; the CSV writer and the file name each adapt
    // their own copy.
    std::string symbol;
    // "m1", "m5" or "m15".
    std::string timeframe;
    std::optional<Clock::Instant> runStartedAt;
    // Stamps the exported trades file's name. When absent, the time of the export call takes its
    // place.
    std::optional<Clock::Instant> runEndedAt;
    Clock::Instant requestedStart{};
    Clock::Instant requestedEnd{};
    // Required like the requested range, so a builder must fill both pairs even when they are
    // equal.
    Clock::Instant effectiveStart{};
    Clock::Instant effectiveEnd{};
    double replaySpeed = 0;

    using Self = HistoricalRunExportMetadata;
    static constexpr std::string_view codingTypeName = "HistoricalRunExportMetadata";
    // The list must stand below the members, because a pointer such as &Self::runID can only name
    // one already declared. A member left out of it is neither written nor read, without any
    // error. The quoted names are the file format: after renaming a required one, existing files
    // no longer load, and after renaming an optional one its old value is ignored.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("runID", &Self::runID), Coding::field("exportedAt", &Self::exportedAt),
        Coding::field("mode", &Self::mode), Coding::field("symbol", &Self::symbol),
        Coding::field("timeframe", &Self::timeframe), Coding::field("runStartedAt", &Self::runStartedAt),
        Coding::field("runEndedAt", &Self::runEndedAt), Coding::field("requestedStart", &Self::requestedStart),
        Coding::field("requestedEnd", &Self::requestedEnd), Coding::field("effectiveStart", &Self::effectiveStart),
        Coding::field("effectiveEnd", &Self::effectiveEnd), Coding::field("replaySpeed", &Self::replaySpeed));
};

// The account and sizing settings the run was started with. The trades CSV carries the capital,
// the risk and the three limits; the preset selection, optimization depth and hash are in the JSON
// only.
struct HistoricalRunExportSettings {
    double startingCapital = 0;
    double riskPerTradePercent = 0;
    std::int64_t minContracts = 0;
    std::int64_t maxContracts = 0;
    // Absent and 0 are different settings: the first leaves the key out of the JSON and the CSV
    // cell empty, the second is written as 0.
    std::optional<std::int64_t> maxTrades;
    // An empty selection still has to be written as an empty list, since only optional members may
    // be missing when the package is read.
    std::vector<SignalKit::Uuid> selectedPresetIDs;
    std::vector<std::string> selectedPresetNames;
    std::string tierBOptimizationDepth;
    // Optional here, whereas each preset's own configHash below is required.
    std::optional<std::string> configHash;

    using Self = HistoricalRunExportSettings;
    static constexpr std::string_view codingTypeName = "HistoricalRunExportSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("startingCapital", &Self::startingCapital),
        Coding::field("riskPerTradePercent", &Self::riskPerTradePercent),
        Coding::field("minContracts", &Self::minContracts), Coding::field("maxContracts", &Self::maxContracts),
        Coding::field("maxTrades", &Self::maxTrades), Coding::field("selectedPresetIDs", &Self::selectedPresetIDs),
        Coding::field("selectedPresetNames", &Self::selectedPresetNames),
        Coding::field("tierBOptimizationDepth", &Self::tierBOptimizationDepth),
        Coding::field("configHash", &Self::configHash));
};

// The full configuration of one preset, so the file explains its trades without the studio's own
// data. A trade refers to its preset by presetID; match on that and not on the name, which nothing
// here requires to be unique.
struct HistoricalRunExportPresetConfig {
    SignalKit::Uuid presetID;
    std::string presetName;
    std::string configHash;
    // Encoded by its own type's rules, so a change to how StrategyConfig is coded also changes
    // this file format, and a fault inside it rejects the whole package.
    SignalKit::StrategyConfig config;

    using Self = HistoricalRunExportPresetConfig;
    static constexpr std::string_view codingTypeName = "HistoricalRunExportPresetConfig";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("presetID", &Self::presetID), Coding::field("presetName", &Self::presetName),
                       Coding::field("configHash", &Self::configHash), Coding::field("config", &Self::config));
};

// The market at one moment, used for both a trade's entry and its exit. In the trades CSV it
// becomes 15 cells, so a new member also needs a name in marketHeader, a value in appendMarket and
// a higher count of blanks there.
struct HistoricalRunExportMarketContext {
    // The snapshot is the one nearest the trade's opening or closing, so this time need not equal
    // openedAt or closedAt.
    Clock::Instant snapshotTimestamp{};
    Clock::Instant candleTimestamp{};
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    double volume = 0;
    double vwap = 0;
    // Indicators that may have no value are optional, so that a missing average is never taken for
    // a price of 0. atr14 and vwap are required and always carry a number.
    std::optional<double> ema20;
    std::optional<double> ema50;
    double atr14 = 0;
    std::optional<double> rsi14;
    double volumeNow = 0;
    double volumeAvg = 0;
    // "premarket", "open", "regular" or "afterhours".
    std::string sessionState;

    using Self = HistoricalRunExportMarketContext;
    static constexpr std::string_view codingTypeName = "HistoricalRunExportMarketContext";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("snapshotTimestamp", &Self::snapshotTimestamp),
        Coding::field("candleTimestamp", &Self::candleTimestamp), Coding::field("open", &Self::open),
        Coding::field("high", &Self::high), Coding::field("low", &Self::low), Coding::field("close", &Self::close),
        Coding::field("volume", &Self::volume), Coding::field("vwap", &Self::vwap), Coding::field("ema20", &Self::ema20),
        Coding::field("ema50", &Self::ema50), Coding::field("atr14", &Self::atr14), Coding::field("rsi14", &Self::rsi14),
        Coding::field("volumeNow", &Self::volumeNow), Coding::field("volumeAvg", &Self::volumeAvg),
        Coding::field("sessionState", &Self::sessionState));
};

// One closed position together with what led to it. Most of the links are optional because a
// fallback package has only the position: its signal, order, fill and market members stay absent.
struct HistoricalRunExportTrade {
    SignalKit::Uuid tradeID;
    SignalKit::Uuid sessionID;
    SignalKit::Uuid presetID;
    std::string presetName;
    std::optional<SignalKit::Uuid> signalID;
    std::optional<SignalKit::Uuid> entryOrderID;
    std::optional<SignalKit::Uuid> entryFillID;
    std::string symbol;
    std::string underlyingSymbol;
    std::optional<std::string> optionType;
    std::optional<double> strike;
    std::optional<Clock::Instant> expiration;
    std::string side;
    std::int64_t contracts = 0;
    Clock::Instant openedAt{};
    // When this is absent, the builder orders the trade by openedAt instead.
    std::optional<Clock::Instant> closedAt;
    // Stored as its own number. Export dates keep whole seconds only, so subtracting the two times
    // after reading a file back may give a slightly different result.
    std::optional<double> durationSeconds;
    double entryPrice = 0;
    double exitPrice = 0;
    std::optional<double> underlyingEntryPrice;
    std::optional<double> underlyingExitPrice;
    std::optional<double> stopPrice;
    // A list in the JSON, but a single cell in the CSV with the prices separated by "|"; an empty
    // list gives an empty cell.
    std::vector<double> targets;
    double realizedPnL = 0;
    double entryNotional = 0;
    double exitNotional = 0;
    std::optional<double> returnPct;
    // "stop_loss", "target_hit" or "rule_exit".
    std::string closeReason;
    std::optional<std::string> strategyType;
    std::optional<std::string> entryModel;
    std::optional<std::string> stopModel;
    std::optional<double> signalConfidence;
    std::optional<std::string> triggerLevelType;
    std::optional<double> triggerLevelPrice;
    // The JSON keeps the reasons apart, while the CSV joins them with " | " into its 35th trade
    // column, the last before the market blocks.
    std::vector<std::string> signalReasons;
    // Entry and exit market are independent: either may be absent while the other is present, and
    // the CSV then fills the missing block with blanks.
    std::optional<HistoricalRunExportMarketContext> entryMarket;
    std::optional<HistoricalRunExportMarketContext> exitMarket;

    using Self = HistoricalRunExportTrade;
    static constexpr std::string_view codingTypeName = "HistoricalRunExportTrade";
    // A member added later should be optional if files written before it are still to be read,
    // because a missing required key fails the whole package.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("tradeID", &Self::tradeID), Coding::field("sessionID", &Self::sessionID),
        Coding::field("presetID", &Self::presetID), Coding::field("presetName", &Self::presetName),
        Coding::field("signalID", &Self::signalID), Coding::field("entryOrderID", &Self::entryOrderID),
        Coding::field("entryFillID", &Self::entryFillID), Coding::field("symbol", &Self::symbol),
        Coding::field("underlyingSymbol", &Self::underlyingSymbol), Coding::field("optionType", &Self::optionType),
        Coding::field("strike", &Self::strike), Coding::field("expiration", &Self::expiration),
        Coding::field("side", &Self::side), Coding::field("contracts", &Self::contracts),
        Coding::field("openedAt", &Self::openedAt), Coding::field("closedAt", &Self::closedAt),
        Coding::field("durationSeconds", &Self::durationSeconds), Coding::field("entryPrice", &Self::entryPrice),
        Coding::field("exitPrice", &Self::exitPrice), Coding::field("underlyingEntryPrice", &Self::underlyingEntryPrice),
        Coding::field("underlyingExitPrice", &Self::underlyingExitPrice), Coding::field("stopPrice", &Self::stopPrice),
        Coding::field("targets", &Self::targets), Coding::field("realizedPnL", &Self::realizedPnL),
        Coding::field("entryNotional", &Self::entryNotional), Coding::field("exitNotional", &Self::exitNotional),
        Coding::field("returnPct", &Self::returnPct), Coding::field("closeReason", &Self::closeReason),
        Coding::field("strategyType", &Self::strategyType), Coding::field("entryModel", &Self::entryModel),
        Coding::field("stopModel", &Self::stopModel), Coding::field("signalConfidence", &Self::signalConfidence),
        Coding::field("triggerLevelType", &Self::triggerLevelType),
        Coding::field("triggerLevelPrice", &Self::triggerLevelPrice),
        Coding::field("signalReasons", &Self::signalReasons), Coding::field("entryMarket", &Self::entryMarket),
        Coding::field("exitMarket", &Self::exitMarket));
};

// Results over the run's trades, plus the final account values, which summarizeTrades does not
// fill and its caller sets. Written to the JSON only.
struct HistoricalRunExportSummary {
    std::int64_t totalTrades = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    // Required, so a run without trades still needs a finite number here; the default is 0.
    double winRate = 0;
    double totalRealizedPnL = 0;
    // Optional because an average over no trades has no value, and 0 would read as a real result.
    std::optional<double> avgWin;
    std::optional<double> avgLoss;
    // A ratio of profits to losses has no finite value when nothing was lost, and a number that is
    // not finite would make the JSON encoding fail; absence expresses that case.
    std::optional<double> profitFactor;
    std::optional<double> averageDurationSeconds;
    std::optional<double> finalEquity;
    std::optional<double> finalCash;
    std::optional<double> finalUnrealizedPnL;

    using Self = HistoricalRunExportSummary;
    static constexpr std::string_view codingTypeName = "HistoricalRunExportSummary";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("totalTrades", &Self::totalTrades), Coding::field("wins", &Self::wins),
        Coding::field("losses", &Self::losses), Coding::field("winRate", &Self::winRate),
        Coding::field("totalRealizedPnL", &Self::totalRealizedPnL), Coding::field("avgWin", &Self::avgWin),
        Coding::field("avgLoss", &Self::avgLoss), Coding::field("profitFactor", &Self::profitFactor),
        Coding::field("averageDurationSeconds", &Self::averageDurationSeconds),
        Coding::field("finalEquity", &Self::finalEquity), Coding::field("finalCash", &Self::finalCash),
        Coding::field("finalUnrealizedPnL", &Self::finalUnrealizedPnL));
};

// The root object of the JSON file. The trades CSV draws on the metadata, the settings and the
// trades; the preset configurations, the summary and the notes reach the JSON only.
struct HistoricalRunExportPackage {
    HistoricalRunExportMetadata runMetadata;
    HistoricalRunExportSettings runSettings;
    std::vector<HistoricalRunExportPresetConfig> presetConfigs;
    // The CSV writes its rows in this order without sorting, so the order by closing time has to
    // be set by whoever builds the package.
    std::vector<HistoricalRunExportTrade> trades;
    HistoricalRunExportSummary summary;
    // A remark for whoever reads the file, such as that the package was built
    // from the studio's in-memory results because the stored run was missing.
    std::optional<std::string> notes;

    using Self = HistoricalRunExportPackage;
    static constexpr std::string_view codingTypeName = "HistoricalRunExportPackage";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("runMetadata", &Self::runMetadata), Coding::field("runSettings", &Self::runSettings),
        Coding::field("presetConfigs", &Self::presetConfigs), Coding::field("trades", &Self::trades),
        Coding::field("summary", &Self::summary), Coding::field("notes", &Self::notes));
};

} // namespace LiveSimStudioKit
