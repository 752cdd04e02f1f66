// The Account section: the user's Schwab accounts, read only, in four tabs
// (positions, orders, transactions, history) behind the Schwab connection
// gate. It owns the section's AccountViewModel and decides when to load what:
// the accounts whenever Schwab becomes connected (and on Refresh or Try
// Again, forced), an account's detail and lists when one is picked, the list
// of the orders or transactions tab the first time it is shown empty, and the
// saved history on every visit of the history tab.
//
// One of four states shows: Schwab isn't set up (no account service),
// "Loading accounts…", "Couldn't Load Accounts" with Try Again, or the loaded
// content with its tab picker, account picker ("All Accounts" and each
// account as "•••" and its last four characters) and Refresh. A failed reload
// over loaded accounts shows as a notice at the bottom; a store that could not
// be opened, a cache hidden from this user or a failed save shows as the
// storage notice under everything. Main thread.
#pragma once

#include "Corvak/Account/AccountViewModel.h"

#include "platform/Concurrency/TaskOwner.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace Clock {
class TimeSource;
}

namespace Corvak {

class AccountBalanceHistoryBoard;
class AccountClosedPositionsTable;
class AccountEmptyState;
class AccountNotice;
class AccountOrdersTableWorkspace;
class AccountPositionsTable;
class AccountSummaryBoard;
class AccountTransactionsTableWorkspace;
class FeatureSectionPicker;
class SchwabAccountService;
class SchwabAuthService;
class SchwabConnectionGate;
class WebAuthenticationSession;

class AccountDashboardView final : public QWidget {
    Q_OBJECT
public:
    struct Services {
        // None: Schwab isn't set up in this build.
        SchwabAccountService* accounts = nullptr;
        SchwabAuthService* auth = nullptr;
        WebAuthenticationSession* session = nullptr;
        const Clock::TimeSource* clock = nullptr;
        AccountViewModel::Options model;
    };

    enum class State { notConfigured, loading, failed, loaded };

    explicit AccountDashboardView(Services services, QWidget* parent = nullptr);

    AccountViewModel& viewModel() { return *m_model; }
    State state() const;
    // "•••" and the last four characters, the short number whole, or "—".
    static QString accountLabel(const SchwabTraderAPI::Components::Schemas::AccountNumberHash& entry);
    // The bottom notice over loaded content, or none.
    std::optional<QString> refreshFailureMessage() const;
    QString storageNoticeText() const;

    // load(force): the accounts, when the service exists and Schwab is connected.
    void load(bool force);
    void retryTab(AccountViewModel::Tab tab);

private:
    void refresh();
    void refreshAccountPicker();
    void refreshTabs();
    void runTabTask();
    void pickAccount(int index);
    Clock::Instant now() const;

    Services m_services;
    std::unique_ptr<AccountViewModel> m_model;
    QPointer<SchwabAuthService> m_auth;
    bool m_wasConnected = false;
    SchwabConnectionGate* m_gate = nullptr;
    QStackedWidget* m_states;
    QWidget* m_notConfigured;
    QWidget* m_loading;
    AccountEmptyState* m_failed;
    QWidget* m_loaded;
    FeatureSectionPicker* m_tabPicker;
    QComboBox* m_accountPicker;
    QPushButton* m_refresh;
    QStackedWidget* m_tabs;
    AccountSummaryBoard* m_summary;
    QStackedWidget* m_positionsBody;
    AccountPositionsTable* m_positions;
    QStackedWidget* m_ordersBody;
    QWidget* m_ordersLoading;
    AccountEmptyState* m_ordersPlaceholder;
    AccountOrdersTableWorkspace* m_orders = nullptr;
    QStackedWidget* m_transactionsBody;
    QWidget* m_transactionsLoading;
    AccountEmptyState* m_transactionsPlaceholder;
    AccountTransactionsTableWorkspace* m_transactions = nullptr;
    AccountBalanceHistoryBoard* m_historyBoard;
    QStackedWidget* m_historyBody;
    AccountClosedPositionsTable* m_closed;
    AccountNotice* m_refreshNotice;
    AccountNotice* m_storageNotice;
    // Last: destroyed (and cancelled) first. A load outlives a cancelled owner
    // until its awaited call returns; the state holder drops stale results.
    Concurrency::TaskOwner m_loadTask;
    Concurrency::TaskOwner m_requestTask;
    Concurrency::TaskOwner m_tabTask;
};

} // namespace Corvak
