// A simulated order and the vocabulary shared by orders, fills and positions.
// The simulation service writes an order when a preset acts on a signal; the
// simulated broker executes it against a market snapshot. A plain value told
// apart by `id` (no equality).
//
// Lifecycle: made pending with createdAt = updatedAt = the machine's time;
// after the fill attempt the service marks it filled (updatedAt = the fill's
// time) or rejected (updatedAt = the snapshot's time). In a replay updatedAt
// therefore lies before createdAt. cancelled is a valid stored value that the
// service never sets.
//
// Prices are per unit (per share of the underlying or of an option contract);
// option amounts in currency use a multiplier of 100.
//
// JSON: the eighteen fields as keys; the first ten are required (a missing
// key or null fails the record), the optional ones are written only when
// present and read as absent when missing or null. Enumerations are their raw
// strings, matched exactly ("canceled" is not a status).
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "signals/signal/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace LiveSimKit {

using SignalKit::Uuid;

enum class VirtualOrderSide { buy, sell };

constexpr auto codingEnumeration(VirtualOrderSide) {
    return Coding::stringEnumeration<VirtualOrderSide>("VirtualOrderSide",
                                                       {{VirtualOrderSide::buy, "buy"}, {VirtualOrderSide::sell, "sell"}});
}

enum class VirtualOrderType { market, limit, stop };

constexpr auto codingEnumeration(VirtualOrderType) {
    return Coding::stringEnumeration<VirtualOrderType>(
        "VirtualOrderType",
        {{VirtualOrderType::market, "market"}, {VirtualOrderType::limit, "limit"}, {VirtualOrderType::stop, "stop"}});
}

enum class VirtualOrderStatus { pending, filled, cancelled, rejected };

constexpr auto codingEnumeration(VirtualOrderStatus) {
    return Coding::stringEnumeration<VirtualOrderStatus>("VirtualOrderStatus",
                                                         {{VirtualOrderStatus::pending, "pending"},
                                                          {VirtualOrderStatus::filled, "filled"},
                                                          {VirtualOrderStatus::cancelled, "cancelled"},
                                                          {VirtualOrderStatus::rejected, "rejected"}});
}

// The simulation's own option right; OptionsDataKit keeps its "C"/"P" form.
enum class OptionType { call, put };

constexpr auto codingEnumeration(OptionType) {
    return Coding::stringEnumeration<OptionType>("OptionType", {{OptionType::call, "call"}, {OptionType::put, "put"}});
}

struct VirtualOrder {
    Uuid id;
    Uuid sessionID;
    Uuid presetID;
    std::string symbol;
    VirtualOrderSide side = VirtualOrderSide::buy;
    VirtualOrderType type = VirtualOrderType::market;
    VirtualOrderStatus status = VirtualOrderStatus::pending;
    Clock::Instant createdAt{};
    Clock::Instant updatedAt{};
    // Contracts, or shares for an order without an option.
    std::int64_t contracts = 0;
    std::optional<double> limitPrice;
    std::optional<double> stopPrice;
    std::optional<Uuid> signalID;
    std::optional<OptionType> optionType;
    std::optional<double> strike;
    std::optional<Clock::Instant> expiration;
    std::optional<std::string> underlyingSymbol;
    // Option premium per share when the order was made; the broker's base
    // price for an option order whenever it is present.
    std::optional<double> premium;

    bool isOption() const { return optionType.has_value(); }
    std::int64_t quantity() const { return contracts; }
    void setQuantity(std::int64_t value) { contracts = value; }

    // The compact contract label "ROOT yyMMddC600": root (the underlying, else
    // the symbol), one space, the expiry's New York date, C or P, and the
    // strike rounded to a whole number. Absent without option type, strike or
    // expiration.
    std::optional<std::string> contractCode() const;

    using Self = VirtualOrder;
    static constexpr std::string_view codingTypeName = "VirtualOrder";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &Self::id), Coding::field("sessionID", &Self::sessionID),
        Coding::field("presetID", &Self::presetID), Coding::field("symbol", &Self::symbol),
        Coding::field("side", &Self::side), Coding::field("type", &Self::type), Coding::field("status", &Self::status),
        Coding::field("createdAt", &Self::createdAt), Coding::field("updatedAt", &Self::updatedAt),
        Coding::field("contracts", &Self::contracts), Coding::field("limitPrice", &Self::limitPrice),
        Coding::field("stopPrice", &Self::stopPrice), Coding::field("signalID", &Self::signalID),
        Coding::field("optionType", &Self::optionType), Coding::field("strike", &Self::strike),
        Coding::field("expiration", &Self::expiration), Coding::field("underlyingSymbol", &Self::underlyingSymbol),
        Coding::field("premium", &Self::premium));
};

} // namespace LiveSimKit
