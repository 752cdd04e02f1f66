/*
 * Turns account figures into the finished strings of the two Account boards, without touching a
 * widget. Both builders depend only on their arguments: one reads a single AccountInfo, the other
 * the saved balance points and a count of closed positions. Formatting of amounts, counts and days
 * is left to helpers, so the code here decides which figures appear, singular or plural wording,
 * and what stands in when there is nothing to measure.
 */
#include "Corvak/Account/AccountBoardTexts.h"

#include "Corvak/Account/AccountFormat.h"

#include <QStringList>

namespace Corvak {

QString accountLabel(const AccountInfo& info) {
    if (info.type == QStringLiteral("ALL")) {
        return QStringLiteral("All accounts");
    }
    return AccountFormat::displayLabel(info.type) + QStringLiteral(" account");
}

AccountSummaryBoardTexts summaryBoardTexts(const AccountInfo& info) {
    AccountSummaryBoardTexts texts;
    texts.portfolioValue = AccountFormat::currencyText(info.liquidationValue);
    texts.accountLabel = accountLabel(info);
    texts.balances = {{QStringLiteral("Cash"), formatCurrencyWholeDollars(info.cashBalance)},
                      {QStringLiteral("Available"), formatCurrencyWholeDollars(info.availableFunds)},
                      {QStringLiteral("Buying Power"), formatCurrencyWholeDollars(info.buyingPower)}};
    // These two types get four figures and the others three. The balance widget divides its width
    // by the number of entries, so one more entry narrows each column.
    if (info.type == QStringLiteral("MARGIN") || info.type == QStringLiteral("ALL")) {
        texts.balances.push_back({QStringLiteral("Day-Trade BP"), formatCurrencyWholeDollars(info.dayTradingBuyingPower)});
    }
    // Joined only after the optional entry is in, so the spoken label lists the same figures that
    // are painted.
    QStringList items;
    for (const auto& item : texts.balances) {
        items << item.label + QLatin1Char(' ') + item.value;
    }
    texts.accessibilityLabel = QStringLiteral("Portfolio value ") + texts.portfolioValue + QStringLiteral(", ") +
                               texts.accountLabel + QStringLiteral(". ") + items.join(QStringLiteral(", "));

    double today = 0;
    for (const auto& position : info.positions) {
        today += position.currentDayPL;
    }
    const auto count = info.positions.size();
    texts.today.unit = QStringLiteral("today");
    // Without positions the value stays unset and the tile shows a dash instead of a zero. Two
    // positions at 120.50 and -20.50 sum to 100 and read "Across 2 positions".
    if (count > 0) {
        texts.today.value = AccountFormat::signedCurrencyText(today);
    }
    texts.today.detail = count == 0   ? QStringLiteral("No open positions")
                         : count == 1 ? QStringLiteral("Across 1 position")
                                      : QStringLiteral("Across %1 positions").arg(count);
    texts.roundTrips.value = AccountFormat::countText(info.roundTrips);
    texts.roundTrips.unit = info.roundTrips == 1 ? QStringLiteral("round trip") : QStringLiteral("round trips");
    texts.roundTrips.detail = info.isDayTrader ? QStringLiteral("Flagged as a day trader") : texts.accountLabel;
    return texts;
}

AccountHistoryBoardTexts historyBoardTexts(const std::vector<AccountBalancePoint>& points, std::size_t closedCount) {
    AccountHistoryBoardTexts texts;
    texts.trend.unit = QStringLiteral("portfolio value");
    if (points.empty()) {
        texts.trend.detail = QStringLiteral(
            "Balance history starts today. Corvak saves one snapshot per account each day you open Account.");
        texts.daysSaved = {std::nullopt, QStringLiteral("days saved"), QStringLiteral("Kept on this computer")};
    } else {
        // Nothing is sorted here: the caller must pass the points oldest first, or the change and
        // its "since" day come out reversed.
        const auto& first = points.front();
        const auto& last = points.back();
        texts.trend.value = AccountFormat::currencyText(last.liquidationValue);
        // A change needs two days. With 10,000 on the first and 10,250 on the last, the difference
        // is 250 and the direction is better; a single point leaves the change unset and the
        // direction flat.
        if (points.size() >= 2) {
            const double difference = last.liquidationValue - first.liquidationValue;
            texts.change = AccountFormat::signedCurrencyText(difference) + QStringLiteral(" since ") +
                           AccountFormat::dayText(first.day, false);
            texts.direction = difference > 0   ? AccountTrendDirection::better
                              : difference < 0 ? AccountTrendDirection::worse
                                               : AccountTrendDirection::flat;
        }
        texts.daysSaved = {AccountFormat::countText(static_cast<qint64>(points.size())),
                           points.size() == 1 ? QStringLiteral("day saved") : QStringLiteral("days saved"),
                           QStringLiteral("Since ") + AccountFormat::dayText(first.day)};
    }
    texts.closedPositions = {AccountFormat::countText(static_cast<qint64>(closedCount)),
                             closedCount == 1 ? QStringLiteral("closed position") : QStringLiteral("closed positions"),
                             QStringLiteral("Kept after you sell")};
    return texts;
}

} // namespace Corvak
