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
#include <QtGlobal>

#include <cstdint>
#include <optional>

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
QString bestAttemptMissingText(const AutoResearchKit::AutoResearchNight& night);
// "1,204 attempts · 3 keeps".
QString nightCountsSummary(const AutoResearchKit::AutoResearchNight& night);
QString scoreKindPhrase(const std::optional<std::string>& scoreKind);
// "Started …", "Finished …", "… to …" or "No dates recorded".
QString formatDateSpan(std::optional<Clock::Instant> start, std::optional<Clock::Instant> end);
// The locale's short time form with hours and minutes only ("h:mm AP", "HH:mm").
QString hourMinuteFormat(const QLocale& locale);
// The label of a score kind: "Win rate", "Net per trade", or the kind in words.
QString scoreKindLabel(const std::string& scoreKind);
// The facts line of a night's row: its dates, its status and its score kind,
// joined by " · " ("Status not recorded" and "Score kind not recorded" when absent).
QString nightFactsLine(const AutoResearchKit::AutoResearchNight& night);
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
