// The values trade forensics computes from the saved account history and the
// section shows: one row per option leg of a valid trade, the position
// episodes (buckets) the rows pair into, and the dataset summary with its
// per-account coverage. Quantities and cash are doubles; a magnitude at or
// below 0.0001 counts as zero. Cash is positive when received.
#pragma once

#include "platform/Clock/Instant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TradeForensicsKit {

enum class TradeForensicsPositionEffect { opening, closing, unknown };

struct TradeForensicsOptionTradeRow {
    // account hash ":" activity id (or "unknown") ":" transfer index ":" event seconds.
    std::string id;
    std::string accountHash;
    // The cache record's masked account number as stored, else "Unknown".
    std::string accountLabel;
    std::string symbol;
    std::string description;
    // The contract's underlying, else the symbol.
    std::string underlying;
    // "CALL", "PUT" or empty.
    std::string putCall;
    std::optional<double> strike;
    std::optional<Clock::Instant> expiration;
    std::string activityIdentifier;
    std::string orderIdentifier;
    std::string positionIdentifier;
    TradeForensicsPositionEffect effect = TradeForensicsPositionEffect::unknown;
    // Positive buys, negative sells.
    double signedQuantity = 0;
    std::optional<double> price;
    double netCashFlow = 0;
    Clock::Instant eventDate{};

    bool operator==(const TradeForensicsOptionTradeRow&) const = default;
};

enum class TradeForensicsPairingMode { positionIdentifier, contractFallback };
// "Position ID", "Contract Key".
std::string_view toString(TradeForensicsPairingMode mode);
std::optional<TradeForensicsPairingMode> pairingModeFromString(std::string_view text);

enum class TradeForensicsPositionBucketStatus { paired, openingOnly, closingOnly, unresolved };
// "Paired", "Open Only", "Close Only", "Needs Review".
std::string_view toString(TradeForensicsPositionBucketStatus status);
std::optional<TradeForensicsPositionBucketStatus> bucketStatusFromString(std::string_view text);

// One position episode: from the moment a position opens until it is flat again.
struct TradeForensicsPositionBucket {
    // The pairing key's text, ":episode:", and the episode's number from 1.
    std::string id;
    std::string accountLabel;
    std::string symbol;
    std::string description;
    std::string positionIdentifier;
    TradeForensicsPairingMode pairingMode = TradeForensicsPairingMode::positionIdentifier;
    TradeForensicsPositionBucketStatus status = TradeForensicsPositionBucketStatus::unresolved;
    // Rows, or parts of rows, of this episode.
    int rowCount = 0;
    // Those that opened or grew the position, and those that reduced it.
    int openingRows = 0;
    int closingRows = 0;
    int unknownEffectRows = 0;
    double openingContracts = 0;
    double closingContracts = 0;
    double netAmount = 0;
    Clock::Instant firstEventDate{};
    Clock::Instant lastEventDate{};

    bool operator==(const TradeForensicsPositionBucket&) const = default;
};

struct TradeForensicsAccountCoverage {
    std::string accountLabel;
    std::string accountType;
    int optionTradeRows = 0;
    int pairedBuckets = 0;
    int rowsMissingPositionIdentifier = 0;

    bool operator==(const TradeForensicsAccountCoverage&) const = default;
};

// A cache record whose transactions could not be read; it adds nothing.
struct TradeForensicsSkippedRecord {
    std::string accountHash;
    std::string accountLabel;

    bool operator==(const TradeForensicsSkippedRecord&) const = default;
};

struct TradeForensicsDatasetSummary {
    // Cached transactions read, of every type.
    int totalProjectedRows = 0;
    // Of them, those of type "TRADE", whatever their status.
    int tradeRows = 0;
    int optionTradeRows = 0;
    int pairedBuckets = 0;
    int openingOnlyBuckets = 0;
    int closingOnlyBuckets = 0;
    int unresolvedBuckets = 0;
    int rowsWithPositionIdentifier = 0;
    int rowsMissingPositionIdentifier = 0;
    int rowsMissingPositionEffect = 0;
    int distinctSymbols = 0;
    std::optional<Clock::Instant> firstTradeDate;
    std::optional<Clock::Instant> lastTradeDate;
    // Ascending by label.
    std::vector<TradeForensicsAccountCoverage> accounts;
    // Records whose transactions could not be decoded, in the order read.
    std::vector<TradeForensicsSkippedRecord> skippedRecords;

    bool operator==(const TradeForensicsDatasetSummary&) const = default;
};

struct TradeForensicsDashboardData {
    TradeForensicsDatasetSummary summary;
    std::vector<TradeForensicsPositionBucket> recentBuckets;
    std::vector<TradeForensicsPositionBucket> reviewBuckets;

    bool operator==(const TradeForensicsDashboardData&) const = default;
};

} // namespace TradeForensicsKit
