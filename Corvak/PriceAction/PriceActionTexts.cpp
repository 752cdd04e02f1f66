#include "Corvak/PriceAction/PriceActionTexts.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "Corvak/PriceAction/PriceActionExitTexts.h"
#include "Corvak/Persistence/NumberFormatting.h"
#include "Corvak/Persistence/PriceActionBacktestRun.h"
#include "LiveSimStudioKit/MarketCalendar.h"
#include "platform/Clock/Instant.h"
#include "signals/metrics/ProfitFactor.h"
#include "signals/time/MarketCalendar.h"
#include "signals/time/MarketTimeZone.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Corvak {

namespace {

const QString dot = QStringLiteral(" · ");

// Zero when the value would print as zero at `decimals` digits, so no "-0.00".
bool readsAsZero(double value, int decimals) {
    return std::fabs(value) < 0.5 * std::pow(10.0, -decimals);
}

QString signedText(double value, int decimals) {
    if (readsAsZero(value, decimals)) {
        return QLocale().toString(0.0, 'f', decimals);
    }
    const QString magnitude = QLocale().toString(std::fabs(value), 'f', decimals);
    return (value > 0 ? QStringLiteral("+") : QStringLiteral("-")) + magnitude;
}

} // namespace

QString sideText(SignalKit::TradeSide side) {
    return side == SignalKit::TradeSide::long_ ? QStringLiteral("Long") : QStringLiteral("Short");
}

QString strategyText(SignalKit::StrategyType type) {
    return type == SignalKit::StrategyType::breakoutAcceptance ? QStringLiteral("Breakout")
                                                               : QStringLiteral("Mean Reversion");
}

QString signalStateText(SignalKit::SignalState state) {
    switch (state) {
    case SignalKit::SignalState::candidate:
        return QStringLiteral("Candidate");
    case SignalKit::SignalState::confirmed:
        return QStringLiteral("Confirmed");
    case SignalKit::SignalState::invalidated:
        return QStringLiteral("Invalidated");
    }
    return {};
}

QString entryModelText(SignalKit::EntryModel model) {
    switch (model) {
    case SignalKit::EntryModel::breakHold:
        return QStringLiteral("Break + Hold");
    case SignalKit::EntryModel::reclaimHoldAfterPullback:
        return QStringLiteral("Reclaim + Pullback");
    case SignalKit::EntryModel::rejectionBreakdown:
        return QStringLiteral("Rejection + Breakdown");
    }
    return {};
}

QString stopModelText(const SignalKit::StopModel& model) {
    switch (model.kind) {
    case SignalKit::StopModel::Kind::atrBased:
        return QStringLiteral("ATR × ") + formatNumberTwoDecimals(model.multiplier);
    case SignalKit::StopModel::Kind::vwapInvalidation:
        return QStringLiteral("VWAP");
    case SignalKit::StopModel::Kind::levelInvalidation:
        return QStringLiteral("Level");
    }
    return {};
}

namespace {

bool isStopMeasured(const SignalKit::TradeSignal& signal) {
    return signal.stopDistanceATR && std::isfinite(*signal.stopDistanceATR) && signal.stopAnchor &&
           !signal.stopAnchor->empty();
}

} // namespace

namespace {

// "3.4 ATR from entry".
QString stopDistanceText(const SignalKit::TradeSignal& signal) {
    return QLocale().toString(*signal.stopDistanceATR, 'f', 1) + QStringLiteral(" ATR from entry");
}

// "1.5 ATR beyond VWAP"; empty for a stop placed from the entry itself.
QString stopAnchorText(const SignalKit::TradeSignal& signal) {
    if (*signal.stopAnchor == "entry" || signal.stopModel.kind != SignalKit::StopModel::Kind::atrBased) {
        return {};
    }
    return localeNumberText(signal.stopModel.multiplier) + QStringLiteral(" ATR beyond ")
           + QString::fromStdString(*signal.stopAnchor);
}

} // namespace

QString stopRuleText(const SignalKit::TradeSignal& signal) {
    if (!isStopMeasured(signal)) {
        return stopModelText(signal.stopModel);
    }
    const QString anchor = stopAnchorText(signal);
    return anchor.isEmpty() ? stopDistanceText(signal) : anchor + QStringLiteral(" · ") + stopDistanceText(signal);
}

QString signalStopLineText(const SignalKit::TradeSignal& signal) {
    if (!isStopMeasured(signal)) {
        return {};
    }
    const QString anchor = stopAnchorText(signal);
    return anchor.isEmpty() ? QString() : QStringLiteral("Stop ") + anchor;
}

QString signalStopText(const SignalKit::TradeSignal& signal) {
    const QString model = stopRuleText(signal);
    if (!signal.stopPrice || !std::isfinite(*signal.stopPrice)) {
        return model;
    }
    return formatNumberTwoDecimals(*signal.stopPrice) + QStringLiteral(" (") + model + QLatin1Char(')');
}

QString keyLevelText(SignalKit::KeyLevelType type) {
    return QString::fromStdString(SignalKit::upperCasedName(type));
}

QString triggerText(const SignalKit::KeyLevel& level) {
    return keyLevelText(level.type) + QStringLiteral(" at ") + formatNumberTwoDecimals(level.price);
}

QString timeframeText(SignalKit::Timeframe timeframe) {
    switch (timeframe) {
    case SignalKit::Timeframe::m1:
        return QStringLiteral("1m");
    case SignalKit::Timeframe::m5:
        return QStringLiteral("5m");
    case SignalKit::Timeframe::m15:
        return QStringLiteral("15m");
    }
    return {};
}

QString sessionText(SignalKit::SessionState session) {
    switch (session) {
    case SignalKit::SessionState::premarket:
        return QStringLiteral("Premarket");
    case SignalKit::SessionState::open:
        return QStringLiteral("Open");
    case SignalKit::SessionState::regular:
        return QStringLiteral("Regular");
    case SignalKit::SessionState::afterhours:
        return QStringLiteral("Afterhours");
    }
    return {};
}

QString marketTimeText(Clock::Instant instant) { return PeloxDesignSystem::DisplayFormat::marketDateTime(instant); }

QString confidenceText(double confidence) {
    return formatPercentWhole(confidence);
}

QString signalDetailText(const SignalKit::TradeSignal& signal) {
    return signalStateText(signal.state) + QLatin1Char(' ') + strategyText(signal.strategyType).toLower() + dot
        + triggerText(signal.triggerLevel);
}

QString noLiveSignalText(const std::optional<SignalKit::TradeSignal>& earlier) {
    if (!earlier) {
        return QStringLiteral("No confirmed signal yet. Refresh live data to look for one.");
    }
    // Two short lines: the tile shows no more.
    return QStringLiteral("No signal yet today.\nEarlier session: ") + signalDetailText(*earlier) + dot
           + PeloxDesignSystem::DisplayFormat::dayMonth(earlier->timestamp, PeloxDesignSystem::DisplayFormat::marketZone());
}

std::vector<std::pair<QString, QString>> signalStats(const SignalKit::TradeSignal& signal) {
    // The tile's figures are big and its columns narrow: a priced stop shows
    // its price as the figure and its model beside the caption, as in "Stop
    // (ATR × 1.50)" over "494.10", so that neither is cut.
    const bool priced = signal.stopPrice && std::isfinite(*signal.stopPrice);
    // A measured stop's rule and distance are too long for one caption: the
    // caption gives the distance, the card's detail the rule
    // (signalStopLineText).
    const QString caption = isStopMeasured(signal) ? QStringLiteral("Stop · ") + stopDistanceText(signal)
                                                   : QStringLiteral("Stop (") + stopRuleText(signal) + QLatin1Char(')');
    std::vector<std::pair<QString, QString>> stats{
        {QStringLiteral("Entry"), entryModelText(signal.entryModel)},
        priced ? std::pair{caption,
                           formatNumberTwoDecimals(*signal.stopPrice)}
               : std::pair{QStringLiteral("Stop"), stopModelText(signal.stopModel)}};
    if (signal.targets.empty()) {
        stats.emplace_back(QStringLiteral("Target"), QStringLiteral("—"));
    } else {
        const auto& first = signal.targets.front();
        stats.emplace_back(QString::fromStdString(first.label), formatNumberTwoDecimals(first.price));
    }
    return stats;
}

QString signalAgeText(Clock::Instant signalTime, Clock::Instant now) {
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(now - signalTime).count();
    if (minutes < 1)
        return QStringLiteral("just now");
    if (minutes < 60)
        return QStringLiteral("%1 min ago").arg(minutes);
    if (minutes < 24 * 60) {
        const auto rest = minutes % 60;
        return rest == 0 ? QStringLiteral("%1 h ago").arg(minutes / 60)
                         : QStringLiteral("%1 h %2 min ago").arg(minutes / 60).arg(rest);
    }
    return QStringLiteral("%1 d ago").arg(minutes / (24 * 60));
}

namespace {

// A market time, with its date when it is not of `now`'s New York day.
QString marketMomentText(Clock::Instant instant, Clock::Instant now) {
    const LiveSimStudioKit::MarketCalendar calendar;
    return calendar.day(instant) == calendar.day(now) ? PeloxDesignSystem::DisplayFormat::marketTime(instant)
                                                      : PeloxDesignSystem::DisplayFormat::marketDateTime(instant);
}

} // namespace

QString signalTimeText(Clock::Instant signalTime, Clock::Instant now) {
    return marketMomentText(signalTime, now) + dot + signalAgeText(signalTime, now);
}

bool isRegularSessionOpen(Clock::Instant now) {
    const LiveSimStudioKit::MarketCalendar calendar;
    return calendar.isTradingDay(now) && now >= calendar.marketOpen(now) && now < calendar.marketClose(now);
}

QString snapshotContextText(const SignalKit::MarketStateSnapshot& snapshot, Clock::Instant now) {
    const QString lead = QString::fromStdString(snapshot.symbol) + dot + timeframeText(snapshot.timeframe) + dot;
    if (!isRegularSessionOpen(now))
        return lead + sessionCaption(QStringLiteral("Market closed"), snapshot, now);
    return lead + sessionText(snapshot.sessionState) + QStringLiteral(" session");
}

namespace {

QString sessionDayText(Clock::Instant instant) {
    return PeloxDesignSystem::DisplayFormat::dayMonth(instant, PeloxDesignSystem::DisplayFormat::marketZone());
}

QString sessionDayText(std::chrono::year_month_day day) {
    return PeloxDesignSystem::DisplayFormat::dayMonth(
        QDate(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
              static_cast<int>(static_cast<unsigned>(day.day()))));
}

} // namespace

bool isOfEarlierSession(const SignalKit::MarketStateSnapshot& snapshot, Clock::Instant now) {
    const SignalKit::MarketCalendar calendar;
    return calendar.day(snapshot.timestamp) < calendar.day(now);
}

LevelsTileText levelsTileText(const SignalKit::MarketStateSnapshot& snapshot,
                              const std::optional<SessionRange>& lastSession, Clock::Instant now) {
    const SignalKit::MarketCalendar calendar;
    const auto session = calendar.day(snapshot.timestamp);
    const auto level = [](std::optional<double> value) {
        return value ? formatNumberTwoDecimals(*value) : QStringLiteral("—");
    };
    if (!isOfEarlierSession(snapshot, now)) {
        return {{{QStringLiteral("Prior high"), level(snapshot.pdh)},
                 {QStringLiteral("Prior low"), level(snapshot.pdl)},
                 {QStringLiteral("Open high"), formatNumberTwoDecimals(snapshot.orh)},
                 {QStringLiteral("Open low"), formatNumberTwoDecimals(snapshot.orl)}},
                QStringLiteral("Prior day ") + sessionDayText(SignalKit::MarketCalendar::previousTradingDay(session))
                    + QStringLiteral(" · opening range ") + sessionDayText(session)};
    }
    // The session of the snapshot has finished: it is the prior day of the
    // next one, and that one's opening range is still to come.
    const bool known = lastSession && calendar.day(lastSession->lastBar) == session;
    return {{{QStringLiteral("Prior high"), known ? formatNumberTwoDecimals(lastSession->high) : QStringLiteral("—")},
             {QStringLiteral("Prior low"), known ? formatNumberTwoDecimals(lastSession->low) : QStringLiteral("—")},
             {QStringLiteral("Open high"), QStringLiteral("—")},
             {QStringLiteral("Open low"), QStringLiteral("—")}},
            QStringLiteral("Prior day ") + sessionDayText(session) + QStringLiteral(" · opening range not yet formed")};
}

QString sessionCaption(const QString& caption, const SignalKit::MarketStateSnapshot& snapshot, Clock::Instant now) {
    if (!isOfEarlierSession(snapshot, now)) {
        return caption;
    }
    return (caption.isEmpty() ? QString() : caption + dot) + sessionDayText(snapshot.timestamp);
}

QString volumeRatioText(double volumeNow, double volumeAverage) {
    if (!(volumeAverage > 0)) {
        return QStringLiteral("No average volume yet");
    }
    return QLocale().toString(volumeNow / volumeAverage, 'f', 1) + QStringLiteral("× average volume");
}

QString compactVolumeText(double volume) {
    const QLocale locale;
    const double magnitude = std::fabs(volume);
    struct Unit {
        double size;
        const char* suffix;
    };
    for (const Unit unit : {Unit{1e9, "B"}, Unit{1e6, "M"}, Unit{1e3, "K"}}) {
        // A volume that rounds to a thousand of a unit reads in the next one
        // (999,960 reads 1M, not 1000K).
        if (magnitude >= unit.size || (unit.size > 1e3 && std::round(magnitude / unit.size * 1e4) >= 1e4)) {
            QString text = locale.toString(volume / unit.size, 'f', 1);
            const QString zero = locale.decimalPoint() + QLatin1Char('0');
            if (text.endsWith(zero)) {
                text.chop(zero.size());
            }
            return text + QLatin1String(unit.suffix);
        }
    }
    return locale.toString(volume, 'f', 0);
}

QString formatSignedCurrencyWhole(double value) {
    if (readsAsZero(value, 0)) {
        return formatDollarsWhole(0);
    }
    return (value > 0 ? QStringLiteral("+") : QStringLiteral("-")) + formatDollarsWhole(std::fabs(value));
}

QString rMultipleText(double rMultiple) {
    return signedText(rMultiple, 2) + QLatin1Char('R');
}

QString signedAmountText(double value) {
    return signedText(value, 2);
}

QString signedMoneyText(double value) {
    return PeloxDesignSystem::DisplayFormat::signedMoney(value);
}

QString shareCountText(double quantity) {
    const bool whole = readsAsZero(quantity - std::round(quantity), 2);
    return QLocale().toString(whole ? std::round(quantity) : quantity, 'f', whole ? 0 : 2);
}

QString tradeExitTimeText(Clock::Instant exitTime) {
    return PeloxDesignSystem::DisplayFormat::marketDateTime(exitTime);
}

QString exitReasonText(const BacktestKit::BacktestTrade& trade, SignalKit::ExitFillRule fill) {
    using Reason = BacktestKit::BacktestTrade::ExitReason;
    const bool sameBar = trade.exitIndex == trade.triggerIndex;
    const QString price = fill == SignalKit::ExitFillRule::mid ? QStringLiteral("mid") : QStringLiteral("open");
    const QString filled = QStringLiteral(", filled at ") + (sameBar ? QStringLiteral("last ") : QStringLiteral("next "))
                           + price;
    switch (trade.exitReason) {
    case Reason::targetHit:
        return QStringLiteral("Target ") + formatNumberTwoDecimals(trade.targetPrice) + QStringLiteral(" hit") + filled;
    case Reason::stopHit:
        return QStringLiteral("Stop ") + formatNumberTwoDecimals(trade.stopPrice) + QStringLiteral(" hit") + filled;
    case Reason::timeStop:
        return QStringLiteral("Time stop") + filled;
    case Reason::sessionClose:
        return QStringLiteral("Session close, filled at the session's last ") + price;
    case Reason::endOfData:
        // It never closed: the last bar only values it.
        return QStringLiteral("Open at the data's end, valued at last ") + price;
    }
    return {};
}

namespace {

// "Target 1 RR 0.80, under Risk" and "Slippage 3 bps, under Execution": the
// settings that decide whether a signal has room, as the Config tab names them.
QString targetSettingText(const SignalKit::StrategyConfig& config) {
    return QStringLiteral("Target 1 RR ") + QLocale().toString(config.risk.target1RR, 'f', 2)
           + QStringLiteral(", under Risk");
}

QString slippageSettingText(const SignalKit::StrategyConfig& config) {
    const int bps = slippageBps(config.execution.slippageModel);
    return QStringLiteral("Slippage ") + (bps == 0 ? QStringLiteral("none") : slippageChoiceText(bps))
           + QStringLiteral(", under Execution");
}

QString engineSettingsText(StrategySelection selection) {
    switch (selection) {
    case StrategySelection::breakoutAcceptance:
        return QStringLiteral("The Breakout Acceptance settings");
    case StrategySelection::meanReversion:
        return QStringLiteral("The Mean Reversion settings");
    case StrategySelection::both:
        return QStringLiteral("The Breakout Acceptance and Mean Reversion settings");
    }
    return {};
}

QString countOf(std::int64_t count, const char* one, const char* many) {
    return count == 1 ? QStringLiteral("1 ") + QLatin1String(one)
                      : QLocale().toString(static_cast<qlonglong>(count)) + QLatin1Char(' ') + QLatin1String(many);
}

} // namespace

QString signalsWithoutRoomText(std::int64_t count, const SignalKit::StrategyConfig& config) {
    if (count <= 0) {
        return {};
    }
    const bool one = count == 1;
    return countOf(count, "signal", "signals") + QStringLiteral(" opened no trade: ")
           + (one ? QStringLiteral("its") : QStringLiteral("their")) + QStringLiteral(" first target (")
           + targetSettingText(config) + QStringLiteral(") was too close to pay the slippage of the entry and the exit (")
           + slippageSettingText(config) + QStringLiteral("), or ") + (one ? QStringLiteral("its") : QStringLiteral("their"))
           + QStringLiteral(" stop was already crossed at the fill.");
}

QString lookbackSuffixText(int days) {
    return days == 1 ? QStringLiteral(" day") : QStringLiteral(" days");
}

QString sizeCappedText(const BacktestKit::BacktestRun& run) {
    const auto capped = std::count_if(run.trades.begin(), run.trades.end(),
                                      [](const BacktestKit::BacktestTrade& trade) { return trade.sizeCappedByBuyingPower; });
    if (capped == 0) {
        return {};
    }
    const QLocale locale;
    return QStringLiteral("Size capped by buying power on %1 of %2 %3")
        .arg(locale.toString(static_cast<qlonglong>(capped)),
             locale.toString(static_cast<qlonglong>(run.trades.size())),
             run.trades.size() == 1 ? QStringLiteral("trade") : QStringLiteral("trades"));
}

QString backtestCostsText(const SignalKit::StrategyConfig& config) {
    const int bps = slippageBps(config.execution.slippageModel);
    if (bps == 0) {
        return QStringLiteral("Costs: no slippage, no commission.");
    }
    return QStringLiteral("Costs: slippage of ") + slippageChoiceText(bps)
           + QStringLiteral(" on every entry and exit fill, no commission.");
}

QString emptyRunReasonText(const BacktestKit::BacktestRun& run, const BacktestSignalCounts& counts, int days,
                           StrategySelection selection) {
    if (!run.trades.empty()) {
        return {};
    }
    const QString symbol = QString::fromStdString(run.symbol);
    const QString span = countOf(days, "day", "days");
    if (counts.bars == 0) {
        return QStringLiteral("No trades: no bars of %1 came for the last %2. Check the symbol, or run again with another "
                              "Lookback.")
            .arg(symbol, span);
    }
    const QString bars = span + QStringLiteral(" of ") + timeframeText(run.timeframe) + QStringLiteral(" bars");
    if (counts.confirmed == 0) {
        const QString found = counts.unconfirmed == 0
                                  ? QStringLiteral("No trades: no signal came in %1 of %2.").arg(bars, symbol)
                                  : QStringLiteral("No trades: none of the %1 in %2 of %3 was confirmed.")
                                        .arg(countOf(counts.unconfirmed, "signal", "signals"), bars, symbol);
        return found + QLatin1Char(' ') + engineSettingsText(selection)
               + QStringLiteral(" on the Config tab decide which signals are confirmed; a longer Lookback gives more bars.");
    }
    const SignalKit::StrategyConfig& config = run.config;
    QStringList causes;
    const std::int64_t withoutRoom = std::max<std::int64_t>(run.signalsWithoutRoom, 0);
    if (withoutRoom > 0) {
        causes << signalsWithoutRoomText(withoutRoom, config) + QStringLiteral(" A lower Slippage or a higher Target 1 RR "
                                                                               "gives them room.");
    }
    if (counts.heldByRegime > 0) {
        causes << countOf(counts.heldByRegime, "signal", "signals")
                      + QStringLiteral(" ran against the trend, and the regime routing holds such signals back.");
    }
    if (counts.onLastBar > 0) {
        causes << countOf(counts.onLastBar, "signal", "signals")
                      + QStringLiteral(" came on the last bar, with no bar left to enter on.");
    }
    const std::int64_t rest = counts.confirmed - withoutRoom - counts.heldByRegime - counts.onLastBar;
    if (rest > 0) {
        causes << countOf(rest, "signal", "signals")
                      + QStringLiteral(" could not be sized: the entry and the stop were at the same price.");
    }
    return QStringLiteral("No trades from %1 in %2:").arg(countOf(counts.confirmed, "confirmed signal", "confirmed signals"), bars)
           + QLatin1Char('\n') + causes.join(QLatin1Char('\n'));
}

QString lookbackNoticeText(std::int64_t typed) {
    const std::int64_t low = minBacktestDays;
    const std::int64_t high = maxBacktestDays;
    if (typed >= low && typed <= high) {
        return {};
    }
    const auto kept = std::clamp<std::int64_t>(typed, low, high);
    return QStringLiteral("Lookback is %1 to %2 days: %3 became %4.")
        .arg(low)
        .arg(high)
        .arg(QLocale().toString(static_cast<qlonglong>(typed)), countOf(kept, "day", "days"));
}

std::vector<PeloxPatternKit::WidgetTrendPoint> buildEquityPoints(const std::optional<BacktestKit::BacktestRun>& run) {
    std::vector<PeloxPatternKit::WidgetTrendPoint> points;
    if (!run || run->trades.empty()) {
        return points;
    }
    double equity = run->startingEquity;
    points.push_back({run->startDate, equity});
    for (const auto& trade : run->trades) {
        equity += trade.pnl();
        if (points.back().date == trade.exitTime) {
            points.back().value = equity;
        } else {
            points.push_back({trade.exitTime, equity});
        }
    }
    return points;
}

QString savedRunMetricsLine(const PriceActionBacktestRun& run) {
    return closedTradesText(run.totalTrades, run.openTrades) + dot + QStringLiteral("Win ")
        + formatPercentWhole(run.winRate) + dot + QStringLiteral("PF ") + formatProfitFactor(run.profitFactor)
        + dot + QStringLiteral("Max DD ") + formatDollars(run.maxDrawdown);
}

QString savedRunExitsLine(const PriceActionBacktestRun& run) {
    QStringList parts;
    if (const auto counts = exitCountsFromRaw(run.exitCountsRaw)) {
        parts << exitsByReasonText(*counts);
    }
    if (run.sizeCappedTrades > 0) {
        const std::int64_t all = run.totalTrades + run.openTrades;
        parts << QStringLiteral("Size capped by buying power on %1 of %2 %3")
                     .arg(QLocale().toString(static_cast<qlonglong>(run.sizeCappedTrades)),
                          QLocale().toString(static_cast<qlonglong>(all)),
                          all == 1 ? QStringLiteral("trade") : QStringLiteral("trades"));
    }
    return parts.join(QLatin1Char('\n'));
}

std::vector<std::pair<QString, QString>> saveSummaryRows(const BacktestKit::BacktestRun& run) {
    const auto& metrics = run.metrics;
    return {{QStringLiteral("Trades"), QString::number(metrics.totalTrades)},
            {QStringLiteral("Win Rate"), QString::asprintf("%.0f%%", metrics.winRate * 100)},
            {QStringLiteral("Profit Factor"), QString::fromStdString(SignalKit::profitFactorText(metrics.profitFactor))},
            {QStringLiteral("Max Drawdown"), QString::asprintf("%.2f", metrics.maxDrawdown)},
            {QStringLiteral("Average R"), QString::asprintf("%.2f", metrics.averageR)}};
}

double riskPercentShown(const Coding::Decimal& fraction) {
    return fraction.toDouble() * 100;
}

std::optional<Coding::Decimal> riskFractionFromPercent(double percent) {
    if (!(percent >= minRiskPercent && percent <= maxRiskPercent)) {
        return std::nullopt;
    }
    return decimalFromDouble(percent / 100);
}

int slippageBps(const SignalKit::SlippageModel& model) {
    return model.kind == SignalKit::SlippageModel::Kind::fixedBps ? model.bps : 0;
}

SignalKit::SlippageModel slippageModelFromBps(int bps) {
    return bps == 0 ? SignalKit::SlippageModel::none() : SignalKit::SlippageModel::fixedBps(bps);
}

QString slippageChoiceText(int bps) {
    return bps == 0 ? QStringLiteral("None") : QLocale().toString(bps) + QStringLiteral(" bps");
}

std::vector<std::pair<QString, int>> slippageChoices(int storedBps) {
    std::vector<int> values{0, 5, 10, 20, slippageBps(SignalKit::StrategyConfig::v10Quality().execution.slippageModel),
                            storedBps};
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<std::pair<QString, int>> choices;
    for (const int bps : values) {
        choices.emplace_back(slippageChoiceText(bps), bps);
    }
    return choices;
}

std::optional<Coding::Decimal> decimalFromDouble(double value) {
    auto decimal = Coding::Decimal::fromDouble(value);
    if (!decimal) {
        return std::nullopt;
    }
    return *decimal;
}

std::optional<double> parseLocaleNumber(const QString& text) {
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(value)) {
        return value;
    }
    return std::nullopt;
}

QString localeNumberText(double value) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

QString priceBarAgeText(const std::optional<double>& last, const QuoteTime& time) {
    return last && !time.isLive() ? quoteAgeLabel(time) : QString();
}

QString pickQuoteAgeText(const QuoteTime& time) {
    const QString age = quoteAgeLabel(time);
    return age.isEmpty() ? QString() : QStringLiteral("Quote ") + age;
}

} // namespace Corvak
