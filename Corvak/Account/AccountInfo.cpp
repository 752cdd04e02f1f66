/*
 * Flattens the trader API's nested, largely optional account values into plain structs, so that
 * readers need not test for missing numbers. An AccountInfo takes its liquidation value from the
 * summary that the saved history also uses, builds one PositionInfo per position, and then reads
 * the balances of whichever account kind the value holds. Summing over accounts builds a full
 * AccountInfo for each one and adds it to a running total. An account without a securities account
 * keeps the default zeros and empty texts, so it adds nothing to that total.
 */
#include "Corvak/Account/AccountInfo.h"

#include "Corvak/Account/AccountFormat.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"

#include "platform/Coding/Enumeration.h"

#include <algorithm>
#include <cmath>

namespace Corvak {

namespace Schemas = SchwabTraderAPI::Components::Schemas;

namespace {

// The fold runs left to right and stops taking values once one is found, so the order of the
// arguments is the order of preference. A present zero counts as found: (0, 250) gives 0, while
// (missing, 250) gives 250. With nothing present the result is 0.
template <typename... Values>
double firstOf(const Values&... values) {
    double result = 0;
    bool found = false;
    (((!found && values) ? (result = *values, found = true) : false), ...);
    return result;
}

} // namespace

PositionInfo::PositionInfo(const Schemas::Position& position) {
    if (position.instrument) {
        symbol = position.instrument->symbol() ? QString::fromStdString(*position.instrument->symbol())
                                               : AccountFormat::placeholder;
        description = QString::fromStdString(position.instrument->description().value_or(""));
        assetType = QString::fromUtf8(position.instrument->assetTypeText());
    } else {
        symbol = AccountFormat::placeholder;
    }
    longQuantity = position.longQuantity.value_or(0);
    // Needs the symbol and the long quantity set above; the short quantity has no part in it.
    id = symbol + AccountFormat::decimalText(longQuantity);
    shortQuantity = position.shortQuantity.value_or(0);
    averagePrice = position.averagePrice.value_or(0);
    marketValue = position.marketValue.value_or(0);
    currentDayPL = position.currentDayProfitLoss.value_or(0);
    // Reads the amount and market value just stored, so it has to follow them.
    currentDayPLPercent = dayPercent(currentDayPL, marketValue, position.currentDayProfitLossPercentage.value_or(0));
}

// A long position worth 1050 after gaining 50 has a base of 1000 and reads 5. A short one worth
// -950 after gaining 50 has a base of |-950 - 50| = 1000 and also reads 5, since the sign comes
// from the change alone.
double PositionInfo::dayPercent(double dayPL, double marketValue, double brokerPercent) {
    // Today's change over what the position was worth at the last close, the
    // figures the Day P/L column shows; a short position's value is negative,
    // so the base is its size. Without a base the broker's figure stands.
    const double base = std::abs(marketValue - dayPL);
    // No change is 0 percent even where the broker sends another figure, so the percentage can't
    // contradict the amount.
    if (dayPL == 0) {
        return 0;
    }
    // Written as a negation so that a NaN base fails the test too, along with zero; infinity needs
    // the second check.
    if (!(base > 0) || !std::isfinite(base)) {
        return brokerPercent;
    }
    return dayPL / base * 100.0;
}

QString PositionInfo::currentDayPLText() const {
    return AccountFormat::signedCurrencyText(currentDayPL);
}

QString PositionInfo::currentDayPLPercentText() const {
    return AccountFormat::signedPercentText(currentDayPLPercent);
}

AccountInfo::AccountInfo(const Schemas::Account& account) {
    if (!account.securitiesAccount) {
        return;
    }
    const auto& securities = *account.securitiesAccount;
    const auto& base = securities.base();
    const auto summary = AccountHistorySyncProjectionStore::accountSummary(securities);
    // The value the saved history records, so the dashboard and the history agree.
    liquidationValue = summary.liquidationValue;
    accountNumber = QString::fromStdString(base.accountNumber.value_or(""));
    type = QString::fromStdString(summary.accountType);
    isDayTrader = base.isDayTrader.value_or(false);
    roundTrips = base.roundTrips.value_or(0);
    if (base.positions) {
        for (const auto& position : *base.positions) {
            positions.emplace_back(position);
        }
    }
    // An account that is neither margin nor cash keeps zeros in the fields below.
    if (const auto* margin = securities.get<Schemas::MarginAccount>()) {
        const auto& initial = margin->value2.initialBalances;
        const auto& current = margin->value2.currentBalances;
        // The summary's cash is used only when current balances exist; otherwise the initial
        // balance stands in, or 0 without either.
        cashBalance = current ? summary.cashBalance : firstOf(initial ? initial->cashBalance : std::nullopt);
        availableFunds = firstOf(current ? current->availableFunds : std::nullopt);
        buyingPower = firstOf(current ? current->buyingPower : std::nullopt, initial ? initial->buyingPower : std::nullopt);
        dayTradingBuyingPower = firstOf(current ? current->dayTradingBuyingPower : std::nullopt,
                                        initial ? initial->dayTradingBuyingPower : std::nullopt);
    } else if (const auto* cash = securities.get<Schemas::CashAccount>()) {
        const auto& initial = cash->value2.initialBalances;
        const auto& current = cash->value2.currentBalances;
        cashBalance = current ? summary.cashBalance : firstOf(initial ? initial->cashBalance : std::nullopt);
        // Both buying powers are left at 0 for a cash account.
        availableFunds = firstOf(current ? current->cashAvailableForTrading : std::nullopt,
                                 initial ? initial->cashAvailableForTrading : std::nullopt);
    }
}

AccountInfo AccountInfo::allAccounts(const std::vector<Schemas::Account>& accounts) {
    AccountInfo all;
    all.type = QStringLiteral("ALL");
    for (const auto& account : accounts) {
        const AccountInfo one(account);
        all.isDayTrader = all.isDayTrader || one.isDayTrader;
        all.roundTrips = std::max(all.roundTrips, one.roundTrips);
        // Taken by value, because the copy is labelled with its account and then moved into the
        // total.
        for (auto position : one.positions) {
            // Goes by the number of accounts passed in, so a single account's positions stay
            // unlabelled.
            if (accounts.size() > 1) {
                position.account = AccountFormat::maskedAccountText(one.accountNumber);
            }
            all.positions.push_back(std::move(position));
        }
        all.liquidationValue += one.liquidationValue;
        all.cashBalance += one.cashBalance;
        all.availableFunds += one.availableFunds;
        all.buyingPower += one.buyingPower;
        all.dayTradingBuyingPower += one.dayTradingBuyingPower;
    }
    return all;
}

} // namespace Corvak
