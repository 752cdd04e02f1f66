// The state holder of the Account section. It reads the user's accounts,
// positions, orders and transactions through SchwabAccountService (read only:
// it places, changes and cancels nothing) and saves everything it fetches
// twice: into the local cache (one record per account) and into the saved
// per-user history, from which it reads the balance history and the closed
// positions back.
//
// Orders and transactions show the cached copy at once; the broker is asked
// unless every requested account's copy is at most 900 seconds old and the
// caller did not force a refresh. The accounts of a selection are fetched at
// once, one request per account, and each answer is saved as it arrives. When
// one account fails, the load reports that failure, keeps the list shown
// before, and saves nothing that arrives after the failure. A list fetched
// for a selection that is no longer current is saved but not shown.
//
// While the local cache still holds another user's history (it could not be
// cleared on a change of user), it is neither read nor written here.
//
// Properties change only on the main thread; a write of an equal value emits
// nothing. Loads may overlap; none cancels another. Every load reports its
// failures through the error properties and the in-app log ("Account").
#pragma once

#include "Corvak/Account/AccountInfo.h"
#include "Corvak/AccountHistory/AccountBalancePoint.h"
#include "Corvak/AccountHistory/AccountClosedPosition.h"

#include "platform/Clock/Instant.h"
#include "trader-api/Components/Schemas/Account.h"
#include "trader-api/Components/Schemas/Order.h"
#include "trader-api/Components/Schemas/Transaction.h"
#include "trader-api/Components/Schemas/UserPreference.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimeZone>

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Clock {
class TimeSource;
}

namespace ObjectStore {
struct StoreError;
}

namespace OpenAPIRuntime {
class Error;
}

namespace Corvak {

class AccountDataScope;
class AccountHistoryStore;
class AccountHistorySyncProjectionStore;
class SchwabAccountService;

// The accounts the lists, the summary and the history show.
struct AccountSelection {
    std::optional<std::string> hash; // none: all accounts

    static AccountSelection all() { return {}; }
    static AccountSelection single(std::string hash) { return {std::move(hash)}; }
    bool isAll() const { return !hash.has_value(); }
    bool operator==(const AccountSelection&) const = default;
};

// The chosen values of a table's four filters; an unset one lets every value pass.
struct AccountFilterSelection {
    std::optional<QString> status;
    std::optional<QString> type;
    std::optional<QString> effect;
    std::optional<QString> account;

    bool isActive() const { return status || type || effect || account; }
    bool operator==(const AccountFilterSelection&) const = default;
};

// The choices offered by the four filters.
struct AccountFilterValues {
    QStringList statuses;
    QStringList types;
    QStringList effects;
    QStringList accounts;

    bool operator==(const AccountFilterValues&) const = default;
};

class AccountViewModel final : public QObject {
    Q_OBJECT
public:
    enum class Tab { positions, orders, transactions, history };
    static QString title(Tab tab);
    static constexpr Tab allTabs[] = {Tab::positions, Tab::orders, Tab::transactions, Tab::history};

    struct Stores {
        AccountHistoryStore* stores = nullptr;
        AccountDataScope* scope = nullptr;
        AccountHistorySyncProjectionStore* projection = nullptr;
    };
    struct Options {
        // The process's stores when empty.
        Stores stores;
        // The wall clock when none.
        const Clock::TimeSource* clock = nullptr;
        // The zone whose calendar days the balance snapshots follow; the machine's when invalid.
        QTimeZone zone;
    };

    // Over the process's stores and the wall clock.
    explicit AccountViewModel(QObject* parent = nullptr);
    explicit AccountViewModel(Options options, QObject* parent = nullptr);
    ~AccountViewModel() override;

    const std::vector<SchwabTraderAPI::Components::Schemas::AccountNumberHash>& accountNumbers() const {
        return m_accountNumbers;
    }
    const std::vector<SchwabTraderAPI::Components::Schemas::Account>& accounts() const { return m_accounts; }
    const AccountSelection& selection() const { return m_selection; }
    const std::optional<SchwabTraderAPI::Components::Schemas::Account>& selectedAccountDetail() const {
        return m_selectedAccountDetail;
    }
    const std::vector<SchwabTraderAPI::Components::Schemas::Order>& orders() const { return m_orders; }
    const std::vector<SchwabTraderAPI::Components::Schemas::Transaction>& transactions() const { return m_transactions; }
    bool isLoadingAccounts() const { return m_isLoadingAccounts; }
    bool isLoadingOrders() const { return m_isLoadingOrders; }
    bool isLoadingTransactions() const { return m_isLoadingTransactions; }
    const std::optional<QString>& error() const { return m_error; }
    const std::optional<QString>& ordersError() const { return m_ordersError; }
    const std::optional<QString>& transactionsError() const { return m_transactionsError; }
    const std::optional<Clock::Instant>& ordersLastUpdated() const { return m_ordersLastUpdated; }
    const std::optional<Clock::Instant>& transactionsLastUpdated() const { return m_transactionsLastUpdated; }
    bool isUsingCachedOrders() const { return m_isUsingCachedOrders; }
    bool isUsingCachedTransactions() const { return m_isUsingCachedTransactions; }
    const std::optional<QString>& historySaveError() const { return m_historySaveError; }
    Tab selectedTab() const { return m_selectedTab; }
    const std::vector<AccountBalancePoint>& balanceHistory() const { return m_balanceHistory; }
    const std::vector<AccountClosedPosition>& closedPositions() const { return m_closedPositions; }
    std::optional<AccountInfo> selectedAccountInfo() const;
    // The failure of a store to show at the bottom of the section: a store that
    // could not be opened, else a cache hidden from this user, else the last
    // failed save of fetched history.
    std::optional<QString> storageNotice() const;

    void setSelection(AccountSelection selection);
    void setSelectedTab(Tab tab);
    // The history tab's reread of the saved balance history and closed positions.
    void refreshHistory();

    QCoro::Task<> loadAccounts(SchwabAccountService* service, bool forceRefresh);
    QCoro::Task<> selectAccount(AccountSelection selection, SchwabAccountService* service, bool forceRefresh);
    QCoro::Task<> loadOrders(SchwabAccountService* service, bool forceRefresh);
    QCoro::Task<> loadTransactions(SchwabAccountService* service, bool forceRefresh);

    // The hashes of the selection: the one, or every known hash in order.
    std::vector<std::string> accountHashesForSelection() const;
    // "***" and the last four characters of the hash's account number; a
    // shorter number whole; "" when the hash has no known number.
    std::string maskedAccountNumber(const std::string& hash) const;

signals:
    // Any property changed.
    void changed();
    void selectionChanged();
    void selectedTabChanged();
    // The orders or the transactions shown became another list.
    void ordersChanged();
    void transactionsChanged();

private:
    // Stores `value` and notifies when it differs from `member`; a new list
    // of orders or transactions also says so.
    template <typename T>
    void assign(T& member, T value) {
        if (member == value) {
            return;
        }
        member = std::move(value);
        if constexpr (std::is_same_v<T, std::vector<SchwabTraderAPI::Components::Schemas::Order>>) {
            emit ordersChanged();
        } else if constexpr (std::is_same_v<T, std::vector<SchwabTraderAPI::Components::Schemas::Transaction>>) {
            emit transactionsChanged();
        }
        emit changed();
    }
    // The text a failed broker request or store write shows.
    static QString describe(const OpenAPIRuntime::Error& error);
    static QString describe(const ObjectStore::StoreError& error);
    void setSaveFailure(const QString& description);
    void log(const QString& message, int level);
    Clock::Instant now() const;
    bool cacheUsable() const;
    // Records accounts into the saved history; a failure sets historySaveError.
    void recordSnapshot(const std::vector<SchwabTraderAPI::Components::Schemas::Account>& accounts);
    // The orders or transactions of the open tab; nothing on the other tabs.
    QCoro::Task<> loadSelectedTab(SchwabAccountService* service, bool forceRefresh);

    // What differs between a load of orders and one of transactions.
    struct OrdersLoad;
    struct TransactionsLoad;
    template <typename Load>
    static QCoro::Task<> loadList(QPointer<AccountViewModel> self, SchwabAccountService* service, bool forceRefresh);

    Options m_options;
    Stores m_stores;
    std::vector<SchwabTraderAPI::Components::Schemas::AccountNumberHash> m_accountNumbers;
    std::vector<SchwabTraderAPI::Components::Schemas::Account> m_accounts;
    AccountSelection m_selection;
    std::optional<SchwabTraderAPI::Components::Schemas::Account> m_selectedAccountDetail;
    std::vector<SchwabTraderAPI::Components::Schemas::Order> m_orders;
    std::vector<SchwabTraderAPI::Components::Schemas::Transaction> m_transactions;
    bool m_isLoadingAccounts = false;
    bool m_isLoadingOrders = false;
    bool m_isLoadingTransactions = false;
    std::optional<QString> m_error;
    std::optional<QString> m_ordersError;
    std::optional<QString> m_transactionsError;
    std::optional<Clock::Instant> m_ordersLastUpdated;
    std::optional<Clock::Instant> m_transactionsLastUpdated;
    bool m_isUsingCachedOrders = false;
    bool m_isUsingCachedTransactions = false;
    std::optional<QString> m_historySaveError;
    Tab m_selectedTab = Tab::positions;
    std::vector<AccountBalancePoint> m_balanceHistory;
    std::vector<AccountClosedPosition> m_closedPositions;
};

} // namespace Corvak
