/*
 * Exercises the stored and the transmitted forms of permissions. Overrides are turned into records
 * and back, definitions are saved to a file store and read again through a second container, and
 * PermissionDefinitionDTO goes through JSON in both directions. The forms share two rules: an
 * absent optional stays absent, and a value that cannot be understood makes the conversion fail
 * instead of falling back to a default.
 */
#include "SettingsKit/Permissions/PermissionPersistence.h"
#include "SettingsKit/Permissions/PermissionRecords.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/ObjectStore/Context.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using SettingsKit::PermissionDefinitionDTO;
using SettingsKit::PermissionDefinitionRecord;
using SettingsKit::PermissionOverride;
using SettingsKit::PermissionOverrideMode;
using SettingsKit::UserPermissionOverrideRecord;

TEST(OverrideRecords, OnlyExactModesConvertAndOverridesRoundTrip) {
    // The half second in the date and the two absent optionals are there to be lost if the
    // conversion rounds or fills in values; the equality below would then fail.
    const PermissionOverride original{QUuid::createUuid(), QUuid::createUuid(), QStringLiteral("pages.edit"),
                                      PermissionOverrideMode::revoke, std::nullopt,
                                      *Clock::fromReferenceDateSeconds(1000.5), std::nullopt};
    const auto record = UserPermissionOverrideRecord::fromOverride(original);
    EXPECT_EQ(record.mode, "REVOKE");
    EXPECT_EQ(record.permissionOverride(), original);
    // Mode text is matched exactly: other letter case, an empty string or a trailing space gives
    // no override, so a damaged row cannot turn into a grant.
    for (const char* mode : {"grant", "", "Revoke", "GRANT "}) {
        auto changed = record;
        changed.mode = mode;
        EXPECT_FALSE(changed.permissionOverride().has_value()) << mode;
    }
    auto granted = record;
    granted.mode = "GRANT";
    EXPECT_EQ(granted.permissionOverride()->mode, PermissionOverrideMode::grant);
}

TEST(PermissionRecords, AFileStoreIsPrivateAndKeepsAbsentValuesAbsent) {
    Testing::TemporaryFolder folder;
    ObjectStore::Configuration configuration;
    configuration.name = "Permissions";
    configuration.url = std::filesystem::path(folder.filePath(QStringLiteral("store/permissions.sqlite")).toStdString());
    {
        // The inner scope ends the first container and context before the file is opened again, so
        // the row checked later has to come from the stored file.
        auto container = SettingsKit::PermissionsSchema::makeContainer({configuration});
        ASSERT_TRUE(container.has_value()) << container.error().description;
        ObjectStore::Context context(*container);
        PermissionDefinitionRecord record;
        record.key = "pages.edit";
        record.displayName = "Edit pages";
        record.section = "Pages";
        record.createdAt = *Clock::fromReferenceDateSeconds(5);
        context.insert(record);
        ASSERT_TRUE(context.save().has_value());
    }
    namespace fs = std::filesystem;
    // The mask keeps the group and others bits; an empty result means just the owner has access to
    // the file.
    EXPECT_EQ(fs::status(configuration.url).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    auto container = SettingsKit::PermissionsSchema::makeContainer({configuration});
    ASSERT_TRUE(container.has_value());
    ObjectStore::Context context(*container);
    auto fetched = context.fetch<PermissionDefinitionRecord>();
    ASSERT_TRUE(fetched.has_value());
    ASSERT_EQ(fetched->size(), 1u);
    const auto& row = *fetched->front();
    EXPECT_EQ(row.key, "pages.edit");
    // Tests presence, not content: an empty string stored in place of an absent description would
    // fail here.
    EXPECT_FALSE(row.permissionDescription || row.disabledBy || row.disabledAt);
    EXPECT_EQ(container->schema().version().toString(), "1.0.0");

    ObjectStore::Configuration memory;
    memory.name = "Permissions";
    memory.isStoredInMemoryOnly = true;
    auto inMemory = SettingsKit::PermissionsSchema::makeContainer({memory});
    ASSERT_TRUE(inMemory.has_value());
    EXPECT_EQ(inMemory->schema().entities().size(), 2u);
}

TEST(PermissionDefinitionDTO, JsonKeysAndAbsentOptionals) {
    // An explicit null and a missing key both decode to an absent value, and the unknown key
    // "extra" is ignored.
    const auto decoded = Coding::decode<PermissionDefinitionDTO>(
        R"({"key":"pages.edit","display_name":"Edit pages","section":"Pages","description":null,"is_enabled":false,"extra":1})");
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
    EXPECT_EQ(decoded->key, QStringLiteral("pages.edit"));
    EXPECT_FALSE(decoded->isEnabled);
    EXPECT_FALSE(decoded->permissionDescription || decoded->disabledBy || decoded->disabledAt);
    // Sorted keys give one fixed text to compare with. Absent optionals are left out of it and not
    // written as null.
    const auto text = Coding::encode(*decoded, {}, {.keyOrder = Coding::WriteOptions::KeyOrder::sorted});
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, R"({"display_name":"Edit pages","is_enabled":false,"key":"pages.edit","section":"Pages"})");

    // The same definition with its three optionals filled, to show that present values survive the
    // round trip as well.
    PermissionDefinitionDTO full = *decoded;
    full.disabledBy = QUuid::createUuid();
    full.disabledAt = *Clock::fromReferenceDateSeconds(12.5);
    full.permissionDescription = QStringLiteral("Change any page");
    EXPECT_EQ(Coding::decode<PermissionDefinitionDTO>(*Coding::encode(full)), full);

    // In turn: is_enabled missing, is_enabled as a string, and disabled_by that is no UUID.
    // Although disabled_by is optional, a malformed value fails the whole decode and is not
    // treated as absent.
    for (const char* bad : {R"({"key":"a","display_name":"A","section":"S"})",
                            R"({"key":"a","display_name":"A","section":"S","is_enabled":"yes"})",
                            R"({"key":"a","display_name":"A","section":"S","is_enabled":true,"disabled_by":"nobody"})"}) {
        EXPECT_FALSE(Coding::decode<PermissionDefinitionDTO>(bad).has_value()) << bad;
    }
}

} // namespace
