/*
 * Holds the sample quote and derives the card's attribution, source line, count and footer from a
 * quote record.
 */
#include "CardGridKit/Overview/DailyQuoteModel.h"

namespace CardGridOverview {

const DailyQuoteData& DailyQuoteData::sample() {
    static const DailyQuoteData data{"Do the work you love and the work will love you back.", "Mara Ellison", std::nullopt,
                                     24, true};
    return data;
}

std::string quoteAttribution(const DailyQuoteData& data) { return "— " + data.author; }

std::optional<std::string> quoteSourceLine(const DailyQuoteData& data) {
    // An absent and an empty source are treated alike. The presence test comes first because
    // reading through an empty optional is undefined.
    if (!data.source || data.source->empty()) return std::nullopt;
    return data.source;
}

std::optional<std::string> quoteLibraryCount(const DailyQuoteData& data) {
    // Zero and negative counts give no text; the sample's 24 gives "24".
    if (data.libraryCount < 1) return std::nullopt;
    return std::to_string(data.libraryCount);
}

QuoteFooter quoteFooter(const DailyQuoteData& data) {
    return data.isToday ? QuoteFooter{"Today", "calendar"} : QuoteFooter{"Fallback quote", "sparkles"};
}

} // namespace CardGridOverview
