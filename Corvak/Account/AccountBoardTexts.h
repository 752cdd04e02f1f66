// What the two boards of the Account section say, computed from the values
// they show: the summary board over one account summary (portfolio value,
// balance figures, today's profit and loss, round trips) and the balance
// history board over the saved daily balances and the closed positions.
// The history is kept on this computer, and the texts say so.
#pragma once

#include "Corvak/Account/AccountInfo.h"
#include "Corvak/AccountHistory/AccountBalancePoint.h"

#include <QString>

#include <optional>
#include <vector>

namespace Corvak {

// One figure of a board: a value (none shows a placeholder), its unit and a detail line.
struct AccountMetricTexts {
    std::optional<QString> value;
    QString unit;
    std::optional<QString> detail;
    bool operator==(const AccountMetricTexts&) const = default;
};

struct AccountStatItem {
    QString label;
    QString value;
    bool operator==(const AccountStatItem&) const = default;
};

struct AccountSummaryBoardTexts {
    QString portfolioValue;
    QString accountLabel;
    std::vector<AccountStatItem> balances;
    QString accessibilityLabel;
    AccountMetricTexts today;
    AccountMetricTexts roundTrips;
};

enum class AccountTrendDirection { better, worse, flat };

struct AccountHistoryBoardTexts {
    AccountMetricTexts trend;
    std::optional<QString> change;
    AccountTrendDirection direction = AccountTrendDirection::flat;
    AccountMetricTexts daysSaved;
    AccountMetricTexts closedPositions;
};

// "All accounts" for the aggregate, else "<Type> account" ("Margin account").
QString accountLabel(const AccountInfo& info);
AccountSummaryBoardTexts summaryBoardTexts(const AccountInfo& info);
AccountHistoryBoardTexts historyBoardTexts(const std::vector<AccountBalancePoint>& points, std::size_t closedCount);

} // namespace Corvak
