#include "Corvak/Account/AccountViewModel.h"

#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryCacheStore.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"
#include "Corvak/AccountHistory/AccountNumberMask.h"
#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Persistence/SchwabAccountHistoryCacheRecord.h"
#include "Corvak/Schwab/SchwabAccountError.h"
#include "Corvak/Schwab/SchwabAccountService.h"

#include "SchwabKit/AccountHistory.h"
#include "platform/Clock/SystemClock.h"

#include <QtConcurrent>

#include <qcoro/qcorofuture.h>

#include <memory>

namespace Corvak {

namespace Schemas = SchwabTraderAPI::Components::Schemas;

namespace {

QString describe(const OpenAPIRuntime::Error& error) {
    if (const auto* account = error.as<SchwabAccountError>()) {
        return account->description();
    }
    return QString::fromStdString(error.text());
}

QString describe(const ObjectStore::StoreError& error) {
    return QString::fromStdString(error.description);
}

// The per-load state its children share: the first failure ends the load, and
// answers that arrive after it are not saved.
template <typename Item>
struct FetchGroup {
    std::vector<Item> collected;
    std::optional<QString> failure;
};

} // namespace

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

template <typename T>
void AccountViewModel::assign(T& member, T value) {
    if (member == value) {
        return;
    }
    member = std::move(value);
    if constexpr (std::is_same_v<T, std::vector<Schemas::Order>>) {
        emit ordersChanged();
    } else if constexpr (std::is_same_v<T, std::vector<Schemas::Transaction>>) {
        emit transactionsChanged();
    }
    emit changed();
}

Clock::Instant AccountViewModel::now() const {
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
    DebugLogManager::shared().log(message, static_cast<DebugLogEntry::LogLevel>(level), QStringLiteral("Account"));
}

std::optional<AccountInfo> AccountViewModel::selectedAccountInfo() const {
    if (!m_selection.isAll()) {
        return m_selectedAccountDetail ? std::optional(AccountInfo(*m_selectedAccountDetail)) : std::nullopt;
    }
    return m_accounts.empty() ? std::nullopt : std::optional(AccountInfo::allAccounts(m_accounts));
}

std::optional<QString> AccountViewModel::storageNotice() const {
    if (auto failure = m_stores.stores->openFailureMessage()) {
        return failure;
    }
    if (!cacheUsable() && m_stores.scope->cacheFailureMessage()) {
        return m_stores.scope->cacheFailureMessage();
    }
    return m_historySaveError;
}

void AccountViewModel::setSelection(AccountSelection selection) {
    if (m_selection == selection) {
        return;
    }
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
    assign(m_balanceHistory, m_stores.projection->balanceHistory(m_selection.hash));
    assign(m_closedPositions, m_stores.projection->closedPositions(m_selection.hash));
}

std::vector<std::string> AccountViewModel::accountHashesForSelection() const {
    if (!m_selection.isAll()) {
        return {*m_selection.hash};
    }
    std::vector<std::string> hashes;
    for (const auto& pair : m_accountNumbers) {
        if (pair.hashValue) {
            hashes.push_back(*pair.hashValue);
        }
    }
    return hashes;
}

std::string AccountViewModel::maskedAccountNumber(const std::string& hash) const {
    for (const auto& pair : m_accountNumbers) {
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
    setSelection(AccountSelection::all());
    assign(m_selectedAccountDetail, std::optional<Schemas::Account>());
    // Read after the selection returned to all accounts, so the boards under
    // "All Accounts" never show the history of the account picked before.
    refreshHistory();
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
        auto account = co_await service->fetchAccount(QString::fromStdString(*selection.hash), true);
        if (!self) {
            co_return;
        }
        if (account) {
            assign(m_selectedAccountDetail, std::optional(*account));
            recordSnapshot({*account});
        } else {
            assign(m_error, std::optional(describe(account.error())));
        }
        assign(m_isLoadingAccounts, false);
    } else {
        assign(m_selectedAccountDetail, std::optional<Schemas::Account>());
    }
    co_await loadSelectedTab(service, forceRefresh);
    if (self) {
        self->refreshHistory();
    }
}

void AccountViewModel::recordSnapshot(const std::vector<Schemas::Account>& accounts) {
    if (auto recorded = m_stores.projection->recordAccountSnapshot(accounts, m_accountNumbers, true, now(), m_options.zone);
        !recorded) {
        setSaveFailure(describe(recorded.error()));
    }
}

QCoro::Task<> AccountViewModel::loadSelectedTab(SchwabAccountService* service, bool forceRefresh) {
    if (m_selectedTab == Tab::orders) {
        co_await loadOrders(service, forceRefresh);
    } else if (m_selectedTab == Tab::transactions) {
        co_await loadTransactions(service, forceRefresh);
    }
}

struct AccountViewModel::OrdersLoad {
    using Item = Schemas::Order;
    static constexpr auto items = &AccountViewModel::m_orders;
    static constexpr auto isLoading = &AccountViewModel::m_isLoadingOrders;
    static constexpr auto error = &AccountViewModel::m_ordersError;
    static constexpr auto lastUpdated = &AccountViewModel::m_ordersLastUpdated;
    static constexpr auto isUsingCache = &AccountViewModel::m_isUsingCachedOrders;
    static constexpr const char* noun = "order";

    static auto loadCached(const std::vector<std::string>& hashes, ObjectStore::Context& context, Clock::Instant now) {
        return AccountHistoryCacheStore::loadOrders(hashes, context, now);
    }
    static QCoro::Task<SchwabAccountService::Result<std::vector<Item>>> fetch(SchwabAccountService& service,
                                                                                std::string hash) {
        co_return co_await service.fetchOrders(QString::fromStdString(hash));
    }
    static const std::vector<Item>& items_of(const std::vector<Item>& fetched) { return fetched; }
    // The orders re-encoded with millisecond dates; none when they cannot be.
    static std::optional<ObjectStore::Bytes> blob(const std::vector<Item>& fetched) {
        auto encoded = AccountHistoryCacheStore::encodeOrders(fetched);
        return encoded ? std::optional(ObjectStore::Bytes(std::move(*encoded))) : std::nullopt;
    }
    static void store(SchwabAccountHistoryCacheRecord& record, ObjectStore::Bytes blob, Clock::Instant now) {
        record.ordersData = std::move(blob);
        record.ordersFetchedAt = now;
    }
    static auto record(AccountHistorySyncProjectionStore& projection, const std::vector<Item>& items,
                       const std::string& hash, const std::string& masked, Clock::Instant now) {
        return projection.recordOrders(items, hash, masked, now);
    }
    static std::vector<Item> merge(std::vector<Item> collected) {
        return SchwabKit::AccountHistory::mergeOrders(std::move(collected));
    }
};

struct AccountViewModel::TransactionsLoad {
    using Item = Schemas::Transaction;
    static constexpr auto items = &AccountViewModel::m_transactions;
    static constexpr auto isLoading = &AccountViewModel::m_isLoadingTransactions;
    static constexpr auto error = &AccountViewModel::m_transactionsError;
    static constexpr auto lastUpdated = &AccountViewModel::m_transactionsLastUpdated;
    static constexpr auto isUsingCache = &AccountViewModel::m_isUsingCachedTransactions;
    static constexpr const char* noun = "transaction";

    static auto loadCached(const std::vector<std::string>& hashes, ObjectStore::Context& context, Clock::Instant now) {
        return AccountHistoryCacheStore::loadTransactions(hashes, context, now);
    }
    static QCoro::Task<SchwabAccountService::Result<SchwabAccountService::LosslessTransactionsResponse>>
    fetch(SchwabAccountService& service, std::string hash) {
        co_return co_await service.fetchTransactionHistory(QString::fromStdString(hash));
    }
    static const std::vector<Item>& items_of(const SchwabAccountService::LosslessTransactionsResponse& fetched) {
        return fetched.transactions;
    }
    // The broker's bytes as the fetch kept them.
    static std::optional<ObjectStore::Bytes> blob(const SchwabAccountService::LosslessTransactionsResponse& fetched) {
        return ObjectStore::Bytes(fetched.rawData.toStdString());
    }
    static void store(SchwabAccountHistoryCacheRecord& record, ObjectStore::Bytes blob, Clock::Instant now) {
        record.transactionsData = std::move(blob);
        record.transactionsFetchedAt = now;
    }
    static auto record(AccountHistorySyncProjectionStore& projection, const std::vector<Item>& items,
                       const std::string& hash, const std::string& masked, Clock::Instant now) {
        return projection.recordTransactions(items, hash, masked, now);
    }
    static std::vector<Item> merge(const std::vector<Item>& collected) {
        return SchwabKit::AccountHistory::mergeTransactions(collected);
    }
};

QCoro::Task<> AccountViewModel::loadOrders(SchwabAccountService* service, bool forceRefresh) {
    return loadList<OrdersLoad>(QPointer<AccountViewModel>(this), service, forceRefresh);
}

QCoro::Task<> AccountViewModel::loadTransactions(SchwabAccountService* service, bool forceRefresh) {
    return loadList<TransactionsLoad>(QPointer<AccountViewModel>(this), service, forceRefresh);
}

template <typename Load>
QCoro::Task<> AccountViewModel::loadList(QPointer<AccountViewModel> self, SchwabAccountService* service,
                                         bool forceRefresh) {
    using Item = typename Load::Item;
    auto& model = *self;
    model.assign(model.*Load::isLoading, true);
    model.assign(model.*Load::error, std::optional<QString>());
    const auto startingSelection = model.m_selection;
    const auto hashes = model.accountHashesForSelection();
    // Another user's cached history is neither shown nor overwritten.
    const bool useCache = model.cacheUsable();
    if (useCache) {
        // Decoding, de-duplicating and sorting a large saved copy runs on a
        // worker thread, in a context of its own on the shared container.
        // The future is made apart from the await: GCC 12 mishandles a
        // temporary with captures inside a co_await operand.
        auto reading = QtConcurrent::run(
            [container = model.m_stores.stores->cacheContainer().container, hashes, now = model.now()] {
                ObjectStore::Context context(container);
                return Load::loadCached(hashes, context, now);
            });
        auto cached = co_await reading;
        if (!self) {
            co_return;
        }
        if (cached) {
            model.assign(model.*Load::items, std::move(cached->items));
            model.assign(model.*Load::lastUpdated, cached->fetchedAt);
            model.assign(model.*Load::isUsingCache, true);
            if (cached->isFresh && !forceRefresh) {
                model.assign(model.*Load::isLoading, false);
                co_return;
            }
        }
    }
    auto group = std::make_shared<FetchGroup<Item>>();
    // One account: fetch, then save to both stores as soon as the answer arrives.
    const auto fetchOne = [](QPointer<AccountViewModel> self, SchwabAccountService* service, std::string hash,
                             std::shared_ptr<FetchGroup<Item>> group, bool useCache) -> QCoro::Task<> {
        auto fetched = co_await Load::fetch(*service, hash);
        if (!self || group->failure) {
            co_return;
        }
        if (!fetched) {
            group->failure = describe(fetched.error());
            co_return;
        }
        auto& model = *self;
        const auto& items = Load::items_of(*fetched);
        const auto masked = model.maskedAccountNumber(hash);
        if (auto blob = useCache ? Load::blob(*fetched) : std::nullopt) {
            ObjectStore::Context context(model.m_stores.stores->cacheContainer().container);
            auto& record = AccountHistoryCacheStore::saveRecord(hash, masked, context).edit();
            Load::store(record, std::move(*blob), model.now());
            record.updatedAt = model.now();
            if (auto saved = context.save(); !saved) {
                model.setSaveFailure(describe(saved.error()));
            }
        }
        if (auto recorded = Load::record(*model.m_stores.projection, items, hash, masked, model.now()); !recorded) {
            model.setSaveFailure(describe(recorded.error()));
        }
        group->collected.insert(group->collected.end(), items.begin(), items.end());
    };
    std::vector<QCoro::Task<>> children;
    for (const auto& hash : hashes) {
        children.push_back(fetchOne(self, service, hash, group, useCache));
    }
    for (auto& child : children) {
        co_await std::move(child);
    }
    if (!self) {
        co_return;
    }
    const QString noun = QString::fromLatin1(Load::noun);
    if (group->failure) {
        model.assign(model.*Load::error, group->failure);
        model.log(QStringLiteral("Failed to load %1s: ").arg(noun) + *group->failure,
                  static_cast<int>(DebugLogEntry::LogLevel::error));
        model.assign(model.*Load::isLoading, false);
        co_return;
    }
    // A list fetched for a selection that is no longer current stays saved, unshown.
    if (model.m_selection != startingSelection) {
        model.assign(model.*Load::isLoading, false);
        co_return;
    }
    model.assign(model.*Load::items, Load::merge(std::move(group->collected)));
    model.assign(model.*Load::lastUpdated, std::optional(model.now()));
    model.assign(model.*Load::isUsingCache, false);
    model.log(QStringLiteral("Loaded %1 %2(s)").arg((model.*Load::items).size()).arg(noun),
              static_cast<int>(DebugLogEntry::LogLevel::info));
    model.assign(model.*Load::isLoading, false);
}

} // namespace Corvak

#include "moc_AccountViewModel.cpp"
