#include "Corvak/AutoResearch/AutoResearchViewTexts.h"

#include "Corvak/AutoResearch/AutoResearchFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>

namespace Corvak {

namespace {

using AutoResearchKit::AttemptDecision;
using LiveSimStudioKit::MarketTone;

const auto separator = QStringLiteral(" \u00B7 ");

QString grouped(std::int64_t value) {
    return QLocale().toString(static_cast<qlonglong>(value));
}

QString decisionName(AttemptDecision decision) {
    return AutoResearchBadgeValue::decision(decision).title.toLower();
}

} // namespace

bool isSearching(const QString& searchText) {
    return !searchText.trimmed().isEmpty();
}

QString attemptsCountPhrase(const AttemptsFeedCounts& counts) {
    const auto loaded = grouped(counts.loaded);
    if (counts.searching) {
        const auto inner = counts.filter ? loaded + u' ' + decisionName(*counts.filter) + QStringLiteral(" loaded")
                                         : loaded + QStringLiteral(" loaded");
        return grouped(counts.shown) + QStringLiteral(" of ") + inner + QStringLiteral(" match");
    }
    if (counts.filter) {
        return loaded + u' ' + decisionName(*counts.filter) + QStringLiteral(" loaded");
    }
    return loaded + QStringLiteral(" of ") + formatCountOrDash(counts.total) + QStringLiteral(" loaded");
}

FeedFooter attemptsFeedFooter(const AttemptsFeedCounts& counts, bool loading, bool failed) {
    if (counts.shown > 0) {
        return {};
    }
    if (loading) {
        return {FeedFooterKind::progress, {}};
    }
    if (counts.searching && counts.loaded > 0) {
        return {FeedFooterKind::message, QStringLiteral("No loaded attempt matches the search.")};
    }
    if (failed) {
        // The night view's error row explains the empty list.
        return {};
    }
    if (!counts.filter) {
        return {FeedFooterKind::message, QStringLiteral("Not archived for this night.")};
    }
    return {FeedFooterKind::message, QStringLiteral("No ") + decisionName(*counts.filter) + QStringLiteral(" attempts loaded.")};
}

QString guardSummary(const std::map<std::string, AutoResearchKit::GuardResult>& guards) {
    const auto passing = std::count_if(guards.begin(), guards.end(), [](const auto& guard) { return guard.second.pass; });
    return QString::number(passing) + QStringLiteral(" of ") + QString::number(guards.size()) + QStringLiteral(" pass");
}

std::vector<std::pair<std::string, AutoResearchKit::GuardResult>>
orderedGuards(const std::map<std::string, AutoResearchKit::GuardResult>& guards) {
    std::vector<std::pair<std::string, AutoResearchKit::GuardResult>> rows(guards.begin(), guards.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& left, const auto& right) {
        if (left.second.pass != right.second.pass) {
            return !left.second.pass;
        }
        return QString::fromStdString(left.first) < QString::fromStdString(right.first);
    });
    return rows;
}

QString stressSummary(const AutoResearchKit::StressResult& stress) {
    auto text = humanizedIdentifier(QString::fromStdString(stress.status));
    if (!stress.variants.empty()) {
        const auto all = static_cast<std::int64_t>(stress.variants.size());
        const auto inert = std::count_if(stress.variants.begin(), stress.variants.end(),
                                         [](const auto& variant) { return variant.second.inert; });
        text += separator + QString::number(all) + QStringLiteral(" variants: ") + QString::number(all - inert) +
                QStringLiteral(" live, ") + QString::number(inert) + QStringLiteral(" inert");
    }
    if (stress.worst) {
        text += separator + QStringLiteral("worst ") + QString::fromStdString(*stress.worst);
    }
    return text;
}

std::vector<std::pair<std::string, AutoResearchKit::StressVariant>>
orderedVariants(const std::map<std::string, AutoResearchKit::StressVariant>& variants) {
    const auto group = [](const AutoResearchKit::StressVariant& variant) { return !variant.ok ? 0 : variant.inert ? 2 : 1; };
    std::vector<std::pair<std::string, AutoResearchKit::StressVariant>> rows(variants.begin(), variants.end());
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& left, const auto& right) {
        if (group(left.second) != group(right.second)) {
            return group(left.second) < group(right.second);
        }
        return QString::fromStdString(left.first) < QString::fromStdString(right.first);
    });
    return rows;
}

QString nightScoreLabel(const std::optional<std::string>& scoreKind) {
    return scoreKind ? scoreKindLabel(*scoreKind) : QStringLiteral("Score");
}

MarketTone profitTone(double value) {
    return value > 0 ? MarketTone::bullish : value < 0 ? MarketTone::bearish : MarketTone::neutral;
}

QString formatDollars(double value) {
    return formatScoreOrDash(value, std::string("net_per_trade"));
}

QString formatCountOrDash(std::optional<std::int64_t> value) {
    return value ? grouped(*value) : autoResearchDash;
}

std::vector<ResultValue> attemptResultValues(const AutoResearchKit::AutoResearchAttempt& attempt,
                                             const std::optional<std::string>& scoreKind) {
    std::vector<ResultValue> values;
    ResultValue score{QStringLiteral("Score"), formatScoreOrDash(attempt.score, scoreKind), std::nullopt};
    if (scoreKind == std::optional<std::string>("net_per_trade") && attempt.score) {
        score.tone = profitTone(*attempt.score);
    }
    values.push_back(score);
    values.push_back({QStringLiteral("Win rate"), formatPercentOrDash(attempt.winRate, 1), std::nullopt});
    values.push_back({QStringLiteral("Trades"), formatCountOrDash(attempt.trades), std::nullopt});
    values.push_back(attempt.netPnl ? ResultValue{QStringLiteral("Net P&L"), formatDollars(*attempt.netPnl), profitTone(*attempt.netPnl)}
                                    : ResultValue{QStringLiteral("Net P&L"), autoResearchDash, std::nullopt});
    values.push_back({QStringLiteral("Drawdown"), formatPercentPointsOrDash(attempt.drawdownPct), std::nullopt});
    values.push_back({QStringLiteral("Profit factor"), formatNumberOrDash(attempt.profitFactor, 2), std::nullopt});
    values.push_back({QStringLiteral("Payoff"), formatNumberOrDash(attempt.payoff, 2), std::nullopt});
    const auto folds = attempt.foldWins ? QString::number(*attempt.foldWins) + u'/' +
                                              (attempt.foldTotal ? QString::number(*attempt.foldTotal) : autoResearchDash)
                                        : autoResearchDash;
    values.push_back({QStringLiteral("Folds won"), folds, std::nullopt});
    values.push_back({QStringLiteral("Bootstrap lo90"), formatSignedScoreOrDash(attempt.bootstrapLo90, scoreKind), std::nullopt});
    return values;
}

QString attemptRowDetail(const AutoResearchKit::AutoResearchAttempt& attempt) {
    const auto description = attempt.description ? QString::fromStdString(*attempt.description) : QStringLiteral("No description");
    return formatCountOrDash(attempt.trades) + QStringLiteral(" trades") + separator + description;
}

bool recordsQuoteSizes(const AutoResearchKit::AutoResearchTrade& trade) {
    return trade.extra && (trade.extra->contains("ask_size_entry") || trade.extra->contains("bid_size_exit"));
}

QString tradeClock(std::int64_t minute) {
    const auto clock = minute + 570;
    return QStringLiteral("%1:%2").arg(clock / 60, 2, 10, QLatin1Char('0')).arg(clock % 60, 2, 10, QLatin1Char('0'));
}

QString tradeDescriptor(const AutoResearchKit::AutoResearchTrade& trade) {
    QStringList parts{humanizedIdentifier(QString::fromStdString(trade.side))};
    if (trade.strike) {
        parts << formatDollars(*trade.strike);
    }
    if (trade.expiry) {
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(trade.expiry->time_since_epoch()).count();
        // Expiries are calendar days: read them in UTC so no time zone moves the day.
        const auto day = QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc()).date();
        parts << QStringLiteral("exp ") + QLocale().toString(day, QStringLiteral("MMM d"));
    }
    if (!trade.strike) {
        parts << QString::fromStdString(trade.track);
    }
    if (trade.contracts != 1) {
        parts << QStringLiteral("\u00D7") + QString::number(trade.contracts);
    }
    return parts.join(u' ');
}

QString tradeTimesLine(const AutoResearchKit::AutoResearchTrade& trade) {
    const auto arrow = QStringLiteral(" \u2192 ");
    auto text = tradeClock(trade.entryMinute) + arrow + tradeClock(trade.exitMinute) + separator +
                formatDollars(trade.entryPrice) + arrow + formatDollars(trade.exitPrice);
    if (trade.exitReason) {
        text += separator + QString::fromStdString(*trade.exitReason);
    }
    return text;
}

QString equityHeader(std::size_t points, bool tenContracts) {
    return QString::number(points) + QStringLiteral(" trades") +
           (tenContracts ? QStringLiteral(" at ten contracts") : QString()) + QStringLiteral(", ending at");
}

QString equitySummary(const std::vector<AutoResearchKit::EquityPoint>& points) {
    if (points.empty()) {
        return QStringLiteral("Equity curve with no trades.");
    }
    const auto [lowest, highest] = std::minmax_element(points.begin(), points.end(), [](const auto& left, const auto& right) {
        return left.cumulative < right.cumulative;
    });
    return QStringLiteral("Equity curve of %1 trades. Cumulative P&L ends at %2, lowest %3, highest %4.")
        .arg(points.size())
        .arg(formatDollars(points.back().cumulative), formatDollars(lowest->cumulative), formatDollars(highest->cumulative));
}

bool isOpenableResearchLink(const QUrl& url) {
    const auto scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

QString researchProseHtml(const QString& text) {
    static const QRegularExpression link(QStringLiteral("\\[([^\\]\\n]+)\\]\\(([^)\\s]+)\\)"));
    QString html;
    qsizetype position = 0;
    auto matches = link.globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        const QUrl url(match.captured(2), QUrl::StrictMode);
        if (!isOpenableResearchLink(url)) {
            continue;
        }
        html += text.mid(position, match.capturedStart() - position).toHtmlEscaped();
        html += QStringLiteral("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped() + QStringLiteral("\">") +
                match.captured(1).toHtmlEscaped() + QStringLiteral("</a>");
        position = match.capturedEnd();
    }
    html += text.mid(position).toHtmlEscaped();
    // Line breaks and runs of blanks stay as written.
    return QStringLiteral("<span style=\"white-space: pre-wrap\">") + html + QStringLiteral("</span>");
}

} // namespace Corvak
