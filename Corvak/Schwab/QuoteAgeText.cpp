#include "Corvak/Schwab/QuoteAgeText.h"

#include "PeloxDesignSystem/DisplayFormat.h"

namespace Corvak {

QString quoteAsOfText(Clock::Instant updatedAt, const QLocale& locale) {
    namespace Format = PeloxDesignSystem::DisplayFormat;
    return QStringLiteral("as of ") + Format::timeWithSeconds(updatedAt, Format::marketZone(), locale) +
           QStringLiteral(" ET");
}

} // namespace Corvak
