// The quote block of each asset type: prices, sizes, times and status of one
// instrument's quote. Every member may be absent. Widths are part of the
// format: sizes are 32-bit, volumes and times 64-bit, and openInterest is a
// 32-bit integer for futures but a double for options. Times are numbers
// carried as received. The keys "52WeekHigh" and "52WeekLow" begin with a
// digit, so their members carry a leading underscore.
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

// Each member is a std::optional, so a default-constructed block holds nothing, and an empty
// member is not the same as one holding 0. Test a member before reading it: dereferencing an empty
// optional is undefined, value() throws, and an empty optional compares less than any number, so
// lastPrice < 5.0 is true when there is no last price. The struct is an aggregate, so positional
// initializers follow declaration order and a member inserted in the middle shifts those after it.
struct QuoteEquity {
    // An underscore followed by a digit is reserved only in the global namespace, so the name is
    // legal as a class member. The underscore does not reach the JSON, because codingFields spells
    // the key separately.
    std::optional<double> _52WeekHigh;
    std::optional<double> _52WeekLow;
    std::optional<std::string> askMICId;
    std::optional<double> askPrice;
    // The range ends at 2,147,483,647. Adding askSize and bidSize as 32-bit integers can overflow,
    // which is undefined for signed types, so widen to 64 bits before summing.
    std::optional<std::int32_t> askSize;
    // askTime, bidTime, quoteTime and tradeTime are four independent optionals. Nothing here ties
    // them together, so one may be present while another is empty.
    std::optional<std::int64_t> askTime;
    std::optional<std::string> bidMICId;
    std::optional<double> bidPrice;
    std::optional<std::int32_t> bidSize;
    std::optional<std::int64_t> bidTime;
    std::optional<double> closePrice;
    std::optional<double> highPrice;
    std::optional<std::string> lastMICId;
    std::optional<double> lastPrice;
    std::optional<std::int32_t> lastSize;
    std::optional<double> lowPrice;
    std::optional<double> mark;
    // The change members are stored, not computed: assigning mark or lastPrice leaves markChange,
    // markPercentChange, netChange and netPercentChange at their old values.
    std::optional<double> markChange;
    std::optional<double> markPercentChange;
    std::optional<double> netChange;
    std::optional<double> netPercentChange;
    std::optional<double> openPrice;
    std::optional<std::int64_t> quoteTime;
    std::optional<std::string> securityStatus;
    // A volume of 3,000,000,000 is already past the 32-bit maximum of 2,147,483,647, so callers
    // must not narrow this to the type used for sizes.
    std::optional<std::int64_t> totalVolume;
    std::optional<std::int64_t> tradeTime;
    std::optional<double> volatility;

    // The name is held as text of its own, so renaming the struct does not change it; the two have
    // to be kept in step by hand.
    static constexpr std::string_view codingTypeName = "QuoteEquity";
    // Each entry ties a JSON key to a member pointer. The key is a literal, so renaming a member
    // leaves the format alone, while editing the literal changes it. The table must come after the
    // members, because an in-class static initializer can name only members already declared. A
    // new member needs an entry of its own here, since nothing else in the struct connects it to a
    // key.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("52WeekHigh", &QuoteEquity::_52WeekHigh), Coding::field("52WeekLow", &QuoteEquity::_52WeekLow),
        Coding::field("askMICId", &QuoteEquity::askMICId), Coding::field("askPrice", &QuoteEquity::askPrice),
        Coding::field("askSize", &QuoteEquity::askSize), Coding::field("askTime", &QuoteEquity::askTime),
        Coding::field("bidMICId", &QuoteEquity::bidMICId), Coding::field("bidPrice", &QuoteEquity::bidPrice),
        Coding::field("bidSize", &QuoteEquity::bidSize), Coding::field("bidTime", &QuoteEquity::bidTime),
        Coding::field("closePrice", &QuoteEquity::closePrice), Coding::field("highPrice", &QuoteEquity::highPrice),
        Coding::field("lastMICId", &QuoteEquity::lastMICId), Coding::field("lastPrice", &QuoteEquity::lastPrice),
        Coding::field("lastSize", &QuoteEquity::lastSize), Coding::field("lowPrice", &QuoteEquity::lowPrice),
        Coding::field("mark", &QuoteEquity::mark), Coding::field("markChange", &QuoteEquity::markChange),
        Coding::field("markPercentChange", &QuoteEquity::markPercentChange),
        Coding::field("netChange", &QuoteEquity::netChange),
        Coding::field("netPercentChange", &QuoteEquity::netPercentChange),
        Coding::field("openPrice", &QuoteEquity::openPrice), Coding::field("quoteTime", &QuoteEquity::quoteTime),
        Coding::field("securityStatus", &QuoteEquity::securityStatus),
        Coding::field("totalVolume", &QuoteEquity::totalVolume), Coding::field("tradeTime", &QuoteEquity::tradeTime),
        Coding::field("volatility", &QuoteEquity::volatility));
};

// Compared with QuoteEquity, this block has no MICId members, no askTime or bidTime, no mark
// changes and no volatility, and it adds tick and tickAmount. The blocks share no base class, so a
// template that serves several of them must keep to the members they all declare.
struct QuoteForex {
    std::optional<double> _52WeekHigh;
    std::optional<double> _52WeekLow;
    std::optional<double> askPrice;
    std::optional<std::int32_t> askSize;
    std::optional<double> bidPrice;
    std::optional<std::int32_t> bidSize;
    std::optional<double> closePrice;
    std::optional<double> highPrice;
    std::optional<double> lastPrice;
    std::optional<std::int32_t> lastSize;
    std::optional<double> lowPrice;
    std::optional<double> mark;
    std::optional<double> netChange;
    std::optional<double> netPercentChange;
    std::optional<double> openPrice;
    // With no askTime or bidTime in this block, this is the one time given for the quote itself;
    // tradeTime is a separate value and may be present when this is empty.
    std::optional<std::int64_t> quoteTime;
    std::optional<std::string> securityStatus;
    // tick and tickAmount are neighbours of the same type, so swapping them in a positional
    // initializer compiles without an error.
    std::optional<double> tick;
    std::optional<double> tickAmount;
    std::optional<std::int64_t> totalVolume;
    std::optional<std::int64_t> tradeTime;

    static constexpr std::string_view codingTypeName = "QuoteForex";
    // The member pointers must name QuoteForex itself. An entry copied from another block, such as
    // &QuoteEquity::askPrice, is a valid expression, but it points into an unrelated struct and
    // cannot be applied to a QuoteForex.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("52WeekHigh", &QuoteForex::_52WeekHigh), Coding::field("52WeekLow", &QuoteForex::_52WeekLow),
        Coding::field("askPrice", &QuoteForex::askPrice), Coding::field("askSize", &QuoteForex::askSize),
        Coding::field("bidPrice", &QuoteForex::bidPrice), Coding::field("bidSize", &QuoteForex::bidSize),
        Coding::field("closePrice", &QuoteForex::closePrice), Coding::field("highPrice", &QuoteForex::highPrice),
        Coding::field("lastPrice", &QuoteForex::lastPrice), Coding::field("lastSize", &QuoteForex::lastSize),
        Coding::field("lowPrice", &QuoteForex::lowPrice), Coding::field("mark", &QuoteForex::mark),
        Coding::field("netChange", &QuoteForex::netChange),
        Coding::field("netPercentChange", &QuoteForex::netPercentChange),
        Coding::field("openPrice", &QuoteForex::openPrice), Coding::field("quoteTime", &QuoteForex::quoteTime),
        Coding::field("securityStatus", &QuoteForex::securityStatus), Coding::field("tick", &QuoteForex::tick),
        Coding::field("tickAmount", &QuoteForex::tickAmount), Coding::field("totalVolume", &QuoteForex::totalVolume),
        Coding::field("tradeTime", &QuoteForex::tradeTime));
};

// This block has no 52-week members and no markChange, and it is the one block here with
// settleTime and quotedInSession. Like QuoteEquity it times the ask and the bid separately.
struct QuoteFuture {
    std::optional<std::string> askMICId;
    std::optional<double> askPrice;
    std::optional<std::int32_t> askSize;
    std::optional<std::int64_t> askTime;
    std::optional<std::string> bidMICId;
    std::optional<double> bidPrice;
    std::optional<std::int32_t> bidSize;
    std::optional<std::int64_t> bidTime;
    std::optional<double> closePrice;
    // The percent change has its own key in this block. There is no netPercentChange member, so
    // code that gathers that figure across asset types needs a separate case for futures.
    std::optional<double> futurePercentChange;
    std::optional<double> highPrice;
    std::optional<std::string> lastMICId;
    std::optional<double> lastPrice;
    std::optional<std::int32_t> lastSize;
    std::optional<double> lowPrice;
    std::optional<double> mark;
    std::optional<double> netChange;
    // A double holds every 32-bit integer exactly, so code shared with QuoteOption can widen this
    // value without loss. Going the other way could drop a fraction or leave the 32-bit range.
    std::optional<std::int32_t> openInterest;
    std::optional<double> openPrice;
    std::optional<std::int64_t> quoteTime;
    // This has three states: empty, false and true. Writing if (quote.quotedInSession) tests only
    // whether the key was present, so a received false passes the test; use value_or or
    // dereference after checking.
    std::optional<bool> quotedInSession;
    std::optional<std::string> securityStatus;
    std::optional<std::int64_t> settleTime;
    std::optional<double> tick;
    std::optional<double> tickAmount;
    std::optional<std::int64_t> totalVolume;
    std::optional<std::int64_t> tradeTime;

    static constexpr std::string_view codingTypeName = "QuoteFuture";
    // Entries run in the order of the members, 27 of each, so the two lists can be checked against
    // each other from top to bottom after an edit.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("askMICId", &QuoteFuture::askMICId), Coding::field("askPrice", &QuoteFuture::askPrice),
        Coding::field("askSize", &QuoteFuture::askSize), Coding::field("askTime", &QuoteFuture::askTime),
        Coding::field("bidMICId", &QuoteFuture::bidMICId), Coding::field("bidPrice", &QuoteFuture::bidPrice),
        Coding::field("bidSize", &QuoteFuture::bidSize), Coding::field("bidTime", &QuoteFuture::bidTime),
        Coding::field("closePrice", &QuoteFuture::closePrice),
        Coding::field("futurePercentChange", &QuoteFuture::futurePercentChange),
        Coding::field("highPrice", &QuoteFuture::highPrice), Coding::field("lastMICId", &QuoteFuture::lastMICId),
        Coding::field("lastPrice", &QuoteFuture::lastPrice), Coding::field("lastSize", &QuoteFuture::lastSize),
        Coding::field("lowPrice", &QuoteFuture::lowPrice), Coding::field("mark", &QuoteFuture::mark),
        Coding::field("netChange", &QuoteFuture::netChange), Coding::field("openInterest", &QuoteFuture::openInterest),
        Coding::field("openPrice", &QuoteFuture::openPrice), Coding::field("quoteTime", &QuoteFuture::quoteTime),
        Coding::field("quotedInSession", &QuoteFuture::quotedInSession),
        Coding::field("securityStatus", &QuoteFuture::securityStatus),
        Coding::field("settleTime", &QuoteFuture::settleTime), Coding::field("tick", &QuoteFuture::tick),
        Coding::field("tickAmount", &QuoteFuture::tickAmount), Coding::field("totalVolume", &QuoteFuture::totalVolume),
        Coding::field("tradeTime", &QuoteFuture::tradeTime));
};

// The layout is nearer to QuoteFuture than to QuoteOption: it has the MICId members, tick and
// tickAmount, but no delta, gamma or underlyingPrice. It differs from QuoteFuture in having
// markChange and netPercentChange, and in lacking askTime, bidTime and futurePercentChange.
struct QuoteFutureOption {
    std::optional<std::string> askMICId;
    std::optional<double> askPrice;
    std::optional<std::int32_t> askSize;
    std::optional<std::string> bidMICId;
    std::optional<double> bidPrice;
    std::optional<std::int32_t> bidSize;
    std::optional<double> closePrice;
    std::optional<double> highPrice;
    std::optional<std::string> lastMICId;
    std::optional<double> lastPrice;
    std::optional<std::int32_t> lastSize;
    std::optional<double> lowPrice;
    std::optional<double> mark;
    std::optional<double> markChange;
    std::optional<double> netChange;
    std::optional<double> netPercentChange;
    // The type follows QuoteFuture, not QuoteOption, although this block is for options too. Code
    // that treats all options alike must convert one of the two.
    std::optional<std::int32_t> openInterest;
    std::optional<double> openPrice;
    std::optional<std::int64_t> quoteTime;
    std::optional<std::string> securityStatus;
    // Member and key share this spelling. The key is the text matched in the JSON, so respelling
    // it in codingFields would change the format, while renaming the member alone would not.
    std::optional<double> settlemetPrice;
    std::optional<double> tick;
    std::optional<double> tickAmount;
    std::optional<std::int64_t> totalVolume;
    std::optional<std::int64_t> tradeTime;

    static constexpr std::string_view codingTypeName = "QuoteFutureOption";
    // Each key here equals its member's name, as this block has no key that begins with a digit.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("askMICId", &QuoteFutureOption::askMICId),
        Coding::field("askPrice", &QuoteFutureOption::askPrice), Coding::field("askSize", &QuoteFutureOption::askSize),
        Coding::field("bidMICId", &QuoteFutureOption::bidMICId),
        Coding::field("bidPrice", &QuoteFutureOption::bidPrice), Coding::field("bidSize", &QuoteFutureOption::bidSize),
        Coding::field("closePrice", &QuoteFutureOption::closePrice),
        Coding::field("highPrice", &QuoteFutureOption::highPrice),
        Coding::field("lastMICId", &QuoteFutureOption::lastMICId),
        Coding::field("lastPrice", &QuoteFutureOption::lastPrice),
        Coding::field("lastSize", &QuoteFutureOption::lastSize),
        Coding::field("lowPrice", &QuoteFutureOption::lowPrice), Coding::field("mark", &QuoteFutureOption::mark),
        Coding::field("markChange", &QuoteFutureOption::markChange),
        Coding::field("netChange", &QuoteFutureOption::netChange),
        Coding::field("netPercentChange", &QuoteFutureOption::netPercentChange),
        Coding::field("openInterest", &QuoteFutureOption::openInterest),
        Coding::field("openPrice", &QuoteFutureOption::openPrice),
        Coding::field("quoteTime", &QuoteFutureOption::quoteTime),
        Coding::field("securityStatus", &QuoteFutureOption::securityStatus),
        Coding::field("settlemetPrice", &QuoteFutureOption::settlemetPrice),
        Coding::field("tick", &QuoteFutureOption::tick), Coding::field("tickAmount", &QuoteFutureOption::tickAmount),
        Coding::field("totalVolume", &QuoteFutureOption::totalVolume),
        Coding::field("tradeTime", &QuoteFutureOption::tradeTime));
};

// A block of twelve members with no bid, ask, mark or size, so a spread or midpoint cannot be
// worked out from it. A template that reads askPrice will not compile for this type and needs a
// separate branch.
struct QuoteIndex {
    std::optional<double> _52WeekHigh;
    std::optional<double> _52WeekLow;
    std::optional<double> closePrice;
    std::optional<double> highPrice;
    std::optional<double> lastPrice;
    std::optional<double> lowPrice;
    std::optional<double> netChange;
    std::optional<double> netPercentChange;
    std::optional<double> openPrice;
    std::optional<std::string> securityStatus;
    std::optional<std::int64_t> totalVolume;
    // This is the only time in the block. There is no quoteTime to fall back on, so when it is
    // empty the age of the prices is unknown from this struct.
    std::optional<std::int64_t> tradeTime;

    static constexpr std::string_view codingTypeName = "QuoteIndex";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("52WeekHigh", &QuoteIndex::_52WeekHigh), Coding::field("52WeekLow", &QuoteIndex::_52WeekLow),
        Coding::field("closePrice", &QuoteIndex::closePrice), Coding::field("highPrice", &QuoteIndex::highPrice),
        Coding::field("lastPrice", &QuoteIndex::lastPrice), Coding::field("lowPrice", &QuoteIndex::lowPrice),
        Coding::field("netChange", &QuoteIndex::netChange),
        Coding::field("netPercentChange", &QuoteIndex::netPercentChange),
        Coding::field("openPrice", &QuoteIndex::openPrice),
        Coding::field("securityStatus", &QuoteIndex::securityStatus),
        Coding::field("totalVolume", &QuoteIndex::totalVolume), Coding::field("tradeTime", &QuoteIndex::tradeTime));
};

// The smallest block, with nine members and no lastPrice, highPrice, lowPrice or openPrice.
// Everything except nAV also exists in QuoteIndex under the same key and type, so reading a fund's
// data into that type would lose only nAV and could easily go unnoticed.
struct QuoteMutualFund {
    std::optional<double> _52WeekHigh;
    std::optional<double> _52WeekLow;
    std::optional<double> closePrice;
    // The key has exactly this mix of cases. JSON keys are case-sensitive, so "nav" or "NAV" would
    // be a different key.
    std::optional<double> nAV;
    std::optional<double> netChange;
    std::optional<double> netPercentChange;
    std::optional<std::string> securityStatus;
    std::optional<std::int64_t> totalVolume;
    std::optional<std::int64_t> tradeTime;

    static constexpr std::string_view codingTypeName = "QuoteMutualFund";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("52WeekHigh", &QuoteMutualFund::_52WeekHigh),
        Coding::field("52WeekLow", &QuoteMutualFund::_52WeekLow),
        Coding::field("closePrice", &QuoteMutualFund::closePrice), Coding::field("nAV", &QuoteMutualFund::nAV),
        Coding::field("netChange", &QuoteMutualFund::netChange),
        Coding::field("netPercentChange", &QuoteMutualFund::netPercentChange),
        Coding::field("securityStatus", &QuoteMutualFund::securityStatus),
        Coding::field("totalVolume", &QuoteMutualFund::totalVolume),
        Coding::field("tradeTime", &QuoteMutualFund::tradeTime));
};

// The largest block, with 36 members. Many of its keys also occur in QuoteEquity, and since all
// members of both are optional, a mix-up need not show as an error. codingDecode in
// QuoteResponse.cpp therefore goes by the entry's asset type before it tries the envelopes in
// order.
struct QuoteOption {
    std::optional<double> _52WeekHigh;
    std::optional<double> _52WeekLow;
    std::optional<double> askPrice;
    std::optional<std::int32_t> askSize;
    std::optional<double> bidPrice;
    std::optional<std::int32_t> bidSize;
    std::optional<double> closePrice;
    std::optional<double> delta;
    std::optional<double> gamma;
    std::optional<double> highPrice;
    // indAskPrice, indBidPrice and indQuoteTime have keys of their own beside askPrice, bidPrice
    // and quoteTime. Neither set is filled from the other, so a reader that wants a fallback has
    // to code it.
    std::optional<double> indAskPrice;
    std::optional<double> indBidPrice;
    std::optional<std::int64_t> indQuoteTime;
    std::optional<double> impliedYield;
    std::optional<double> lastPrice;
    std::optional<std::int32_t> lastSize;
    std::optional<double> lowPrice;
    std::optional<double> mark;
    std::optional<double> markChange;
    std::optional<double> markPercentChange;
    std::optional<double> moneyIntrinsicValue;
    std::optional<double> netChange;
    std::optional<double> netPercentChange;
    // As a double this can carry a fraction, and it is exact for whole numbers up to
    // 9,007,199,254,740,992. Check the range before converting it to the 32-bit type the futures
    // blocks use.
    std::optional<double> openInterest;
    std::optional<double> openPrice;
    std::optional<std::int64_t> quoteTime;
    std::optional<double> rho;
    std::optional<std::string> securityStatus;
    std::optional<double> theoreticalOptionValue;
    std::optional<double> theta;
    // Nothing in the struct relates timeValue and moneyIntrinsicValue to each other or to a price;
    // each is kept as it was set.
    std::optional<double> timeValue;
    std::optional<std::int64_t> totalVolume;
    std::optional<std::int64_t> tradeTime;
    std::optional<double> underlyingPrice;
    std::optional<double> vega;
    std::optional<double> volatility;

    static constexpr std::string_view codingTypeName = "QuoteOption";
    // Most members are doubles, so the compiler cannot catch a key paired with the wrong one:
    // "rho" tied to &QuoteOption::vega would compile and put the value in the wrong place.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("52WeekHigh", &QuoteOption::_52WeekHigh), Coding::field("52WeekLow", &QuoteOption::_52WeekLow),
        Coding::field("askPrice", &QuoteOption::askPrice), Coding::field("askSize", &QuoteOption::askSize),
        Coding::field("bidPrice", &QuoteOption::bidPrice), Coding::field("bidSize", &QuoteOption::bidSize),
        Coding::field("closePrice", &QuoteOption::closePrice), Coding::field("delta", &QuoteOption::delta),
        Coding::field("gamma", &QuoteOption::gamma), Coding::field("highPrice", &QuoteOption::highPrice),
        Coding::field("indAskPrice", &QuoteOption::indAskPrice),
        Coding::field("indBidPrice", &QuoteOption::indBidPrice),
        Coding::field("indQuoteTime", &QuoteOption::indQuoteTime),
        Coding::field("impliedYield", &QuoteOption::impliedYield), Coding::field("lastPrice", &QuoteOption::lastPrice),
        Coding::field("lastSize", &QuoteOption::lastSize), Coding::field("lowPrice", &QuoteOption::lowPrice),
        Coding::field("mark", &QuoteOption::mark), Coding::field("markChange", &QuoteOption::markChange),
        Coding::field("markPercentChange", &QuoteOption::markPercentChange),
        Coding::field("moneyIntrinsicValue", &QuoteOption::moneyIntrinsicValue),
        Coding::field("netChange", &QuoteOption::netChange),
        Coding::field("netPercentChange", &QuoteOption::netPercentChange),
        Coding::field("openInterest", &QuoteOption::openInterest), Coding::field("openPrice", &QuoteOption::openPrice),
        Coding::field("quoteTime", &QuoteOption::quoteTime), Coding::field("rho", &QuoteOption::rho),
        Coding::field("securityStatus", &QuoteOption::securityStatus),
        Coding::field("theoreticalOptionValue", &QuoteOption::theoreticalOptionValue),
        Coding::field("theta", &QuoteOption::theta), Coding::field("timeValue", &QuoteOption::timeValue),
        Coding::field("totalVolume", &QuoteOption::totalVolume), Coding::field("tradeTime", &QuoteOption::tradeTime),
        Coding::field("underlyingPrice", &QuoteOption::underlyingPrice), Coding::field("vega", &QuoteOption::vega),
        Coding::field("volatility", &QuoteOption::volatility));
};

} // namespace SchwabMarketDataAPI::Components::Schemas

// These seven lines pair with the seven CODING_INSTANTIATE_RECORD lines in QuoteBlocks.cpp, which
// compile the coding once. A record added to this header belongs in both lists. The lines stand
// after the namespace closes, so they give fully qualified names, and after the structs, so the
// types are complete.
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteEquity);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteForex);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteFuture);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteFutureOption);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteIndex);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteMutualFund);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteOption);
