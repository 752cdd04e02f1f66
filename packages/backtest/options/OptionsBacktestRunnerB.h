// What the trades of a bar back-test would have earned in options, priced only
// from quotes in the capture store.
//
// For each bar trade, in order: choose a contract among the option quotes of
// the look-back window before the entry (selectContract); size it in whole
// contracts from the starting equity and the risk fraction (at least 1, sizes
// do not compound); for a mean-reversion trade with debit spreads configured,
// try the spread one strike beyond (selectSpreadShortLeg) and fall back to the
// single contract when it cannot be priced; look up the latest quotes at the
// entry and exit times and fill them with the fill rules. A bar trade that
// cannot be priced produces no option trade.
//
// The option trade leaves when the bar trade does and for its reason (target,
// stop, time stop, session close; the bar back-test closes an intraday
// position with its session, so the option is never held overnight either).
// An option cannot be held past its expiry, the market's close (16:00 New
// York) on its expiry day: a bar trade still open then leaves there as an
// expiry, filled from the last quote before it, and a bar trade that would
// enter at or after it trades no option. A bar trade still open when the data
// ran out gives an open option trade, valued at the last quote. A full run starts from captured
// underlying quotes, builds bars in New York minutes (buildCandles), asks the
// caller's builder for the snapshots and runs the bar back-test first.
//
// The quotes come from the capture database (an OptionsQuoteStore and an
// UnderlyingQuoteStore of OptionsDataKit) or from any other quote source.
// Days to expiry and bar minutes are counted in the runner's zone, New York
// unless another is given. Every store error ends the operation with that
// error, unchanged; missing data never does. Calls are made one at a time in
// bar-trade order and block on the store, so results are deterministic for a
// given database content; run the back-test off the interface thread.
#pragma once

#include "backtest/BacktestRun.h"
#include "backtest/BacktestRunner.h"
#include "backtest/options/QuoteSources.h"
#include "backtest/options/OptionsBacktestRunB.h"
#include "backtest/options/OptionsPricing.h"
#include "signals/config/StrategyConfig.h"
#include "signals/market/CandleSeries.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/time/MarketTimeZone.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace OptionsDataKit {
class OptionsQuoteStore;
class UnderlyingQuoteStore;
} // namespace OptionsDataKit

namespace BacktestKit {

class OptionsBacktestRunnerB {
public:
    // One snapshot per candle, in candle order; the candles are shared storage
    // the snapshots' series may view.
    using SnapshotBuilder = std::function<std::vector<SignalKit::MarketStateSnapshot>(
        const std::string& symbol, SignalKit::Timeframe timeframe, const SignalKit::CandleSeries& candles,
        const SignalKit::StrategyConfig& config)>;

    // Over the capture database's option quotes.
    OptionsBacktestRunnerB(std::shared_ptr<OptionsDataKit::OptionsQuoteStore> optionsStore,
                           OptionsFillRules fillRules,
                           SignalKit::MarketTimeZone zone = SignalKit::MarketTimeZone::newYork());
    // Over any source of option quotes.
    OptionsBacktestRunnerB(std::shared_ptr<OptionQuoteSource> optionsStore, OptionsFillRules fillRules,
                           SignalKit::MarketTimeZone zone = SignalKit::MarketTimeZone::newYork());

    const OptionsFillRules& fillRules() const { return fillRules_; }

    QuoteResult<OptionsBacktestRunB> run(const std::string& symbol, SignalKit::Timeframe timeframe,
                                         Clock::Instant start, Clock::Instant end,
                                         const SignalKit::StrategyConfig& config,
                                         const BacktestRunner::Engines& engines,
                                         UnderlyingQuoteSource& underlyingStore, const SnapshotBuilder& snapshotBuilder,
                                         std::int64_t quoteLookbackMs) const;
    // The same, reading the underlying quotes from the capture database.
    QuoteResult<OptionsBacktestRunB> run(const std::string& symbol, SignalKit::Timeframe timeframe,
                                         Clock::Instant start, Clock::Instant end,
                                         const SignalKit::StrategyConfig& config,
                                         const BacktestRunner::Engines& engines,
                                         const std::shared_ptr<OptionsDataKit::UnderlyingQuoteStore>& underlyingStore,
                                         const SnapshotBuilder& snapshotBuilder, std::int64_t quoteLookbackMs) const;

    QuoteResult<OptionsBacktestRunB> simulate(const BacktestRun& barRun, const SignalKit::StrategyConfig& config,
                                              std::int64_t quoteLookbackMs) const;

    // A single bought contract from entry to exit, leaving for `exitReason`;
    // none when a quote or a fill is missing.
    QuoteResult<std::optional<OptionsTradeB>> singleLegTrade(const OptionsDataKit::OptionContractKey& key,
                                                             std::int64_t entryTs, std::int64_t exitTs,
                                                             std::int32_t contracts,
                                                             OptionsTradeB::ExitReason exitReason) const;
    // A debit spread; none when a quote or a price is missing (never a single contract).
    QuoteResult<std::optional<OptionsTradeB>> debitSpreadTrade(const OptionsDataKit::OptionContractKey& longKey,
                                                               const OptionsDataKit::OptionContractKey& shortKey,
                                                               std::int64_t entryTs, std::int64_t exitTs,
                                                               std::int32_t contracts,
                                                               OptionsTradeB::ExitReason exitReason) const;

    // The market's close on the contract's expiry day (16:00 in the runner's
    // zone), epoch milliseconds; none for an expiry that is not a valid date.
    std::optional<std::int64_t> expiryCloseMs(std::int64_t expiryYYYYMMDD) const;

    // Bars of the timeframe aligned to wall-clock minutes of the runner's
    // zone, one per bar with a priced quote, oldest first.
    std::vector<SignalKit::Candle> buildCandles(std::span<const OptionsDataKit::UnderlyingQuote> quotes,
                                                SignalKit::Timeframe timeframe) const;

    // Whole calendar days from a moment to midnight of the expiry day, at
    // least 0; 0 for an expiry that is not a valid date.
    std::int32_t daysToExpiry(Clock::Instant from, std::int64_t expiryYYYYMMDD) const;

    std::optional<OptionsDataKit::OptionQuote> selectContract(std::span<const OptionsDataKit::OptionQuote> candidates,
                                                              SignalKit::TradeSide side,
                                                              const SignalKit::OptionConstraintPreset& constraints,
                                                              Clock::Instant entryTime, double underlyingPrice,
                                                              double maxStrikeDistancePct) const;

    static std::optional<OptionsDataKit::OptionQuote> selectSpreadShortLeg(
        std::span<const OptionsDataKit::OptionQuote> candidates, const OptionsDataKit::OptionQuote& longLeg,
        SignalKit::TradeSide side);

private:
    std::shared_ptr<OptionQuoteSource> optionsStore_;
    OptionsFillRules fillRules_;
    SignalKit::MarketTimeZone zone_;
};

} // namespace BacktestKit
