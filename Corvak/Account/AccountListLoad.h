// How the Account section state holder loads a list of orders or of
// transactions: the saved copy read on a worker thread, one fetch per account
// saved to both stores as it arrives, and the merged list shown when every
// account answered. Each list's source instantiates it with its own Load
// (AccountViewModelOrders.cpp, AccountViewModelTransactions.cpp); nothing
// else includes this header.
#pragma once

#include "Corvak/Account/AccountViewModel.h"

#include "Corvak/AccountHistory/AccountHistoryCacheStore.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"
#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Persistence/SchwabAccountHistoryCacheRecord.h"
#include "Corvak/Schwab/SchwabAccountService.h"

#include "SchwabKit/AccountHistory.h"

#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <memory>
#include <optional>
#include <vector>

namespace Corvak {

namespace AccountListLoading {

// The per-load state its children share: the first failure ends the load, and
// answers that arrive after it are not saved.
template <typename Item>
struct FetchGroup {
    std::vector<Item> collected;
    std::optional<QString> failure;
};

} // namespace AccountListLoading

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
    auto group = std::make_shared<AccountListLoading::FetchGroup<Item>>();
    // One account: fetch, then save to both stores as soon as the answer arrives.
    const auto fetchOne = [](QPointer<AccountViewModel> self, SchwabAccountService* service, std::string hash,
                             std::shared_ptr<AccountListLoading::FetchGroup<Item>> group, bool useCache) -> QCoro::Task<> {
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
