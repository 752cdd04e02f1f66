// The Account section state holder's transaction list: the broker's bytes
// kept as the fetch read them, and the transactions of each account merged.
#include "Corvak/Account/AccountListLoad.h"

namespace Corvak {

namespace Schemas = SchwabTraderAPI::Components::Schemas;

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

QCoro::Task<> AccountViewModel::loadTransactions(SchwabAccountService* service, bool forceRefresh) {
    return loadList<TransactionsLoad>(QPointer<AccountViewModel>(this), service, forceRefresh);
}

} // namespace Corvak
