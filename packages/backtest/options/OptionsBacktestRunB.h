// The result of the options back-test over captured quotes: one simulated
// option trade per bar trade that could be priced (a single bought contract,
// or a debit spread: the long leg bought, the short leg sold), with per-share
// premiums, a whole number of contracts, and metrics in premium terms at 100
// shares per contract. Compared by value.
//
// Each trade says why it left: the bar trade's own exit (its target, stop,
// time stop or session close), or the option's expiry when that came first.
// A bar trade still open when the data ran out gives an option trade that is
// open too, valued at the last quote: the metrics keep it out of every
// closed-trade figure and count it apart.
#pragma once

#include "backtest/options/OptionsPricing.h"
#include "options-data/OptionContractKey.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace BacktestKit {

struct SpreadLeg {
    OptionsDataKit::OptionContractKey key;
    // How the leg is opened.
    FillSide side = FillSide::buy;
    std::int32_t contracts = 0;
    bool operator==(const SpreadLeg&) const = default;
};

struct OptionsTradeB {
    // expiry: the bar trade was still open at the market's close on the
    // option's expiry day, so the option left there. endOfData: still open
    // when the data ran out; valued at the last quote, it never closed.
    enum class ExitReason { targetHit, stopHit, timeStop, endOfData, sessionClose, expiry };

    // Epoch milliseconds.
    std::int64_t entryTs = 0;
    std::int64_t exitTs = 0;
    // Per share: the buy fill or the spread's net debit.
    double entryPrice = 0;
    // Per share: the sell fill or the spread's net credit at close.
    double exitPrice = 0;
    std::int32_t contracts = 0;
    // One buy leg, or the long leg (buy) then the short leg (sell).
    std::vector<SpreadLeg> legs;
    ExitReason exitReason = ExitReason::endOfData;

    // (exit - entry) × contracts × 100.
    double pnl() const { return (exitPrice - entryPrice) * static_cast<double>(contracts) * 100.0; }
    bool isWin() const { return pnl() > 0; }
    // Still open when the data ran out: its exit is a value, not a close.
    bool isOpen() const { return exitReason == ExitReason::endOfData; }

    bool operator==(const OptionsTradeB&) const = default;
};

// The figures of the closed trades; the open ones are counted apart.
struct OptionsBacktestMetricsB {
    std::int64_t totalTrades = 0;
    double winRate = 0;
    // Winners' P&L over losers' |P&L|; unbounded (infinity) with a winner and
    // no loss, 0 with neither.
    double profitFactor = 0;
    // Largest fall of closed-trade equity below its running peak, in currency.
    double maxDrawdown = 0;
    double totalPnL = 0;
    // Trades still open at the data's end, and their P&L at the last quote.
    std::int64_t openTrades = 0;
    double openPnL = 0;
    // Every trade by why it left (an open one under end of data); only
    // reasons that occur appear.
    std::map<OptionsTradeB::ExitReason, std::int64_t> exitsByReason;

    static OptionsBacktestMetricsB compute(std::span<const OptionsTradeB> trades, double startingEquity);

    bool operator==(const OptionsBacktestMetricsB&) const = default;
};

struct OptionsBacktestRunB {
    std::string symbol;
    // The first and last bar times of the bar run, epoch milliseconds.
    std::int64_t startTs = 0;
    std::int64_t endTs = 0;
    double startingEquity = 0;
    std::vector<OptionsTradeB> trades;
    OptionsBacktestMetricsB metrics;

    // A run whose metrics are computed from its trades.
    static OptionsBacktestRunB make(std::string symbol, std::int64_t startTs, std::int64_t endTs,
                                    double startingEquity, std::vector<OptionsTradeB> trades);

    bool operator==(const OptionsBacktestRunB&) const = default;
};

} // namespace BacktestKit
