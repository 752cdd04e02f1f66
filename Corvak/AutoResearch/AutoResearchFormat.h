// How the Auto Research section writes what the research loop recorded, so one
// measure reads the same on every screen: a missing value is always "—"
// (U+2014), numbers follow the user's current locale (QLocale's default), a
// score is formatted by its score kind, and decisions, gates and night
// statuses always carry the same badge. Pure functions of their inputs.
#pragma once

#include "AutoResearchKit/AutoResearchRecords.h"
#include "LiveSimStudioKit/MarketTone.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvak {

class AutoResearchStore;

inline const QString autoResearchDash = QStringLiteral("\u2014");

// A badge: its title, the symbol before it and the tone that colours both.
struct AutoResearchBadgeValue {
    QString title;
    QString systemImage;
    LiveSimStudioKit::MarketTone tone = LiveSimStudioKit::MarketTone::neutral;
    bool operator==(const AutoResearchBadgeValue&) const = default;

    static AutoResearchBadgeValue decision(AutoResearchKit::AttemptDecision decision);
    static AutoResearchBadgeValue gate(AutoResearchKit::GateState state);
    // A night status or a programme verdict; exact, case-sensitive matches.
    static AutoResearchBadgeValue status(const std::optional<std::string>& status);
    static const AutoResearchBadgeValue& live();
};

QString formatPercentOrDash(std::optional<double> value, int fractionDigits);
QString formatNumberOrDash(std::optional<double> value, int fractionDigits);
// "win_rate": percent with 1 digit; "net_per_trade": US dollars; otherwise a
// plain number with 3 digits.
QString formatScoreOrDash(std::optional<double> value, const std::optional<std::string>& scoreKind);
// The same with a sign always shown (zero with a plus sign), win rates with 2 digits.
QString formatSignedScoreOrDash(std::optional<double> value, const std::optional<std::string>& scoreKind);
// A value stored in percent points (12.5 for 12.5%).
QString formatPercentPointsOrDash(std::optional<double> value);

std::optional<double> netPerTradeValue(const AutoResearchKit::AutoResearchAttempt& attempt,
                                       const std::optional<std::string>& scoreKind);
// "No best attempt yet. This night is still running." only while the night
// runs now (isNightRunning), else "Not archived for this night."
QString bestAttemptMissingText(const AutoResearchKit::AutoResearchNight& night, Clock::Instant now);
// "1,204 attempts · 3 keeps".
QString nightCountsSummary(const AutoResearchKit::AutoResearchNight& night);
QString scoreKindPhrase(const std::optional<std::string>& scoreKind);
// "Started …", "Finished …", "… to …" or "No dates recorded", in `zone` (the
// user's own unless told), with the zone's name after the last time
// ("Mar 4, 1:00 AM to Mar 4, 9:00 AM EST"), or after each when they differ.
QString formatDateSpan(std::optional<Clock::Instant> start, std::optional<Clock::Instant> end,
                       const QTimeZone& zone = QTimeZone::systemTimeZone());
// An abbreviated date and a short time with the zone's name ("Mar 4, 2026, 2:00 AM EST").
QString formatDateTimeWithZone(Clock::Instant instant, const QTimeZone& zone = QTimeZone::systemTimeZone());
// The zone's short name at that instant ("EST", "EDT", "IST", "UTC").
QString zoneName(Clock::Instant instant, const QTimeZone& zone);

// The research loop writes "running" when a night starts and its final status
// when the night ends; a loop whose process died leaves "running" behind. So a
// night runs now only while its status is "running", no finish is recorded,
// and `now` lies in its window: from its start to the end of its budget (the
// loop's standard eight hours when none is recorded), with a grace of
// nightWindowGrace for the last attempt's write. Without a recorded start the
// window is unknown and the night does not count as running.
inline constexpr std::int64_t standardNightBudgetMinutes = 480;
inline constexpr std::int64_t nightWindowGraceMinutes = 15;
bool isNightRunning(const AutoResearchKit::AutoResearchNight& night, Clock::Instant now);
// The night's status in words: "Stopped" for a night whose status still says
// running although it does not run now, otherwise the status humanized, or
// "Status not recorded".
QString nightStatusText(const AutoResearchKit::AutoResearchNight& night, Clock::Instant now);
// The badge of a night's verdict, which the gates of its best attempt decide
// over what the loop wrote: a best attempt that failed a gate reads "Failed
// <gate>" (or "Failed <n> gates") whatever the written verdict, since a failed
// gate can't make a candidate; a "running" verdict of a night that does not
// run now reads "No verdict"; otherwise the written verdict's badge.
AutoResearchBadgeValue nightVerdictBadge(const AutoResearchKit::AutoResearchNight& night,
                                         const std::vector<AutoResearchKit::AutoResearchCandidate>& candidates,
                                         Clock::Instant now);
// The locale's short time form with hours and minutes only ("h:mm AP", "HH:mm").
QString hourMinuteFormat(const QLocale& locale);
// The label of a score kind: "Win rate", "Net per trade", or the kind in words.
QString scoreKindLabel(const std::string& scoreKind);
// The facts line of a night's row: its dates, its status (nightStatusText)
// and its score kind, joined by " · " ("Score kind not recorded" when absent).
QString nightFactsLine(const AutoResearchKit::AutoResearchNight& night, Clock::Instant now,
                       const QTimeZone& zone = QTimeZone::systemTimeZone());
// "market_ready" → "Market ready".
QString humanizedIdentifier(const QString& text);

// The key of a view's load task: the same store object, tag and attempt.
struct AutoResearchLoadKey {
    const AutoResearchStore* store = nullptr;
    QString tag;
    std::optional<std::int64_t> attempt;
    bool operator==(const AutoResearchLoadKey&) const = default;
};

size_t qHash(const AutoResearchLoadKey& key, size_t seed = 0);

} // namespace Corvak
