// A permission service over the in-process gateway and an in-memory record
// store, on a manual clock.
#pragma once

#include "PermissionTestSupport.h"

#include "SettingsKit/Permissions/PermissionRecords.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/ObjectStore/Context.h"
#include "testing/WaitUntil.h"

#include <gtest/gtest.h>

namespace SettingsKitTests {

// SetUp() builds the store first, then the gateway with a full catalogue; a test then prepares
// rows or failures and calls makeService(), so the service starts from the state the test chose.
class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectStore::Configuration memory;
        memory.name = "Permissions";
        memory.isStoredInMemoryOnly = true;
        // Read once, here: a fixture that wants a store refusing saves has to clear allowsSave
        // before SetUp() runs, for instance in its constructor.
        memory.allowsSave = allowsSave;
        auto opened = SettingsKit::PermissionsSchema::makeContainer({memory});
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs with a
        // null container.
        ASSERT_TRUE(opened.has_value());
        container = std::make_unique<ObjectStore::Container>(*opened);
        context = std::make_shared<ObjectStore::Context>(*container);
        gateway = std::make_shared<FakePermissionGateway>();
        gateway->definitions = allDefinitions();
    }

    // The service shares ownership of the gateway but gets the store weakly, so the fixture's
    // context has to stay alive for as long as the service should have a store. Without a store it
    // gets an empty weak_ptr, which locks to null.
    std::unique_ptr<SettingsKit::PermissionService> makeService(bool withStore = true,
                                                                SettingsKit::PermissionService::CatalogSeedProvider seed = {}) {
        return std::make_unique<SettingsKit::PermissionService>(
            SettingsKit::PermissionModel::of(sampleMatrix()), gateway,
            withStore ? std::weak_ptr<ObjectStore::Context>(context) : std::weak_ptr<ObjectStore::Context>(), clock,
            std::move(seed));
    }

    SettingsKit::PermissionOverride grant(QUuid user, const char* key) const {
        return SettingsKit::PermissionOverride{QUuid::createUuid(), user, QString::fromLatin1(key),
                                               SettingsKit::PermissionOverrideMode::grant, std::nullopt, clock.now(),
                                               std::nullopt};
    }

    // Reads through a context of its own instead of the one the service uses, and copies the rows
    // out so they outlive that reader. A failed fetch is recorded as a test failure and yields an
    // empty list.
    std::vector<SettingsKit::UserPermissionOverrideRecord> cachedOverrides() {
        ObjectStore::Context reader(*container);
        std::vector<SettingsKit::UserPermissionOverrideRecord> rows;
        const auto fetched = reader.fetch<SettingsKit::UserPermissionOverrideRecord>();
        EXPECT_TRUE(fetched.has_value());
        for (const auto& ref : fetched.value_or(std::vector<ObjectStore::Ref<SettingsKit::UserPermissionOverrideRecord>>{})) {
            rows.push_back(*ref);
        }
        return rows;
    }
    QStringList cachedKeys() {
        ObjectStore::Context reader(*container);
        QStringList keys;
        const auto fetched = reader.fetch<SettingsKit::PermissionDefinitionRecord>();
        EXPECT_TRUE(fetched.has_value());
        for (const auto& ref : fetched.value_or(std::vector<ObjectStore::Ref<SettingsKit::PermissionDefinitionRecord>>{})) {
            keys << QString::fromStdString(ref->key);
        }
        // Sorted so that tests can compare whole lists without relying on the order of the fetch.
        keys.sort();
        return keys;
    }

    bool allowsSave = true;
    Clock::ManualClock clock{*Clock::fromReferenceDateSeconds(720000000)};
    // Declared before context, so the fixture lets go of the context before it destroys the
    // container beneath it.
    std::unique_ptr<ObjectStore::Container> container;
    std::shared_ptr<ObjectStore::Context> context;
    std::shared_ptr<FakePermissionGateway> gateway;
    const QUuid alice = QUuid::createUuid();
    const QUuid bob = QUuid::createUuid();
};

} // namespace SettingsKitTests
