#include "DocumentTestSupport.h"

#include "SettingsKit/Document/NotificationSettings.h"

#include <chrono>

#include <ctime>

namespace {

using SettingsKitTests::decodeOk;
using SettingsKitTests::fails;

int localHour(Clock::Instant instant) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour;
}

TEST(NotificationSection, DefaultsHoldQuietHoursFromTenAtNightToSevenInTheMorning) {
    const auto section = decodeOk("{}").notifications;
    EXPECT_EQ(localHour(section.quietHoursStart), 22);
    EXPECT_EQ(localHour(section.quietHoursEnd), 7);
    EXPECT_EQ(section.taskReminderHour, 19);
    const auto email = decodeOk(R"({"notifications":{"emailEnabled":true}})").notifications;
    EXPECT_TRUE(email.emailEnabled);
    EXPECT_TRUE(email.assetPackRejected && email.appStoreReviews && email.qaFeedback && email.subscriptionRefunds);
}

TEST(NotificationSection, DatesAreSecondsSince2001AndOtherFormsFail) {
    const auto section = decodeOk(R"({"notifications":{"quietHoursStart":-3600.5,"taskReminderHour":25}})");
    EXPECT_EQ(Clock::toReferenceDateSeconds(section.notifications.quietHoursStart), -3600.5);
    EXPECT_EQ(section.notifications.taskReminderHour, 25);
    EXPECT_TRUE(fails(R"({"notifications":{"quietHoursStart":"2024-01-01T22:00:00Z"}})"));
    EXPECT_TRUE(fails(R"({"notifications":{"taskReminderMinute":7.5}})"));

    const auto json = SettingsKitTests::encodedSection(section, "notifications");
    EXPECT_EQ(json.size(), 21u);
    EXPECT_TRUE(json.at("quietHoursStart").is_number_float());
    EXPECT_EQ(json.at("quietHoursStart").get<double>(), -3600.5);
}

// A local date and time, as the quiet-hours switches read the clock.
Clock::Instant localInstant(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return Clock::Instant{std::chrono::seconds{std::mktime(&local)}};
}

TEST(NotificationSection, PushAndQuietHoursDecideWhetherANotificationIsShownNow) {
    using Action = SettingsKit::NotificationDecision::Action;
    struct Case {
        const char* what;
        bool push;
        bool quiet;
        int startHour, endHour;
        Clock::Instant now;
        Action action;
        Clock::Instant until;
    };
    const Case cases[] = {
        {"push off", false, false, 22, 7, localInstant(2026, 3, 4, 12, 0), Action::drop, {}},
        {"push off in quiet hours", false, true, 22, 7, localInstant(2026, 3, 4, 23, 0), Action::drop, {}},
        {"no quiet hours", true, false, 22, 7, localInstant(2026, 3, 4, 23, 0), Action::deliver, {}},
        {"before midnight", true, true, 22, 7, localInstant(2026, 3, 4, 23, 30), Action::holdUntil,
         localInstant(2026, 3, 5, 7, 0)},
        {"at the start", true, true, 22, 7, localInstant(2026, 3, 4, 22, 0), Action::holdUntil,
         localInstant(2026, 3, 5, 7, 0)},
        {"after midnight", true, true, 22, 7, localInstant(2026, 3, 5, 6, 59), Action::holdUntil,
         localInstant(2026, 3, 5, 7, 0)},
        {"at the end", true, true, 22, 7, localInstant(2026, 3, 5, 7, 0), Action::deliver, {}},
        {"before the start", true, true, 22, 7, localInstant(2026, 3, 4, 21, 59), Action::deliver, {}},
        {"within a day", true, true, 13, 14, localInstant(2026, 3, 4, 13, 30), Action::holdUntil,
         localInstant(2026, 3, 4, 14, 0)},
        {"after a window within a day", true, true, 13, 14, localInstant(2026, 3, 4, 14, 30), Action::deliver, {}},
        {"start equal to end", true, true, 9, 9, localInstant(2026, 3, 4, 9, 0), Action::deliver, {}},
    };
    for (const auto& c : cases) {
        SettingsKit::NotificationSettings settings;
        settings.pushEnabled = c.push;
        settings.quietHoursEnabled = c.quiet;
        settings.quietHoursStart = SettingsKit::quietHoursDefault(c.startHour, 0);
        settings.quietHoursEnd = SettingsKit::quietHoursDefault(c.endHour, 0);
        const auto decision = SettingsKit::notificationDecision(settings, c.now);
        EXPECT_EQ(decision.action, c.action) << c.what;
        if (c.action == Action::holdUntil) {
            EXPECT_EQ(decision.until, c.until) << c.what;
        }
        EXPECT_TRUE(decision.sound) << c.what;
    }
    SettingsKit::NotificationSettings silent;
    silent.soundEnabled = false;
    EXPECT_FALSE(SettingsKit::notificationDecision(silent, localInstant(2026, 3, 4, 12, 0)).sound);
}

} // namespace
