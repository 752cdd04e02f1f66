// What the Price Action screens show, as plain functions: the texts of a
// signal's values, the snapshot tiles' lines, the back-test figures and equity
// curve, the saved-run line, the save sheet's summary, and the configuration
// form's conversions between what a field shows and what it stores.
//
// Numbers follow the user's current locale (QLocale's default) unless a text
// says otherwise; the save sheet's summary is printf-style, always with a
// decimal point.
#pragma once

#include "Corvak/PriceAction/PriceActionSignals.h"
#include "Corvak/Schwab/QuoteTime.h"
#include "backtest/BacktestRun.h"
#include "PeloxPatternKit/Data/WidgetTrendPoint.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Decimal.h"
#include "signals/config/BacktestConfig.h"
#include "signals/config/ExecutionConfig.h"
#include "signals/config/StrategyConfig.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/signal/TradeSignal.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Corvak {

struct PriceActionBacktestRun;

// "Long" / "Short".
QString sideText(SignalKit::TradeSide side);
// "Breakout" / "Mean Reversion".
QString strategyText(SignalKit::StrategyType type);
// "Candidate" / "Confirmed" / "Invalidated".
QString signalStateText(SignalKit::SignalState state);
// "Break + Hold" / "Reclaim + Pullback" / "Rejection + Breakdown".
QString entryModelText(SignalKit::EntryModel model);
// "ATR × 1.50", "VWAP", "Level".
QString stopModelText(const SignalKit::StopModel& model);
// How a signal placed its stop and how far from the entry (the signal bar's
// close) that put it, when the signal says: "1.5 ATR beyond VWAP · 5.7 ATR
// from entry", "1.5 ATR from entry"; else the model, "ATR × 1.50".
QString stopRuleText(const SignalKit::TradeSignal& signal);
// The card's detail for a stop whose signal measured it beyond a structure:
// "Stop 1.5 ATR beyond VWAP"; empty otherwise (the figure's caption, "Stop ·
// 5.7 ATR from entry", carries the distance, or the model).
QString signalStopLineText(const SignalKit::TradeSignal& signal);
// A signal's stop as its card shows it: the price the signal placed it at and
// how it placed it, "494.10 (1.5 ATR beyond VWAP · 5.7 ATR from entry)" or
// "494.10 (ATR × 1.50)"; only the rule for a signal without a stop price.
QString signalStopText(const SignalKit::TradeSignal& signal);
// "PDH", "ORL", ...
QString keyLevelText(SignalKit::KeyLevelType type);
// "PDH at 512.34".
QString triggerText(const SignalKit::KeyLevel& level);
// "1m" / "5m" / "15m".
QString timeframeText(SignalKit::Timeframe timeframe);
// "Premarket" / "Open" / "Regular" / "Afterhours".
QString sessionText(SignalKit::SessionState session);
// A signal's time on the market's (New York) clock, in the app's short date
// and time format: "Mar 6, 2026, 10:15 AM" in US English.
QString marketTimeText(Clock::Instant instant);
// "72%".
QString confidenceText(double confidence);

// The signal tile's detail: "Confirmed breakout · PDH at 512.34".
QString signalDetailText(const SignalKit::TradeSignal& signal);
// How long before `now` a signal came, in whole minutes: "just now",
// "12 min ago", "8 h 27 min ago", "3 d ago".
QString signalAgeText(Clock::Instant signalTime, Clock::Instant now);
// When a signal came and how long ago, on the market's clock: "12:53 PM ET ·
// 8 h 27 min ago"; a signal of an earlier New York day shows its date too.
QString signalTimeText(Clock::Instant signalTime, Clock::Instant now);
// Whether the regular session trades at `now`: a trading day of the New York
// calendar, from the 9:30 open to the close (13:00 on an early-close day).
bool isRegularSessionOpen(Clock::Instant now);
// The signal tile's text while the live session has no confirmed signal:
// without any, "No confirmed signal yet. Refresh live data to look for one.";
// when the newest one is of an earlier session (the Signals tab lists it),
// "No signal yet today." and that one as past: "Earlier session: Confirmed
// breakout · PDH at 496.75 · Dec 28".
QString noLiveSignalText(const std::optional<SignalKit::TradeSignal>& earlier);
// The signal tile's figures: Entry, Stop and the first target (or "Target" "—").
// A priced stop is ("Stop (ATR × 1.50)", "494.10"), or ("Stop · 5.7 ATR from
// entry", "494.10") when its signal measured it, else ("Stop", "ATR × 1.50").
std::vector<std::pair<QString, QString>> signalStats(const SignalKit::TradeSignal& signal);

// The VWAP tile's detail: "SPY · 5m · Regular session", the session of the
// snapshot's last bar, or "SPY · 5m · Market closed" while the regular session
// is closed at `now`.
QString snapshotContextText(const SignalKit::MarketStateSnapshot& snapshot, Clock::Instant now);
// "1.3× average volume", or "No average volume yet" without an average.
QString volumeRatioText(double volumeNow, double volumeAverage);

// Whether the snapshot's bars are of a session before `now`'s New York day:
// before the open (or on a day without a session) the latest bars are of
// the last finished session.
bool isOfEarlierSession(const SignalKit::MarketStateSnapshot& snapshot, Clock::Instant now);
// The levels tile: the prior day's high and low and the opening range, and a
// caption naming the session each comes from. In the snapshot's own session
// (the live one): its prior day and its opening range, "Prior day Dec 26 ·
// opening range Dec 29". Before the open the prior day is the last finished
// session, the snapshot's own, whose range `lastSession` gives, and today's
// opening range has not formed: "Prior day Dec 29 · opening range not yet
// formed".
struct LevelsTileText {
    std::vector<std::pair<QString, QString>> stats;
    QString caption;
};
LevelsTileText levelsTileText(const SignalKit::MarketStateSnapshot& snapshot,
                              const std::optional<SessionRange>& lastSession, Clock::Instant now);
// A figure's caption naming its session when the snapshot is of an earlier
// one: "RSI 55 · Dec 29"; the caption itself for the live session.
QString sessionCaption(const QString& caption, const SignalKit::MarketStateSnapshot& snapshot, Clock::Instant now);
// "1.2M", "850K": at most one fraction digit, a whole figure without it;
// one that rounds to a thousand of its unit reads in the next ("1M").
QString compactVolumeText(double volume);

// Whole dollars with a sign on every non-zero value: "+$250", "-$1,340", "$0".
QString formatSignedCurrencyWhole(double value);
// "+1.50R", "-1.00R", "0.00R".
QString rMultipleText(double rMultiple);
// "+125.40", "-37.50", "0.00".
QString signedAmountText(double value);
// Dollars and cents with a sign on every non-zero value: "+$125.40",
// "-$37.50", "$0.00".
QString signedMoneyText(double value);
// A trade's size in shares: whole shares without a fraction ("1,200"), a
// fractional size with two digits ("284.55").
QString shareCountText(double quantity);
// When a back-test trade closed, in market time: "Mar 5, 2026, 2:05 PM ET".
QString tradeExitTimeText(Clock::Instant exitTime);
// What closed a back-test trade and where it filled, since the fill is a
// later bar's price and not the level that was reached: "Target 493.50 hit,
// filled at next open", "Stop 494.20 hit, filled at next mid", "Time stop,
// filled at next open", "Session close, filled at the session's last open"
// (an intraday position leaves with its session), "Open at the data's end,
// valued at last open" (it never closed). A trigger on the last bar fills on
// that bar ("filled at last open").
QString exitReasonText(const BacktestKit::BacktestTrade& trade, SignalKit::ExitFillRule fill);

// Why confirmed signals opened no trade, naming the settings that decide it,
// empty when none did: "3 signals opened no trade: their first target
// (Target 1 RR 0.80, under Risk) was too close to pay the slippage of the
// entry and the exit (Slippage 3 bps, under Execution), or their stop was
// already crossed at the fill."
QString signalsWithoutRoomText(std::int64_t count, const SignalKit::StrategyConfig& config);
// What a run charged: "Costs: slippage of 3 bps on every entry and exit fill,
// no commission." or "Costs: no slippage, no commission."
QString backtestCostsText(const SignalKit::StrategyConfig& config);
// Why a run made no trade, from what became of its signals and the
// configuration it ran with, naming the setting that would change it; empty
// for a run with trades.
QString emptyRunReasonText(const BacktestKit::BacktestRun& run, const BacktestSignalCounts& counts, int days,
                           StrategySelection selection);
// Beside the lookback when a typed number of days lay outside 1...10 and was
// clamped: "Lookback is 1 to 10 days: 20 became 10 days."; empty inside.
QString lookbackNoticeText(std::int64_t typed);
// The lookback field's unit after its number: " day" for 1, else " days".
QString lookbackSuffixText(int days);

// How many of a run's trades the account's cash sized down from what their
// risk budget would have bought, empty when none: "Size capped by buying
// power on 3 of 12 trades".
QString sizeCappedText(const BacktestKit::BacktestRun& run);

// The equity after each exit, starting at the run's start; trades exiting at
// the same moment make one point. Empty without trades.
std::vector<PeloxPatternKit::WidgetTrendPoint> buildEquityPoints(const std::optional<BacktestKit::BacktestRun>& run);

// "12 trades · Win 50% · PF 1.50 · Max DD 0.08", or "4 closed trades · 1 open
// · ..." when a trade was still open at the data's end.
QString savedRunMetricsLine(const PriceActionBacktestRun& run);
// Below it, what the run kept of its exits: "Exits by reason: Target 0 · Stop
// 1 · Time stop 3 · Session close 1" and, on another line, "Size capped by
// buying power on 4 of 5 trades"; empty for a run saved before they were kept.
QString savedRunExitsLine(const PriceActionBacktestRun& run);

// The save sheet's summary rows after "Symbol": Trades, Win Rate, Profit
// Factor, Max Drawdown, Average R.
std::vector<std::pair<QString, QString>> saveSummaryRows(const BacktestKit::BacktestRun& run);

// The configuration form's conversions.
// "Max Risk %" shows the stored fraction times 100 and stores percent / 100.
inline constexpr double minRiskPercent = 0.1;
inline constexpr double maxRiskPercent = 100;
double riskPercentShown(const Coding::Decimal& fraction);
// The fraction to store for a typed percent; nothing outside 0.1...100.
std::optional<Coding::Decimal> riskFractionFromPercent(double percent);
// "Slippage" works on basis points: none is 0, fixedBps n is n; 0 stores none.
int slippageBps(const SignalKit::SlippageModel& model);
SignalKit::SlippageModel slippageModelFromBps(int bps);
// "None" or "3 bps".
QString slippageChoiceText(int bps);
// The Slippage choices, ascending: None, 5, 10 and 20 bps, the starting
// configuration's slippage (3 bps), and the stored one, so the choice that is
// charged is always there to be seen and picked again.
std::vector<std::pair<QString, int>> slippageChoices(int storedBps);
// A decimal field's typed number, stored as a decimal.
std::optional<Coding::Decimal> decimalFromDouble(double value);
// A number typed in the user's locale ("1,234.5" or "1.234,5"); nothing when
// the text is no number.
std::optional<double> parseLocaleNumber(const QString& text);
// How a stored number reads in a field: the locale's format, without
// trailing zeros.
QString localeNumberText(double value);

// Beside a recommended contract's prices: empty while they stream, else
// "Quote as of 10:42:13 AM ET" (New York time, the user's locale), or "Quote
// not streaming" when their time is unknown.
QString pickQuoteAgeText(const QuoteTime& time);
// Beside the price bar's last price: empty without a price or while it
// streams live; else "as of 10:42:13 AM ET", "delayed", or "not streaming".
QString priceBarAgeText(const std::optional<double>& last, const QuoteTime& time);

} // namespace Corvak
