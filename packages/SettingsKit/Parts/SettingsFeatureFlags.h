// Eighteen on/off switches for the settings window: one per built-in page but
// the component library, and one ("chat") for a feature without a page. A host
// builds them from "ENABLE_..." keys (its property list, say), stores them as
// JSON, and applies them to the settings configuration in one step.
//
// Rules it keeps:
// - From a dictionary, each switch takes its primary key's value when the
//   dictionary has it, else its secondary key's when it has one and the
//   dictionary holds it, else keeps the base set's value: a primary key set to
//   false wins over a secondary key set to true. Unknown keys are ignored.
// - enabledPages lists the pages whose switch is on in the order of the
//   switches (so Appearance before Profile), never chat, never the component
//   library.
// - The JSON form has the eighteen field names as keys with Boolean values;
//   decoding needs all eighteen, and extra keys are ignored.
// - standard: everything on but the developer pages.
#pragma once

#include "SettingsKit/Permissions/SettingsPage.h"

#include "platform/Coding/Field.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace SettingsKit {

class SettingsConfiguration;

struct SettingsFeatureFlags {
    bool general = true;
    bool appearance = true;
    bool profile = true;
    bool privacySecurity = true;
    bool apiKeys = true;
    bool data = true;
    bool notifications = true;
    bool permissions = true;
    bool about = true;
    bool privacyPolicy = true;
    bool termsOfService = true;
    bool dataDeletion = true;
    bool helpSupport = true;
    bool shareApp = true;
    bool rateApp = true;
    bool chat = true;
    bool mlxModels = true;
    bool developer = false;

    // One switch: its member, its dictionary keys and the page it stands for.
    struct Switch {
        bool SettingsFeatureFlags::*member;
        std::string_view primaryKey;
        std::optional<std::string_view> secondaryKey;
        std::optional<SettingsPage::Name> page;
    };
    static const std::array<Switch, 18>& switches();

    static const SettingsFeatureFlags& standard();
    static SettingsFeatureFlags fromValues(const QHash<QString, bool>& values,
                                           const SettingsFeatureFlags& defaults = standard());

    std::vector<SettingsPage::Name> enabledPages() const;

    bool operator==(const SettingsFeatureFlags&) const = default;

    static constexpr std::string_view codingTypeName = "SettingsFeatureFlags";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("general", &SettingsFeatureFlags::general),
        Coding::field("appearance", &SettingsFeatureFlags::appearance),
        Coding::field("profile", &SettingsFeatureFlags::profile),
        Coding::field("privacySecurity", &SettingsFeatureFlags::privacySecurity),
        Coding::field("apiKeys", &SettingsFeatureFlags::apiKeys), Coding::field("data", &SettingsFeatureFlags::data),
        Coding::field("notifications", &SettingsFeatureFlags::notifications),
        Coding::field("permissions", &SettingsFeatureFlags::permissions),
        Coding::field("about", &SettingsFeatureFlags::about),
        Coding::field("privacyPolicy", &SettingsFeatureFlags::privacyPolicy),
        Coding::field("termsOfService", &SettingsFeatureFlags::termsOfService),
        Coding::field("dataDeletion", &SettingsFeatureFlags::dataDeletion),
        Coding::field("helpSupport", &SettingsFeatureFlags::helpSupport),
        Coding::field("shareApp", &SettingsFeatureFlags::shareApp),
        Coding::field("rateApp", &SettingsFeatureFlags::rateApp), Coding::field("chat", &SettingsFeatureFlags::chat),
        Coding::field("mlxModels", &SettingsFeatureFlags::mlxModels),
        Coding::field("developer", &SettingsFeatureFlags::developer));
};

// Makes the configuration show exactly the pages the switches enable, and sets
// its MLX, developer, notification, appearance and profile switches. Main thread.
void applyFeatureFlags(SettingsConfiguration& configuration, const SettingsFeatureFlags& flags);

} // namespace SettingsKit
