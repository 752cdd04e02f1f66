// The Account section state holder's order list: the cached copy re-encoded
// with millisecond dates, and the orders of each account merged.
#include "Corvak/Account/AccountListLoad.h"

namespace Corvak {

namespace Schemas = SchwabTraderAPI::Components::Schemas;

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

QCoro::Task<> AccountViewModel::loadOrders(SchwabAccountService* service, bool forceRefresh) {
    return loadList<OrdersLoad>(QPointer<AccountViewModel>(this), service, forceRefresh);
}

} // namespace Corvak
