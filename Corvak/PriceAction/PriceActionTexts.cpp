#include "Corvak/PriceAction/PriceActionTexts.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "Corvak/Persistence/NumberFormatting.h"
#include "Corvak/Persistence/PriceActionBacktestRun.h"
#include "LiveSimStudioKit/MarketCalendar.h"
#include "platform/Clock/Instant.h"
#include "signals/metrics/ProfitFactor.h"
#include "signals/time/MarketTimeZone.h"

#include <QDateTime>
#include <QLocale>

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

QString signalStopText(const SignalKit::TradeSignal& signal) {
    const QString model = stopModelText(signal.stopModel);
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

std::vector<std::pair<QString, QString>> signalStats(const SignalKit::TradeSignal& signal) {
    // The tile's figures are big and its columns narrow: a priced stop shows
    // its price as the figure and its model beside the caption, as in "Stop
    // (ATR × 1.50)" over "494.10", so that neither is cut.
    const bool priced = signal.stopPrice && std::isfinite(*signal.stopPrice);
    std::vector<std::pair<QString, QString>> stats{
        {QStringLiteral("Entry"), entryModelText(signal.entryModel)},
        priced ? std::pair{QStringLiteral("Stop (") + stopModelText(signal.stopModel) + QLatin1Char(')'),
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
        return lead + QStringLiteral("Market closed");
    return lead + sessionText(snapshot.sessionState) + QStringLiteral(" session");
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
        if (magnitude >= unit.size) {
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

QString tradeExitTimeText(Clock::Instant exitTime) {
    return PeloxDesignSystem::DisplayFormat::marketDateTime(exitTime);
}

QString exitReasonText(const BacktestKit::BacktestTrade& trade, SignalKit::ExitFillRule fill) {
    using Reason = BacktestKit::BacktestTrade::ExitReason;
    const bool sameBar = trade.exitIndex == trade.triggerIndex;
    const QString filled = QStringLiteral(", filled at ") + (sameBar ? QStringLiteral("last ") : QStringLiteral("next "))
                           + (fill == SignalKit::ExitFillRule::mid ? QStringLiteral("mid") : QStringLiteral("open"));
    switch (trade.exitReason) {
    case Reason::targetHit:
        return QStringLiteral("Target ") + formatNumberTwoDecimals(trade.targetPrice) + QStringLiteral(" hit") + filled;
    case Reason::stopHit:
        return QStringLiteral("Stop ") + formatNumberTwoDecimals(trade.stopPrice) + QStringLiteral(" hit") + filled;
    case Reason::timeStop:
        return QStringLiteral("Time stop") + filled;
    case Reason::endOfData:
        return QStringLiteral("End of data") + filled;
    }
    return {};
}

QString signalsWithoutRoomText(std::int64_t count) {
    if (count <= 0) {
        return {};
    }
    return (count == 1 ? QStringLiteral("1 signal opened no trade: its first target was")
                       : QStringLiteral("%1 signals opened no trade: their first target was").arg(count))
           + QStringLiteral(" too close to pay the slippage of the entry and the exit, or ")
           + (count == 1 ? QStringLiteral("its") : QStringLiteral("their"))
           + QStringLiteral(" stop was already crossed at the fill.");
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
    return QStringLiteral("%1 trades").arg(run.totalTrades) + dot + QStringLiteral("Win ")
        + formatPercentWhole(run.winRate) + dot + QStringLiteral("PF ") + formatProfitFactor(run.profitFactor)
        + dot + QStringLiteral("Max DD ") + formatNumberTwoDecimals(run.maxDrawdown);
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

QString pickQuoteAgeText(const QuoteTime& time) {
    const QString age = quoteAgeLabel(time);
    return age.isEmpty() ? QString() : QStringLiteral("Quote ") + age;
}

} // namespace Corvak
