// The closed value sets of the market-data operations' query and path
// parameters. A request writes a case's raw value (the integer of
// QueryParamFrequency in decimal); building one from a text or number outside
// its list gives no value (Coding::fromString, Coding::fromRawValue).
// QueryParamMarketsPayload and PathParamMarket share their cases but are
// distinct types, as are the "ALL" of QueryParamContractType and of
// QueryParamExpMonth.
#pragma once

#include "platform/Coding/Enumeration.h"

namespace SchwabMarketDataAPI::Components::Parameters {

// Pairs each enumeration with a codingEnumeration overload that returns its table of cases and raw
// values, so one table serves both writing a request and reading a value back. The overloads
// differ only in parameter type, and that type picks the table. Raw values are texts except in
// QueryParamFrequency, whose table holds integers. The enumerator list and the table are separate
// lists, so a new case needs an entry in both. Nothing here holds state, and being constexpr the
// tables can be built at compile time.
enum class QueryParamContractType { CALL, PUT, ALL };
// The parameter has no name because its value is never read: passing CALL or PUT returns the same
// table. As a constexpr function it is implicitly inline, so several source files can include this
// header without duplicate definitions.
constexpr auto codingEnumeration(QueryParamContractType) {
    // The first argument is a plain string literal, so renaming the enumeration does not change
    // it; the two have to be edited together.
    return Coding::stringEnumeration<QueryParamContractType>("QueryParamContractType",
                                                             {{QueryParamContractType::CALL, "CALL"},
                                                              {QueryParamContractType::PUT, "PUT"},
                                                              {QueryParamContractType::ALL, "ALL"}});
}

// A value-initialised QueryParamStrategy{} is SINGLE, a real choice and not "unset". Code that has
// to tell an omitted parameter from a chosen one needs an optional around the type.
enum class QueryParamStrategy {
    SINGLE,
    ANALYTICAL,
    COVERED,
    VERTICAL,
    CALENDAR,
    STRANGLE,
    STRADDLE,
    BUTTERFLY,
    CONDOR,
    DIAGONAL,
    COLLAR,
    ROLL
};
// The return type is deduced, so the body must be visible before any use; moving it to a source
// file would break callers that include only this header.
constexpr auto codingEnumeration(QueryParamStrategy) {
    // Rows tie a case to its text by name and not by position, so reordering the enumerators
    // leaves the texts sent unchanged.
    return Coding::stringEnumeration<QueryParamStrategy>("QueryParamStrategy",
                                                         {{QueryParamStrategy::SINGLE, "SINGLE"},
                                                          {QueryParamStrategy::ANALYTICAL, "ANALYTICAL"},
                                                          {QueryParamStrategy::COVERED, "COVERED"},
                                                          {QueryParamStrategy::VERTICAL, "VERTICAL"},
                                                          {QueryParamStrategy::CALENDAR, "CALENDAR"},
                                                          {QueryParamStrategy::STRANGLE, "STRANGLE"},
                                                          {QueryParamStrategy::STRADDLE, "STRADDLE"},
                                                          {QueryParamStrategy::BUTTERFLY, "BUTTERFLY"},
                                                          {QueryParamStrategy::CONDOR, "CONDOR"},
                                                          {QueryParamStrategy::DIAGONAL, "DIAGONAL"},
                                                          {QueryParamStrategy::COLLAR, "COLLAR"},
                                                          {QueryParamStrategy::ROLL, "ROLL"}});
}

// The underlying numbers count from zero: JAN is 0, DEC is 11 and ALL is 12. Casting a calendar
// month number therefore lands one month late, 1 giving FEB; go through the three-letter text
// instead.
enum class QueryParamExpMonth { JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC, ALL };
constexpr auto codingEnumeration(QueryParamExpMonth) {
    // ALL is an ordinary row whose text is sent like that of a month; it is not expanded here into
    // the twelve months.
    return Coding::stringEnumeration<QueryParamExpMonth>("QueryParamExpMonth", {{QueryParamExpMonth::JAN, "JAN"},
                                                                                {QueryParamExpMonth::FEB, "FEB"},
                                                                                {QueryParamExpMonth::MAR, "MAR"},
                                                                                {QueryParamExpMonth::APR, "APR"},
                                                                                {QueryParamExpMonth::MAY, "MAY"},
                                                                                {QueryParamExpMonth::JUN, "JUN"},
                                                                                {QueryParamExpMonth::JUL, "JUL"},
                                                                                {QueryParamExpMonth::AUG, "AUG"},
                                                                                {QueryParamExpMonth::SEP, "SEP"},
                                                                                {QueryParamExpMonth::OCT, "OCT"},
                                                                                {QueryParamExpMonth::NOV, "NOV"},
                                                                                {QueryParamExpMonth::DEC, "DEC"},
                                                                                {QueryParamExpMonth::ALL, "ALL"}});
}

// PN and NP are the same letters in opposite order and both are valid cases, so swapping them
// compiles and sends a different value.
enum class QueryParamEntitlement { PN, NP, PP };
constexpr auto codingEnumeration(QueryParamEntitlement) {
    return Coding::stringEnumeration<QueryParamEntitlement>(
        "QueryParamEntitlement",
        {{QueryParamEntitlement::PN, "PN"}, {QueryParamEntitlement::NP, "NP"}, {QueryParamEntitlement::PP, "PP"}});
}

// The cases are lower case because they repeat the raw texts letter for letter, unlike the
// upper-case sets above; "DAY" is not in the list.
enum class QueryParamperiodtype { day, month, year, ytd };
constexpr auto codingEnumeration(QueryParamperiodtype) {
    return Coding::stringEnumeration<QueryParamperiodtype>("QueryParamperiodtype",
                                                           {{QueryParamperiodtype::day, "day"},
                                                            {QueryParamperiodtype::month, "month"},
                                                            {QueryParamperiodtype::year, "year"},
                                                            {QueryParamperiodtype::ytd, "ytd"}});
}

// These words differ from those of QueryParamperiodtype: "month" belongs there and "monthly" here,
// so a text from one set gives no value in the other. Which pairs of the two go together is not
// checked by either type.
enum class QueryParamfrequencytype { minute, daily, weekly, monthly };
constexpr auto codingEnumeration(QueryParamfrequencytype) {
    return Coding::stringEnumeration<QueryParamfrequencytype>("QueryParamfrequencytype",
                                                              {{QueryParamfrequencytype::minute, "minute"},
                                                               {QueryParamfrequencytype::daily, "daily"},
                                                               {QueryParamfrequencytype::weekly, "weekly"},
                                                               {QueryParamfrequencytype::monthly, "monthly"}});
}

// Index symbols begin with a dollar sign, which standard C++ does not guarantee in an identifier,
// so _dollar_ takes its place in the case name only. The set is closed: an ordinary ticker symbol
// cannot be expressed with this type.
enum class PathParamSymbol {
    _dollar_DJI,
    _dollar_COMPX,
    _dollar_SPX,
    NYSE,
    NASDAQ,
    OTCBB,
    INDEX_ALL,
    EQUITY_ALL,
    OPTION_ALL,
    OPTION_PUT,
    OPTION_CALL
};
constexpr auto codingEnumeration(PathParamSymbol) {
    // The raw text carries the real sign: _dollar_DJI is written "$DJI", and "DJI" without it
    // matches no row.
    return Coding::stringEnumeration<PathParamSymbol>("PathParamSymbol",
                                                      {{PathParamSymbol::_dollar_DJI, "$DJI"},
                                                       {PathParamSymbol::_dollar_COMPX, "$COMPX"},
                                                       {PathParamSymbol::_dollar_SPX, "$SPX"},
                                                       {PathParamSymbol::NYSE, "NYSE"},
                                                       {PathParamSymbol::NASDAQ, "NASDAQ"},
                                                       {PathParamSymbol::OTCBB, "OTCBB"},
                                                       {PathParamSymbol::INDEX_ALL, "INDEX_ALL"},
                                                       {PathParamSymbol::EQUITY_ALL, "EQUITY_ALL"},
                                                       {PathParamSymbol::OPTION_ALL, "OPTION_ALL"},
                                                       {PathParamSymbol::OPTION_PUT, "OPTION_PUT"},
                                                       {PathParamSymbol::OPTION_CALL, "OPTION_CALL"}});
}

// The direction of a percentage sort is part of the case itself, so up and down are two separate
// values and not one case with a flag.
enum class QueryParamSort { VOLUME, TRADES, PERCENT_CHANGE_UP, PERCENT_CHANGE_DOWN };
constexpr auto codingEnumeration(QueryParamSort) {
    return Coding::stringEnumeration<QueryParamSort>("QueryParamSort",
                                                     {{QueryParamSort::VOLUME, "VOLUME"},
                                                      {QueryParamSort::TRADES, "TRADES"},
                                                      {QueryParamSort::PERCENT_CHANGE_UP, "PERCENT_CHANGE_UP"},
                                                      {QueryParamSort::PERCENT_CHANGE_DOWN, "PERCENT_CHANGE_DOWN"}});
}

// The underscore is there because an identifier cannot start with a digit. The underlying numbers
// are positions, not the frequencies: static_cast<int> of _30 gives 4 and of _60 gives 5. Only _0
// and _1 happen to agree with their raw values.
enum class QueryParamFrequency { _0, _1, _5, _10, _30, _60 };
constexpr auto codingEnumeration(QueryParamFrequency) {
    // This table supplies the real number, so _30 maps to 30 here. Building from 4 gives no value,
    // although 4 is the position of _30, and so does any number between the listed ones, such as
    // 15.
    return Coding::integerEnumeration<QueryParamFrequency>("QueryParamFrequency", {{QueryParamFrequency::_0, 0},
                                                                                   {QueryParamFrequency::_1, 1},
                                                                                   {QueryParamFrequency::_5, 5},
                                                                                   {QueryParamFrequency::_10, 10},
                                                                                   {QueryParamFrequency::_30, 30},
                                                                                   {QueryParamFrequency::_60, 60}});
}

// Lower-case texts, whereas the marketType of a decoded Hours uses upper case: "equity" is sent
// and "EQUITY" comes back, so the two texts cannot be compared directly.
enum class QueryParamMarketsPayload { equity, option, bond, future, forex };
constexpr auto codingEnumeration(QueryParamMarketsPayload) {
    return Coding::stringEnumeration<QueryParamMarketsPayload>("QueryParamMarketsPayload",
                                                               {{QueryParamMarketsPayload::equity, "equity"},
                                                                {QueryParamMarketsPayload::option, "option"},
                                                                {QueryParamMarketsPayload::bond, "bond"},
                                                                {QueryParamMarketsPayload::future, "future"},
                                                                {QueryParamMarketsPayload::forex, "forex"}});
}

// Being a scoped enumeration, it does not convert implicitly to QueryParamMarketsPayload. A cast
// between them works only while both list their cases in the same order, future being 3 in each;
// going through the raw text does not depend on that order.
enum class PathParamMarket { equity, option, bond, future, forex };
constexpr auto codingEnumeration(PathParamMarket) {
    return Coding::stringEnumeration<PathParamMarket>("PathParamMarket", {{PathParamMarket::equity, "equity"},
                                                                          {PathParamMarket::option, "option"},
                                                                          {PathParamMarket::bond, "bond"},
                                                                          {PathParamMarket::future, "future"},
                                                                          {PathParamMarket::forex, "forex"}});
}

// The case names spell a hyphen as _hyphen_, since an identifier cannot contain one.
enum class QueryParamprojection {
    symbol_hyphen_search,
    symbol_hyphen_regex,
    desc_hyphen_search,
    desc_hyphen_regex,
    search,
    fundamental
};
constexpr auto codingEnumeration(QueryParamprojection) {
    // The whole text has to match: "search" is a case of its own and not a short form of
    // "symbol-search" or "desc-search", and the spelling "symbol_hyphen_search" matches nothing.
    return Coding::stringEnumeration<QueryParamprojection>(
        "QueryParamprojection", {{QueryParamprojection::symbol_hyphen_search, "symbol-search"},
                                 {QueryParamprojection::symbol_hyphen_regex, "symbol-regex"},
                                 {QueryParamprojection::desc_hyphen_search, "desc-search"},
                                 {QueryParamprojection::desc_hyphen_regex, "desc-regex"},
                                 {QueryParamprojection::search, "search"},
                                 {QueryParamprojection::fundamental, "fundamental"}});
}

} // namespace SchwabMarketDataAPI::Components::Parameters
