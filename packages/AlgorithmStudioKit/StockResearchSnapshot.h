// The stock-research display projection a study writes to
// "stock_research.json", and its reader: the JSON must decode, be of schema
// version 1, and be bounded and well formed (counts not negative, figures
// finite, at most 2000 signals, identifiers unique). A file larger than
// 4,000,000 bytes is refused before it is read.
#pragma once

#include "platform/Coding/Field.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <tl/expected.hpp>

namespace AlgorithmStudioKit {

inline constexpr std::uintmax_t maximumStudyFileBytes = 4'000'000;
inline constexpr std::size_t maximumStudySignals = 2000;

inline constexpr std::string_view unsupportedVersionMessage =
    "This research report uses an unsupported format. Open its original report from the inspector.";
inline constexpr std::string_view invalidProjectionMessage =
    "The research display artifact contains invalid or unbounded data. Inspect the original artifacts; no result is "
    "inferred.";

struct StockResearchFeatureFamily {
    std::string id;
    std::string name;
    std::optional<double> figure;

    using Self = StockResearchFeatureFamily;
    static constexpr std::string_view codingTypeName = "StockResearchFeatureFamily";
    static constexpr auto codingFields = std::make_tuple(
        Coding::field("id", &Self::id), Coding::field("name", &Self::name), Coding::field("figure", &Self::figure));
};

struct StockResearchSignal {
    std::string id;
    std::string symbol;
    std::string timestamp;
    std::string direction;
    std::optional<double> scoreBps;

    using Self = StockResearchSignal;
    static constexpr std::string_view codingTypeName = "StockResearchSignal";
    static constexpr auto codingFields =
        std::make_tuple(Coding::field("id", &Self::id), Coding::field("symbol", &Self::symbol),
                        Coding::field("timestamp", &Self::timestamp), Coding::field("direction", &Self::direction),
                        Coding::field("scoreBps", &Self::scoreBps));
};

struct StockResearchSnapshot {
    std::int64_t schemaVersion = 0;
    std::string stage;
    std::string verdict;
    std::string verdictReason;
    std::string coverageStatus;
    std::optional<std::string> protocolHash;
    std::int64_t attemptsCompleted = 0;
    std::int64_t attemptBudget = 0;
    double wallTimeSeconds = 0;
    std::vector<std::string> symbols;
    std::optional<std::string> historyStart;
    std::optional<std::string> historyEnd;
    std::optional<std::int64_t> indicatorLookbackMinutes;
    std::optional<double> scoreBpsDay;
    std::optional<double> dollarsDay;
    std::optional<double> maxDrawdownPct;
    std::optional<std::int64_t> tradeCount;
    std::vector<StockResearchFeatureFamily> featureFamilies;
    // "signals" in the file; named so the member does not collide with Qt's keyword.
    std::vector<StockResearchSignal> researchSignals;

    using Self = StockResearchSnapshot;
    static constexpr std::string_view codingTypeName = "StockResearchSnapshot";
    static constexpr auto codingFields = std::make_tuple(
        Coding::field("schemaVersion", &Self::schemaVersion), Coding::field("stage", &Self::stage),
        Coding::field("verdict", &Self::verdict), Coding::field("verdictReason", &Self::verdictReason),
        Coding::field("coverageStatus", &Self::coverageStatus), Coding::field("protocolHash", &Self::protocolHash),
        Coding::field("attemptsCompleted", &Self::attemptsCompleted),
        Coding::field("attemptBudget", &Self::attemptBudget), Coding::field("wallTimeSeconds", &Self::wallTimeSeconds),
        Coding::field("symbols", &Self::symbols), Coding::field("historyStart", &Self::historyStart),
        Coding::field("historyEnd", &Self::historyEnd),
        Coding::field("indicatorLookbackMinutes", &Self::indicatorLookbackMinutes),
        Coding::field("scoreBpsDay", &Self::scoreBpsDay), Coding::field("dollarsDay", &Self::dollarsDay),
        Coding::field("maxDrawdownPct", &Self::maxDrawdownPct), Coding::field("tradeCount", &Self::tradeCount),
        Coding::field("featureFamilies", &Self::featureFamilies), Coding::field("signals", &Self::researchSignals));
};

// Decodes and validates; the error is the sentence for the user.
tl::expected<StockResearchSnapshot, std::string> readStockResearchSnapshot(std::string_view bytes);

// Reads a study file whole after checking its size: the file system's error
// when its size cannot be read or it cannot be read, the invalid-projection
// sentence when it is larger than the limit.
tl::expected<std::string, std::string> readGuardedStudyFile(const std::string& path);

} // namespace AlgorithmStudioKit
