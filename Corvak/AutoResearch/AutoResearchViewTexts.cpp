#include "Corvak/AutoResearch/AutoResearchViewTexts.h"

#include "Corvak/AutoResearch/AutoResearchFormat.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include <QDate>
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
        text += separator + QStringLiteral("worst ") + checkDisplayName(*stress.worst);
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

const std::vector<std::string>& candidateGateKeys() {
    static const std::vector<std::string> keys{"guards", "stress", "raw_quote_check", "cross_evaluator", "sealed_window",
                                               "paper_trading"};
    return keys;
}

QString checkDisplayName(const std::string& key) {
    static const QRegularExpression factor(QStringLiteral("^x(\\d+(?:\\.\\d+)?)$"));
    QStringList words;
    for (const auto& word : QString::fromStdString(key).trimmed().split(u'_', Qt::SkipEmptyParts)) {
        const QString lower = word.toLower();
        if (lower == QLatin1String("min")) {
            words << QStringLiteral("minimum");
        } else if (lower == QLatin1String("max")) {
            words << QStringLiteral("maximum");
        } else if (lower == QLatin1String("pct")) {
            words << QStringLiteral("%");
        } else if (const auto match = factor.match(lower); match.hasMatch()) {
            words << QStringLiteral("\u00D7") + match.captured(1);
        } else {
            words << word;
        }
    }
    QString text = words.join(u' ');
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

QString nightTitle(const QString& tag) {
    static const QRegularExpression dayStamp(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (dayStamp.match(tag).hasMatch()) {
        if (const QDate day = QDate::fromString(tag, Qt::ISODate); day.isValid()) {
            return PeloxDesignSystem::DisplayFormat::date(day);
        }
    }
    return tag;
}

QString gateDisplayName(const std::string& key) {
    if (key == "raw_quote_check") {
        return QStringLiteral("Raw quotes");
    }
    if (key == "cross_evaluator") {
        return QStringLiteral("Cross-evaluator");
    }
    return humanizedIdentifier(QString::fromStdString(key));
}

QString proseCellText(const QString& cell) {
    const auto key = cell.trimmed().toStdString();
    const auto& keys = candidateGateKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end() ? gateDisplayName(key) : cell;
}

AutoResearchKit::GateState candidateGateState(const AutoResearchKit::AutoResearchCandidate& candidate, const std::string& key) {
    const auto found = candidate.gates.find(key);
    return found == candidate.gates.end() ? AutoResearchKit::GateState::notAttempted : found->second;
}

QString candidateGatesSummary(const AutoResearchKit::AutoResearchCandidate& candidate) {
    QStringList phrases;
    for (const auto& key : candidateGateKeys()) {
        phrases << gateDisplayName(key) + u' ' + AutoResearchBadgeValue::gate(candidateGateState(candidate, key)).title.toLower();
    }
    return phrases.join(QStringLiteral(", "));
}

std::vector<ResultValue> candidateMetrics(const std::optional<AutoResearchKit::AutoResearchAttempt>& attempt) {
    if (!attempt) {
        std::vector<ResultValue> dashes;
        for (const auto* label : {"Win rate", "Trades", "Net P&L", "Drawdown", "Profit factor"}) {
            dashes.push_back({QString::fromLatin1(label), autoResearchDash, std::nullopt});
        }
        return dashes;
    }
    return {
        {QStringLiteral("Win rate"), formatPercentOrDash(attempt->winRate, 1), std::nullopt},
        {QStringLiteral("Trades"), formatCountOrDash(attempt->trades), std::nullopt},
        attempt->netPnl ? ResultValue{QStringLiteral("Net P&L"), formatDollars(*attempt->netPnl), profitTone(*attempt->netPnl)}
                        : ResultValue{QStringLiteral("Net P&L"), autoResearchDash, std::nullopt},
        {QStringLiteral("Drawdown"), formatPercentPointsOrDash(attempt->drawdownPct), std::nullopt},
        {QStringLiteral("Profit factor"), formatNumberOrDash(attempt->profitFactor, 2), std::nullopt},
    };
}

TrendArrow trendArrow(double value) {
    if (value > 0) {
        return {QStringLiteral("arrow.up.right"), MarketTone::bullish};
    }
    if (value < 0) {
        return {QStringLiteral("arrow.down.right"), MarketTone::bearish};
    }
    return {QStringLiteral("minus"), MarketTone::neutral};
}

QString candidateCaption(const AutoResearchKit::AutoResearchCandidate& candidate) {
    return QString::fromStdString(candidate.label) + QStringLiteral(" \u00B7 attempt ") + QString::number(candidate.attempt);
}

QString candidateSummary(const AutoResearchKit::AutoResearchCandidate& candidate,
                         const std::optional<AutoResearchKit::AutoResearchAttempt>& attempt,
                         const std::optional<std::string>& scoreKind, bool numbersFailed) {
    const auto head = QString::fromStdString(candidate.label) + QStringLiteral(", attempt ") + QString::number(candidate.attempt);
    const auto gates = QStringLiteral(" Gates: ") + candidateGatesSummary(candidate) + u'.';
    if (!attempt) {
        return head + (numbersFailed ? QStringLiteral(", numbers couldn't be loaded.") : QStringLiteral(", numbers loading.")) +
               gates;
    }
    const auto perTrade = netPerTradeValue(*attempt, scoreKind);
    const auto metrics = candidateMetrics(attempt);
    return head + QStringLiteral(", ") + AutoResearchBadgeValue::decision(attempt->decision).title +
           QStringLiteral(". Net per trade ") + (perTrade ? formatDollars(*perTrade) : autoResearchDash) +
           QStringLiteral(", win rate ") + metrics[0].text + QStringLiteral(", ") + metrics[1].text +
           QStringLiteral(" trades, net P&L ") + metrics[2].text + QStringLiteral(", drawdown ") + metrics[3].text +
           QStringLiteral(", profit factor ") + metrics[4].text + u'.' + gates;
}

std::vector<ResultValue> nightBestParts(const AutoResearchKit::AutoResearchAttempt& best,
                                        const std::optional<std::string>& scoreKind) {
    std::vector<ResultValue> parts;
    const auto score = formatScoreOrDash(best.score, scoreKind);
    if (scoreKind == std::optional<std::string>("net_per_trade") && best.score) {
        parts.push_back({QString(), score + QStringLiteral(" per trade"), profitTone(*best.score)});
    } else if (scoreKind != std::optional<std::string>("win_rate")) {
        parts.push_back({QString(), score, std::nullopt});
    }
    parts.push_back({QString(), formatPercentOrDash(best.winRate, 1) + QStringLiteral(" win rate"), std::nullopt});
    return parts;
}

MarketTone profitTone(double value) {
    return value > 0 ? MarketTone::bullish : value < 0 ? MarketTone::bearish : MarketTone::neutral;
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

std::optional<ProseBlock> proseBlock(const QString& chunk) {
    const auto trimmed = chunk.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    const auto spacesAndTabs = [](QString line) {
        qsizetype start = 0;
        qsizetype end = line.size();
        while (start < end && (line[start] == u' ' || line[start] == u'\t')) {
            ++start;
        }
        while (end > start && (line[end - 1] == u' ' || line[end - 1] == u'\t')) {
            --end;
        }
        return line.mid(start, end - start);
    };
    QStringList lines;
    for (const auto& line : trimmed.split(u'\n', Qt::SkipEmptyParts)) {
        lines << spacesAndTabs(line);
    }
    if (std::any_of(lines.begin(), lines.end(), [](const QString& line) { return !line.startsWith(u'|'); })) {
        return ProseBlock{ProseBlock::Kind::paragraph, trimmed, {}};
    }
    ProseBlock table{ProseBlock::Kind::table, {}, {}};
    for (auto line : lines) {
        const bool separator = std::all_of(line.begin(), line.end(), [](QChar c) {
            return c == u'|' || c == u'-' || c == u':' || c == u' ';
        });
        if (separator) {
            continue;
        }
        while (line.startsWith(u'|')) {
            line.remove(0, 1);
        }
        while (line.endsWith(u'|')) {
            line.chop(1);
        }
        QStringList cells;
        for (const auto& cell : line.split(u'|')) {
            cells << spacesAndTabs(cell);
        }
        table.rows.push_back(cells);
    }
    return table;
}

std::vector<ProseBlock> proseBlocks(const QString& text) {
    std::vector<ProseBlock> blocks;
    for (const auto& chunk : text.split(QStringLiteral("\n\n"))) {
        if (auto block = proseBlock(chunk)) {
            blocks.push_back(std::move(*block));
        }
    }
    return blocks;
}

std::optional<QString> paramsCountDetail(const std::optional<std::map<std::string, AutoResearchKit::AutoResearchJSON::Value>>& params) {
    if (!params) {
        return std::nullopt;
    }
    return QString::number(params->size()) + QStringLiteral(" parameters");
}

std::optional<QString> sourceLinesDetail(const std::optional<std::string>& source) {
    if (!source) {
        return std::nullopt;
    }
    return QString::number(std::count(source->begin(), source->end(), '\n') + 1) + QStringLiteral(" lines");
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
