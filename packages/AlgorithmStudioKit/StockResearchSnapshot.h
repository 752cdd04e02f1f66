// The stock-research display file a study writes to "stock_research.json",
// and its reader. The workstation computes no research result itself: it
// shows what this file holds, so the reader is strict. The whole file must
// decode (keys exactly as written, optional keys absent or null), be of
// format version 1, and hold a bounded projection: counts not negative,
// figures finite, at most 2,000 signals, each signal well formed, and
// identifiers unique among the signals and among the families. Nothing is
// repaired, clamped, sorted or filled in; a file loads whole or not at all.
// Callers refuse files larger than 4,000,000 bytes before reading them.
// Everything here is pure and callable from any thread.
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

// The reader's own refusals, after the JSON decoded.
enum class StockResearchReadError { unsupportedVersion, invalidProjection };
std::string_view description(StockResearchReadError error);

// One row of the feature-family comparison.
struct StockResearchFamily {
    std::string id;
    std::string name;
    std::optional<double> scoreBpsDay;
    std::string verdict;
    std::string detail;

    bool operator==(const StockResearchFamily&) const = default;

    using Self = StockResearchFamily;
    static constexpr std::string_view codingTypeName = "StockResearchFamily";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("id", &Self::id), Coding::field("name", &Self::name),
                       Coding::field("scoreBpsDay", &Self::scoreBpsDay), Coding::field("verdict", &Self::verdict),
                       Coding::field("detail", &Self::detail));
};

// The decisions a signal may carry; the first four are entries and exits.
inline constexpr std::string_view stockResearchActions[] = {"enter_long", "exit_long", "enter_short",
                                                            "exit_short", "hold",      "flat"};

// One completed-bar observation. The timestamp stays text.
struct StockResearchSignal {
    std::string id;
    std::string symbol;
    std::string timestamp;
    double close = 0;
    std::string action;
    std::string reason;
    std::optional<double> roc;
    std::optional<double> speed;
    std::optional<double> acceleration;

    bool operator==(const StockResearchSignal&) const = default;

    // A positive finite close, an internet date-time (with or without a
    // fraction of a second, zone "Z" or "±hh:mm"), a non-empty id and symbol,
    // finite indicators where present and one of the six actions.
    bool isValidProjection() const;

    using Self = StockResearchSignal;
    static constexpr std::string_view codingTypeName = "StockResearchSignal";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &Self::id), Coding::field("symbol", &Self::symbol),
        Coding::field("timestamp", &Self::timestamp), Coding::field("close", &Self::close),
        Coding::field("action", &Self::action), Coding::field("reason", &Self::reason), Coding::field("roc", &Self::roc),
        Coding::field("speed", &Self::speed), Coding::field("acceleration", &Self::acceleration));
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
    std::vector<StockResearchFamily> featureFamilies;
    // "signals" in the file; named so the member does not collide with Qt's keyword.
    std::vector<StockResearchSignal> researchSignals;

    bool operator==(const StockResearchSnapshot&) const = default;

    // Decodes the file's bytes and checks them. The error is either the
    // decoder's description of why the JSON does not decode, or the
    // description of a StockResearchReadError.
    static tl::expected<StockResearchSnapshot, std::string> load(std::string_view bytes);

    using Self = StockResearchSnapshot;
    static constexpr std::string_view codingTypeName = "StockResearchSnapshot";
    static constexpr auto codingFields = Coding::fields(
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

// The reader's projection checks on an already decoded file, in their fixed
// order; none when the file may be shown.
std::optional<StockResearchReadError> projectionError(const StockResearchSnapshot& snapshot);

// The same JSON shape back: keys in declaration order, absent optional keys
// left out. None when a figure cannot be written (a non-finite number).
std::optional<std::string> encodeStockResearchSnapshot(const StockResearchSnapshot& snapshot);

// The same as StockResearchSnapshot::load; the artifact loader and the study
// import read through it.
tl::expected<StockResearchSnapshot, std::string> readStockResearchSnapshot(std::string_view bytes);

// Reads a study file whole after checking its size: the file system's error
// when its size cannot be read or it cannot be read, the invalid-projection
// sentence when it is larger than the limit.
tl::expected<std::string, std::string> readGuardedStudyFile(const std::string& path);

} // namespace AlgorithmStudioKit
