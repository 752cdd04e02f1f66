/*
 * Decodes a quote whose figures may sit at the top level, inside nested "quote" and "reference"
 * blocks, or in both. The top-level keys go straight into the result, the blocks go into temporary
 * records, and then each nested value that is present replaces its top-level counterpart. Merging
 * starts only after all three reads have succeeded, so the order of reading decides which source
 * wins.
 */
#include "MeanReversionCore/marketdata/QuoteResponse.h"

namespace MeanReversionCore {

namespace {

// The figures of a live entry's "quote" block that this record keeps.
struct QuoteBlock {
    // All members of this block are optional, so a block with only a few figures still decodes and
    // the gaps fall back to the top level.
    std::optional<double> bidPrice;
    std::optional<double> askPrice;
    std::optional<double> lastPrice;
    std::optional<double> openPrice;
    std::optional<double> highPrice;
    std::optional<double> lowPrice;
    std::optional<double> closePrice;
    std::optional<double> netChange;
    std::optional<std::int64_t> totalVolume;
    // Shorter key than the record's own: this value ends up in tradeTimeInLong, and quoteTime in
    // quoteTimeInLong.
    std::optional<std::int64_t> tradeTime;
    std::optional<std::int64_t> quoteTime;
    // An identifier cannot begin with a digit, hence the underscore; the JSON key is "52WeekHigh"
    // without it.
    std::optional<double> _52WeekHigh;
    std::optional<double> _52WeekLow;
    std::optional<double> mark;
    std::optional<double> markChange;
    std::optional<double> markPercentChange;
    std::optional<double> netPercentChange;
    std::optional<double> volatility;

    using C = QuoteBlock;
    static constexpr std::string_view codingTypeName = "QuoteBlock";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("bidPrice", &C::bidPrice), Coding::field("askPrice", &C::askPrice),
        Coding::field("lastPrice", &C::lastPrice), Coding::field("openPrice", &C::openPrice),
        Coding::field("highPrice", &C::highPrice), Coding::field("lowPrice", &C::lowPrice),
        Coding::field("closePrice", &C::closePrice), Coding::field("netChange", &C::netChange),
        Coding::field("totalVolume", &C::totalVolume), Coding::field("tradeTime", &C::tradeTime),
        Coding::field("quoteTime", &C::quoteTime), Coding::field("52WeekHigh", &C::_52WeekHigh),
        Coding::field("52WeekLow", &C::_52WeekLow), Coding::field("mark", &C::mark),
        Coding::field("markChange", &C::markChange), Coding::field("markPercentChange", &C::markPercentChange),
        Coding::field("netPercentChange", &C::netPercentChange), Coding::field("volatility", &C::volatility));
};

// The texts of a live entry's "reference" block that this record keeps.
struct ReferenceBlock {
    std::optional<std::string> description;
    std::optional<std::string> exchange;
    std::optional<std::string> exchangeName;

    using C = ReferenceBlock;
    static constexpr std::string_view codingTypeName = "ReferenceBlock";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("description", &C::description), Coding::field("exchange", &C::exchange),
                       Coding::field("exchangeName", &C::exchangeName));
};

// The nested value when there is one, else the top-level value already read.
template <typename T>
void prefer(std::optional<T>& member, const std::optional<T>& nested) {
    // Tests presence, not value, so a nested 0 still wins. Top level 10.5 with nested 10.7 gives
    // 10.7; without a nested value 10.5 stays.
    if (nested) {
        member = nested;
    }
}

} // namespace

bool codingDecode(const Coding::Decoder& decoder, QuoteResponse& out) {
    // Walks the record's own field table and stops at the first field that fails. A field added to
    // that table is read here without further change, but it needs its own prefer() line below to
    // be taken from a nested block.
    const bool topLevel = Coding::applyFields(
        [&](const auto&... fields) { return (decoder.decode(fields.name, out.*(fields.member)) && ...); },
        QuoteResponse::codingFields);
    // Optional, so an answer without the nested blocks is still valid.
    std::optional<QuoteBlock> quote;
    std::optional<ReferenceBlock> reference;
    // On failure `out` may already hold some top-level values, so callers must not use it after
    // false.
    if (!topLevel || !decoder.decode("quote", quote) || !decoder.decode("reference", reference)) {
        return false;
    }
    if (quote) {
        prefer(out.bidPrice, quote->bidPrice);
        prefer(out.askPrice, quote->askPrice);
        prefer(out.lastPrice, quote->lastPrice);
        prefer(out.openPrice, quote->openPrice);
        prefer(out.highPrice, quote->highPrice);
        prefer(out.lowPrice, quote->lowPrice);
        prefer(out.closePrice, quote->closePrice);
        prefer(out.netChange, quote->netChange);
        prefer(out.totalVolume, quote->totalVolume);
        prefer(out.tradeTimeInLong, quote->tradeTime);
        prefer(out.quoteTimeInLong, quote->quoteTime);
        prefer(out.fiftyTwoWeekHigh, quote->_52WeekHigh);
        prefer(out.fiftyTwoWeekLow, quote->_52WeekLow);
        prefer(out.mark, quote->mark);
        prefer(out.markChange, quote->markChange);
        prefer(out.markPercentChange, quote->markPercentChange);
        // The nested key is netPercentChange, while the record calls the figure percentChange.
        prefer(out.percentChange, quote->netPercentChange);
        prefer(out.volatility, quote->volatility);
    }
    // Independent of the quote block: either may be present without the other.
    if (reference) {
        prefer(out.description, reference->description);
        prefer(out.exchange, reference->exchange);
        prefer(out.exchangeName, reference->exchangeName);
    }
    return true;
}

} // namespace MeanReversionCore
