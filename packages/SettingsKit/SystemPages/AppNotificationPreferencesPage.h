// The page on which the user picks how the app's notifications (the reminder
// to reconnect Schwab) reach them: "Push Notifications" (off: none is shown),
// "Sound" and quiet hours (a notification due then waits for their end), which
// the reminder obeys. Every control reads and writes one field of the
// document's notification section. The switches of senders this app does not
// have (App Store Connect, subscriptions, feedback, tasks, e-mail) are not
// shown: they would govern nothing; the page says so. Quiet hours follow
// "Push Notifications" (disabled while it is off, keeping their value); their
// times show only while quiet hours are on. Main thread.
#pragma once

#include "SettingsKit/Document/NotificationSettings.h"

#include <QString>
#include <QTime>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QTimeEdit;

namespace SettingsKit {

class Settings;

struct NotificationSwitch {
    QString label;
    bool NotificationSettings::*field;
    bool followsPush; // disabled while push notifications are off
};
struct NotificationPreferenceSection {
    QString header;
    QString symbol; // empty: a plain header
    QString footer; // empty: none
    std::vector<NotificationSwitch> switches;
};
// The sections in order, with their switches (quiet hours' times aside).
const std::vector<NotificationPreferenceSection>& notificationPreferenceSections();

// A stored quiet-hours instant as the local time of day the picker shows, and
// that instant moved to the picked time of day on its own (local) date.
QTime quietHoursTime(Clock::Instant instant);
Clock::Instant withQuietHoursTime(Clock::Instant instant, QTime time);

class AppNotificationPreferencesPage : public QWidget {
    Q_OBJECT

public:
    explicit AppNotificationPreferencesPage(QWidget* parent = nullptr);
    AppNotificationPreferencesPage(Settings& store, QWidget* parent = nullptr);

private:
    void refresh();

    Settings* m_store;
    std::vector<std::pair<QAbstractButton*, bool>> m_switches; // switch, follows push
    QWidget* m_times = nullptr;
    QTimeEdit* m_start = nullptr;
    QTimeEdit* m_end = nullptr;
};

} // namespace SettingsKit
