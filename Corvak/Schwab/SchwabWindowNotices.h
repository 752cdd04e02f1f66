// The Schwab strips above a window's main content:
// - the reconnect banner (SchwabConnectionBanner) while the connection is
//   live and ends in less than 48 hours, also once that moment has passed:
//   "Your Schwab connection ends tomorrow. Reconnect to start a new seven
//   days." with a Reconnect button. It is re-read as time passes on the
//   connection's clock (at the 48-hour mark, then every minute for the
//   relative date), not only when the state changes. In every other state the
//   sections' own gates speak, so the window shows nothing here.
// - the in-app reconnect reminder: when the reminder center delivers
//   "schwab.reconnect.reminder" (one day before the end), its title and text
//   stay until the user dismisses them or the services change.
//
// It follows the connection's servicesChanged. Main thread.
#pragma once

#include "Corvak/Schwab/ReconnectReminder.h"

#include "platform/Concurrency/TaskOwner.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Corvak {

class SchwabConnection;
class SchwabConnectionBanner;

class SchwabWindowNotices final : public QWidget {
    Q_OBJECT
public:
    explicit SchwabWindowNotices(SchwabConnection* connection, QWidget* parent = nullptr);
    ~SchwabWindowNotices() override;

    // The banner of the current sign-in service, or null.
    SchwabConnectionBanner* banner() const;
    bool isBannerShown() const;

    bool isReminderShown() const;
    QString reminderTitle() const;
    QString reminderText() const;
    QPushButton* dismissButton() const { return m_dismiss; }

private:
    void rebuild();
    void refreshBanner();
    void showReminder(const ReminderRequest& request);
    void watchTime();

    QPointer<SchwabConnection> m_connection;
    QVBoxLayout* m_bannerSlot;
    QWidget* m_bannerHolder;
    QPointer<SchwabConnectionBanner> m_banner;
    QWidget* m_reminder;
    QLabel* m_reminderTitle;
    QLabel* m_reminderText;
    QPushButton* m_dismiss;
    Concurrency::TaskOwner m_tick; // last member: cancelled first on destruction
};

} // namespace Corvak
