// A ready-made model of an application's basic preferences: thirty-three
// values (language, sync and save switches, units, launch, profile texts,
// security switches, theme, font size, icon, sidebar, notifications, quiet
// hours, privacy, data and developer switches). Five persist in the settings
// store ("selectedTheme", "selectedLanguage", "autoSyncEnabled",
// "autoSaveEnabled", "hapticFeedbackEnabled"); the rest live in memory. It
// resets to defaults, exports and imports a small JSON document, and announces
// every theme assignment with "themeDidChange" (the ThemeOption as object).
//
// Rules it keeps:
// - An assignment notifies (changed(name)) only when the value changes; the
//   theme's hook (store the raw value, post "themeDidChange") runs on every
//   assignment of the theme, equal or not.
// - A stored text that names no case falls back (theme: system, language:
//   english) without a report.
// - An import that is not a JSON object of texts changes and saves nothing.
//
// The store is injected. The theme manager keeps its own theme identifier
// under the same key "selectedTheme", so an application that has both gives
// this manager a store of its own (shared() uses the group "PlatformSettings").
// Main thread.
#pragma once

#include "PeloxAuth/SettingsEnumerations.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSettings>

#include <optional>

namespace PeloxAuth {

class PlatformSettingsManager : public QObject {
    Q_OBJECT
public:
    // Reads the persisted values from `settings` (which must outlive the manager).
    explicit PlatformSettingsManager(QSettings& settings, QObject* parent = nullptr);

    static PlatformSettingsManager& shared();

    LanguageOption selectedLanguage() const { return m_selectedLanguage; }
    void setSelectedLanguage(LanguageOption value) { assign(m_selectedLanguage, value, "selectedLanguage"); }
    bool autoSyncEnabled() const { return m_autoSyncEnabled; }
    void setAutoSyncEnabled(bool value) { assign(m_autoSyncEnabled, value, "autoSyncEnabled"); }
    bool autoSaveEnabled() const { return m_autoSaveEnabled; }
    void setAutoSaveEnabled(bool value) { assign(m_autoSaveEnabled, value, "autoSaveEnabled"); }
    bool hapticFeedbackEnabled() const { return m_hapticFeedbackEnabled; }
    void setHapticFeedbackEnabled(bool value) { assign(m_hapticFeedbackEnabled, value, "hapticFeedbackEnabled"); }
    bool showUnitsInMetric() const { return m_showUnitsInMetric; }
    void setShowUnitsInMetric(bool value) { assign(m_showUnitsInMetric, value, "showUnitsInMetric"); }
    bool launchAtStartup() const { return m_launchAtStartup; }
    void setLaunchAtStartup(bool value) { assign(m_launchAtStartup, value, "launchAtStartup"); }
    QString displayName() const { return m_displayName; }
    void setDisplayName(QString value) { assign(m_displayName, std::move(value), "displayName"); }
    QString email() const { return m_email; }
    void setEmail(QString value) { assign(m_email, std::move(value), "email"); }
    QString avatarURL() const { return m_avatarURL; }
    void setAvatarURL(QString value) { assign(m_avatarURL, std::move(value), "avatarURL"); }
    bool biometricAuthEnabled() const { return m_biometricAuthEnabled; }
    void setBiometricAuthEnabled(bool value) { assign(m_biometricAuthEnabled, value, "biometricAuthEnabled"); }
    bool twoFactorEnabled() const { return m_twoFactorEnabled; }
    void setTwoFactorEnabled(bool value) { assign(m_twoFactorEnabled, value, "twoFactorEnabled"); }
    ThemeOption selectedTheme() const { return m_selectedTheme; }
    // Runs the theme hook on every call.
    void setSelectedTheme(ThemeOption value);
    FontSizeOption selectedFontSize() const { return m_selectedFontSize; }
    void setSelectedFontSize(FontSizeOption value) { assign(m_selectedFontSize, value, "selectedFontSize"); }
    QString selectedAppIcon() const { return m_selectedAppIcon; }
    void setSelectedAppIcon(QString value) { assign(m_selectedAppIcon, std::move(value), "selectedAppIcon"); }
    bool showSidebarOnLaunch() const { return m_showSidebarOnLaunch; }
    void setShowSidebarOnLaunch(bool value) { assign(m_showSidebarOnLaunch, value, "showSidebarOnLaunch"); }
    bool pushNotificationsEnabled() const { return m_pushNotificationsEnabled; }
    void setPushNotificationsEnabled(bool value) { assign(m_pushNotificationsEnabled, value, "pushNotificationsEnabled"); }
    bool emailNotificationsEnabled() const { return m_emailNotificationsEnabled; }
    void setEmailNotificationsEnabled(bool value) { assign(m_emailNotificationsEnabled, value, "emailNotificationsEnabled"); }
    bool soundNotificationsEnabled() const { return m_soundNotificationsEnabled; }
    void setSoundNotificationsEnabled(bool value) { assign(m_soundNotificationsEnabled, value, "soundNotificationsEnabled"); }
    NotificationSound selectedNotificationSound() const { return m_selectedNotificationSound; }
    void setSelectedNotificationSound(NotificationSound value) {
        assign(m_selectedNotificationSound, value, "selectedNotificationSound");
    }
    bool quietHoursEnabled() const { return m_quietHoursEnabled; }
    void setQuietHoursEnabled(bool value) { assign(m_quietHoursEnabled, value, "quietHoursEnabled"); }
    QDateTime quietHoursStart() const { return m_quietHoursStart; }
    void setQuietHoursStart(QDateTime value) { assign(m_quietHoursStart, std::move(value), "quietHoursStart"); }
    QDateTime quietHoursEnd() const { return m_quietHoursEnd; }
    void setQuietHoursEnd(QDateTime value) { assign(m_quietHoursEnd, std::move(value), "quietHoursEnd"); }
    bool analyticsEnabled() const { return m_analyticsEnabled; }
    void setAnalyticsEnabled(bool value) { assign(m_analyticsEnabled, value, "analyticsEnabled"); }
    bool crashReportingEnabled() const { return m_crashReportingEnabled; }
    void setCrashReportingEnabled(bool value) { assign(m_crashReportingEnabled, value, "crashReportingEnabled"); }
    bool dataVisibilityPublic() const { return m_dataVisibilityPublic; }
    void setDataVisibilityPublic(bool value) { assign(m_dataVisibilityPublic, value, "dataVisibilityPublic"); }
    bool shareUsageData() const { return m_shareUsageData; }
    void setShareUsageData(bool value) { assign(m_shareUsageData, value, "shareUsageData"); }
    double cacheSize() const { return m_cacheSize; }
    void setCacheSize(double value) { assign(m_cacheSize, value, "cacheSize"); }
    bool offlineModeEnabled() const { return m_offlineModeEnabled; }
    void setOfflineModeEnabled(bool value) { assign(m_offlineModeEnabled, value, "offlineModeEnabled"); }
    bool backgroundSyncEnabled() const { return m_backgroundSyncEnabled; }
    void setBackgroundSyncEnabled(bool value) { assign(m_backgroundSyncEnabled, value, "backgroundSyncEnabled"); }
    bool dataCompressionEnabled() const { return m_dataCompressionEnabled; }
    void setDataCompressionEnabled(bool value) { assign(m_dataCompressionEnabled, value, "dataCompressionEnabled"); }
    bool developerModeEnabled() const { return m_developerModeEnabled; }
    void setDeveloperModeEnabled(bool value) { assign(m_developerModeEnabled, value, "developerModeEnabled"); }
    bool debugLoggingEnabled() const { return m_debugLoggingEnabled; }
    void setDebugLoggingEnabled(bool value) { assign(m_debugLoggingEnabled, value, "debugLoggingEnabled"); }
    bool betaFeaturesEnabled() const { return m_betaFeaturesEnabled; }
    void setBetaFeaturesEnabled(bool value) { assign(m_betaFeaturesEnabled, value, "betaFeaturesEnabled"); }

    // Each text, or the empty text when none is given; nothing is saved.
    void updateProfile(std::optional<QString> displayName, std::optional<QString> email, std::optional<QString> avatarURL);
    void loadSettings();
    void saveSettings();
    void resetToDefaults();
    // {"selectedLanguage", "autoSyncEnabled" ("true"/"false"), "selectedTheme"}, compact.
    std::optional<QByteArray> exportSettings() const;
    // True when the bytes were a JSON object of texts (then applied and saved).
    bool importSettings(const QByteArray& bytes);

signals:
    // The property's name, after a change of its value.
    void changed(const QString& property);

private:
    template<typename T>
    void assign(T& field, T value, const char* name) {
        if (field == value) {
            return;
        }
        field = std::move(value);
        emit changed(QString::fromLatin1(name));
    }

    QSettings& m_settings;
    LanguageOption m_selectedLanguage = LanguageOption::english;
    bool m_autoSyncEnabled = true;
    bool m_autoSaveEnabled = true;
    bool m_hapticFeedbackEnabled = true;
    bool m_showUnitsInMetric = false;
    bool m_launchAtStartup = false;
    QString m_displayName;
    QString m_email;
    QString m_avatarURL;
    bool m_biometricAuthEnabled = false;
    bool m_twoFactorEnabled = false;
    ThemeOption m_selectedTheme = ThemeOption::system;
    FontSizeOption m_selectedFontSize = FontSizeOption::medium;
    QString m_selectedAppIcon = QStringLiteral("default");
    bool m_showSidebarOnLaunch = true;
    bool m_pushNotificationsEnabled = true;
    bool m_emailNotificationsEnabled = true;
    bool m_soundNotificationsEnabled = true;
    NotificationSound m_selectedNotificationSound = NotificationSound::defaultSound;
    bool m_quietHoursEnabled = false;
    QDateTime m_quietHoursStart;
    QDateTime m_quietHoursEnd;
    bool m_analyticsEnabled = true;
    bool m_crashReportingEnabled = true;
    bool m_dataVisibilityPublic = false;
    bool m_shareUsageData = false;
    double m_cacheSize = 100.0;
    bool m_offlineModeEnabled = false;
    bool m_backgroundSyncEnabled = true;
    bool m_dataCompressionEnabled = true;
    bool m_developerModeEnabled = false;
    bool m_debugLoggingEnabled = false;
    bool m_betaFeaturesEnabled = false;
};

} // namespace PeloxAuth
