// What the account-history tests share: a pair of stores in a temporary
// folder (real SQLite files), temporary settings, the scope and projection
// over them, instants from ISO texts and trader-API values from JSON.
#pragma once

#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"

#include "platform/Coding/Coding.h"
#include "platform/ObjectStore/Context.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"
#include "trader-api/Components/Schemas/SchemaValue.h"

#include <gtest/gtest.h>

#include <memory>

namespace AccountHistoryTesting {

inline Clock::Instant iso(const char* text) {
    return *Coding::parseIso8601(text, Coding::FractionalSeconds::allowed);
}

// A trader-API value from its JSON, dates as the broker writes them.
template <typename T>
T fromJson(const Coding::Json& json) {
    auto value = Coding::decodeJson<T>(json, SchwabTraderAPI::decoderOptions());
    EXPECT_TRUE(value.has_value()) << json.dump();
    return value ? std::move(*value) : T{};
}

// The store files of the folder, opened again: what a later launch reads.
inline ObjectStore::Container reopen(const QString& folder, bool cache) {
    const auto file = folder + (cache ? "/CorvakAccountHistoryCache.store" : "/CorvakAccountHistorySync.store");
    auto opened = cache ? Corvak::AccountHistoryStore::openCacheContainer(file)
                        : Corvak::AccountHistoryStore::openSyncContainer(file);
    EXPECT_FALSE(opened.failure.has_value());
    return opened.container;
}

// A container of the given schema that refuses every save.
inline Corvak::AccountHistoryContainer readOnlyContainer(const QString& file, const char* name,
                                                         const ObjectStore::Schema& schema) {
    {
        ObjectStore::Configuration writable{.name = name, .url = file.toStdString()};
        EXPECT_TRUE(ObjectStore::Container::open(schema, writable).has_value());
    }
    ObjectStore::Configuration configuration{.name = name, .url = file.toStdString(), .allowsSave = false};
    return {*ObjectStore::Container::open(schema, configuration), std::nullopt};
}

class StoresTest : public ::testing::Test {
protected:
    Testing::TemporarySettings settings;
    Testing::TemporaryFolder folder;
    std::unique_ptr<Corvak::AccountHistoryStore> stores = std::make_unique<Corvak::AccountHistoryStore>(folder.path());
    std::unique_ptr<Corvak::AccountDataScope> scope = std::make_unique<Corvak::AccountDataScope>(*stores);
    std::unique_ptr<Corvak::AccountHistorySyncProjectionStore> projection =
        std::make_unique<Corvak::AccountHistorySyncProjectionStore>(*stores, *scope);

    ObjectStore::Context cacheContext() { return ObjectStore::Context(stores->cacheContainer().container); }
    ObjectStore::Context syncContext() { return ObjectStore::Context(stores->syncContainer().container); }

    template <typename Record>
    std::int64_t count(ObjectStore::Container container) {
        ObjectStore::Context context(container);
        return *context.count<Record>();
    }
};

} // namespace AccountHistoryTesting
