#include "Corvak/AutoResearch/AutoResearchFormat.h"

#include "Corvak/AutoResearch/AutoResearchViewTexts.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include "Corvak/Persistence/NumberFormatting.h"

#include <QDateTime>
#include <QStringList>
#include <QHashFunctions>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Corvak {

namespace {

using LiveSimStudioKit::MarketTone;

const std::string winRate = "win_rate";
const std::string netPerTrade = "net_per_trade";

QString number(double value, int fractionDigits) {
    return QLocale().toString(value, 'f', fractionDigits);
}

QString percent(double value, int fractionDigits) {
    return PeloxDesignSystem::DisplayFormat::percent(value, QLocale(), fractionDigits);
}

// US dollars in the user's locale, written with "$" as on every other screen;
// a loss reads with a minus sign, never in accounting brackets.
QString dollars(double value) {
    return formatDollars(value, 2);
}

QString withSign(double value, const QString& text) {
    return value >= 0 ? QLocale().positiveSign() + text : text;
}

} // namespace

AutoResearchBadgeValue AutoResearchBadgeValue::decision(AutoResearchKit::AttemptDecision decision) {
    using AutoResearchKit::AttemptDecision;
    switch (decision) {
    case AttemptDecision::keep: return {QStringLiteral("Keep"), QStringLiteral("checkmark.circle"), MarketTone::bullish};
    case AttemptDecision::discard:
        return {QStringLiteral("Discard"), QStringLiteral("arrow.uturn.backward.circle"), MarketTone::neutral};
    case AttemptDecision::invalid:
        return {QStringLiteral("Invalid"), QStringLiteral("exclamationmark.triangle"), MarketTone::caution};
    case AttemptDecision::crash: return {QStringLiteral("Crash"), QStringLiteral("xmark.octagon"), MarketTone::bearish};
    }
    return {};
}

AutoResearchBadgeValue AutoResearchBadgeValue::gate(AutoResearchKit::GateState state) {
    using AutoResearchKit::GateState;
    switch (state) {
    case GateState::pass: return {QStringLiteral("Passed"), QStringLiteral("checkmark.circle.fill"), MarketTone::bullish};
    case GateState::fail: return {QStringLiteral("Failed"), QStringLiteral("xmark.circle.fill"), MarketTone::bearish};
    case GateState::notAttempted:
        return {QStringLiteral("Not attempted"), QStringLiteral("circle.dashed"), MarketTone::neutral};
    }
    return {};
}

AutoResearchBadgeValue AutoResearchBadgeValue::status(const std::optional<std::string>& status) {
    if (!status) {
        return {QStringLiteral("Not recorded"), QStringLiteral("questionmark.circle"), MarketTone::neutral};
    }
    const auto title = humanizedIdentifier(QString::fromStdString(*status));
    if (*status == "candidate" || *status == "market_ready") {
        return {title, QStringLiteral("checkmark.seal"), MarketTone::bullish};
    }
    if (*status == "aborted" || *status == "not_market_ready") {
        return {title, QStringLiteral("exclamationmark.triangle"), MarketTone::caution};
    }
    if (*status == "running") {
        return {QStringLiteral("Running"), QStringLiteral("hourglass"), MarketTone::neutral};
    }
    return {title, QStringLiteral("minus.circle"), MarketTone::neutral};
}

const AutoResearchBadgeValue& AutoResearchBadgeValue::live() {
    static const AutoResearchBadgeValue badge{QStringLiteral("Live"), QStringLiteral("dot.radiowaves.left.and.right"),
                                              MarketTone::bullish};
    return badge;
}

QString formatPercentOrDash(std::optional<double> value, int fractionDigits) {
    return value ? percent(*value, fractionDigits) : autoResearchDash;
}

QString formatNumberOrDash(std::optional<double> value, int fractionDigits) {
    return value ? number(*value, fractionDigits) : autoResearchDash;
}

QString formatScoreOrDash(std::optional<double> value, const std::optional<std::string>& scoreKind) {
    if (!value) {
        return autoResearchDash;
    }
    if (scoreKind == winRate) {
        return percent(*value, 1);
    }
    if (scoreKind == netPerTrade) {
        return dollars(*value);
    }
    return number(*value, 3);
}

QString formatSignedScoreOrDash(std::optional<double> value, const std::optional<std::string>& scoreKind) {
    if (!value) {
        return autoResearchDash;
    }
    if (scoreKind == winRate) {
        return withSign(*value, percent(*value, 2));
    }
    if (scoreKind == netPerTrade) {
        return withSign(*value, dollars(*value));
    }
    return withSign(*value, number(*value, 3));
}

QString formatPercentPointsOrDash(std::optional<double> value) {
    return value ? percent(*value / 100, 1) : autoResearchDash;
}

std::optional<double> netPerTradeValue(const AutoResearchKit::AutoResearchAttempt& attempt,
                                       const std::optional<std::string>& scoreKind) {
    if (scoreKind == netPerTrade) {
        return attempt.score;
    }
    if (attempt.netPnl && attempt.trades && *attempt.trades > 0) {
        return *attempt.netPnl / static_cast<double>(*attempt.trades);
    }
    return std::nullopt;
}

QString bestAttemptMissingText(const AutoResearchKit::AutoResearchNight& night, Clock::Instant now) {
    if (!night.bestAttempt && isNightRunning(night, now)) {
        return QStringLiteral("No best attempt yet. This night is still running.");
    }
    return QStringLiteral("Not archived for this night.");
}

QString nightCountsSummary(const AutoResearchKit::AutoResearchNight& night) {
    const auto count = [](const std::optional<std::int64_t>& value, const QString& one, const QString& many) {
        const auto figure = value ? QLocale().toString(static_cast<qlonglong>(*value)) : autoResearchDash;
        return figure + u' ' + (value == 1 ? one : many);
    };
    return count(night.attemptsTotal, QStringLiteral("attempt"), QStringLiteral("attempts")) +
           QStringLiteral(" \u00B7 ") + count(night.keepsTotal, QStringLiteral("keep"), QStringLiteral("keeps"));
}

QString scoreKindPhrase(const std::optional<std::string>& scoreKind) {
    if (!scoreKind) {
        return QStringLiteral("score kind not recorded");
    }
    return QStringLiteral("scores are ") + scoreKindLabel(*scoreKind).toLower();
}

QString hourMinuteFormat(const QLocale& locale) {
    auto format = locale.timeFormat(QLocale::ShortFormat);
    // Some locales' short form carries seconds (and the C locale's does): drop
    // them with the separator before them.
    static const QRegularExpression seconds(QStringLiteral("[:.]\\s*ss?(\\.z+)?"));
    format.remove(seconds);
    return format;
}

QString zoneName(Clock::Instant instant, const QTimeZone& zone) {
    const auto at = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant), zone);
    auto name = zone.abbreviation(at);
    // A zone without a short name of its own is written as its offset from UTC.
    return name.isEmpty() ? QStringLiteral("UTC") + at.toString(QStringLiteral("t")) : name;
}

QString formatDateTimeWithZone(Clock::Instant instant, const QTimeZone& zone) {
    return PeloxDesignSystem::DisplayFormat::dateTime(instant, zone) + u' ' + zoneName(instant, zone);
}

QString formatDateSpan(std::optional<Clock::Instant> start, std::optional<Clock::Instant> end, const QTimeZone& zone) {
    const auto text = [&zone](Clock::Instant instant) {
        return PeloxDesignSystem::DisplayFormat::shortDateTime(instant, zone);
    };
    const auto named = [&](Clock::Instant instant) { return text(instant) + u' ' + zoneName(instant, zone); };
    if (start && end) {
        // One zone name closes the span unless the clocks changed in between.
        const bool oneName = zoneName(*start, zone) == zoneName(*end, zone);
        return (oneName ? text(*start) : named(*start)) + QStringLiteral(" to ") + named(*end);
    }
    if (start) {
        return QStringLiteral("Started ") + named(*start);
    }
    if (end) {
        return QStringLiteral("Finished ") + named(*end);
    }
    return QStringLiteral("No dates recorded");
}

bool isNightRunning(const AutoResearchKit::AutoResearchNight& night, Clock::Instant now) {
    if (night.status != std::optional<std::string>("running") || night.finishedAt || !night.startedAt) {
        return false;
    }
    const auto budget = std::chrono::minutes(night.budgetMinutes.value_or(standardNightBudgetMinutes));
    const auto closes = *night.startedAt + budget + std::chrono::minutes(nightWindowGraceMinutes);
    return *night.startedAt <= now && now <= closes;
}

QString nightStatusText(const AutoResearchKit::AutoResearchNight& night, Clock::Instant now) {
    if (!night.status) {
        return QStringLiteral("Status not recorded");
    }
    if (*night.status == "running" && !isNightRunning(night, now)) {
        return QStringLiteral("Stopped");
    }
    return humanizedIdentifier(QString::fromStdString(*night.status));
}

AutoResearchBadgeValue nightVerdictBadge(const AutoResearchKit::AutoResearchNight& night,
                                         const std::vector<AutoResearchKit::AutoResearchCandidate>& candidates,
                                         Clock::Instant now) {
    if (night.bestAttempt) {
        for (const auto& candidate : candidates) {
            if (candidate.tag != night.tag || candidate.attempt != *night.bestAttempt) {
                continue;
            }
            // The card's gates in their order first, then any other gate the run recorded.
            QStringList failed;
            for (const auto& key : candidateGateKeys()) {
                if (candidateGateState(candidate, key) == AutoResearchKit::GateState::fail) {
                    failed << gateDisplayName(key);
                }
            }
            for (const auto& [key, state] : candidate.gates) {
                const auto& shown = candidateGateKeys();
                if (state == AutoResearchKit::GateState::fail && std::find(shown.begin(), shown.end(), key) == shown.end()) {
                    failed << gateDisplayName(key);
                }
            }
            if (failed.size() == 1) {
                auto name = failed.front();
                // "Cross-evaluator" reads "Failed cross-evaluator" inside the title.
                name[0] = name[0].toLower();
                return {QStringLiteral("Failed ") + name, QStringLiteral("xmark.circle.fill"), MarketTone::bearish};
            }
            if (failed.size() > 1) {
                return {QStringLiteral("Failed %1 gates").arg(failed.size()), QStringLiteral("xmark.circle.fill"),
                        MarketTone::bearish};
            }
            break;
        }
    }
    if (night.verdict == std::optional<std::string>("running") && !isNightRunning(night, now)) {
        return {QStringLiteral("No verdict"), QStringLiteral("questionmark.circle"), MarketTone::neutral};
    }
    return AutoResearchBadgeValue::status(night.verdict);
}

QString scoreKindLabel(const std::string& scoreKind) {
    if (scoreKind == winRate) {
        return QStringLiteral("Win rate");
    }
    if (scoreKind == netPerTrade) {
        return QStringLiteral("Net per trade");
    }
    return humanizedIdentifier(QString::fromStdString(scoreKind));
}

QString nightFactsLine(const AutoResearchKit::AutoResearchNight& night, Clock::Instant now, const QTimeZone& zone) {
    const auto kind = night.scoreKind ? scoreKindLabel(*night.scoreKind) : QStringLiteral("Score kind not recorded");
    const auto separator = QStringLiteral(" \u00B7 ");
    return formatDateSpan(night.startedAt, night.finishedAt, zone) + separator + nightStatusText(night, now) + separator + kind;
}

QString humanizedIdentifier(const QString& text) {
    auto words = text;
    words.replace(u'_', u' ');
    words = words.toLower();
    if (!words.isEmpty()) {
        words[0] = words[0].toUpper();
    }
    return words;
}

size_t qHash(const AutoResearchLoadKey& key, size_t seed) {
    // The attempt hashes with a presence mark, so "no attempt" differs from 0.
    return qHashMulti(seed, key.store, key.tag, key.attempt ? 1 : 0, key.attempt.value_or(0));
}

} // namespace Corvak
