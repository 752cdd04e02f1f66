// The display row of one order: a flat value with its texts formatted, its
// legs, its fills (every execution of every activity, undated first, then by
// date) and one search text. Broker codes stay raw ("GOOD_TILL_CANCEL");
// screens turn them into words with AccountFormat::displayLabel. A missing
// value holds the placeholder "—" unless a field says otherwise.
//
// The primary leg is the first leg of the largest absolute quantity. `effect`
// is the one distinct leg instruction, "MULTI" for several, "—" for none.
// `id` is "order-<orderId>", or without an id "order-<event seconds>-<status>-
// <type>-<primary symbol>". Building a row reads the order alone and never fails.
#pragma once

#include "Corvak/Account/AccountDetailItem.h"
#include "Corvak/Account/AccountFormat.h"

#include "platform/Clock/Instant.h"
#include "trader-api/Components/Schemas/Order.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvak {

struct AccountOrderLeg {
    QString id;
    QString instruction;
    QString symbol;
    QString description;
    double quantity = 0;
    std::optional<QString> positionEffect;
    QString assetType;

    AccountOrderLeg(int index, const SchwabTraderAPI::Components::Schemas::OrderLegCollection& leg);
    bool operator==(const AccountOrderLeg&) const = default;
};

struct AccountOrderFill {
    QString id;
    double quantity = 0;
    double price = 0;
    std::optional<Clock::Instant> date;
    bool operator==(const AccountOrderFill&) const = default;
};

struct AccountOrderRow {
    QString id;
    Clock::Instant eventDate{};
    QString status;
    QString type;
    QString session;
    QString duration;
    QString destination;
    std::optional<QString> tag;
    std::vector<AccountOrderLeg> legs;
    std::vector<AccountOrderFill> fills;
    QString effect;
    QString displaySymbol;
    QString displayDescription;
    // What the Instrument column shows: an option as its contract over its expiry.
    AccountFormat::CellLines instrument;
    double quantity = 0;
    QString quantityText;
    double price = -1;
    QString priceText;
    std::optional<QString> filledQuantityText;
    std::optional<QString> remainingQuantityText;
    QString account;
    QString orderNumber;
    std::int64_t orderID = 0;
    QString enteredText;
    std::optional<QString> closedText;
    std::vector<AccountDetailItem> metadata;
    QString searchText;

    explicit AccountOrderRow(const SchwabTraderAPI::Components::Schemas::Order& order);
    bool operator==(const AccountOrderRow&) const = default;
};

// "MULTI" for several distinct values (the placeholder left out), the one
// value, or the placeholder.
QString summarizedEffect(const std::vector<QString>& values);

} // namespace Corvak
