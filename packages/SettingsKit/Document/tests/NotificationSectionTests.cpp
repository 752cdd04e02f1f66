#include "DocumentTestSupport.h"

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

} // namespace
