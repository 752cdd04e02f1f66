// The expiration chain of one symbol: its option expirations in the order
// received. Every member may be absent; an expiration's daysToExpiration is a
// 32-bit integer and its optionRoots one text, not a list. The published
// document puts an entry's date under "expiration", the live broker under
// "expirationDate"; each is kept in a member of its own, and date() reads the
// live one first.
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "market-data-api/Components/Schemas/ExpirationType.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

struct Expiration {
    std::optional<std::int32_t> daysToExpiration;
    std::optional<std::string> expiration;
    std::optional<ExpirationType> expirationType;
    std::optional<bool> standard;
    std::optional<SettlementType> settlementType;
    std::optional<std::string> optionRoots;
    std::optional<std::string> expirationDate;

    const std::optional<std::string>& date() const { return expirationDate ? expirationDate : expiration; }

    static constexpr std::string_view codingTypeName = "Expiration";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("daysToExpiration", &Expiration::daysToExpiration),
        Coding::field("expiration", &Expiration::expiration),
        Coding::field("expirationType", &Expiration::expirationType), Coding::field("standard", &Expiration::standard),
        Coding::field("settlementType", &Expiration::settlementType),
        Coding::field("optionRoots", &Expiration::optionRoots),
        Coding::field("expirationDate", &Expiration::expirationDate));
};

struct ExpirationChain {
    std::optional<std::string> status;
    std::optional<std::vector<Expiration>> expirationList;

    static constexpr std::string_view codingTypeName = "ExpirationChain";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("status", &ExpirationChain::status),
                       Coding::field("expirationList", &ExpirationChain::expirationList));
};

} // namespace SchwabMarketDataAPI::Components::Schemas

CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::Expiration);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ExpirationChain);
