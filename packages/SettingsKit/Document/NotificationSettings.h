// The notification section of the settings document: delivery channels, a
// quiet-hours window, one switch per kind of event, task reminders and the
// time of the daily task reminder. It only stores the choices. The quiet-hours
// instants are written as seconds since 2001-01-01 00:00:00 UTC.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <string_view>

namespace SettingsKit {

// Today's-calendar instant of an hour and minute: that time of day, local
// time, on 2001-01-01. Only its time of day means anything.
Clock::Instant quietHoursDefault(int hour, int minute);

struct NotificationSettings {
    bool pushEnabled = true;
    bool emailEnabled = false;
    bool soundEnabled = true;
    bool badgeEnabled = true;
    bool quietHoursEnabled = false;
    Clock::Instant quietHoursStart = quietHoursDefault(22, 0);
    Clock::Instant quietHoursEnd = quietHoursDefault(7, 0);
    bool assetPackProcessingComplete = true;
    bool assetPackReadyForTesting = true;
    bool assetPackBetaReview = true;
    bool assetPackAppStoreReview = true;
    bool assetPackRejected = true;
    bool assetPackProcessingFailed = true;
    bool subscriptionEvents = true;
    bool subscriptionRefunds = true;
    bool qaFeedback = true;
    bool appStoreReviews = true;
    bool taskReminders = true;
    bool taskDueDates = true;
    std::int64_t taskReminderHour = 19;
    std::int64_t taskReminderMinute = 0;

    using S = NotificationSettings;
    static constexpr std::string_view codingTypeName = "NotificationSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("pushEnabled", &S::pushEnabled), Coding::defaulted("emailEnabled", &S::emailEnabled),
        Coding::defaulted("soundEnabled", &S::soundEnabled), Coding::defaulted("badgeEnabled", &S::badgeEnabled),
        Coding::defaulted("quietHoursEnabled", &S::quietHoursEnabled),
        Coding::defaulted("quietHoursStart", &S::quietHoursStart),
        Coding::defaulted("quietHoursEnd", &S::quietHoursEnd),
        Coding::defaulted("assetPackProcessingComplete", &S::assetPackProcessingComplete),
        Coding::defaulted("assetPackReadyForTesting", &S::assetPackReadyForTesting),
        Coding::defaulted("assetPackBetaReview", &S::assetPackBetaReview),
        Coding::defaulted("assetPackAppStoreReview", &S::assetPackAppStoreReview),
        Coding::defaulted("assetPackRejected", &S::assetPackRejected),
        Coding::defaulted("assetPackProcessingFailed", &S::assetPackProcessingFailed),
        Coding::defaulted("subscriptionEvents", &S::subscriptionEvents),
        Coding::defaulted("subscriptionRefunds", &S::subscriptionRefunds),
        Coding::defaulted("qaFeedback", &S::qaFeedback), Coding::defaulted("appStoreReviews", &S::appStoreReviews),
        Coding::defaulted("taskReminders", &S::taskReminders), Coding::defaulted("taskDueDates", &S::taskDueDates),
        Coding::defaulted("taskReminderHour", &S::taskReminderHour),
        Coding::defaulted("taskReminderMinute", &S::taskReminderMinute));
    bool operator==(const NotificationSettings&) const = default;
};

} // namespace SettingsKit
