// The expiration and settlement codes of an option, shared by the contracts
// of an option chain, the entries of an expiration chain and the reference
// block of an option quote. Each is a one-letter code carried as received;
// nothing gives the letters a meaning. Like every enumeration of the API they
// are closed: another letter, or the same letter in lower case, fails the
// decoding of the value that holds it.
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

enum class ExpirationType { M, Q, S, W };
constexpr auto codingEnumeration(ExpirationType) {
    return Coding::stringEnumeration<ExpirationType>(
        "ExpirationType",
        {{ExpirationType::M, "M"}, {ExpirationType::Q, "Q"}, {ExpirationType::S, "S"}, {ExpirationType::W, "W"}});
}

enum class SettlementType { A, P };
constexpr auto codingEnumeration(SettlementType) {
    return Coding::stringEnumeration<SettlementType>("SettlementType",
                                                     {{SettlementType::A, "A"}, {SettlementType::P, "P"}});
}

} // namespace SchwabMarketDataAPI::Components::Schemas
