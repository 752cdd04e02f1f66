// The notification preferences page: its sections and switches in order, the
// push master switch that disables the event switches (keeping their values),
// the quiet-hours times that show only while quiet hours are on, and a picked
// time stored on the instant's own date.
#include "SettingsKit/SystemPages/AppNotificationPreferencesPage.h"

#include "SystemPagesTestSupport.h"

#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace SystemPagesTests;

TEST(NotificationPreferencesModelTest, SectionsAndSwitchesComeInTheirOrderAndOnlyEventsFollowPush) {
    struct Expected {
        QString header;
        QString symbol;
        QStringList labels;
        bool eventsFollowPush;
    };
    const std::vector<Expected> expected{
        {"General", "", {"Push Notifications", "Email Notifications", "Sound"}, false},
        {"App Store Connect", "apple.logo",
         {"Processing Complete", "Ready for Testing", "Beta Review Updates", "App Store Review Updates", "Rejections",
          "Processing Failures"},
         true},
        {"Subscriptions", "creditcard", {"Subscription Events", "Refund Events"}, true},
        {"Feedback", "star.bubble", {"QA & TestFlight Feedback", "App Store Reviews"}, true},
        {"Tasks", "checklist", {"Task Reminders", "Due Date Alerts"}, true},
        {"Quiet Hours", "moon.fill", {"Quiet Hours"}, false},
    };
    const auto& sections = notificationPreferenceSections();
    ASSERT_EQ(sections.size(), expected.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].header, expected[i].header);
        EXPECT_EQ(sections[i].symbol, expected[i].symbol);
        QStringList labels;
        for (const auto& entry : sections[i].switches) {
            labels << entry.label;
            EXPECT_EQ(entry.followsPush, expected[i].eventsFollowPush) << entry.label.toStdString();
        }
        EXPECT_EQ(labels, expected[i].labels);
    }
    EXPECT_EQ(sections[1].footer, QStringLiteral("Notifications for Background Asset uploads and review status"));
    EXPECT_EQ(sections[2].footer, QStringLiteral("Renewals, expirations, refund requests, and subscription changes"));
    EXPECT_EQ(sections[5].footer, QStringLiteral("Pause all notifications during these hours"));
}

TEST(NotificationPreferencesModelTest, APickedTimeKeepsTheInstantsDateAndTheFreshTimesRead2200And0700) {
    const NotificationSettings fresh;
    EXPECT_EQ(quietHoursTime(fresh.quietHoursStart), QTime(22, 0));
    EXPECT_EQ(quietHoursTime(fresh.quietHoursEnd), QTime(7, 0));
    const auto moved = withQuietHoursTime(fresh.quietHoursStart, QTime(6, 45));
    EXPECT_EQ(quietHoursTime(moved), QTime(6, 45));
    // Same local date: less than a day apart.
    EXPECT_LT(std::chrono::abs(moved - fresh.quietHoursStart), std::chrono::hours(24));
}

TEST(NotificationPreferencesPageTest, PushOffDisablesTheEventSwitchesAndQuietHoursShowTheirTimes) {
    TestStore test;
    AppNotificationPreferencesPage page(test.store);
    page.resize(700, 900);
    page.show();
    auto* push = page.findChild<QAbstractButton*>(QStringLiteral("switch.PushNotifications"));
    auto* rejections = page.findChild<QAbstractButton*>(QStringLiteral("switch.Rejections"));
    auto* email = page.findChild<QAbstractButton*>(QStringLiteral("switch.EmailNotifications"));
    auto* quiet = page.findChild<QAbstractButton*>(QStringLiteral("switch.QuietHours"));
    auto* times = page.findChild<QWidget*>(QStringLiteral("quietHoursTimes"));
    ASSERT_TRUE(push && rejections && email && quiet && times);
    EXPECT_TRUE(push->isChecked());
    EXPECT_FALSE(email->isChecked());
    EXPECT_TRUE(rejections->isChecked() && rejections->isEnabled());
    EXPECT_FALSE(times->isVisible());

    push->click();
    EXPECT_FALSE(test.store.preferences().notifications.pushEnabled);
    EXPECT_FALSE(rejections->isEnabled());
    EXPECT_TRUE(rejections->isChecked());
    EXPECT_TRUE(test.store.preferences().notifications.assetPackRejected);
    EXPECT_TRUE(email->isEnabled());
    EXPECT_TRUE(quiet->isEnabled());

    quiet->click();
    EXPECT_TRUE(test.store.preferences().notifications.quietHoursEnabled);
    EXPECT_TRUE(times->isVisible());
    auto* start = page.findChild<QTimeEdit*>(QStringLiteral("quietHoursStart"));
    auto* end = page.findChild<QTimeEdit*>(QStringLiteral("quietHoursEnd"));
    EXPECT_EQ(start->time(), QTime(22, 0));
    EXPECT_EQ(end->time(), QTime(7, 0));
    start->setTime(QTime(23, 30));
    EXPECT_EQ(quietHoursTime(test.store.preferences().notifications.quietHoursStart), QTime(23, 30));
    quiet->click();
    EXPECT_FALSE(times->isVisible());
    EXPECT_EQ(quietHoursTime(test.store.preferences().notifications.quietHoursStart), QTime(23, 30));

    // A change made elsewhere shows at once.
    test.store.update([](SettingsData& d) { d.notifications.pushEnabled = true; });
    EXPECT_TRUE(push->isChecked());
    EXPECT_TRUE(rejections->isEnabled());
    const NotificationSettings fresh;
    EXPECT_EQ(test.store.preferences().notifications.badgeEnabled, fresh.badgeEnabled);
    EXPECT_EQ(test.store.preferences().notifications.taskReminderHour, fresh.taskReminderHour);
}

} // namespace
