// The notification page: whether the desktop shows this application's
// notifications and what it delivers, read from the notification service
// each time the page is shown. While nothing is set up it offers "Enable
// Notifications"; when denied it points to the system's notification
// settings; once authorized it lists sound, badge and alert read-only. The
// page changes nothing in the settings document. Main thread.
#pragma once

#include "SettingsKit/SystemPages/NotificationCenter.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace SettingsKit {

class SettingsText;
class SettingsSymbol;

struct NotificationStatusLook {
    QString symbol;
    PeloxComponents::ColorRole color;
    QString text;
    bool operator==(const NotificationStatusLook&) const = default;
};
// The status row for a platform authorisation value.
NotificationStatusLook notificationStatusLook(int authorizationStatus);

enum class NotificationSection { request, denied, quietDelivery, preferences };
// The sections under "Status": none while loading, else by the status.
std::vector<NotificationSection> notificationSections(bool isLoading, int authorizationStatus);

// "Enabled" when the settings are there and the delivery setting is enabled (2).
QString deliveryText(const std::optional<NotificationCenterSettings>& settings, int NotificationCenterSettings::*setting);

// The address of the system's notification settings.
QUrl notificationSettingsURL();

class NotificationSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit NotificationSettingsPage(QWidget* parent = nullptr);
    NotificationSettingsPage(std::shared_ptr<NotificationCenter> center, QWidget* parent = nullptr);

    int authorizationStatus() const { return m_authorizationStatus; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<NotificationCenterSettings>& notificationSettings() const { return m_settings; }

    void loadNotificationStatus();
    void requestNotificationPermission();
    void openSystemNotificationSettings();

Q_SIGNALS:
    void loaded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applySettings(const NotificationCenterSettings& settings);
    void rebuild();

    std::shared_ptr<NotificationCenter> m_center;
    int m_authorizationStatus = 0;
    bool m_isLoading = true;
    std::optional<NotificationCenterSettings> m_settings;
    SettingsSymbol* m_statusSymbol = nullptr;
    SettingsText* m_statusText = nullptr;
    QWidget* m_sections = nullptr;
    QVBoxLayout* m_sectionsLayout = nullptr;
};

} // namespace SettingsKit
