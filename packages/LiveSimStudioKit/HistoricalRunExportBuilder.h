// Builds the export package of a finished historical run.
//
// From the stored run (buildExportPackage): one pass over the session's events
// collects signals, orders, fills, snapshots, closed positions and each
// preset's last metrics. Every closed position becomes a trade, ordered by its
// closing time (its opening time when it has none), with the signal that led
// to it, the entry order and fill nearest its opening, and the market state
// nearest its opening and closing. Lookups go through maps built once and a
// bisection over each symbol's time-sorted snapshots, so a long run costs
// little more than reading its events.
//
// From the studio's memory (buildFallbackExportPackage), when the stored run
// can't be read: only the closed positions of the run being exported (by
// session id), with no signal, order, fill or market data, and a note saying
// the package is a fallback.
//
// The final equity, cash and unrealized P&L are totals over the run's presets
// (each preset's last metrics), since every preset trades an account of its
// own and the run's result is their sum.
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimKit/engine/SimMetrics.h"
#include "LiveSimKit/engine/VirtualPosition.h"
#include "LiveSimStudioKit/HistoricalRunContext.h"
#include "LiveSimStudioKit/HistoricalRunExportPackage.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

// The note a fallback package carries.
inline constexpr std::string_view fallbackExportNote =
    "Fallback export: the stored session of this run could not be read, so the package holds only the run's "
    "closed positions from the studio's memory, without signals, orders, fills or market context.";

HistoricalRunExportPackage buildExportPackage(const HistoricalRunContext& context,
                                              const LiveSimKit::LiveSimSession& session,
                                              std::span<const LiveSimKit::SimEvent> events, Clock::Instant now);

HistoricalRunExportPackage buildFallbackExportPackage(
    const HistoricalRunContext& context, const SignalKit::Uuid& sessionID,
    std::span<const LiveSimKit::VirtualPosition> closedPositions,
    const std::map<SignalKit::Uuid, LiveSimKit::SimMetrics>& metricsByPreset, Clock::Instant now);

// "stop_loss" when the price reached the stop, else "target_hit" when it
// reached the target nearest the entry, else "rule_exit". The price is the
// underlying's exit price, or the position's last price without one.
std::string inferCloseReason(const LiveSimKit::VirtualPosition& position, std::optional<double> underlyingExitPrice);

// "atrBased(1.50)", "vwapInvalidation" or "levelInvalidation".
std::string stopModelText(const SignalKit::StopModel& model);

// Counts, win rate, averages and profit factor over the trades; the final
// account values are left to the caller.
HistoricalRunExportSummary summarizeTrades(std::span<const HistoricalRunExportTrade> trades);

} // namespace LiveSimStudioKit
