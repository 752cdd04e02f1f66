// The two position tables of the Account section, sortable through the
// stable sort proxy with plain (code-point) text order:
// - the open positions of the summary shown, largest market value first; a
//   row's id is its index in the list, "|" and the position's id, so the same
//   position held in two accounts shows twice;
// - the closed positions kept in the saved history, most recently closed first.
#pragma once

#include "Corvak/Account/AccountInfo.h"
#include "Corvak/Account/AccountTableModel.h"
#include "Corvak/AccountHistory/AccountClosedPosition.h"

#include <QTableView>

#include <vector>

namespace Corvak {

// The Symbol cell of a position: the ticker, or an option as its contract
// ("QQQ $460 Call"); and the line under it: the description, or an option's
// expiry ("Jul 18, 2025"), and in the summary over several accounts the
// account that holds it ("Apple Inc · •••4567").
QString positionSymbolText(const PositionInfo& position);
QString positionDetailText(const PositionInfo& position);

struct AccountPositionRow {
    QString id;
    PositionInfo position;

    static std::vector<AccountPositionRow> rows(const std::vector<PositionInfo>& positions);
};

class AccountPositionsTable final : public QTableView {
    Q_OBJECT
public:
    explicit AccountPositionsTable(QWidget* parent = nullptr);
    void setRows(std::vector<AccountPositionRow> rows);
    static std::vector<AccountTableColumn<AccountPositionRow>> columns();
    // The row ids in table order.
    QStringList rowIDs() const;

private:
    AccountTableModel<AccountPositionRow>* m_model;
    AccountRowSortProxy* m_proxy;
};

class AccountClosedPositionsTable final : public QTableView {
    Q_OBJECT
public:
    explicit AccountClosedPositionsTable(QWidget* parent = nullptr);
    void setPositions(std::vector<AccountClosedPosition> positions);
    static std::vector<AccountTableColumn<AccountClosedPosition>> columns();
    QStringList rowIDs() const;

private:
    AccountTableModel<AccountClosedPosition>* m_model;
    AccountRowSortProxy* m_proxy;
};

} // namespace Corvak
