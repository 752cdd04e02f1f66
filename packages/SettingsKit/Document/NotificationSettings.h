// The notification section of the settings document: delivery channels, a
// quiet-hours window, one switch per kind of event, task reminders and the
// time of the daily task reminder. The quiet-hours instants are written as
// seconds since 2001-01-01 00:00:00 UTC.
//
// notificationDecision() is how the app's notifications obey it: "Push
// Notifications" off keeps every notification back, quiet hours hold one until
// they end, and "Sound" decides whether a desktop notification sounds. The
// other switches name senders this app does not have.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <string_view>

namespace SettingsKit {

// Today's-calendar instant of an hour and minute: that time of day, local
// time, on 2001-01-01. Only its time of day means anything.
Clock::Instant quietHoursDefault(int hour, int minute);

struct NotificationSettings;

// What becomes of a notification that is due at `now`.
struct NotificationDecision {
    enum class Action {
        deliver,   // shown now
        holdUntil, // shown at `until`, the end of quiet hours
        drop,      // not shown: notifications are off
    };
    Action action = Action::deliver;
    Clock::Instant until{};
    bool sound = true;
    bool operator==(const NotificationDecision&) const = default;
};

// Quiet hours are the local times of day of the two stored instants, from the
// start up to (not including) the end; an end before the start runs past
// midnight, an end equal to the start is no quiet time. The end is the next
// local time of day at the end's hour and minute.
NotificationDecision notificationDecision(const NotificationSettings& settings, Clock::Instant now);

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
