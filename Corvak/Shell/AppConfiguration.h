// The product configuration, read once from the application property list
// (platform/AppInfo): names, version, links, the theme choice and the feature
// switches whose keys begin with "Enable". isSupabaseConfigured() decides at
// start-up whether the program has a back end at all.
//
// Rules it keeps:
// - Every value is taken only when it is a text; a Boolean or a number counts as
//   missing.
// - A switch is on only for "YES", "true" or "1", compared exactly;
//   "EnablewatchOSTarget" is on only for "true".
// - "SelectedTheme" missing gives `tactical`; present but unknown gives `apple`.
// - The back end is configured when "EnableSupabase" is on and an address is
//   given: "SUPABASE_URL" (the back end's full origin) or "SUPABASE_HOST",
//   either of them neither empty nor its unexpanded build setting
//   ("$(SUPABASE_URL)", "$(SUPABASE_HOST)"). The address is parsed when the
//   back-end client is made.
// Main thread; only selectedTheme changes after construction.
#pragma once

#include "Corvak/Shell/AppTheme.h"
#include "platform/AppInfo/PropertyList.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace Corvak {

class AppConfiguration : public QObject {
    Q_OBJECT
public:
    // The built-in support address, used when "SupportEmail" is missing.
    static constexpr const char* defaultSupportEmail = "support@corvak.app";

    // Reads the process's property list.
    explicit AppConfiguration(QObject* parent = nullptr);
    // Reads a copy of the given list (tests, and callers that hold their own list).
    explicit AppConfiguration(const AppInfo::PropertyList& list, QObject* parent = nullptr);

    QString appName;
    QString bundleIdentifier;
    QString version;
    QString buildNumber;
    QString companyName;
    QString supportEmail;
    std::optional<QUrl> privacyPolicyURL;
    std::optional<QUrl> termsOfServiceURL;
    bool isSupabaseEnabled = false;
    bool isTalvenKitEnabled = false;
    bool isAppleLoginEnabled = false;
    bool isGitHubLoginEnabled = false;
    bool isGoogleLoginEnabled = false;
    bool isEmailVerificationEnabled = false;
    bool areWidgetsEnabled = false;
    bool areNotificationsEnabled = false;
    bool iOSTargetEnabled = true;
    bool macOSTargetEnabled = true;
    bool watchOSTargetEnabled = false;

    AppTheme selectedTheme() const { return m_selectedTheme; }
    void setSelectedTheme(AppTheme theme);

    // Computed on every call from the list this configuration was read from.
    bool isSupabaseConfigured() const;
    // The list this configuration was read from.
    const AppInfo::PropertyList& propertyList() const { return m_list; }
    // The switch rule applied to `key`.
    bool propertyListFlag(const QString& key) const;

    // The switch rule on its own, for a list that is not this configuration's.
    static bool propertyListFlag(const AppInfo::PropertyList& list, const QString& key);
    static bool isSupabaseConfigured(const AppInfo::PropertyList& list);

signals:
    void selectedThemeChanged(Corvak::AppTheme theme);

private:
    AppInfo::PropertyList m_list;
    AppTheme m_selectedTheme = AppTheme::tactical;
};

} // namespace Corvak
