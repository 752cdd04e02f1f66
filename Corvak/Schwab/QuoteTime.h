// Whether a quote a screen shows is live, and if not, since when its values
// stand: the time the stream last moved it, else the time its chain was
// loaded. Screens mark a live quote as such and give any other its time in
// New York ("as of 10:42:13 AM ET"), so a price frozen at a chain's load
// never reads as a current one.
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
    // The broker marks it delayed: it streams, but it is not a live figure.
    bool delayed = false;

    // Streaming and not delayed.
    bool isLive() const { return streaming && !delayed; }

    bool operator==(const QuoteTime&) const = default;
};

// A symbol's time on `streaming` (none: never streaming): its last streamed
// item while the stream holds its tick, else `loadedAt`.
QuoteTime quoteTimeOf(const SchwabStreamingService* streaming, const QString& symbol,
                      std::optional<Clock::Instant> loadedAt);

// Beside a quote: empty while it streams live, "delayed" while it streams
// delayed, else "as of 10:42:13 AM ET", or "not streaming" when its time is
// unknown.
QString quoteAgeLabel(const QuoteTime& time, const QLocale& locale = QLocale());

// Beside a pick's prices: "Live quote" while it streams live, "Delayed quote"
// while it streams delayed, else "Quote as of 10:42:13 AM ET", or "Quote not
// streaming" when its time is unknown.
QString quoteStatusText(const QuoteTime& time, const QLocale& locale = QLocale());

// A table's time column: "Live" while it streams live, "Delayed" while it
// streams delayed, else "10:42:13 AM ET", or "—" when its time is unknown.
QString quoteTimeCell(const QuoteTime& time, const QLocale& locale = QLocale());

} // namespace Corvak
