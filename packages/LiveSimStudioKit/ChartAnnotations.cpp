/*
 * Places entry and exit marks on the chart and keeps the list of them. Positions pass through one
 * shared routine for entries and one for exits, which take the candle lookup as a function: either
 * a scan of the list or a bisection of a prepared index. Fills have their own path without a
 * duplicate check, so a fill's mark must be added before its position's entry for the two to merge
 * into one. All paths end in append, which together with items keeps the list bounded.
 */
#include "LiveSimStudioKit/ChartAnnotations.h"

#include "signals/text/FixedText.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace LiveSimStudioKit {

namespace {

// Subtracts the earlier from the later, so the result is never negative and can be compared
// directly.
std::chrono::microseconds distance(Clock::Instant a, Clock::Instant b) {
    return a > b ? a - b : b - a;
}

} // namespace

std::optional<double> snapToCandleTime(std::span<const SignalKit::Candle> candles, Clock::Instant time) {
    if (candles.empty()) {
        return std::nullopt;
    }
    const SignalKit::Candle* best = &candles.front();
    auto bestDistance = distance(best->timestamp, time);
    for (const auto& candle : candles) {
        const auto d = distance(candle.timestamp, time);
        // The strict comparison lets the first of equally near candles win, which in a
        // time-ordered list is the earlier one.
        if (d < bestDistance) {
            best = &candle;
            bestDistance = d;
        }
    }
    return best->close;
}

CandleTimeIndex::CandleTimeIndex(std::span<const SignalKit::Candle> candles) {
    points_.reserve(candles.size());
    for (const auto& candle : candles) {
        points_.emplace_back(candle.timestamp, candle.close);
    }
    // Stability keeps candles of equal time in list order, which nearestClose relies on to pick
    // the first of them.
    std::stable_sort(points_.begin(), points_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::optional<double> CandleTimeIndex::nearestClose(Clock::Instant time) const {
    if (points_.empty()) {
        return std::nullopt;
    }
    const auto byTime = [](const std::pair<Clock::Instant, double>& point, Clock::Instant t) { return point.first < t; };
    // Finds the first point at or after the time; the nearest is either this one or the one just
    // before it.
    auto at = std::lower_bound(points_.begin(), points_.end(), time, byTime);
    // The time is later than every point, so the last one becomes the candidate.
    if (at == points_.end()) {
        --at;
    }
    // With points at 10:00 and 10:02, a lookup for 10:01 lands on 10:02, finds both 60 seconds
    // away and moves to 10:00. The same test leads from the last of several equal times back to
    // their first.
    if (at != points_.begin() && distance(std::prev(at)->first, time) <= distance(at->first, time)) {
        // The earlier one wins a tie; of candles sharing its time, the first.
        at = std::lower_bound(points_.begin(), at, std::prev(at)->first, byTime);
    }
    return at->second;
}

std::string entryDetail(const std::optional<LiveSimKit::OptionType>& optionType, const std::optional<double>& strike,
                        std::int64_t contracts, double price) {
    // Without an option type the trade is shown as a stock, with its price but no contract count.
    if (!optionType) {
        std::string text = "@";
        text += SignalKit::fixedText(price, 2);
        return text;
    }
    std::string text = *optionType == LiveSimKit::OptionType::call ? "CALL" : "PUT";
    text += ' ';
    if (strike) {
        text += '$';
        text += SignalKit::fixedText(*strike, 0);
    }
    text += ' ';
    text += std::to_string(contracts);
    text += "x @$";
    text += SignalKit::fixedText(price, 2);
    return text;
}

std::optional<std::string> exitLabel(const LiveSimKit::VirtualPosition& position) {
    if (!position.closedAt) {
        return std::nullopt;
    }
    const double pnl = position.realizedPnL;
    // The sign goes before the dollar sign, so the amount is formatted from its absolute value:
    // -40 gives -$40. Zero counts as a gain and reads +$0.
    const std::string pnlText = (pnl >= 0 ? "+$" : "-$") + SignalKit::fixedText(std::fabs(pnl), 0);
    std::string type;
    if (position.optionType) {
        type = *position.optionType == LiveSimKit::OptionType::call ? "CALL " : "PUT ";
    }
    return "EXIT " + type + "(" + pnlText + ")";
}

bool ChartAnnotationList::addEntry(const LiveSimKit::VirtualPosition& position,
                                   std::span<const SignalKit::Candle> candles, SignalKit::Uuid id) {
    // The lambda holds only a view of the candles, which suffices because the lookup is used
    // during this call and not stored.
    return addEntryWith(position, [candles](Clock::Instant time) { return snapToCandleTime(candles, time); }, id);
}

bool ChartAnnotationList::addEntry(const LiveSimKit::VirtualPosition& position, const CandleTimeIndex& candles,
                                   SignalKit::Uuid id) {
    return addEntryWith(position, [&candles](Clock::Instant time) { return candles.nearestClose(time); }, id);
}

bool ChartAnnotationList::addExit(const LiveSimKit::VirtualPosition& position,
                                  std::span<const SignalKit::Candle> candles, SignalKit::Uuid id) {
    return addExitWith(position, [candles](Clock::Instant time) { return snapToCandleTime(candles, time); }, id);
}

bool ChartAnnotationList::addExit(const LiveSimKit::VirtualPosition& position, const CandleTimeIndex& candles,
                                  SignalKit::Uuid id) {
    return addExitWith(position, [&candles](Clock::Instant time) { return candles.nearestClose(time); }, id);
}

bool ChartAnnotationList::addEntryWith(const LiveSimKit::VirtualPosition& position, const Snap& snap,
                                       SignalKit::Uuid id) {
    // The check looks at label and time only. It finds marks made by addFill as well as by this
    // method, since both begin their labels with ENTRY.
    if (hasRecentEntryAnnotation("ENTRY", position.openedAt, 1.0)) {
        return false;
    }
    std::optional<double> value = position.underlyingEntryPrice;
    if (!value) {
        value = position.strike;
    }
    // The candles are searched only when neither the underlying's price nor the strike is known;
    // without candles the entry price remains.
    if (!value) {
        value = snap(position.openedAt);
    }
    append(ChartAnnotation{id, position.openedAt, value.value_or(position.entryPrice),
                           "ENTRY " + entryDetail(position.optionType, position.strike, position.contracts,
                                                  position.entryPrice),
                           ChartAnnotationKind::entry});
    return true;
}

// Adds a mark for each call, even when another entry sits at the same time.
bool ChartAnnotationList::addFill(const LiveSimKit::VirtualFill& fill, std::span<const SignalKit::Candle> candles,
                                  SignalKit::Uuid id) {
    std::optional<double> value = fill.underlyingPrice;
    if (!value) {
        value = fill.strike;
    }
    if (!value) {
        value = snapToCandleTime(candles, fill.timestamp);
    }
    append(ChartAnnotation{id, fill.timestamp, value.value_or(fill.price),
                           "ENTRY " + entryDetail(fill.optionType, fill.strike, fill.contracts, fill.price),
                           ChartAnnotationKind::entry});
    return true;
}

bool ChartAnnotationList::addExitWith(const LiveSimKit::VirtualPosition& position, const Snap& snap,
                                      SignalKit::Uuid id) {
    // A missing label means the position is still open, so past this check closedAt has a value
    // and can be dereferenced.
    auto label = exitLabel(position);
    if (!label) {
        return false;
    }
    double fallback = position.lastPrice;
    // For an option, the prices of the underlying and the strike come before the position's own
    // last price. If the underlying's last price is missing and its entry price is 510, the
    // fallback is 510.
    if (position.optionType) {
        fallback = position.underlyingLastPrice.value_or(
            position.underlyingEntryPrice.value_or(position.strike.value_or(position.lastPrice)));
    }
    // Unlike an entry, an exit prefers the candle's close over the prices the position knows; the
    // fallback applies only when there are no candles.
    const auto snapped = snap(*position.closedAt);
    append(ChartAnnotation{id, *position.closedAt, snapped.value_or(fallback), std::move(*label),
                           ChartAnnotationKind::exit});
    return true;
}

// Reading may erase old marks through the mutable member, so concurrent calls need outside
// synchronization. The returned reference shows later changes to the list, and references to its
// elements do not outlast an append that reallocates or trims.
const std::vector<ChartAnnotation>& ChartAnnotationList::items() const {
    if (items_.size() > maxCount) {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(items_.size() - maxCount));
    }
    return items_;
}

void ChartAnnotationList::append(ChartAnnotation annotation) {
    items_.push_back(std::move(annotation));
    // The 600th mark triggers the removal of the oldest 300, so the next trim here is 300 marks
    // away.
    if (items_.size() >= 2 * maxCount) {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(items_.size() - maxCount));
    }
}

bool ChartAnnotationList::hasRecentEntryAnnotation(const std::string& prefix, Clock::Instant time,
                                                   double seconds) const {
    const auto limit = std::chrono::duration<double>(seconds);
    // Only the visible marks count; the list is not trimmed here.
    const auto visible = items_.size() > maxCount ? items_.end() - static_cast<std::ptrdiff_t>(maxCount) : items_.begin();
    // With 450 marks held, the search starts at index 150. A mark before or after the given time
    // counts alike, because the distance has no sign.
    for (const auto& annotation : std::span<const ChartAnnotation>(visible, items_.end())) {
        if (annotation.label.starts_with(prefix) &&
            std::chrono::duration<double>(distance(annotation.timestamp, time)) <= limit) {
            return true;
        }
    }
    return false;
}

} // namespace LiveSimStudioKit
