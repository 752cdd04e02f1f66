// The notification preferences page: only the switches that govern the app's
// notifications, in order, saying which senders are left out; push off
// disables quiet hours (keeping their value); the quiet-hours times show only
// while quiet hours are on, and a picked time is stored on the instant's own
// date.
#include "SettingsKit/SystemPages/AppNotificationPreferencesPage.h"

#include "SystemPagesTestSupport.h"

#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace SystemPagesTests;

TEST(NotificationPreferencesModelTest, OnlyTheSwitchesThatGovernTheAppsNotificationsAreShown) {
    struct Expected {
        QString header;
        QString symbol;
        QStringList labels;
        bool followPush;
    };
    const std::vector<Expected> expected{
        {"General", "", {"Push Notifications", "Sound"}, false},
        {"Quiet Hours", "moon.fill", {"Quiet Hours"}, true},
    };
    const auto& sections = notificationPreferenceSections();
    ASSERT_EQ(sections.size(), expected.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].header, expected[i].header);
        EXPECT_EQ(sections[i].symbol, expected[i].symbol);
        QStringList labels;
        for (const auto& entry : sections[i].switches) {
            labels << entry.label;
            EXPECT_EQ(entry.followsPush, expected[i].followPush) << entry.label.toStdString();
        }
        EXPECT_EQ(labels, expected[i].labels);
    }
    // What the page leaves out, it names.
    for (const char* sender : {"e-mail", "App Store Connect", "subscription", "feedback", "task"}) {
        EXPECT_TRUE(sections[0].footer.contains(QLatin1String(sender))) << sender;
    }
    EXPECT_TRUE(sections[1].footer.startsWith(QStringLiteral("Pause all notifications during these hours")));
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

TEST(NotificationPreferencesPageTest, PushOffDisablesQuietHoursAndQuietHoursShowTheirTimes) {
    TestStore test;
    AppNotificationPreferencesPage page(test.store);
    page.resize(700, 900);
    page.show();
    auto* push = page.findChild<QAbstractButton*>(QStringLiteral("switch.PushNotifications"));
    auto* sound = page.findChild<QAbstractButton*>(QStringLiteral("switch.Sound"));
    auto* quiet = page.findChild<QAbstractButton*>(QStringLiteral("switch.QuietHours"));
    auto* times = page.findChild<QWidget*>(QStringLiteral("quietHoursTimes"));
    ASSERT_TRUE(push && sound && quiet && times);
    // Senders the app does not have get no switch.
    for (const char* name : {"switch.Rejections", "switch.EmailNotifications", "switch.TaskReminders",
                             "switch.AppStoreReviews", "switch.SubscriptionEvents"}) {
        EXPECT_EQ(page.findChild<QAbstractButton*>(QLatin1String(name)), nullptr) << name;
    }
    EXPECT_TRUE(push->isChecked());
    EXPECT_TRUE(sound->isChecked());
    EXPECT_FALSE(times->isVisible());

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

    push->click();
    EXPECT_FALSE(test.store.preferences().notifications.pushEnabled);
    EXPECT_FALSE(quiet->isEnabled());
    EXPECT_TRUE(sound->isEnabled());

    // A change made elsewhere shows at once, and what is not shown is kept.
    test.store.update([](SettingsData& d) { d.notifications.pushEnabled = true; });
    EXPECT_TRUE(push->isChecked());
    EXPECT_TRUE(quiet->isEnabled());
    const NotificationSettings fresh;
    EXPECT_EQ(test.store.preferences().notifications.badgeEnabled, fresh.badgeEnabled);
    EXPECT_EQ(test.store.preferences().notifications.assetPackRejected, fresh.assetPackRejected);
    EXPECT_EQ(test.store.preferences().notifications.taskReminderHour, fresh.taskReminderHour);
}

} // namespace
