// The settings switches: building from "ENABLE_..." keys, the page list, the
// JSON form and applying them to a configuration.
#include "SettingsKit/Parts/SettingsFeatureFlags.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using SettingsKit::SettingsFeatureFlags;
using Name = SettingsKit::SettingsPage::Name;

// Clears each switch through the member pointers in switches(), so a switch added to that table is
// covered without a change here. A field missing from the table would keep its default.
SettingsFeatureFlags allOff() {
    SettingsFeatureFlags flags;
    for (const auto& entry : SettingsFeatureFlags::switches()) {
        flags.*entry.member = false;
    }
    return flags;
}

TEST(FeatureFlagTest, DictionaryKeysFillEachSwitchWithThePrimaryKeyWinning) {
    struct Case {
        QHash<QString, bool> values;
        bool appearance;
        bool chat;
        bool mlxModels;
    };
    // The third and fourth rows show the fallback: ENABLE_DARK_MODE false turns appearance off by
    // itself, but loses to ENABLE_SETTINGS_APPEARANCE true. ENABLE_TALVEN_KIT stands behind
    // ENABLE_SETTINGS_CHAT in the same way. The last row shows that unknown keys are ignored and
    // that keys are case-sensitive.
    const std::vector<Case> cases{
        {{}, true, true, true},
        {{{"ENABLE_SETTINGS_APPEARANCE", false}, {"ENABLE_DARK_MODE", true}}, false, true, true},
        {{{"ENABLE_DARK_MODE", false}}, false, true, true},
        {{{"ENABLE_SETTINGS_APPEARANCE", true}, {"ENABLE_DARK_MODE", false}}, true, true, true},
        {{{"ENABLE_TALVEN_KIT", false}, {"ENABLE_MLX_MODELS", false}}, true, false, false},
        {{{"ENABLE_SETTINGS_CHAT", false}, {"ENABLE_TALVEN_KIT", true}}, true, false, true},
        {{{"ENABLE_SOMETHING_ELSE", false}, {"enable_settings_appearance", false}}, true, true, true},
    };
    for (const Case& c : cases) {
        const auto flags = SettingsFeatureFlags::fromValues(c.values);
        EXPECT_EQ(flags.appearance, c.appearance);
        EXPECT_EQ(flags.chat, c.chat);
        EXPECT_EQ(flags.mlxModels, c.mlxModels);
    }
    EXPECT_EQ(SettingsFeatureFlags::fromValues({}), SettingsFeatureFlags::standard());
    // The second argument supplies the value of each switch that has no key, in place of the
    // standard set.
    EXPECT_EQ(SettingsFeatureFlags::fromValues({}, allOff()), allOff());
    EXPECT_TRUE(SettingsFeatureFlags::fromValues({{"ENABLE_SETTINGS_DEVELOPER", true}}).developer);
}

TEST(FeatureFlagTest, EnabledPagesFollowTheSwitchOrderAndNeverNameChat) {
    const auto standard = SettingsFeatureFlags::standard().enabledPages();
    // Chat is missing although it is on by default, because it has no page in this list. Developer
    // is missing because its switch is off in the standard set.
    const std::vector<Name> expected{Name::general,       Name::appearance,   Name::profile,     Name::privacySecurity,
                                     Name::apiKeys,       Name::data,         Name::notifications, Name::permissions,
                                     Name::about,         Name::privacyPolicy, Name::termsOfService,
                                     Name::dataDeletion,  Name::helpSupport,  Name::shareApp,    Name::rateApp,
                                     Name::mlxModels};
    EXPECT_EQ(standard, expected);
    EXPECT_TRUE(allOff().enabledPages().empty());
    // With chat as the only switch on, the list must still be empty, which separates "has no page"
    // from "is switched off".
    auto chatOnly = allOff();
    chatOnly.chat = true;
    EXPECT_TRUE(chatOnly.enabledPages().empty());
}

TEST(FeatureFlagTest, JsonRoundTripsAndNeedsEveryKeyAsABoolean) {
    auto flags = SettingsFeatureFlags::standard();
    // Two fields are moved away from their standard values, so a decoder that merely returned the
    // defaults would fail the round trip.
    flags.rateApp = false;
    flags.developer = true;
    const auto text = Coding::encode(flags);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"privacySecurity\":true"), std::string::npos);
    EXPECT_EQ(Coding::decode<SettingsFeatureFlags>(*text), flags);

    std::string missing = *text;
    // The trailing comma is cut out with the key, so the text stays valid JSON and decoding can
    // fail only because the key is absent.
    missing.replace(missing.find("\"general\":true,"), std::string("\"general\":true,").size(), "");
    EXPECT_FALSE(Coding::decode<SettingsFeatureFlags>(missing).has_value());

    std::string wrongType = *text;
    // A number is not accepted in place of a boolean, even 1.
    wrongType.replace(wrongType.find("\"general\":true"), std::string("\"general\":true").size(), "\"general\":1");
    EXPECT_FALSE(Coding::decode<SettingsFeatureFlags>(wrongType).has_value());

    std::string extra = *text;
    // Index 1 is just after the opening brace, so the unknown key becomes the first member. It
    // must be skipped without disturbing the known ones.
    extra.insert(1, "\"future\":false,");
    EXPECT_EQ(Coding::decode<SettingsFeatureFlags>(extra), flags);
}

TEST(FeatureFlagTest, ApplyingShowsExactlyTheEnabledPagesAndSetsTheFiveSwitches) {
    SettingsKit::SettingsConfiguration configuration;
    // The same configuration is reused below, so the second call also has to turn pages on again
    // after this one turned them all off.
    SettingsKit::applyFeatureFlags(configuration, allOff());
    for (const auto& definition : configuration.pageDefinitions()) {
        EXPECT_FALSE(definition.isEnabled);
    }
    EXPECT_FALSE(configuration.showMLXModels() || configuration.showDeveloperSettings() ||
                 configuration.enableNotifications() || configuration.showAppearance() ||
                 configuration.showProfileInList());

    auto flags = allOff();
    flags.about = flags.developer = flags.notifications = true;
    SettingsKit::applyFeatureFlags(configuration, flags);
    std::vector<Name> enabled;
    for (const auto& definition : configuration.pageDefinitions()) {
        if (definition.isEnabled) {
            enabled.push_back(definition.page);
        }
    }
    // Sorting makes the comparison independent of the order of the page definitions. The expected
    // list is therefore in enumerator order, developer before about before notifications, and not
    // in switch order.
    std::sort(enabled.begin(), enabled.end());
    EXPECT_EQ(enabled, (std::vector<Name>{Name::developer, Name::about, Name::notifications}));
    EXPECT_TRUE(configuration.showDeveloperSettings());
    EXPECT_TRUE(configuration.enableNotifications());
    EXPECT_FALSE(configuration.showAppearance());
}

} // namespace
