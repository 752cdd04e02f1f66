#include "Corvak/Schwab/QuoteTime.h"

#include "Corvak/Schwab/QuoteAgeText.h"
#include "Corvak/Schwab/SchwabStreamingService.h"

#include "PeloxDesignSystem/DisplayFormat.h"

namespace Corvak {

QuoteTime quoteTimeOf(const SchwabStreamingService* streaming, const QString& symbol,
                      std::optional<Clock::Instant> loadedAt) {
    QuoteTime time;
    time.asOf = loadedAt;
    if (streaming) {
        time.streaming = streaming->isStreaming(symbol);
        time.delayed = streaming->isDelayed(symbol);
        if (const auto updated = streaming->lastUpdate(symbol)) {
            time.asOf = updated;
        }
    }
    return time;
}

QString quoteAgeLabel(const QuoteTime& time, const QLocale& locale) {
    if (time.streaming) {
        return time.delayed ? QStringLiteral("delayed") : QString();
    }
    return time.asOf ? quoteAsOfText(*time.asOf, locale) : QStringLiteral("not streaming");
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
