// The descriptive blocks of a quote: the reference block of each asset type,
// an equity's or fund's fundamentals, and an equity's regular- and extended-
// market figures, with the letter and number codes they use.
//
// Every member may be absent. Only Fundamental has date-time members, coded by
// the client's date format (ISO 8601 internet date-time); its divExDate is a
// text held as received. DivFreq is an integer enumeration: it travels as a
// JSON number, and a text (even "4") or an unlisted number fails. The broker
// writes 0 for an instrument that pays no dividend, so 0 is a case too.
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "market-data-api/Components/Schemas/ExpirationType.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

// Describes instruments through flat records of optional members, each with a table that links
// external keys to pointers to members. Coded letters and numbers become scoped enumerations, and
// the codingEnumeration overload chosen by a member's type holds the mapping. The envelopes in
// QuoteResponses.h embed these records under keys such as "reference" and "fundamental", so a
// figure is reached through two optionals. No record derives one member from another or compares
// them. The macros at the end refer to the coding compiled in ReferenceBlocks.cpp.
enum class ContractType { P, C };
// Only the type of the unnamed parameter matters, as it picks the overload. The texts are
// case-distinct literals: the row holds "P", not "p".
constexpr auto codingEnumeration(ContractType) {
    return Coding::stringEnumeration<ContractType>("ContractType", {{ContractType::P, "P"}, {ContractType::C, "C"}});
}

// Scoped, so its A and P don't clash with ExerciseType::A or ContractType::P in the same
// namespace. The same letter in two fields therefore gives values of two types that can't be mixed
// by accident.
enum class FundStrategy { A, L, P, Q, S };
constexpr auto codingEnumeration(FundStrategy) {
    return Coding::stringEnumeration<FundStrategy>("FundStrategy", {{FundStrategy::A, "A"},
                                                                    {FundStrategy::L, "L"},
                                                                    {FundStrategy::P, "P"},
                                                                    {FundStrategy::Q, "Q"},
                                                                    {FundStrategy::S, "S"}});
}

// Used by ReferenceOption only. ReferenceFutureOption has no member of this type and carries a
// text, expirationStyle, instead.
enum class ExerciseType { A, E };
constexpr auto codingEnumeration(ExerciseType) {
    return Coding::stringEnumeration<ExerciseType>("ExerciseType", {{ExerciseType::A, "A"}, {ExerciseType::E, "E"}});
}

// The leading underscore is there because a C++ identifier can't begin with a digit. The
// enumerators have no explicit values, so they count up from 0 by position: _4 is 4, but _6 is 5,
// _11 is 6 and _12 is 7. A static_cast to int therefore doesn't give the frequency;
// static_cast<int>(DivFreq::_12) is 7, not 12.
enum class DivFreq { _0, _1, _2, _3, _4, _6, _11, _12 };
// This table is the only link between an enumerator and its number. The input 11 maps to
// DivFreq::_11, whose underlying value is 6, and is written back as 11. Numbers in the gaps, such
// as 5 or 7 to 10, have no row.
constexpr auto codingEnumeration(DivFreq) {
    return Coding::integerEnumeration<DivFreq>("DivFreq", {{DivFreq::_0, 0},
                                                           {DivFreq::_1, 1},
                                                           {DivFreq::_2, 2},
                                                           {DivFreq::_3, 3},
                                                           {DivFreq::_4, 4},
                                                           {DivFreq::_6, 6},
                                                           {DivFreq::_11, 11},
                                                           {DivFreq::_12, 12}});
}

// Shares description, exchange and exchangeName with the other reference records, but by
// repetition, so a change to one of those members has to be made in each struct.
struct ReferenceEquity {
    std::optional<std::string> cusip;
    std::optional<std::string> description;
    std::optional<std::string> exchange;
    std::optional<std::string> exchangeName;
    std::optional<std::string> fsiDesc;
    // A 32-bit count, at most 2,147,483,647, whereas htbRate beside it is a double. Neither is
    // tied to isHardToBorrow: the flag may be present while both are absent, so check each before
    // reading it.
    std::optional<std::int32_t> htbQuantity;
    std::optional<double> htbRate;
    // An absent flag means that nothing was said, which differs from false. Testing the optional
    // itself shows only presence; the contained value has to be read as well. isShortable is a
    // separate flag and is not computed from this one.
    std::optional<bool> isHardToBorrow;
    std::optional<bool> isShortable;
    std::optional<std::string> otcMarketTier;

    static constexpr std::string_view codingTypeName = "ReferenceEquity";
    // Placed after the members because each pointer to member needs its member declared first. The
    // key is what the outside sees, so a C++ rename is harmless to the data only while the quoted
    // text stays as it is.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("cusip", &ReferenceEquity::cusip), Coding::field("description", &ReferenceEquity::description),
        Coding::field("exchange", &ReferenceEquity::exchange),
        Coding::field("exchangeName", &ReferenceEquity::exchangeName),
        Coding::field("fsiDesc", &ReferenceEquity::fsiDesc),
        Coding::field("htbQuantity", &ReferenceEquity::htbQuantity),
        Coding::field("htbRate", &ReferenceEquity::htbRate),
        Coding::field("isHardToBorrow", &ReferenceEquity::isHardToBorrow),
        Coding::field("isShortable", &ReferenceEquity::isShortable),
        Coding::field("otcMarketTier", &ReferenceEquity::otcMarketTier));
};

// The only reference record with a marketMaker. Its hours are under the key "tradingHours", while
// ReferenceFuture uses "futureTradingHours", so the two can't be read through one common member
// name.
struct ReferenceForex {
    std::optional<std::string> description;
    std::optional<std::string> exchange;
    std::optional<std::string> exchangeName;
    std::optional<bool> isTradable;
    std::optional<std::string> marketMaker;
    std::optional<std::string> product;
    // Held as plain text; no structure is imposed on it here, so a reader that needs opening and
    // closing times has to parse it.
    std::optional<std::string> tradingHours;

    static constexpr std::string_view codingTypeName = "ReferenceForex";
    static constexpr auto codingFields = Coding::fields(Coding::field("description", &ReferenceForex::description),
                                                        Coding::field("exchange", &ReferenceForex::exchange),
                                                        Coding::field("exchangeName", &ReferenceForex::exchangeName),
                                                        Coding::field("isTradable", &ReferenceForex::isTradable),
                                                        Coding::field("marketMaker", &ReferenceForex::marketMaker),
                                                        Coding::field("product", &ReferenceForex::product),
                                                        Coding::field("tradingHours", &ReferenceForex::tradingHours));
};

// Many keys repeat the word future, and the members follow them exactly. What the option records
// call multiplier is futureMultiplier here.
struct ReferenceFuture {
    std::optional<std::string> description;
    std::optional<std::string> exchange;
    std::optional<std::string> exchangeName;
    std::optional<std::string> futureActiveSymbol;
    // A double, unlike the 64-bit integer expirationDate of ReferenceFutureOption. A double holds
    // whole numbers exactly up to 9,007,199,254,740,992, and a fraction is possible too, so
    // convert with care before comparing the two.
    std::optional<double> futureExpirationDate;
    std::optional<bool> futureIsActive;
    std::optional<double> futureMultiplier;
    std::optional<std::string> futurePriceFormat;
    std::optional<double> futureSettlementPrice;
    std::optional<std::string> futureTradingHours;
    std::optional<std::string> product;

    static constexpr std::string_view codingTypeName = "ReferenceFuture";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("description", &ReferenceFuture::description),
                       Coding::field("exchange", &ReferenceFuture::exchange),
                       Coding::field("exchangeName", &ReferenceFuture::exchangeName),
                       Coding::field("futureActiveSymbol", &ReferenceFuture::futureActiveSymbol),
                       Coding::field("futureExpirationDate", &ReferenceFuture::futureExpirationDate),
                       Coding::field("futureIsActive", &ReferenceFuture::futureIsActive),
                       Coding::field("futureMultiplier", &ReferenceFuture::futureMultiplier),
                       Coding::field("futurePriceFormat", &ReferenceFuture::futurePriceFormat),
                       Coding::field("futureSettlementPrice", &ReferenceFuture::futureSettlementPrice),
                       Coding::field("futureTradingHours", &ReferenceFuture::futureTradingHours),
                       Coding::field("product", &ReferenceFuture::product));
};

// Differs from ReferenceOption in how it tells expiration: one integer and a text here, against
// separate day, month and year numbers there. Code for one can't be reused for the other by
// swapping the type.
struct ReferenceFutureOption {
    std::optional<ContractType> contractType;
    std::optional<std::string> description;
    std::optional<std::string> exchange;
    std::optional<std::string> exchangeName;
    std::optional<double> multiplier;
    // The type carries no unit, and this is not a Clock::Instant, so the date format used for
    // Fundamental's date-time members plays no part in its coding.
    std::optional<std::int64_t> expirationDate;
    std::optional<std::string> expirationStyle;
    std::optional<double> strikePrice;
    std::optional<std::string> underlying;

    static constexpr std::string_view codingTypeName = "ReferenceFutureOption";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("contractType", &ReferenceFutureOption::contractType),
                       Coding::field("description", &ReferenceFutureOption::description),
                       Coding::field("exchange", &ReferenceFutureOption::exchange),
                       Coding::field("exchangeName", &ReferenceFutureOption::exchangeName),
                       Coding::field("multiplier", &ReferenceFutureOption::multiplier),
                       Coding::field("expirationDate", &ReferenceFutureOption::expirationDate),
                       Coding::field("expirationStyle", &ReferenceFutureOption::expirationStyle),
                       Coding::field("strikePrice", &ReferenceFutureOption::strikePrice),
                       Coding::field("underlying", &ReferenceFutureOption::underlying));
};

// Holds only the three members that every reference record has, which makes it the common core of
// the seven.
struct ReferenceIndex {
    std::optional<std::string> description;
    std::optional<std::string> exchange;
    std::optional<std::string> exchangeName;

    static constexpr std::string_view codingTypeName = "ReferenceIndex";
    static constexpr auto codingFields = Coding::fields(Coding::field("description", &ReferenceIndex::description),
                                                        Coding::field("exchange", &ReferenceIndex::exchange),
                                                        Coding::field("exchangeName", &ReferenceIndex::exchangeName));
};

// The index members plus cusip. Borrowing and market-tier details exist only in ReferenceEquity.
struct ReferenceMutualFund {
    std::optional<std::string> cusip;
    std::optional<std::string> description;
    std::optional<std::string> exchange;
    std::optional<std::string> exchangeName;

    static constexpr std::string_view codingTypeName = "ReferenceMutualFund";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("cusip", &ReferenceMutualFund::cusip),
                       Coding::field("description", &ReferenceMutualFund::description),
                       Coding::field("exchange", &ReferenceMutualFund::exchange),
                       Coding::field("exchangeName", &ReferenceMutualFund::exchangeName));
};

// The fullest reference record. ExpirationType and SettlementType are declared outside this
// header, so a new code for either is added there and not in the enumerations above.
struct ReferenceOption {
    std::optional<ContractType> contractType;
    std::optional<std::string> cusip;
    // Signed, and stored as received: it is not recalculated from the expiration day, month and
    // year, so a record that is kept for a while goes on showing the old count.
    std::optional<std::int32_t> daysToExpiration;
    std::optional<std::string> deliverables;
    std::optional<std::string> description;
    std::optional<std::string> exchange;
    std::optional<std::string> exchangeName;
    std::optional<ExerciseType> exerciseType;
    // Day, month and year are three independent optionals, listed apart because the members run
    // alphabetically. Any of them may be missing, so check all three before building a date. The
    // struct itself doesn't test the combination: day 31 with month 2 fits the types.
    std::optional<std::int32_t> expirationDay;
    std::optional<std::int32_t> expirationMonth;
    std::optional<ExpirationType> expirationType;
    std::optional<std::int32_t> expirationYear;
    std::optional<bool> isPennyPilot;
    // A 64-bit integer despite the word day in its name, while expirationDay is a 32-bit one; the
    // two are not interchangeable.
    std::optional<std::int64_t> lastTradingDay;
    std::optional<double> multiplier;
    std::optional<SettlementType> settlementType;
    // A binary floating-point value, so a strike computed by arithmetic may miss an equality test:
    // 0.1 + 0.2 gives 0.30000000000000004, not 0.3.
    std::optional<double> strikePrice;
    std::optional<std::string> underlying;

    static constexpr std::string_view codingTypeName = "ReferenceOption";
    // Rows follow the member order, which makes it easy to check by eye that each of the members
    // has one. A member without a row would have no external key.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("contractType", &ReferenceOption::contractType), Coding::field("cusip", &ReferenceOption::cusip),
        Coding::field("daysToExpiration", &ReferenceOption::daysToExpiration),
        Coding::field("deliverables", &ReferenceOption::deliverables),
        Coding::field("description", &ReferenceOption::description),
        Coding::field("exchange", &ReferenceOption::exchange),
        Coding::field("exchangeName", &ReferenceOption::exchangeName),
        Coding::field("exerciseType", &ReferenceOption::exerciseType),
        Coding::field("expirationDay", &ReferenceOption::expirationDay),
        Coding::field("expirationMonth", &ReferenceOption::expirationMonth),
        Coding::field("expirationType", &ReferenceOption::expirationType),
        Coding::field("expirationYear", &ReferenceOption::expirationYear),
        Coding::field("isPennyPilot", &ReferenceOption::isPennyPilot),
        Coding::field("lastTradingDay", &ReferenceOption::lastTradingDay),
        Coding::field("multiplier", &ReferenceOption::multiplier),
        Coding::field("settlementType", &ReferenceOption::settlementType),
        Coding::field("strikePrice", &ReferenceOption::strikePrice),
        Coding::field("underlying", &ReferenceOption::underlying));
};

// Shared by EquityResponse and MutualFundResponse, so a change here affects both. Fund-specific
// members such as fundStrategy may thus simply be empty for an equity.
struct Fundamental {
    std::optional<double> avg10DaysVolume;
    std::optional<double> avg1YearVolume;
    std::optional<Clock::Instant> declarationDate;
    std::optional<double> divAmount;
    // Being a std::string, it can't be compared with nextDivExDate, which is a Clock::Instant,
    // until it has been parsed.
    std::optional<std::string> divExDate;
    // An absent value and DivFreq::_0 are different answers: the first says nothing about
    // dividends, the second is the explicit 0. Calling value_or(DivFreq::_0) would merge them.
    std::optional<DivFreq> divFreq;
    std::optional<double> divPayAmount;
    std::optional<Clock::Instant> divPayDate;
    std::optional<double> divYield;
    std::optional<double> eps;
    std::optional<double> fundLeverageFactor;
    std::optional<FundStrategy> fundStrategy;
    std::optional<Clock::Instant> nextDivExDate;
    std::optional<Clock::Instant> nextDivPayDate;
    std::optional<double> peRatio;

    static constexpr std::string_view codingTypeName = "Fundamental";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("avg10DaysVolume", &Fundamental::avg10DaysVolume),
        Coding::field("avg1YearVolume", &Fundamental::avg1YearVolume),
        Coding::field("declarationDate", &Fundamental::declarationDate),
        Coding::field("divAmount", &Fundamental::divAmount), Coding::field("divExDate", &Fundamental::divExDate),
        Coding::field("divFreq", &Fundamental::divFreq), Coding::field("divPayAmount", &Fundamental::divPayAmount),
        Coding::field("divPayDate", &Fundamental::divPayDate), Coding::field("divYield", &Fundamental::divYield),
        Coding::field("eps", &Fundamental::eps), Coding::field("fundLeverageFactor", &Fundamental::fundLeverageFactor),
        Coding::field("fundStrategy", &Fundamental::fundStrategy),
        Coding::field("nextDivExDate", &Fundamental::nextDivExDate),
        Coding::field("nextDivPayDate", &Fundamental::nextDivPayDate), Coding::field("peRatio", &Fundamental::peRatio));
};

// Member names repeat the block's name, so the path from an equity envelope is
// regular->regularMarketLastPrice, while the extended block's equivalent is extended->lastPrice.
// It has no bid or ask members.
struct RegularMarket {
    std::optional<double> regularMarketLastPrice;
    std::optional<std::int32_t> regularMarketLastSize;
    std::optional<double> regularMarketNetChange;
    std::optional<double> regularMarketPercentChange;
    // A bare 64-bit integer with no unit in its type, not a Clock::Instant; its counterpart in
    // ExtendedMarket is tradeTime.
    std::optional<std::int64_t> regularMarketTradeTime;

    static constexpr std::string_view codingTypeName = "RegularMarket";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("regularMarketLastPrice", &RegularMarket::regularMarketLastPrice),
                       Coding::field("regularMarketLastSize", &RegularMarket::regularMarketLastSize),
                       Coding::field("regularMarketNetChange", &RegularMarket::regularMarketNetChange),
                       Coding::field("regularMarketPercentChange", &RegularMarket::regularMarketPercentChange),
                       Coding::field("regularMarketTradeTime", &RegularMarket::regularMarketTradeTime));
};

// Carries bid, ask and mark, which RegularMarket lacks, but no net or percent change. A caller
// wanting a change has to compute it from a price found elsewhere.
struct ExtendedMarket {
    std::optional<double> askPrice;
    std::optional<std::int32_t> askSize;
    std::optional<double> bidPrice;
    std::optional<std::int32_t> bidSize;
    std::optional<double> lastPrice;
    std::optional<std::int32_t> lastSize;
    std::optional<double> mark;
    std::optional<std::int64_t> quoteTime;
    // A double although the sizes above are 32-bit integers, so it can go past 2,147,483,647;
    // whole numbers stay exact up to 2 to the power of 53.
    std::optional<double> totalVolume;
    std::optional<std::int64_t> tradeTime;

    static constexpr std::string_view codingTypeName = "ExtendedMarket";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("askPrice", &ExtendedMarket::askPrice), Coding::field("askSize", &ExtendedMarket::askSize),
        Coding::field("bidPrice", &ExtendedMarket::bidPrice), Coding::field("bidSize", &ExtendedMarket::bidSize),
        Coding::field("lastPrice", &ExtendedMarket::lastPrice), Coding::field("lastSize", &ExtendedMarket::lastSize),
        Coding::field("mark", &ExtendedMarket::mark), Coding::field("quoteTime", &ExtendedMarket::quoteTime),
        Coding::field("totalVolume", &ExtendedMarket::totalVolume),
        Coding::field("tradeTime", &ExtendedMarket::tradeTime));
};

} // namespace SchwabMarketDataAPI::Components::Schemas

// The list matches ReferenceBlocks.cpp record for record, in the same order. A record added above
// needs both lines, and removing only one breaks the pairing between the declaration here and the
// copy compiled there.
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceEquity);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceForex);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceFuture);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceFutureOption);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceIndex);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceMutualFund);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceOption);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::Fundamental);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::RegularMarket);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ExtendedMarket);
