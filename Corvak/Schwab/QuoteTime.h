// Whether a quote a screen shows is live, and if not, since when its values
// stand: the time the stream last moved it, else the time its chain was
// loaded. Screens mark a live quote as such and give any other its time in
// New York ("as of 10:42:13 AM ET"), so a price frozen at a chain's load
// never reads as a current one. A quote the broker marks as delayed (an
// account without real-time entitlements) is never live: where a live quote
// says "Live", a delayed one says "Delayed".
#pragma once

#include "platform/Clock/Instant.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace Corvak {

class SchwabStreamingService;

struct QuoteTime {
    // The symbol streams on the current connection.
    bool streaming = false;
    // When its values were last taken in; absent when nothing says.
    std::optional<Clock::Instant> asOf;
    // The broker marks the values as delayed.
    bool delayed = false;

    // Streams and is not delayed: the only quote a screen calls live.
    bool isLive() const { return streaming && !delayed; }

    bool operator==(const QuoteTime&) const = default;
};

// A symbol's time on `streaming` (none: never streaming): its last streamed
// item while the stream holds its tick, else `loadedAt`. Delayed as the
// stream marks its last item, else as the chain it was loaded with
// (`loadedDelayed`).
QuoteTime quoteTimeOf(const SchwabStreamingService* streaming, const QString& symbol,
                      std::optional<Clock::Instant> loadedAt, bool loadedDelayed = false);

// Beside a quote: empty while it streams live, "delayed" while it streams
// delayed, else "as of 10:42:13 AM ET" ("delayed, as of 10:42:13 AM ET" for a
// delayed one), or "not streaming" when its time is unknown.
QString quoteAgeLabel(const QuoteTime& time, const QLocale& locale = QLocale());

// Beside a pick's prices: "Live quote" while it streams live, "Delayed quote"
// while it streams delayed, else "Quote as of 10:42:13 AM ET" ("Quote delayed,
// as of …"), or "Quote not streaming" when its time is unknown.
QString quoteStatusText(const QuoteTime& time, const QLocale& locale = QLocale());

// A table's time column: "Live" while it streams live, "Delayed" while it
// streams delayed, else "10:42:13 AM ET", or "—" when its time is unknown.
QString quoteTimeCell(const QuoteTime& time, const QLocale& locale = QLocale());

} // namespace Corvak
