// A read-only mirror of one transaction in the account-history cache's
// transactions blob, for readers that want the broker's fields without the
// trader API's strict enumerations (trade pairing, exports). Every key is
// optional (missing or null is none), unknown keys are ignored, key names match
// exactly, and a value of another JSON kind fails the object and with it the
// whole array. Dates follow the cache date rule (lenientCache, LenientDate.h).
// Decoding only; these are never written.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace TradeForensicsKit {

struct SchwabCachedInstrument {
    std::optional<std::string> assetType;
    std::optional<std::string> symbol;
    std::optional<std::string> description;
    std::optional<std::string> underlyingSymbol;
    std::optional<std::string> putCall;
    std::optional<double> strikePrice;
    std::optional<Clock::Instant> expirationDate;

    static constexpr std::string_view codingTypeName = "SchwabCachedInstrument";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("assetType", &SchwabCachedInstrument::assetType),
        Coding::field("symbol", &SchwabCachedInstrument::symbol),
        Coding::field("description", &SchwabCachedInstrument::description),
        Coding::field("underlyingSymbol", &SchwabCachedInstrument::underlyingSymbol),
        Coding::field("putCall", &SchwabCachedInstrument::putCall),
        Coding::field("strikePrice", &SchwabCachedInstrument::strikePrice),
        Coding::field("expirationDate", &SchwabCachedInstrument::expirationDate));
};

struct SchwabCachedTransferItem {
    std::optional<double> amount;
    std::optional<double> price;
    std::optional<double> cost;
    std::optional<SchwabCachedInstrument> instrument;
    std::optional<std::string> positionEffect;
    std::optional<std::string> feeType;

    static constexpr std::string_view codingTypeName = "SchwabCachedTransferItem";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("amount", &SchwabCachedTransferItem::amount),
        Coding::field("price", &SchwabCachedTransferItem::price), Coding::field("cost", &SchwabCachedTransferItem::cost),
        Coding::field("instrument", &SchwabCachedTransferItem::instrument),
        Coding::field("positionEffect", &SchwabCachedTransferItem::positionEffect),
        Coding::field("feeType", &SchwabCachedTransferItem::feeType));
};

struct SchwabCachedTransaction {
    std::optional<double> netAmount;
    std::optional<Clock::Instant> time;
    std::optional<Clock::Instant> tradeDate;
    std::optional<std::string> description;
    std::optional<std::vector<SchwabCachedTransferItem>> transferItems;
    std::optional<Clock::Instant> settlementDate;
    std::optional<std::string> type;
    std::optional<std::int64_t> activityId;
    std::optional<std::string> status;
    std::optional<std::string> subAccount;
    std::optional<std::int64_t> orderId;
    std::optional<std::int64_t> positionId;

    static constexpr std::string_view codingTypeName = "SchwabCachedTransaction";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("netAmount", &SchwabCachedTransaction::netAmount),
        Coding::field("time", &SchwabCachedTransaction::time),
        Coding::field("tradeDate", &SchwabCachedTransaction::tradeDate),
        Coding::field("description", &SchwabCachedTransaction::description),
        Coding::field("transferItems", &SchwabCachedTransaction::transferItems),
        Coding::field("settlementDate", &SchwabCachedTransaction::settlementDate),
        Coding::field("type", &SchwabCachedTransaction::type),
        Coding::field("activityId", &SchwabCachedTransaction::activityId),
        Coding::field("status", &SchwabCachedTransaction::status),
        Coding::field("subAccount", &SchwabCachedTransaction::subAccount),
        Coding::field("orderId", &SchwabCachedTransaction::orderId),
        Coding::field("positionId", &SchwabCachedTransaction::positionId));
};

} // namespace TradeForensicsKit
