/*
 * Holds what the Account section shows and runs the loads that fill it. Loading accounts fetches
 * the account numbers, then the accounts, records a snapshot, returns the selection to all
 * accounts, rereads the history and loads the open tab's list; selecting an account does the same
 * for one account. State changes emit signals only when a value differs. A load can be suspended
 * while this object is destroyed, so each one keeps a QPointer to it and checks that before
 * touching members after a wait.
 */
#include "Corvak/Account/AccountViewModel.h"

#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"
#include "Corvak/AccountHistory/AccountNumberMask.h"
#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Schwab/SchwabAccountError.h"
#include "Corvak/Schwab/SchwabAccountService.h"

#include "platform/Clock/SystemClock.h"

#include <memory>

namespace Corvak {

namespace Schemas = SchwabTraderAPI::Components::Schemas;

// An account error brings its own description; any other error shows its general text.
QString AccountViewModel::describe(const OpenAPIRuntime::Error& error) {
    if (const auto* account = error.as<SchwabAccountError>()) {
        return account->description();
    }
    return QString::fromStdString(error.text());
}

QString AccountViewModel::describe(const ObjectStore::StoreError& error) {
    return QString::fromStdString(error.description);
}

QString AccountViewModel::title(Tab tab) {
    switch (tab) {
    case Tab::positions: return QStringLiteral("Positions");
    case Tab::orders: return QStringLiteral("Orders");
    case Tab::transactions: return QStringLiteral("Transactions");
    case Tab::history: return QStringLiteral("History");
    }
    return {};
}

AccountViewModel::AccountViewModel(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_stores(m_options.stores) {
    // Only the `stores` pointer is tested, and all three are replaced together. Options that set
    // it must therefore bring the scope and the projection too, as the methods below use them
    // without a check.
    if (!m_stores.stores) {
        m_stores = {&AccountHistoryStore::shared(), &AccountDataScope::shared(),
                    &AccountHistorySyncProjectionStore::shared()};
    }
    if (!m_options.zone.isValid()) {
        m_options.zone = QTimeZone::systemTimeZone();
    }
}

AccountViewModel::AccountViewModel(QObject* parent) : AccountViewModel(Options(), parent) {}

AccountViewModel::~AccountViewModel() = default;

Clock::Instant AccountViewModel::now() const {
    // The clock is a borrowed pointer read at each call, so a clock passed in has to outlive this
    // object.
    return m_options.clock ? m_options.clock->now() : Clock::SystemClock::shared().now();
}

bool AccountViewModel::cacheUsable() const {
    return m_stores.scope->cacheBelongsToCurrentUser();
}

void AccountViewModel::setSaveFailure(const QString& description) {
    assign(m_historySaveError,
           std::optional<QString>(QStringLiteral("Account history couldn't be saved on this device. ") + description));
}

void AccountViewModel::log(const QString& message, int level) {
    // `level` must be the integer of a LogLevel value; the cast does not check it.
    DebugLogManager::shared().log(message, static_cast<DebugLogEntry::LogLevel>(level), QStringLiteral("Account"));
}

std::optional<AccountInfo> AccountViewModel::selectedAccountInfo() const {
    if (!m_selection.isAll()) {
        return m_selectedAccountDetail ? std::optional(AccountInfo(*m_selectedAccountDetail)) : std::nullopt;
    }
    // An empty account list gives none rather than a summary over no accounts.
    return m_accounts.empty() ? std::nullopt : std::optional(AccountInfo::allAccounts(m_accounts));
}

std::optional<QString> AccountViewModel::storageNotice() const {
    if (auto failure = m_stores.stores->openFailureMessage()) {
        return failure;
    }
    // An unusable cache without a message of its own falls through to the last save failure.
    if (!cacheUsable() && m_stores.scope->cacheFailureMessage()) {
        return m_stores.scope->cacheFailureMessage();
    }
    return m_historySaveError;
}

void AccountViewModel::setSelection(AccountSelection selection) {
    if (m_selection == selection) {
        return;
    }
    // Stored before either signal, so a slot that reads selection() sees the new value.
    m_selection = std::move(selection);
    emit selectionChanged();
    emit changed();
}

void AccountViewModel::setSelectedTab(Tab tab) {
    if (m_selectedTab == tab) {
        return;
    }
    m_selectedTab = tab;
    emit selectedTabChanged();
    emit changed();
}

void AccountViewModel::refreshHistory() {
    // An unset hash asks for all accounts. The selection has to be current before this is called.
    assign(m_balanceHistory, m_stores.projection->balanceHistory(m_selection.hash));
    assign(m_closedPositions, m_stores.projection->closedPositions(m_selection.hash));
}

std::vector<std::string> AccountViewModel::accountHashesForSelection() const {
    if (!m_selection.isAll()) {
        return {*m_selection.hash};
    }
    std::vector<std::string> hashes;
    for (const auto& pair : m_accountNumbers) {
        // A pair without a hash is skipped, so the result can be shorter than the account list,
        // and it is empty until the account numbers were fetched.
        if (pair.hashValue) {
            hashes.push_back(*pair.hashValue);
        }
    }
    return hashes;
}

std::string AccountViewModel::maskedAccountNumber(const std::string& hash) const {
    for (const auto& pair : m_accountNumbers) {
        // An unset hashValue never equals a string, so pairs without a hash cannot match, not even
        // for an empty `hash`.
        if (pair.hashValue == hash) {
            return pair.accountNumber ? storedMaskedAccountNumber(*pair.accountNumber) : std::string();
        }
    }
    return {};
}

QCoro::Task<> AccountViewModel::loadAccounts(SchwabAccountService* service, bool forceRefresh) {
    QPointer<AccountViewModel> self(this);
    assign(m_isLoadingAccounts, true);
    assign(m_error, std::optional<QString>());
    assign(m_ordersError, std::optional<QString>());
    assign(m_transactionsError, std::optional<QString>());
    // Uses members, so it may be called only after the check of `self`. It also ends the loading
    // state, which the early returns would otherwise leave on.
    const auto fail = [&](const OpenAPIRuntime::Error& error) {
        const auto description = describe(error);
        assign(m_error, std::optional(description));
        log(QStringLiteral("Failed to load accounts: ") + description, static_cast<int>(DebugLogEntry::LogLevel::error));
        assign(m_isLoadingAccounts, false);
    };
    auto numbers = co_await service->fetchAccountNumbers();
    if (!self) {
        co_return;
    }
    if (!numbers) {
        fail(numbers.error());
        co_return;
    }
    // Has to precede recordSnapshot, which passes these numbers along with the accounts, and the
    // list load, which takes its hashes from them.
    assign(m_accountNumbers, std::move(*numbers));
    auto accounts = co_await service->fetchAccounts(true);
    if (!self) {
        co_return;
    }
    if (!accounts) {
        fail(accounts.error());
        co_return;
    }
    assign(m_accounts, std::move(*accounts));
    recordSnapshot(m_accounts);
    // Every successful reload returns to all accounts, even if a single one was selected before;
    // the single account's detail is dropped with it.
    setSelection(AccountSelection::all());
    assign(m_selectedAccountDetail, std::optional<Schemas::Account>());
    // Read after the selection returned to all accounts, so the boards under
    // "All Accounts" never show the history of the account picked before.
    refreshHistory();
    // The accounts count as loading until the open tab's list is done too.
    co_await loadSelectedTab(service, forceRefresh);
    if (!self) {
        co_return;
    }
    log(QStringLiteral("Loaded %1 account(s)").arg(m_accounts.size()), static_cast<int>(DebugLogEntry::LogLevel::success));
    assign(m_isLoadingAccounts, false);
}

QCoro::Task<> AccountViewModel::selectAccount(AccountSelection selection, SchwabAccountService* service,
                                              bool forceRefresh) {
    QPointer<AccountViewModel> self(this);
    setSelection(selection);
    // Emptied before the first wait, so the previous account's rows, errors and update times do
    // not stand under the new selection while its data is fetched.
    assign(m_orders, std::vector<Schemas::Order>());
    assign(m_transactions, std::vector<Schemas::Transaction>());
    assign(m_ordersError, std::optional<QString>());
    assign(m_transactionsError, std::optional<QString>());
    assign(m_ordersLastUpdated, std::optional<Clock::Instant>());
    assign(m_transactionsLastUpdated, std::optional<Clock::Instant>());
    assign(m_isUsingCachedOrders, false);
    assign(m_isUsingCachedTransactions, false);
    if (!selection.isAll()) {
        assign(m_isLoadingAccounts, true);
        assign(m_error, std::optional<QString>());
        // Reads the hash from the parameter, which lives as long as this coroutine; m_selection
        // may be changed by another call during the wait.
        auto account = co_await service->fetchAccount(QString::fromStdString(*selection.hash), true);
        if (!self) {
            co_return;
        }
        if (account) {
            assign(m_selectedAccountDetail, std::optional(*account));
            recordSnapshot({*account});
        } else {
            // A failed detail does not end the load: the open tab's list is still requested below.
            assign(m_error, std::optional(describe(account.error())));
        }
        assign(m_isLoadingAccounts, false);
    } else {
        assign(m_selectedAccountDetail, std::optional<Schemas::Account>());
    }
    co_await loadSelectedTab(service, forceRefresh);
    // Comes last so that the reread includes the snapshot recorded above.
    if (self) {
        self->refreshHistory();
    }
}

void AccountViewModel::recordSnapshot(const std::vector<Schemas::Account>& accounts) {
    if (auto recorded = m_stores.projection->recordAccountSnapshot(accounts, m_accountNumbers, true, now(), m_options.zone);
        !recorded) {
        // A failed save becomes a notice only; the accounts just fetched stay shown and the load
        // goes on.
        setSaveFailure(describe(recorded.error()));
    }
}

// Touches no member after its waits, so it needs no check of its own; its callers check `self`
// once it returns.
QCoro::Task<> AccountViewModel::loadSelectedTab(SchwabAccountService* service, bool forceRefresh) {
    if (m_selectedTab == Tab::orders) {
        co_await loadOrders(service, forceRefresh);
    } else if (m_selectedTab == Tab::transactions) {
        co_await loadTransactions(service, forceRefresh);
    }
}

} // namespace Corvak

#include "moc_AccountViewModel.cpp"
