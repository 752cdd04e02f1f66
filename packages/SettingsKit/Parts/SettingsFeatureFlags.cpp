/*
 * Works from one table, switches(), that ties each flag to its dictionary keys and its page.
 * fromValues() walks it to fill a flag set, enabledPages() walks it to collect pages, and
 * applyFeatureFlags() passes the outcome to the configuration. A new flag needs a row there as
 * well as an entry in codingFields for the JSON form.
 */
#include "SettingsKit/Parts/SettingsFeatureFlags.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

namespace SettingsKit {

using Name = SettingsPage::Name;
using Flags = SettingsFeatureFlags;

// The row order is the order of enabledPages(), so moving a row moves its page. The array size
// must match the rows: with fewer, the rest would hold null member pointers, which the loops below
// would dereference.
const std::array<Flags::Switch, 18>& Flags::switches() {
    static const std::array<Switch, 18> table{{
        {&Flags::general, "ENABLE_SETTINGS_GENERAL", std::nullopt, Name::general},
        {&Flags::appearance, "ENABLE_SETTINGS_APPEARANCE", "ENABLE_DARK_MODE", Name::appearance},
        {&Flags::profile, "ENABLE_SETTINGS_PROFILE", "ENABLE_PROFILE_PHOTOS", Name::profile},
        {&Flags::privacySecurity, "ENABLE_SETTINGS_PRIVACY", std::nullopt, Name::privacySecurity},
        {&Flags::apiKeys, "ENABLE_SETTINGS_API_KEYS", std::nullopt, Name::apiKeys},
        {&Flags::data, "ENABLE_SETTINGS_DATA", std::nullopt, Name::data},
        {&Flags::notifications, "ENABLE_SETTINGS_NOTIFICATIONS", "ENABLE_NOTIFICATIONS", Name::notifications},
        {&Flags::permissions, "ENABLE_SETTINGS_PERMISSIONS", std::nullopt, Name::permissions},
        {&Flags::about, "ENABLE_SETTINGS_ABOUT", std::nullopt, Name::about},
        {&Flags::privacyPolicy, "ENABLE_SETTINGS_PRIVACY_POLICY", std::nullopt, Name::privacyPolicy},
        {&Flags::termsOfService, "ENABLE_SETTINGS_TERMS", std::nullopt, Name::termsOfService},
        {&Flags::dataDeletion, "ENABLE_SETTINGS_DATA_DELETION", std::nullopt, Name::dataDeletion},
        {&Flags::helpSupport, "ENABLE_SETTINGS_SUPPORT", std::nullopt, Name::helpSupport},
        {&Flags::shareApp, "ENABLE_SETTINGS_SHARE", std::nullopt, Name::shareApp},
        {&Flags::rateApp, "ENABLE_SETTINGS_RATE", std::nullopt, Name::rateApp},
        {&Flags::chat, "ENABLE_SETTINGS_CHAT", "ENABLE_TALVEN_KIT", std::nullopt},
        {&Flags::mlxModels, "ENABLE_SETTINGS_MLX_MODELS", "ENABLE_MLX_MODELS", Name::mlxModels},
        {&Flags::developer, "ENABLE_SETTINGS_DEVELOPER", std::nullopt, Name::developer},
    }};
    return table;
}

// Built on first use and then shared; fromValues() takes it as its default base.
const Flags& Flags::standard() {
    static const Flags flags;
    return flags;
}

Flags Flags::fromValues(const QHash<QString, bool>& values, const Flags& defaults) {
    Flags flags = defaults;
    const auto keyText = [](std::string_view key) {
        return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
    };
    for (const Switch& entry : switches()) {
        // Looks for the key itself, because a stored false must differ from a missing entry. With
        // only "ENABLE_DARK_MODE" set to false, the primary key is not found, the secondary one
        // is, and appearance goes off.
        if (const auto primary = values.constFind(keyText(entry.primaryKey)); primary != values.constEnd()) {
            flags.*entry.member = *primary;
        } else if (entry.secondaryKey) {
            if (const auto secondary = values.constFind(keyText(*entry.secondaryKey)); secondary != values.constEnd()) {
                flags.*entry.member = *secondary;
            }
        }
    }
    return flags;
}

std::vector<Name> Flags::enabledPages() const {
    std::vector<Name> pages;
    for (const Switch& entry : switches()) {
        // The chat row has no page and is skipped even when on. With all flags off the list is
        // empty.
        if (entry.page && this->*entry.member) {
            pages.push_back(*entry.page);
        }
    }
    return pages;
}

// Five flags act twice, through the page list and through a setter of their own. Taking both from
// the same flag set keeps them in agreement.
void applyFeatureFlags(SettingsConfiguration& configuration, const Flags& flags) {
    configuration.setEnabledPages(flags.enabledPages());
    configuration.setShowMLXModels(flags.mlxModels);
    configuration.setShowDeveloperSettings(flags.developer);
    configuration.setEnableNotifications(flags.notifications);
    configuration.setShowAppearance(flags.appearance);
    configuration.setShowProfileInList(flags.profile);
}

} // namespace SettingsKit
