// The flat summaries the Account section draws: one account (or all accounts
// added up) and its open positions, from the trader API's nested account
// values where every number may be missing.
//
// Portfolio value and cash come from the account's current balances, by the
// same rule as the saved balance history (a margin account's equity and
// non-marginable available funds, a cash account's total cash), so the board
// and today's history point agree; without current balances they come from
// the initial balances. Available funds, buying power and day-trading buying
// power: a margin account's current balances, else its initial ones; a cash
// account's cash available for trading (current, else initial) and no buying
// power. The summary of all accounts has type "ALL", sums the amounts, takes
// the largest round-trip count and lists every account's positions in turn.
#pragma once

#include "trader-api/Components/Schemas/Account.h"

#include <QString>

#include <vector>

namespace Corvak {

struct PositionInfo {
    QString id;          // symbol followed by the long quantity's decimal text ("SPY25.0")
    QString symbol;      // "—" without one
    QString description;
    QString assetType;   // upper-case API value; empty without an instrument
    double longQuantity = 0;
    double shortQuantity = 0;
    double averagePrice = 0;
    double marketValue = 0;
    double currentDayPL = 0;
    // Percentage points of today's change, from the same figures as
    // currentDayPL (over the value at the last close), so the two agree in sign.
    double currentDayPLPercent = 0;
    // In the summary over several accounts, the masked number of the account
    // that holds the position ("•••4567"); empty otherwise.
    QString account;

    explicit PositionInfo(const SchwabTraderAPI::Components::Schemas::Position& position);
    PositionInfo() = default;

    // Long quantity when positive, else the short quantity negated.
    double signedQuantity() const { return longQuantity > 0 ? longQuantity : -shortQuantity; }
    QString currentDayPLText() const;
    QString currentDayPLPercentText() const;
    // Today's change in percent of the value at the last close (the market
    // value less the change, by its size); the broker's percentage where
    // there is no such value.
    static double dayPercent(double dayPL, double marketValue, double brokerPercent);

    bool operator==(const PositionInfo&) const = default;
};

struct AccountInfo {
    QString accountNumber;
    QString type; // "CASH", "MARGIN", "ALL", or empty
    bool isDayTrader = false;
    int roundTrips = 0;
    std::vector<PositionInfo> positions;
    double liquidationValue = 0;
    double cashBalance = 0;
    double availableFunds = 0;
    double buyingPower = 0;
    double dayTradingBuyingPower = 0;

    explicit AccountInfo(const SchwabTraderAPI::Components::Schemas::Account& account);
    AccountInfo() = default;
    static AccountInfo allAccounts(const std::vector<SchwabTraderAPI::Components::Schemas::Account>& accounts);

    bool operator==(const AccountInfo&) const = default;
};

} // namespace Corvak
