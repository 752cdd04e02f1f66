#include "Corvak/StraddleStrangle/StraddleTexts.h"

#include "Corvak/Persistence/NumberFormatting.h"

#include "StraddleKit/StraddlePreset.h"

#include <QLocale>

#include <cmath>

namespace Corvak::StraddleTexts {

QStringList sectionTitles() {
    return {QStringLiteral("Live"), QStringLiteral("Config"), QStringLiteral("Backtest"), QStringLiteral("Results")};
}

QString modeTitle(StraddleKit::StraddleMode mode) {
    return mode == StraddleKit::StraddleMode::straddle ? QStringLiteral("Straddle") : QStringLiteral("Strangle");
}

QString levelsTitle(StraddleKit::LevelsMode mode) {
    return mode == StraddleKit::LevelsMode::percentBand ? QStringLiteral("Percent Band") : QStringLiteral("ATR Band");
}

QString presetTitle(StraddleKit::StraddlePreset preset) {
    switch (preset) {
    case StraddleKit::StraddlePreset::standard:
        return QStringLiteral("Default");
    case StraddleKit::StraddlePreset::conservative:
        return QStringLiteral("Conservative");
    case StraddleKit::StraddlePreset::aggressive:
        return QStringLiteral("Aggressive");
    }
    return {};
}

QString exitReasonTitle(StraddleKit::ExitReason reason) {
    using StraddleKit::ExitReason;
    switch (reason) {
    case ExitReason::invalidation:
        return QStringLiteral("Invalidation");
    case ExitReason::trailFromPeak:
        return QStringLiteral("Trail from Peak");
    case ExitReason::trailFromTrough:
        return QStringLiteral("Trail from Trough");
    case ExitReason::meanRevertFlatten:
        return QStringLiteral("Mean Revert");
    case ExitReason::endOfData:
        return QStringLiteral("End of Data");
    case ExitReason::expiration:
        return QStringLiteral("Expiration");
    }
    return {};
}

std::vector<std::pair<QString, QString>> saveSummary(const StraddleKit::StraddleMetrics& metrics) {
    return {
        {QStringLiteral("Total Return"), QString::asprintf("%+.1f%%", metrics.totalReturn * 100)},
        {QStringLiteral("Sharpe Ratio"), QString::asprintf("%.2f", metrics.sharpeRatio)},
        {QStringLiteral("Max Drawdown"), QString::asprintf("%.1f%%", metrics.maxDrawdown * 100)},
        {QStringLiteral("Win Rate"), QString::asprintf("%.0f%%", metrics.winRate * 100)},
        {QStringLiteral("Trades"), QString::number(metrics.totalTrades)},
    };
}

QString profitFactorText(double profitFactor) {
    if (std::isinf(profitFactor)) {
        return QStringLiteral("∞");
    }
    return std::isfinite(profitFactor) ? formatNumberTwoDecimals(profitFactor) : dash;
}

std::vector<Tile> resultTiles(const StraddleKit::StraddleMetrics& m) {
    const bool traded = m.totalTrades > 0;
    const auto ratio = [&](double value) { return traded ? formatSignedPercentOneDecimal(value) : dash; };
    return {
        {QStringLiteral("Total return"), ratio(m.totalReturn),
         QStringLiteral("Final equity %1").arg(formatDollarsWhole(m.finalEquity))},
        {QStringLiteral("Annualized"), ratio(m.annualizedReturn), {}},
        {QStringLiteral("Sharpe"), traded ? formatNumberTwoDecimals(m.sharpeRatio) : dash, {}},
        {QStringLiteral("Max drawdown"), traded ? formatPercentOneDecimal(m.maxDrawdown) : dash, {}},
        {QStringLiteral("Win rate"), traded ? formatPercentWhole(m.winRate) : dash,
         QStringLiteral("%1 trades").arg(m.totalTrades)},
        {QStringLiteral("Profit factor"), traded ? profitFactorText(m.profitFactor) : dash,
         traded ? QStringLiteral("Average hold %1 bars").arg(std::llround(m.avgHoldingBars)) : QString()},
        {QStringLiteral("Call wins"), traded ? formatPercentWhole(m.callWinRate) : dash,
         traded ? QStringLiteral("Avg %1").arg(dollarsText(m.avgCallPnL)) : QString()},
        {QStringLiteral("Put wins"), traded ? formatPercentWhole(m.putWinRate) : dash,
         traded ? QStringLiteral("Avg %1").arg(dollarsText(m.avgPutPnL)) : QString()},
    };
}

LiveFigures liveFigures(const StraddleLiveQuote& quote, std::int64_t contractsPerLeg) {
    LiveFigures figures;
    const double shares = static_cast<double>(contractsPerLeg) * 100.0;
    if (quote.callAsk && quote.putAsk) {
        figures.debitAtAsk = (*quote.callAsk + *quote.putAsk) * shares;
    }
    if (quote.callBid && quote.putBid) {
        figures.creditAtBid = (*quote.callBid + *quote.putBid) * shares;
    }
    if (quote.callMark && quote.putMark) {
        figures.combinedMark = *quote.callMark + *quote.putMark;
        if (quote.underlyingPrice > 0) {
            figures.breakEvenMove = *figures.combinedMark / quote.underlyingPrice;
        }
    }
    return figures;
}

QString priceText(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? QLocale().toString(*value, 'f', 2) : dash;
}

QString dollarsText(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? formatDollars(*value) : dash;
}

QStringList tradeHeaders() {
    return {QStringLiteral("Entry"),    QStringLiteral("Entry spot"), QStringLiteral("Strikes"),
            QStringLiteral("Call P&L"), QStringLiteral("Put P&L"),    QStringLiteral("P&L"),
            QStringLiteral("Call exit"), QStringLiteral("Put exit"),  QStringLiteral("Holding")};
}

QStringList tradeRow(const StraddleKit::StraddleTrade& trade) {
    const QString strikes = trade.callStrike == trade.putStrike
                                ? QString::number(trade.callStrike, 'f', 0)
                                : QStringLiteral("%1 / %2").arg(trade.callStrike, 0, 'f', 0).arg(trade.putStrike, 0, 'f', 0);
    return {formatRunDate(trade.entryDate),
            priceText(trade.entrySpot),
            strikes,
            dollarsText(trade.callPnL),
            dollarsText(trade.putPnL),
            dollarsText(trade.totalPnL),
            exitReasonTitle(trade.callExitReason),
            exitReasonTitle(trade.putExitReason),
            QStringLiteral("%1 bars").arg(trade.holdingBars)};
}

} // namespace Corvak::StraddleTexts
