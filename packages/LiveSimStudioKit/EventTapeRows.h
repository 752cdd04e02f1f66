// What the event tape shows of one simulation event: its kind badge (text and
// theme tint), the header's event count, and the detail table the open row
// holds. Each kind reads one payload:
//
//   snapshot TICK (info) Snapshot · signal SIGNAL (success) Signal ·
//   orderPlaced ORDER (warning) Order · orderCancelled CANCEL (warning)
//   Message · fill FILL (info) Fill · positionOpened OPEN (success),
//   positionUpdated UPDATE (info), positionClosed CLOSE (error) Position ·
//   riskBreach RISK (error) Message · annotation NOTE (secondary) Message ·
//   metricsUpdated METRICS (info) Metrics
//
// An event without the payload its table reads opens into nothing; a row
// whose field is absent is left out. The Message table is the exception: a
// message that is missing or is a "preset:" tag gives the note "No additional
// details" instead of rows.
//
// Times come through the caller's formatter (the views use the locale's
// hour, minute and second), money through the studio's formatters.
#pragma once

#include "CardGridKit/NumberLocale.h"
#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimStudioKit/MarketTone.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LiveSimStudioKit {

// The theme colour a badge is drawn in.
enum class TapeTint { info, success, warning, error, secondaryText };

struct EventKindStyle {
    std::string_view badge;
    TapeTint tint;
};

EventKindStyle eventKindStyle(LiveSimKit::SimEventKind kind);

// One labelled value of a detail table; a signed amount carries its tone.
struct DetailRow {
    std::string label;
    std::string value;
    std::optional<MarketTone> tone;

    bool operator==(const DetailRow&) const = default;
};

struct EventDetails {
    std::vector<DetailRow> rows;
    // Shown in place of rows by a Message table without a message.
    std::optional<std::string> note;

    bool operator==(const EventDetails&) const = default;
};

struct TapeTextContext {
    CardGridKit::NumberLocale locale = CardGridKit::NumberLocale::english();
    // The time of an event or a position: "9:31:05 AM" in US English.
    std::function<std::string(Clock::Instant)> timeText;
};

EventDetails eventDetails(const LiveSimKit::SimEvent& event, const TapeTextContext& context);

// "1 event", "0 events", "12 events".
std::string eventCountText(std::size_t count);

// Whether an event is the trader's business: a signal, an order placed or
// cancelled, a fill, a position opened or closed, a risk breach or a note.
// Each bar's tick, the metrics after it and an open position's mark to
// market are the run's bookkeeping.
bool isTradingEvent(LiveSimKit::SimEventKind kind);

// Which events the tape lists: by default the trading events, on request all.
enum class TapeFilter { trading, all };

// What the count above the tape counts: "3 trading events · 821 in all",
// "Last 500 of 612 trading events · 9,140 in all", "821 events" or
// "Showing last 500 of 821 events". `shown` is the rows listed, `matching`
// the run's events the filter lets through and `total` all of the run's; a
// filter that hides nothing is not mentioned.
std::string tapeCountText(TapeFilter filter, std::size_t shown, std::int64_t matching, std::int64_t total,
                          const CardGridKit::NumberLocale& locale = CardGridKit::NumberLocale::english());

// A raw enumeration value with its first letter upper-cased and every other
// letter lower-cased: "meanReversion" -> "Meanreversion", "long" -> "Long".
std::string capitalizedWord(std::string_view raw);

} // namespace LiveSimStudioKit
