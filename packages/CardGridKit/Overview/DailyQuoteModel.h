#pragma once

// The daily quote card's record and its texts.

#include <cstdint>
#include <optional>
#include <string>

namespace CardGridOverview {

struct DailyQuoteData {
    std::string text;
    std::string author;
    std::optional<std::string> source;
    std::int64_t libraryCount = 0;
    bool isToday = true;

    bool operator==(const DailyQuoteData&) const = default;
    static const DailyQuoteData& sample();
};

// "— author" (shown even for an empty author in the stacked card).
std::string quoteAttribution(const DailyQuoteData& data);
// The source when present and not empty.
std::optional<std::string> quoteSourceLine(const DailyQuoteData& data);
// The header's count: none below 1.
std::optional<std::string> quoteLibraryCount(const DailyQuoteData& data);
// "Today" or "Fallback quote", with its symbol name.
struct QuoteFooter {
    std::string text;
    std::string symbol;
};
QuoteFooter quoteFooter(const DailyQuoteData& data);

} // namespace CardGridOverview
