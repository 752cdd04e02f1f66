/*
 * Turns the pairing mode and bucket status enums into the texts used for them, and turns such
 * texts back into enum values. Each reverse lookup walks a list of its enumerators and compares
 * the input with what toString gives, so printing and parsing share one wording.
 */
#include "TradeForensicsKit/TradeForensicsModels.h"

namespace TradeForensicsKit {

std::string_view toString(TradeForensicsPairingMode mode) {
    switch (mode) {
    case TradeForensicsPairingMode::positionIdentifier: return "Position ID";
    case TradeForensicsPairingMode::contractFallback: return "Contract Key";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Position ID";
}

// The match is exact, so "position id" or a padded text gives nullopt. A new enumerator must join
// this list as well as the switch, or its text will not parse back.
std::optional<TradeForensicsPairingMode> pairingModeFromString(std::string_view text) {
    for (const auto mode : {TradeForensicsPairingMode::positionIdentifier, TradeForensicsPairingMode::contractFallback}) {
        if (toString(mode) == text) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string_view toString(TradeForensicsPositionBucketStatus status) {
    switch (status) {
    case TradeForensicsPositionBucketStatus::paired: return "Paired";
    case TradeForensicsPositionBucketStatus::openingOnly: return "Open Only";
    case TradeForensicsPositionBucketStatus::closingOnly: return "Close Only";
    case TradeForensicsPositionBucketStatus::unresolved: return "Needs Review";
    }
    return "Needs Review";
}

// Same exact match as for the pairing mode, and the list must likewise name every status.
std::optional<TradeForensicsPositionBucketStatus> bucketStatusFromString(std::string_view text) {
    for (const auto status : {TradeForensicsPositionBucketStatus::paired, TradeForensicsPositionBucketStatus::openingOnly,
                              TradeForensicsPositionBucketStatus::closingOnly,
                              TradeForensicsPositionBucketStatus::unresolved}) {
        if (toString(status) == text) {
            return status;
        }
    }
    return std::nullopt;
}

} // namespace TradeForensicsKit
