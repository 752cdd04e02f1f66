// One execution of a virtual order, always for all of its contracts: the
// price (model price plus signed slippage: positive for a buy, negative for a
// sell), the simulation time of the snapshot it filled against, and the option
// details copied from the order. A plain value told apart by `id`.
//
// JSON: the fifteen fields as keys; the first eight are required, the others
// are written only when present and read as absent when missing or null.
#pragma once

#include "LiveSimKit/engine/VirtualOrder.h"

namespace LiveSimKit {

struct VirtualFill {
    Uuid id;
    Uuid orderID;
    Uuid sessionID;
    Uuid presetID;
    std::string symbol;
    Clock::Instant timestamp{};
    double price = 0;
    std::int64_t contracts = 0;
    std::optional<double> modelPrice;
    std::optional<double> slippage;
    std::optional<OptionType> optionType;
    std::optional<double> strike;
    std::optional<Clock::Instant> expiration;
    std::optional<std::string> underlyingSymbol;
    std::optional<double> underlyingPrice;

    bool isOption() const { return optionType.has_value(); }
    std::int64_t quantity() const { return contracts; }
    // price × contracts, × 100 for an option.
    double notional() const { return price * static_cast<double>(contracts) * (isOption() ? 100.0 : 1.0); }

    using Self = VirtualFill;
    static constexpr std::string_view codingTypeName = "VirtualFill";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &Self::id), Coding::field("orderID", &Self::orderID),
        Coding::field("sessionID", &Self::sessionID), Coding::field("presetID", &Self::presetID),
        Coding::field("symbol", &Self::symbol), Coding::field("timestamp", &Self::timestamp),
        Coding::field("price", &Self::price), Coding::field("contracts", &Self::contracts),
        Coding::field("modelPrice", &Self::modelPrice), Coding::field("slippage", &Self::slippage),
        Coding::field("optionType", &Self::optionType), Coding::field("strike", &Self::strike),
        Coding::field("expiration", &Self::expiration), Coding::field("underlyingSymbol", &Self::underlyingSymbol),
        Coding::field("underlyingPrice", &Self::underlyingPrice));
};

} // namespace LiveSimKit
