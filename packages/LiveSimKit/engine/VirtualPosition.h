// A simulated position from its opening fill to its close: entry, latest
// mark, profit and loss and exit levels. A plain value told apart by `id`.
//
// Amounts: the multiplier is 100 with an option type and 1 without. A long
// position's P&L is (price − entryPrice) × contracts × multiplier, a short
// one's (entryPrice − price) × contracts × multiplier. While open,
// unrealizedPnL follows lastPrice and realizedPnL is 0; at the close the
// service sets closedAt, lastPrice (the exit price) and realizedPnL, and
// unrealizedPnL becomes 0. stopPrice and targets are levels of the watched
// bar series (the underlying's for an option).
//
// JSON: the twenty-one fields as keys; the always-present ones (targets as an
// array, possibly empty) are required, the optional ones are written only when
// present and read as absent when missing or null.
#pragma once

#include "LiveSimKit/engine/VirtualOrder.h"

#include <vector>

namespace LiveSimKit {

enum class PositionSide { long_, short_ };

constexpr auto codingEnumeration(PositionSide) {
    return Coding::stringEnumeration<PositionSide>("PositionSide",
                                                   {{PositionSide::long_, "long"}, {PositionSide::short_, "short"}});
}

struct VirtualPosition {
    Uuid id;
    Uuid sessionID;
    Uuid presetID;
    std::string symbol;
    PositionSide side = PositionSide::long_;
    Clock::Instant openedAt{};
    std::optional<Clock::Instant> closedAt;
    double entryPrice = 0;
    std::int64_t contracts = 0;
    double lastPrice = 0;
    double unrealizedPnL = 0;
    double realizedPnL = 0;
    std::optional<Uuid> signalID;
    std::optional<double> stopPrice;
    std::vector<double> targets;
    std::optional<OptionType> optionType;
    std::optional<double> strike;
    std::optional<Clock::Instant> expiration;
    std::optional<std::string> underlyingSymbol;
    std::optional<double> underlyingEntryPrice;
    std::optional<double> underlyingLastPrice;

    bool isOpen() const { return !closedAt.has_value(); }
    bool isOption() const { return optionType.has_value(); }
    double multiplier() const { return isOption() ? 100.0 : 1.0; }
    double marketValue() const { return lastPrice * static_cast<double>(contracts) * multiplier(); }
    double costBasis() const { return entryPrice * static_cast<double>(contracts) * multiplier(); }
    std::int64_t quantity() const { return contracts; }
    void setQuantity(std::int64_t value) { contracts = value; }

    // The P&L in currency if the position were valued at `price`.
    double pnlAt(double price) const {
        const double move = side == PositionSide::long_ ? price - entryPrice : entryPrice - price;
        return move * static_cast<double>(contracts) * multiplier();
    }

    // "SPY $600 CALL 1/17": root, strike, CALL or PUT and the expiry's New
    // York month and day. Absent without option type, strike or expiration.
    std::optional<std::string> optionLabel() const;

    using Self = VirtualPosition;
    static constexpr std::string_view codingTypeName = "VirtualPosition";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &Self::id), Coding::field("sessionID", &Self::sessionID),
        Coding::field("presetID", &Self::presetID), Coding::field("symbol", &Self::symbol),
        Coding::field("side", &Self::side), Coding::field("openedAt", &Self::openedAt),
        Coding::field("closedAt", &Self::closedAt), Coding::field("entryPrice", &Self::entryPrice),
        Coding::field("contracts", &Self::contracts), Coding::field("lastPrice", &Self::lastPrice),
        Coding::field("unrealizedPnL", &Self::unrealizedPnL), Coding::field("realizedPnL", &Self::realizedPnL),
        Coding::field("signalID", &Self::signalID), Coding::field("stopPrice", &Self::stopPrice),
        Coding::field("targets", &Self::targets), Coding::field("optionType", &Self::optionType),
        Coding::field("strike", &Self::strike), Coding::field("expiration", &Self::expiration),
        Coding::field("underlyingSymbol", &Self::underlyingSymbol),
        Coding::field("underlyingEntryPrice", &Self::underlyingEntryPrice),
        Coding::field("underlyingLastPrice", &Self::underlyingLastPrice));
};

} // namespace LiveSimKit
