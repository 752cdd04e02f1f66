// The page on which the user picks which notifications an application on the
// settings framework should send: general channels, upload and review events,
// subscriptions, feedback, tasks and quiet hours. Every control reads and
// writes one field of the document's notification section; the page only
// records the choices. The twelve event switches are disabled while push
// notifications are off (they keep their values); the quiet-hours times show
// only while quiet hours are on. Main thread.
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
