// The boards above the Account tables, painted from the theme: tiles of one
// figure each (value and unit, a change line in its tone, a detail line),
// the balance widget (portfolio value, account label, balance figures), the
// summary board of the positions tab and the balance history board of the
// history tab. Their texts come from AccountBoardTexts.
#pragma once

#include "Corvak/Account/AccountBoardTexts.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <optional>

namespace ChartKit {
class Chart;
class LineSeries;
} // namespace ChartKit

namespace Corvak {

class AccountMetricTile final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit AccountMetricTile(QWidget* parent = nullptr);

    void setTexts(AccountMetricTexts texts, std::optional<QString> change = std::nullopt,
                  AccountTrendDirection direction = AccountTrendDirection::flat);
    const AccountMetricTexts& texts() const { return m_texts; }
    const std::optional<QString>& change() const { return m_change; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AccountMetricTexts m_texts;
    std::optional<QString> m_change;
    AccountTrendDirection m_direction = AccountTrendDirection::flat;
};

class AccountBalanceWidget final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit AccountBalanceWidget(QWidget* parent = nullptr);

    void setTexts(AccountSummaryBoardTexts texts);
    const AccountSummaryBoardTexts& texts() const { return m_texts; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AccountSummaryBoardTexts m_texts;
};

// The balance widget, today's profit and loss and the round trips.
class AccountSummaryBoard final : public QWidget {
    Q_OBJECT
public:
    explicit AccountSummaryBoard(QWidget* parent = nullptr);
    void setAccount(const AccountInfo& info);

    AccountBalanceWidget* balance() const { return m_balance; }
    AccountMetricTile* today() const { return m_today; }
    AccountMetricTile* roundTrips() const { return m_roundTrips; }

private:
    AccountBalanceWidget* m_balance;
    AccountMetricTile* m_today;
    AccountMetricTile* m_roundTrips;
};

// The portfolio value over the saved days (its figures beside a line chart of
// the days, or "Not enough history yet" with fewer than two), the days saved
// and the closed positions kept.
class AccountBalanceHistoryBoard final : public QWidget {
    Q_OBJECT
public:
    explicit AccountBalanceHistoryBoard(QWidget* parent = nullptr);
    void setHistory(const std::vector<AccountBalancePoint>& points, std::size_t closedCount);

    AccountMetricTile* trend() const { return m_trend; }
    AccountMetricTile* daysSaved() const { return m_daysSaved; }
    AccountMetricTile* closedPositions() const { return m_closed; }
    ChartKit::Chart* chart() const { return m_chart; }

private:
    AccountMetricTile* m_trend;
    ChartKit::Chart* m_chart;
    ChartKit::LineSeries* m_line;
    QWidget* m_notEnough;
    AccountMetricTile* m_daysSaved;
    AccountMetricTile* m_closed;
};

} // namespace Corvak
