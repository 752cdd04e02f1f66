// The orders and transactions workspaces of the Account section: a sortable
// table of display rows, a search field ("Symbol, order or account"), a
// filter menu of four pickers with "Clear Filters", a status line, and an
// inspector with the selected row's detail form. It only displays: the
// dashboard hands it the rows with the loading and saved-copy flags.
//
// The two workspaces differ in their texts, the order of the pickers and how
// text columns sort (orders: plain code-point order; transactions: ignoring
// case with digits by value); both sort stably through AccountRowSortProxy.
// A change of rows keeps the filters, the search, the sort and the selection
// (while its id exists); a change of filter, search or sort raises the
// table's revision and returns it to the top.
#pragma once

#include "Corvak/Account/AccountOrderRow.h"
#include "Corvak/Account/AccountTableModel.h"
#include "Corvak/Account/AccountTableWorkspaceState.h"
#include "Corvak/Account/AccountTransactionRow.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QStackedLayout;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace Corvak {

class AccountEmptyState;

class AccountTableWorkspace : public QWidget {
    Q_OBJECT
public:
    enum class Filter { status, type, effect, account };
    struct Texts {
        QString noun;          // "order"
        QString pluralNoun;    // "orders"
        QString pluralTitle;   // "Orders"
        QString detailsTitle;  // "Order Details"
        QString emptyInspectorTitle;
        QString emptyInspectorDescription;
        std::vector<std::pair<Filter, QString>> pickers; // in menu order
    };

    QLineEdit* searchField() const { return m_search; }
    QTableView* table() const { return m_table; }
    QToolButton* filterButton() const { return m_filterButton; }
    QMenu* filterMenu() const { return m_filterMenu; }
    QToolButton* inspectorToggle() const { return m_inspectorToggle; }
    QWidget* inspector() const;
    QString statusLine() const;
    const AccountTableWorkspaceState& state() const { return m_state; }
    // The ids of the visible rows, in table order.
    QStringList visibleRowIDs() const;
    // The detail form shown, or null while none is.
    QWidget* detailForm() const { return m_detail; }

    void setFilter(AccountFilterSelection filter);
    void clearFilters();
    void setStatus(bool isLoading, bool isUsingCache, std::optional<Clock::Instant> lastUpdated, Clock::Instant now);

protected:
    AccountTableWorkspace(Texts texts, AccountRowSortProxy::TextOrder order, QAbstractItemModel* model,
                          std::vector<std::pair<int, int>> widths, QWidget* parent);
    // After the model's rows changed: their keys, in model order.
    void rowsChanged(std::vector<AccountRowKeys> keys);
    virtual QWidget* makeDetail(int sourceRow) = 0;
    QAbstractItemModel* sourceModel() const { return m_model; }

private:
    void applyFilters(bool raiseRevision);
    void showSelection();
    void rebuildFilterMenu();
    void refreshChrome();

    Texts m_texts;
    AccountTableWorkspaceState m_state;
    QAbstractItemModel* m_model;
    AccountRowSortProxy* m_proxy;
    QLineEdit* m_search;
    QProgressBar* m_progress;
    QToolButton* m_filterButton;
    QMenu* m_filterMenu;
    QToolButton* m_inspectorToggle;
    QLabel* m_status;
    QTableView* m_table;
    QStackedLayout* m_tableStack;
    AccountEmptyState* m_noMatches;
    QStackedWidget* m_inspector;
    AccountEmptyState* m_noSelection;
    QWidget* m_detail = nullptr;
    // The source row m_detail shows, and whether the rows were replaced since it was made.
    std::optional<int> m_detailRow;
    bool m_rowsReplaced = false;
    bool m_isLoading = false;
    bool m_isUsingCache = false;
    std::optional<Clock::Instant> m_lastUpdated;
    Clock::Instant m_now{};
    bool m_updatingSelection = false;
};

class AccountOrdersTableWorkspace final : public AccountTableWorkspace {
    Q_OBJECT
public:
    explicit AccountOrdersTableWorkspace(QWidget* parent = nullptr);
    void setOrders(const std::vector<SchwabTraderAPI::Components::Schemas::Order>& orders);
    const std::vector<AccountOrderRow>& rows() const { return m_model->rows(); }
    static std::vector<AccountTableColumn<AccountOrderRow>> columns();

protected:
    QWidget* makeDetail(int sourceRow) override;

private:
    AccountTableModel<AccountOrderRow>* m_model;
};

class AccountTransactionsTableWorkspace final : public AccountTableWorkspace {
    Q_OBJECT
public:
    explicit AccountTransactionsTableWorkspace(QWidget* parent = nullptr);
    void setTransactions(const std::vector<SchwabTraderAPI::Components::Schemas::Transaction>& transactions);
    const std::vector<AccountTransactionRow>& rows() const { return m_model->rows(); }
    static std::vector<AccountTableColumn<AccountTransactionRow>> columns();

protected:
    QWidget* makeDetail(int sourceRow) override;

private:
    AccountTableModel<AccountTransactionRow>* m_model;
};

} // namespace Corvak
