// Builders of cached transactions for the trade-forensics tests.
#pragma once

#include "TradeForensicsKit/SchwabCachedTransaction.h"

#include "platform/Coding/Iso8601.h"

#include <optional>
#include <string>

namespace TradeForensicsKit::Fixtures {

// Dereferenced without a check, so the text must be a valid timestamp.
inline Clock::Instant at(const char* iso) {
    return *Coding::parseIso8601(iso, Coding::FractionalSeconds::allowed);
}

// A positive amount buys and a negative one sells. Leaving the cost empty makes the code under
// test work from price and quantity, and passing nullopt as the price too leaves it only the
// quantity.
inline SchwabCachedTransferItem optionLeg(double amount, std::optional<double> price, std::optional<double> cost = {},
                                          const char* symbol = "SPY   240517C00500000",
                                          std::optional<std::string> effect = "OPENING") {
    SchwabCachedTransferItem item;
    item.amount = amount;
    item.price = price;
    item.cost = cost;
    item.positionEffect = std::move(effect);
    SchwabCachedInstrument instrument;
    instrument.assetType = "OPTION";
    instrument.symbol = symbol;
    item.instrument = instrument;
    return item;
}

// The fee is stored as both amount and cost. The asset type CURRENCY keeps the line out of the
// option legs, though it still takes up a transfer index.
inline SchwabCachedTransferItem feeLine(double amount, const char* type = "COMMISSION") {
    SchwabCachedTransferItem item;
    item.amount = amount;
    item.cost = amount;
    item.feeType = type;
    SchwabCachedInstrument instrument;
    instrument.assetType = "CURRENCY";
    instrument.symbol = "CURRENCY_USD";
    item.instrument = instrument;
    return item;
}

// Cost and position effect stay unset; the leg serves as an item that the option code must pass
// over.
inline SchwabCachedTransferItem equityLeg(double amount, double price) {
    SchwabCachedTransferItem item;
    item.amount = amount;
    item.price = price;
    SchwabCachedInstrument instrument;
    instrument.assetType = "EQUITY";
    instrument.symbol = "SPY";
    item.instrument = instrument;
    return item;
}

// Builds a valid trade whose only date is tradeDate, which must parse. The order of the items
// matters, because tests refer to legs by their position in this list.
inline SchwabCachedTransaction trade(std::int64_t activityId, const char* when, std::optional<double> netAmount,
                                     std::vector<SchwabCachedTransferItem> items) {
    SchwabCachedTransaction transaction;
    transaction.type = "TRADE";
    transaction.status = "VALID";
    transaction.activityId = activityId;
    transaction.tradeDate = at(when);
    transaction.netAmount = netAmount;
    transaction.transferItems = std::move(items);
    return transaction;
}

} // namespace TradeForensicsKit::Fixtures
