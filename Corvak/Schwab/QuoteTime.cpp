#include "Corvak/Schwab/QuoteTime.h"

#include "Corvak/Schwab/QuoteAgeText.h"
#include "Corvak/Schwab/SchwabStreamingService.h"

#include "PeloxDesignSystem/DisplayFormat.h"

namespace Corvak {

QuoteTime quoteTimeOf(const SchwabStreamingService* streaming, const QString& symbol,
                      std::optional<Clock::Instant> loadedAt, bool loadedDelayed) {
    QuoteTime time;
    time.asOf = loadedAt;
    time.delayed = loadedDelayed;
    if (streaming) {
        time.streaming = streaming->isStreaming(symbol);
        if (const auto updated = streaming->lastUpdate(symbol)) {
            time.asOf = updated;
            time.delayed = streaming->isDelayed(symbol);
        }
    }
    return time;
}

QString quoteAgeLabel(const QuoteTime& time, const QLocale& locale) {
    if (time.streaming) {
        return time.delayed ? QStringLiteral("delayed") : QString();
    }
    if (!time.asOf) {
        return QStringLiteral("not streaming");
    }
    const QString asOf = quoteAsOfText(*time.asOf, locale);
    return time.delayed ? QStringLiteral("delayed, ") + asOf : asOf;
}

QString quoteStatusText(const QuoteTime& time, const QLocale& locale) {
    if (time.streaming) {
        return time.delayed ? QStringLiteral("Delayed quote") : QStringLiteral("Live quote");
    }
    return QStringLiteral("Quote ") + quoteAgeLabel(time, locale);
}

QString quoteTimeCell(const QuoteTime& time, const QLocale& locale) {
    namespace Format = PeloxDesignSystem::DisplayFormat;
    if (time.streaming) {
        return time.delayed ? QStringLiteral("Delayed") : QStringLiteral("Live");
    }
    return time.asOf ? Format::timeWithSeconds(*time.asOf, Format::marketZone(), locale) + QStringLiteral(" ET")
                     : QStringLiteral("—");
}

} // namespace Corvak
