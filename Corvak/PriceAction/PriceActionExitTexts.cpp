#include "Corvak/PriceAction/PriceActionExitTexts.h"

#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Coding/Enumeration.h"
#include "signals/signal/SignalEnumerations.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace Corvak {

namespace {

using Reason = BacktestKit::BacktestTrade::ExitReason;

// The reasons a trade closes by, in the order they are listed.
constexpr std::array closingReasons{Reason::targetHit, Reason::stopHit, Reason::timeStop, Reason::sessionClose};
// Every reason, in the order they are stored.
constexpr std::array allReasons{Reason::targetHit, Reason::stopHit, Reason::timeStop, Reason::endOfData,
                                Reason::sessionClose};

const QString dot = QStringLiteral(" · ");

QString count(std::int64_t value) {
    return QLocale().toString(static_cast<qlonglong>(value));
}

QString points(double value) {
    return QLocale().toString(value, 'f', value < 10 ? 2 : 1) + QStringLiteral(" points");
}

QString percent(double fraction) {
    return PeloxDesignSystem::DisplayFormat::percent(fraction, QLocale(), 1);
}

QString tradesText(std::int64_t value) {
    return value == 1 ? QStringLiteral("1 trade") : count(value) + QStringLiteral(" trades");
}

// "it was reached in none of 5 trades", "... in 1 of 5 trades", "the one
// trade never reached it".
QString reachedText(std::int64_t part, std::int64_t whole) {
    if (whole == 1) {
        return part == 0 ? QStringLiteral("the one trade never reached it") : QStringLiteral("the one trade reached it");
    }
    return QStringLiteral("it was reached in ") + (part == 0 ? QStringLiteral("none") : count(part))
           + QStringLiteral(" of ") + tradesText(whole);
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) {
        sum += value;
    }
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// The bars a trade can be held before its time stop closes it: the bars it
// is tested on and the bar that fills the exit.
std::int64_t timeStopBars(const SignalKit::StrategyConfig& config, SignalKit::StrategyType type) {
    const auto candles = type == SignalKit::StrategyType::meanReversion ? config.meanReversion.timeStopCandles
                                                                        : config.breakoutAcceptance.timeStopCandles;
    return static_cast<std::int64_t>(candles) + 1;
}

QString barsText(std::int64_t bars) {
    return bars == 1 ? QStringLiteral("1 bar") : count(bars) + QStringLiteral(" bars");
}

} // namespace

QString exitReasonName(Reason reason) {
    switch (reason) {
    case Reason::targetHit:
        return QStringLiteral("Target");
    case Reason::stopHit:
        return QStringLiteral("Stop");
    case Reason::timeStop:
        return QStringLiteral("Time stop");
    case Reason::sessionClose:
        return QStringLiteral("Session close");
    case Reason::endOfData:
        return QStringLiteral("Open at the data's end");
    }
    return {};
}

QString exitsByReasonText(const ExitCounts& counts) {
    std::int64_t total = 0;
    for (const auto& [reason, number] : counts) {
        total += number;
    }
    if (total == 0) {
        return {};
    }
    QStringList parts;
    for (const auto reason : closingReasons) {
        const auto found = counts.find(reason);
        parts << exitReasonName(reason) + QLatin1Char(' ') + count(found == counts.end() ? 0 : found->second);
    }
    if (const auto open = counts.find(Reason::endOfData); open != counts.end() && open->second > 0) {
        parts << exitReasonName(Reason::endOfData) + QLatin1Char(' ') + count(open->second);
    }
    return QStringLiteral("Exits by reason: ") + parts.join(dot);
}

QString closedTradesText(std::int64_t closed, std::int64_t open) {
    if (open <= 0) {
        return tradesText(closed);
    }
    return (closed == 1 ? QStringLiteral("1 closed trade") : count(closed) + QStringLiteral(" closed trades")) + dot
           + count(open) + QStringLiteral(" open");
}

QStringList idleSettingsTexts(const BacktestKit::BacktestRun& run) {
    QStringList texts;
    std::vector<const BacktestKit::BacktestTrade*> closed;
    std::set<SignalKit::StrategyType> strategies;
    for (const auto& trade : run.trades) {
        if (!trade.isOpen()) {
            closed.push_back(&trade);
            strategies.insert(trade.strategyType);
        }
    }
    const auto closedCount = static_cast<std::int64_t>(closed.size());
    std::set<Reason> reasons;
    for (const auto* trade : closed) {
        reasons.insert(trade->exitReason);
    }
    const bool oneExit = reasons.size() == 1;
    const Reason only = oneExit ? *reasons.begin() : Reason::endOfData;
    // The bars a trade could be held, when every closed trade had the same
    // time stop.
    std::optional<std::int64_t> bars;
    if (strategies.size() == 1) {
        bars = timeStopBars(run.config, *strategies.begin());
    }
    const QString within = bars ? QStringLiteral("within ") + barsText(*bars) + QStringLiteral(" ")
                                : QStringLiteral("within its time stop ");

    if (oneExit && only != Reason::targetHit) {
        std::vector<double> distances;
        std::int64_t reached = 0;
        for (const auto* trade : closed) {
            const double distance = std::fabs(trade->targetPrice - trade->entryPrice);
            distances.push_back(distance);
            reached += trade->mfe >= distance ? 1 : 0;
        }
        QString target = QStringLiteral("Target 1");
        if (strategies == std::set{SignalKit::StrategyType::breakoutAcceptance}) {
            target += QStringLiteral(" at ") + QLocale().toString(run.config.risk.target1RR, 'f', 1)
                      + QStringLiteral(" R");
        } else if (strategies == std::set{SignalKit::StrategyType::meanReversion}) {
            target += QStringLiteral(" (the mean)");
        }
        texts << target + QStringLiteral(" was ") + points(mean(distances)) + QStringLiteral(" away on average; ")
                     + within + reachedText(reached, closedCount) + QLatin1Char('.');
    }
    if (oneExit && only != Reason::stopHit) {
        std::vector<double> distances;
        double deepest = 0;
        for (const auto* trade : closed) {
            distances.push_back(std::fabs(trade->entryPrice - trade->stopPrice));
            deepest = std::max(deepest, trade->mae);
        }
        texts << QStringLiteral("The stop was ") + points(mean(distances))
                     + QStringLiteral(" from the fill on average; ") + within
                     + QStringLiteral("no trade went more than ") + points(deepest) + QStringLiteral(" against it.");
    }
    if (oneExit && only != Reason::timeStop && bars) {
        texts << QStringLiteral("The time stop of ") + barsText(*bars) + QStringLiteral(" never acted: ")
                     + (only == Reason::sessionClose ? QStringLiteral("every trade closed with its session first.")
                                                     : QStringLiteral("every trade left sooner."));
    }

    // The risk budget: a trade sized down to the cash risked what the cash
    // bought, not the budget.
    const bool everyCapped = !run.trades.empty() && std::all_of(run.trades.begin(), run.trades.end(), [](const auto& t) {
        return t.sizeCappedByBuyingPower;
    });
    if (everyCapped) {
        double equity = run.startingEquity;
        double least = 0;
        double most = 0;
        bool first = true;
        for (const auto& trade : run.trades) {
            if (equity > 0) {
                const double risked = trade.quantity * std::fabs(trade.entryPrice - trade.stopPrice) / equity;
                least = first ? risked : std::min(least, risked);
                most = first ? risked : std::max(most, risked);
                first = false;
            }
            equity += trade.pnl();
        }
        const auto all = static_cast<std::int64_t>(run.trades.size());
        QString text = QStringLiteral("Risk ") + percent(run.config.risk.maxRiskPctPerTrade.toDouble())
                       + QStringLiteral(" per trade never set a size: the cash capped ")
                       + (all == 1 ? QStringLiteral("the one trade") : QStringLiteral("all ") + tradesText(all));
        if (!first) {
            text += all == 1 || percent(least) == percent(most)
                        ? QStringLiteral(", which risked ") + percent(most) + QStringLiteral(" of equity")
                        : QStringLiteral(", which risked ") + percent(least) + QStringLiteral(" to ") + percent(most)
                              + QStringLiteral(" of equity");
        }
        texts << text + QLatin1Char('.');
    }
    return texts;
}

std::string exitCountsRaw(const ExitCounts& counts) {
    std::string raw;
    for (const auto reason : allReasons) {
        const auto found = counts.find(reason);
        if (found == counts.end() || found->second <= 0) {
            continue;
        }
        if (!raw.empty()) {
            raw += ';';
        }
        raw += std::string(Coding::toString(reason)) + '=' + std::to_string(found->second);
    }
    return raw;
}

std::optional<ExitCounts> exitCountsFromRaw(const std::string& raw) {
    if (raw.empty()) {
        return std::nullopt;
    }
    ExitCounts counts;
    std::size_t start = 0;
    while (start <= raw.size()) {
        const std::size_t end = std::min(raw.find(';', start), raw.size());
        const std::string part = raw.substr(start, end - start);
        const std::size_t equals = part.find('=');
        if (equals == std::string::npos || equals + 1 >= part.size()) {
            return std::nullopt;
        }
        const auto reason = Coding::fromString<Reason>(part.substr(0, equals));
        const std::string digits = part.substr(equals + 1);
        if (!reason || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            digits.size() > 12) {
            return std::nullopt;
        }
        counts[*reason] = std::stoll(digits);
        start = end + 1;
    }
    return counts;
}

} // namespace Corvak
