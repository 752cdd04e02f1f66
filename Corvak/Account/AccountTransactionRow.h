// The display row of one transaction: transfer items split into executions
// (no fee type) and fees, the primary execution (the first of the largest
// absolute quantity) giving the row its symbol, quantity and price, the sums
// of execution costs and fees, detail items and one search text. Missing
// values hold the placeholder "—" unless a field says otherwise; building a
// row reads the transaction alone and never fails.
#pragma once

#include "Corvak/Account/AccountDetailItem.h"
#include "Corvak/Account/AccountFormat.h"

#include "platform/Clock/Instant.h"
#include "trader-api/Components/Schemas/Transaction.h"

#include <QString>

#include <optional>
#include <vector>

namespace Corvak {

struct AccountTransactionExecution {
    QString id;
    QString symbol;
    QString description;
    QString effect;
    QString assetType;
    double quantity = 0;
    std::optional<double> price;
    double cost = 0;

    AccountTransactionExecution(int index, const SchwabTraderAPI::Components::Schemas::TransferItem& item);
    // "Qty 1 at $2.50"; the price part only when the price is known.
    QString summaryText() const;
    bool operator==(const AccountTransactionExecution&) const = default;
};

struct AccountTransactionFee {
    QString id;
    QString label;
    double amount = 0;
    bool operator==(const AccountTransactionFee&) const = default;
};

// What a transaction's Activity Type reads. The broker files a dividend and an
// interest payment as a transfer of cash under one transaction type, so that
// type and the description say which it is: "Dividend", "Interest", or
// "Dividend or Interest" when the description names neither. Any other
// transaction reads as the broker's activity type ("Execution", "Transfer");
// absent when the broker sends none.
std::optional<QString> transactionActivityText(const QString& type, const std::optional<QString>& activityType,
                                               const QString& description);

struct AccountTransactionRow {
    QString id;
    Clock::Instant eventDate{};
    QString type;
    QString status;
    QString subAccount;
    std::optional<QString> activityType;
    QString assetType;
    std::vector<AccountTransactionExecution> executions;
    std::vector<AccountTransactionFee> fees;
    QString effect;
    // An option the broker removed at its expiration: a receive-and-deliver
    // that closes an option and whose description says so.
    bool expired = false;
    // What the Effect column says: "Expired" for such a removal, else the
    // effect's words ("Closing", "Multi-leg").
    QString effectText;
    // The kind of transaction in words, under the effect: the type's label
    // ("Trade", "Receive and Deliver"), a dividend or interest payment as
    // its Activity Type reads ("Dividend").
    QString typeText;
    QString displaySymbol;
    QString displayDescription;
    // What the Instrument column shows: an option as its contract.
    AccountFormat::CellLines instrument;
    double quantity = 0;
    QString quantityText;
    double price = -1;
    QString priceText;
    double netAmount = 0;
    QString netAmountText;
    std::optional<QString> grossExecutionText;
    std::optional<QString> totalFeesText;
    QString account;
    QString orderNumber;
    QString activityNumber;
    std::optional<QString> positionNumber;
    QString eventText;
    std::optional<QString> settlementText;
    std::vector<AccountDetailItem> metadata;
    QString searchText;

    explicit AccountTransactionRow(const SchwabTraderAPI::Components::Schemas::Transaction& transaction);
    bool operator==(const AccountTransactionRow&) const = default;
};

} // namespace Corvak
