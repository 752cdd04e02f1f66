#include "Corvak/AutoResearch/AutoResearchFormat.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "Corvak/Persistence/NumberFormatting.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QLocale>
#include <QRegularExpression>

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

QString bestAttemptMissingText(const AutoResearchKit::AutoResearchNight& night) {
    if (night.status == std::optional<std::string>("running") && !night.bestAttempt) {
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

QString formatDateSpan(std::optional<Clock::Instant> start, std::optional<Clock::Instant> end) {
    const auto text = [](Clock::Instant instant) {
        return PeloxDesignSystem::DisplayFormat::shortDateTime(instant, PeloxDesignSystem::DisplayFormat::localZone());
    };
    if (start && end) {
        return text(*start) + QStringLiteral(" to ") + text(*end);
    }
    if (start) {
        return QStringLiteral("Started ") + text(*start);
    }
    if (end) {
        return QStringLiteral("Finished ") + text(*end);
    }
    return QStringLiteral("No dates recorded");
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

QString nightFactsLine(const AutoResearchKit::AutoResearchNight& night) {
    const auto status = night.status ? humanizedIdentifier(QString::fromStdString(*night.status))
                                     : QStringLiteral("Status not recorded");
    const auto kind = night.scoreKind ? scoreKindLabel(*night.scoreKind) : QStringLiteral("Score kind not recorded");
    const auto separator = QStringLiteral(" \u00B7 ");
    return formatDateSpan(night.startedAt, night.finishedAt) + separator + status + separator + kind;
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
