// The closed vocabularies of orders: session, time in force, order type,
// multi-leg strategy, routing, price and stop linking, tax-lot method, special
// instructions, order status, leg instruction and asset type. Each case's raw
// text equals its name; "UNKNOWN" is an ordinary case where it exists, never a
// fallback, and any other text (another letter case, an empty text) fails the
// value that holds it. Like-named enumerations (orderType and
// orderTypeRequest, status and apiOrderStatus) are distinct types that
// convert only through their raw texts.
#pragma once

#include "trader-api/Components/Schemas/SchemaValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabTraderAPI::Components::Schemas {

// Ties the texts used in order JSON to scoped enumerations, so that the records can hold typed
// values instead of strings. For each enumeration there is an overload of codingEnumeration that
// returns a table of enumerator and text pairs. The argument only selects the overload by its
// type; its value is not used. Since the overloads share a namespace with their enumerations,
// argument-dependent lookup can find them from generic coding code. An enumeration and its table
// are written separately, so a case added to one has to be added to the other.
enum class session { NORMAL, AM, PM, SEAMLESS };
// The parameter has no name because it serves only as a tag. Scoped enumerations do not convert to
// one another, so a call with a session value matches this overload alone. Being constexpr, the
// function is implicitly inline and may be defined in a header that several source files include.
constexpr auto codingEnumeration(session) {
    // The first argument names the enumeration and is not one of its raw texts. The rows tie a
    // text to an enumerator by name, not by position, so the text for PM stays "PM" even if the
    // enumerators are reordered.
    return Coding::stringEnumeration<session>(
        "session",
        {{session::NORMAL, "NORMAL"}, {session::AM, "AM"}, {session::PM, "PM"}, {session::SEAMLESS, "SEAMLESS"}});
}

// The enumerators have no explicit numbers, so they count from 0: DAY is 0 and UNKNOWN is 7. A
// value-initialized duration is therefore DAY, a real choice. The order records hold it in an
// optional so that a duration not given is not mistaken for DAY.
enum class duration {
    DAY,
    GOOD_TILL_CANCEL,
    FILL_OR_KILL,
    IMMEDIATE_OR_CANCEL,
    END_OF_WEEK,
    END_OF_MONTH,
    NEXT_END_OF_MONTH,
    // A value that must be handled like the others: an optional holding UNKNOWN is not empty, so a
    // test for a missing duration does not catch it.
    UNKNOWN
};
constexpr auto codingEnumeration(duration) {
    // Texts are compared whole, so near spellings do not match: "GOOD_TILL_CANCEL" gives
    // GOOD_TILL_CANCEL, while "GOOD_TILL_CANCELED" or "good_till_cancel" matches no row.
    return Coding::stringEnumeration<duration>("duration", {{duration::DAY, "DAY"},
                                                            {duration::GOOD_TILL_CANCEL, "GOOD_TILL_CANCEL"},
                                                            {duration::FILL_OR_KILL, "FILL_OR_KILL"},
                                                            {duration::IMMEDIATE_OR_CANCEL, "IMMEDIATE_OR_CANCEL"},
                                                            {duration::END_OF_WEEK, "END_OF_WEEK"},
                                                            {duration::END_OF_MONTH, "END_OF_MONTH"},
                                                            {duration::NEXT_END_OF_MONTH, "NEXT_END_OF_MONTH"},
                                                            {duration::UNKNOWN, "UNKNOWN"}});
}

// The type for reported orders. Its first fourteen cases, 0 to 13, are those of orderTypeRequest
// in the same order; UNKNOWN, 14, is the extra one. A case added to one enumeration has to be
// considered for the other as well.
enum class orderType {
    MARKET,
    LIMIT,
    STOP,
    STOP_LIMIT,
    TRAILING_STOP,
    // Note that the numbers depend on declaration order: a case inserted here would shift the
    // later ones. Store or exchange the text, not the number.
    CABINET,
    NON_MARKETABLE,
    MARKET_ON_CLOSE,
    EXERCISE,
    TRAILING_STOP_LIMIT,
    NET_DEBIT,
    NET_CREDIT,
    NET_ZERO,
    LIMIT_ON_CLOSE,
    UNKNOWN
};
constexpr auto codingEnumeration(orderType) {
    // STOP, STOP_LIMIT, TRAILING_STOP and TRAILING_STOP_LIMIT share words but are four separate
    // rows. The text "STOP_LIMIT" gives only STOP_LIMIT, as a row is not matched by its beginning
    // or its end.
    return Coding::stringEnumeration<orderType>("orderType", {{orderType::MARKET, "MARKET"},
                                                              {orderType::LIMIT, "LIMIT"},
                                                              {orderType::STOP, "STOP"},
                                                              {orderType::STOP_LIMIT, "STOP_LIMIT"},
                                                              {orderType::TRAILING_STOP, "TRAILING_STOP"},
                                                              {orderType::CABINET, "CABINET"},
                                                              {orderType::NON_MARKETABLE, "NON_MARKETABLE"},
                                                              {orderType::MARKET_ON_CLOSE, "MARKET_ON_CLOSE"},
                                                              {orderType::EXERCISE, "EXERCISE"},
                                                              {orderType::TRAILING_STOP_LIMIT, "TRAILING_STOP_LIMIT"},
                                                              {orderType::NET_DEBIT, "NET_DEBIT"},
                                                              {orderType::NET_CREDIT, "NET_CREDIT"},
                                                              {orderType::NET_ZERO, "NET_ZERO"},
                                                              {orderType::LIMIT_ON_CLOSE, "LIMIT_ON_CLOSE"},
                                                              {orderType::UNKNOWN, "UNKNOWN"}});
}

// A separate type, so the compiler rejects a reported order type put into a request. Casting by
// number would get round that: orderType::UNKNOWN is 14, and the cases here end at 13, so the
// result would be a value with no enumerator and no text.
enum class orderTypeRequest {
    MARKET,
    LIMIT,
    STOP,
    STOP_LIMIT,
    TRAILING_STOP,
    CABINET,
    NON_MARKETABLE,
    MARKET_ON_CLOSE,
    EXERCISE,
    TRAILING_STOP_LIMIT,
    NET_DEBIT,
    NET_CREDIT,
    NET_ZERO,
    // The last case, with number 13. The text "UNKNOWN" has no row in the table below, so it
    // cannot be decoded into a request's order type even though orderType accepts it.
    LIMIT_ON_CLOSE
};
constexpr auto codingEnumeration(orderTypeRequest) {
    // To turn a reported type into a request type, take its text and look it up here:
    // orderType::LIMIT gives "LIMIT", which gives orderTypeRequest::LIMIT. The same path with
    // orderType::UNKNOWN finds no row, so the caller needs an answer for that case.
    return Coding::stringEnumeration<orderTypeRequest>("orderTypeRequest",
                                                       {{orderTypeRequest::MARKET, "MARKET"},
                                                        {orderTypeRequest::LIMIT, "LIMIT"},
                                                        {orderTypeRequest::STOP, "STOP"},
                                                        {orderTypeRequest::STOP_LIMIT, "STOP_LIMIT"},
                                                        {orderTypeRequest::TRAILING_STOP, "TRAILING_STOP"},
                                                        {orderTypeRequest::CABINET, "CABINET"},
                                                        {orderTypeRequest::NON_MARKETABLE, "NON_MARKETABLE"},
                                                        {orderTypeRequest::MARKET_ON_CLOSE, "MARKET_ON_CLOSE"},
                                                        {orderTypeRequest::EXERCISE, "EXERCISE"},
                                                        {orderTypeRequest::TRAILING_STOP_LIMIT, "TRAILING_STOP_LIMIT"},
                                                        {orderTypeRequest::NET_DEBIT, "NET_DEBIT"},
                                                        {orderTypeRequest::NET_CREDIT, "NET_CREDIT"},
                                                        {orderTypeRequest::NET_ZERO, "NET_ZERO"},
                                                        {orderTypeRequest::LIMIT_ON_CLOSE, "LIMIT_ON_CLOSE"}});
}

// Names the shape of an order with several legs. Nothing here links a case to a number of legs or
// checks it against orderLegCollection; the two are independent members of the order.
enum class complexOrderStrategyType {
    // NONE is a value that was stated, not the absence of one. The text "NONE" gives an optional
    // that holds NONE, while an order without the member has an empty optional, so code asking
    // whether an order is complex has to treat both as no.
    NONE,
    COVERED,
    VERTICAL,
    BACK_RATIO,
    CALENDAR,
    DIAGONAL,
    STRADDLE,
    STRANGLE,
    COLLAR_SYNTHETIC,
    BUTTERFLY,
    CONDOR,
    IRON_CONDOR,
    VERTICAL_ROLL,
    COLLAR_WITH_STOCK,
    DOUBLE_DIAGONAL,
    // The unbalanced forms are cases of their own, not a flag on the balanced ones. A check meant
    // to cover both kinds of condor, for example, has to name CONDOR and UNBALANCED_CONDOR, and
    // the two iron forms as well if they count.
    UNBALANCED_BUTTERFLY,
    UNBALANCED_CONDOR,
    UNBALANCED_IRON_CONDOR,
    UNBALANCED_VERTICAL_ROLL,
    MUTUAL_FUND_SWAP,
    CUSTOM
};
constexpr auto codingEnumeration(complexOrderStrategyType) {
    // One row for each of the 21 enumerators, from NONE at 0 to CUSTOM at 20. CUSTOM is matched by
    // its own text only: a strategy name that is not in the table does not become CUSTOM.
    return Coding::stringEnumeration<complexOrderStrategyType>(
        "complexOrderStrategyType", {{complexOrderStrategyType::NONE, "NONE"},
                                     {complexOrderStrategyType::COVERED, "COVERED"},
                                     {complexOrderStrategyType::VERTICAL, "VERTICAL"},
                                     {complexOrderStrategyType::BACK_RATIO, "BACK_RATIO"},
                                     {complexOrderStrategyType::CALENDAR, "CALENDAR"},
                                     {complexOrderStrategyType::DIAGONAL, "DIAGONAL"},
                                     {complexOrderStrategyType::STRADDLE, "STRADDLE"},
                                     {complexOrderStrategyType::STRANGLE, "STRANGLE"},
                                     {complexOrderStrategyType::COLLAR_SYNTHETIC, "COLLAR_SYNTHETIC"},
                                     {complexOrderStrategyType::BUTTERFLY, "BUTTERFLY"},
                                     {complexOrderStrategyType::CONDOR, "CONDOR"},
                                     {complexOrderStrategyType::IRON_CONDOR, "IRON_CONDOR"},
                                     {complexOrderStrategyType::VERTICAL_ROLL, "VERTICAL_ROLL"},
                                     {complexOrderStrategyType::COLLAR_WITH_STOCK, "COLLAR_WITH_STOCK"},
                                     {complexOrderStrategyType::DOUBLE_DIAGONAL, "DOUBLE_DIAGONAL"},
                                     {complexOrderStrategyType::UNBALANCED_BUTTERFLY, "UNBALANCED_BUTTERFLY"},
                                     {complexOrderStrategyType::UNBALANCED_CONDOR, "UNBALANCED_CONDOR"},
                                     {complexOrderStrategyType::UNBALANCED_IRON_CONDOR, "UNBALANCED_IRON_CONDOR"},
                                     {complexOrderStrategyType::UNBALANCED_VERTICAL_ROLL, "UNBALANCED_VERTICAL_ROLL"},
                                     {complexOrderStrategyType::MUTUAL_FUND_SWAP, "MUTUAL_FUND_SWAP"},
                                     {complexOrderStrategyType::CUSTOM, "CUSTOM"}});
}

// Used by OrderStorage and absent from OrderRequestStorage, so it describes where a reported order
// was directed and cannot be set on a request. AUTO is a case of its own; an order that states no
// destination has an empty optional instead.
enum class requestedDestination { INET, ECN_ARCA, CBOE, AMEX, PHLX, ISE, BOX, NYSE, NASDAQ, BATS, C2, AUTO };
constexpr auto codingEnumeration(requestedDestination) {
    // The list is closed, so a destination the broker starts to use needs an enumerator and a row
    // before orders that carry it can be decoded.
    return Coding::stringEnumeration<requestedDestination>("requestedDestination",
                                                           {{requestedDestination::INET, "INET"},
                                                            {requestedDestination::ECN_ARCA, "ECN_ARCA"},
                                                            {requestedDestination::CBOE, "CBOE"},
                                                            {requestedDestination::AMEX, "AMEX"},
                                                            {requestedDestination::PHLX, "PHLX"},
                                                            {requestedDestination::ISE, "ISE"},
                                                            {requestedDestination::BOX, "BOX"},
                                                            {requestedDestination::NYSE, "NYSE"},
                                                            {requestedDestination::NASDAQ, "NASDAQ"},
                                                            {requestedDestination::BATS, "BATS"},
                                                            {requestedDestination::C2, "C2"},
                                                            {requestedDestination::AUTO, "AUTO"}});
}

// Has the same nine cases in the same order as priceLinkBasis, yet is a type of its own, so the
// basis of the stop price cannot be assigned to the basis of the order price by mistake. A case
// added here probably has to be added there too.
enum class stopPriceLinkBasis { MANUAL, BASE, TRIGGER, LAST, BID, ASK, ASK_BID, MARK, AVERAGE };
constexpr auto codingEnumeration(stopPriceLinkBasis) {
    // ASK_BID is one case with one text, not a pair of values: a check for ASK or for BID does not
    // cover it.
    return Coding::stringEnumeration<stopPriceLinkBasis>("stopPriceLinkBasis",
                                                         {{stopPriceLinkBasis::MANUAL, "MANUAL"},
                                                          {stopPriceLinkBasis::BASE, "BASE"},
                                                          {stopPriceLinkBasis::TRIGGER, "TRIGGER"},
                                                          {stopPriceLinkBasis::LAST, "LAST"},
                                                          {stopPriceLinkBasis::BID, "BID"},
                                                          {stopPriceLinkBasis::ASK, "ASK"},
                                                          {stopPriceLinkBasis::ASK_BID, "ASK_BID"},
                                                          {stopPriceLinkBasis::MARK, "MARK"},
                                                          {stopPriceLinkBasis::AVERAGE, "AVERAGE"}});
}

// Shares its three cases with priceLinkType, and again the separate type keeps the stop's link
// apart from the price's.
enum class stopPriceLinkType { VALUE, PERCENT, TICK };
constexpr auto codingEnumeration(stopPriceLinkType) {
    // PERCENT and TICK are only labels to this code. No number is scaled by them, so a reader of
    // the linked prices has to apply the unit itself.
    return Coding::stringEnumeration<stopPriceLinkType>("stopPriceLinkType", {{stopPriceLinkType::VALUE, "VALUE"},
                                                                              {stopPriceLinkType::PERCENT, "PERCENT"},
                                                                              {stopPriceLinkType::TICK, "TICK"}});
}

// Four of its names also occur in stopPriceLinkBasis, but with other numbers: BID is 1 here and 4
// there, MARK is 4 here and 7 there. LAST is 3 in both by coincidence. Converting by number would
// thus turn BID into BASE; convert by text or with an explicit switch.
enum class stopType { STANDARD, BID, ASK, LAST, MARK };
constexpr auto codingEnumeration(stopType) {
    // STANDARD has no counterpart among the price link bases, so a conversion from stopType to one
    // of them must decide what to do with it.
    return Coding::stringEnumeration<stopType>("stopType", {{stopType::STANDARD, "STANDARD"},
                                                            {stopType::BID, "BID"},
                                                            {stopType::ASK, "ASK"},
                                                            {stopType::LAST, "LAST"},
                                                            {stopType::MARK, "MARK"}});
}

// The counterpart of stopPriceLinkBasis for the order's price. A helper meant for both has to be a
// template or have two overloads, since neither type converts to the other.
enum class priceLinkBasis { MANUAL, BASE, TRIGGER, LAST, BID, ASK, ASK_BID, MARK, AVERAGE };
constexpr auto codingEnumeration(priceLinkBasis) {
    // Repeats the nine texts of the stop's table. Text such as "MARK" is therefore ambiguous on
    // its own; the type of the member being decoded decides whether it becomes
    // priceLinkBasis::MARK, stopPriceLinkBasis::MARK or stopType::MARK.
    return Coding::stringEnumeration<priceLinkBasis>("priceLinkBasis", {{priceLinkBasis::MANUAL, "MANUAL"},
                                                                        {priceLinkBasis::BASE, "BASE"},
                                                                        {priceLinkBasis::TRIGGER, "TRIGGER"},
                                                                        {priceLinkBasis::LAST, "LAST"},
                                                                        {priceLinkBasis::BID, "BID"},
                                                                        {priceLinkBasis::ASK, "ASK"},
                                                                        {priceLinkBasis::ASK_BID, "ASK_BID"},
                                                                        {priceLinkBasis::MARK, "MARK"},
                                                                        {priceLinkBasis::AVERAGE, "AVERAGE"}});
}

// VALUE is 0 and so is what a value-initialized priceLinkType holds. Keep the optional around it
// when the link type may be missing, or a missing type will read as VALUE.
enum class priceLinkType { VALUE, PERCENT, TICK };
constexpr auto codingEnumeration(priceLinkType) {
    // The same three texts as for stopPriceLinkType, listed again because a table belongs to a
    // single enumeration type.
    return Coding::stringEnumeration<priceLinkType>(
        "priceLinkType",
        {{priceLinkType::VALUE, "VALUE"}, {priceLinkType::PERCENT, "PERCENT"}, {priceLinkType::TICK, "TICK"}});
}

// FIFO is 0, so the missing case needs the optional here too: an order that names no tax-lot
// method is not the same as one that asks for FIFO.
enum class taxLotMethod { FIFO, LIFO, HIGH_COST, LOW_COST, AVERAGE_COST, SPECIFIC_LOT, LOSS_HARVESTER };
constexpr auto codingEnumeration(taxLotMethod) {
    // The text for the average is "AVERAGE_COST", unlike the "AVERAGE" of the two price link
    // bases; neither text is accepted in place of the other.
    return Coding::stringEnumeration<taxLotMethod>("taxLotMethod", {{taxLotMethod::FIFO, "FIFO"},
                                                                    {taxLotMethod::LIFO, "LIFO"},
                                                                    {taxLotMethod::HIGH_COST, "HIGH_COST"},
                                                                    {taxLotMethod::LOW_COST, "LOW_COST"},
                                                                    {taxLotMethod::AVERAGE_COST, "AVERAGE_COST"},
                                                                    {taxLotMethod::SPECIFIC_LOT, "SPECIFIC_LOT"},
                                                                    {taxLotMethod::LOSS_HARVESTER, "LOSS_HARVESTER"}});
}

// The cases are alternatives, not bit flags, and the third stands for the first two together.
// Combining numbers does not work: ALL_OR_NONE is 0 and DO_NOT_REDUCE is 1, so 0 | 1 is 1, which
// is DO_NOT_REDUCE alone. The combined case is 2.
enum class specialInstruction { ALL_OR_NONE, DO_NOT_REDUCE, ALL_OR_NONE_DO_NOT_REDUCE };
constexpr auto codingEnumeration(specialInstruction) {
    // To learn whether an order is all-or-none, test for ALL_OR_NONE and for
    // ALL_OR_NONE_DO_NOT_REDUCE. The combined text is matched as a whole and is not split into its
    // two parts.
    return Coding::stringEnumeration<specialInstruction>(
        "specialInstruction", {{specialInstruction::ALL_OR_NONE, "ALL_OR_NONE"},
                               {specialInstruction::DO_NOT_REDUCE, "DO_NOT_REDUCE"},
                               {specialInstruction::ALL_OR_NONE_DO_NOT_REDUCE, "ALL_OR_NONE_DO_NOT_REDUCE"}});
}

// Describes how an order relates to others, while complexOrderStrategyType describes its legs; an
// order has a member for each. Nothing in the records ties a case to the contents of
// childOrderStrategies, so a reader must not assume from the case alone that the list is there.
enum class orderStrategyType { SINGLE, CANCEL, RECALL, PAIR, FLATTEN, TWO_DAY_SWAP, BLAST_ALL, OCO, TRIGGER };
constexpr auto codingEnumeration(orderStrategyType) {
    // TRIGGER and CANCEL are ordinary words that recur elsewhere, TRIGGER as a price link basis
    // and CANCEL inside status names. As the enumerations are scoped, the names do not clash, and
    // each text is looked up only in the table of its member's type.
    return Coding::stringEnumeration<orderStrategyType>("orderStrategyType",
                                                        {{orderStrategyType::SINGLE, "SINGLE"},
                                                         {orderStrategyType::CANCEL, "CANCEL"},
                                                         {orderStrategyType::RECALL, "RECALL"},
                                                         {orderStrategyType::PAIR, "PAIR"},
                                                         {orderStrategyType::FLATTEN, "FLATTEN"},
                                                         {orderStrategyType::TWO_DAY_SWAP, "TWO_DAY_SWAP"},
                                                         {orderStrategyType::BLAST_ALL, "BLAST_ALL"},
                                                         {orderStrategyType::OCO, "OCO"},
                                                         {orderStrategyType::TRIGGER, "TRIGGER"}});
}

// The cases are not in order of progress: NEW is 16, after FILLED at 14 and EXPIRED at 15.
// Comparing two states with < says nothing about which comes later, so group states by naming
// them.
enum class status {
    AWAITING_PARENT_ORDER,
    AWAITING_CONDITION,
    AWAITING_STOP_CONDITION,
    AWAITING_MANUAL_REVIEW,
    ACCEPTED,
    AWAITING_UR_OUT,
    PENDING_ACTIVATION,
    QUEUED,
    WORKING,
    REJECTED,
    // The pending cases are distinct from their outcomes: PENDING_CANCEL is not CANCELED, and
    // PENDING_REPLACE is not REPLACED. Code that waits for a final state must not take the pending
    // one for it.
    PENDING_CANCEL,
    CANCELED,
    PENDING_REPLACE,
    REPLACED,
    FILLED,
    EXPIRED,
    NEW,
    AWAITING_RELEASE_TIME,
    PENDING_ACKNOWLEDGEMENT,
    PENDING_RECALL,
    // Number 20, and a stated status like the rest. A switch over status needs a branch for it in
    // addition to the check for an empty optional.
    UNKNOWN
};
constexpr auto codingEnumeration(status) {
    // The spelling has to match to the letter: "CANCELED" has a row, "CANCELLED" does not, and
    // "PENDING_ACKNOWLEDGEMENT" is written with an E after the G.
    return Coding::stringEnumeration<status>("status", {{status::AWAITING_PARENT_ORDER, "AWAITING_PARENT_ORDER"},
                                                        {status::AWAITING_CONDITION, "AWAITING_CONDITION"},
                                                        {status::AWAITING_STOP_CONDITION, "AWAITING_STOP_CONDITION"},
                                                        {status::AWAITING_MANUAL_REVIEW, "AWAITING_MANUAL_REVIEW"},
                                                        {status::ACCEPTED, "ACCEPTED"},
                                                        {status::AWAITING_UR_OUT, "AWAITING_UR_OUT"},
                                                        {status::PENDING_ACTIVATION, "PENDING_ACTIVATION"},
                                                        {status::QUEUED, "QUEUED"},
                                                        {status::WORKING, "WORKING"},
                                                        {status::REJECTED, "REJECTED"},
                                                        {status::PENDING_CANCEL, "PENDING_CANCEL"},
                                                        {status::CANCELED, "CANCELED"},
                                                        {status::PENDING_REPLACE, "PENDING_REPLACE"},
                                                        {status::REPLACED, "REPLACED"},
                                                        {status::FILLED, "FILLED"},
                                                        {status::EXPIRED, "EXPIRED"},
                                                        {status::NEW, "NEW"},
                                                        {status::AWAITING_RELEASE_TIME, "AWAITING_RELEASE_TIME"},
                                                        {status::PENDING_ACKNOWLEDGEMENT, "PENDING_ACKNOWLEDGEMENT"},
                                                        {status::PENDING_RECALL, "PENDING_RECALL"},
                                                        {status::UNKNOWN, "UNKNOWN"}});
}

// Tells how an amount is to be read. Neither Order nor OrderRequest has a member of this type
// directly. The same number means different things by case: 50 is an amount of money under
// DOLLARS, a count under SHARES and a share of a whole under PERCENTAGE.
enum class amountIndicator { DOLLARS, SHARES, ALL_SHARES, PERCENTAGE, UNKNOWN };
constexpr auto codingEnumeration(amountIndicator) {
    // SHARES and ALL_SHARES are separate rows, and the whole text decides between them. A search
    // for "SHARES" within the text would confuse the two.
    return Coding::stringEnumeration<amountIndicator>("amountIndicator", {{amountIndicator::DOLLARS, "DOLLARS"},
                                                                          {amountIndicator::SHARES, "SHARES"},
                                                                          {amountIndicator::ALL_SHARES, "ALL_SHARES"},
                                                                          {amountIndicator::PERCENTAGE, "PERCENTAGE"},
                                                                          {amountIndicator::UNKNOWN, "UNKNOWN"}});
}

// REGULAR is 0 and UNKNOWN is 3, so a value-initialized settlementInstruction says REGULAR, not
// UNKNOWN. Code that needs to express "not given" has to use an optional or set UNKNOWN itself.
enum class settlementInstruction { REGULAR, CASH, NEXT_DAY, UNKNOWN };
constexpr auto codingEnumeration(settlementInstruction) {
    // "CASH" here is a way of settling and has nothing to do with the asset type
    // "CASH_EQUIVALENT"; the two texts belong to different tables and neither is accepted for the
    // other.
    return Coding::stringEnumeration<settlementInstruction>("settlementInstruction",
                                                            {{settlementInstruction::REGULAR, "REGULAR"},
                                                             {settlementInstruction::CASH, "CASH"},
                                                             {settlementInstruction::NEXT_DAY, "NEXT_DAY"},
                                                             {settlementInstruction::UNKNOWN, "UNKNOWN"}});
}

// Has the same 21 cases as status, in the same order, so a status added to one of them has to be
// added to the other to keep conversion by text complete. Until then a value of the longer
// enumeration has a text that the shorter one cannot look up.
enum class apiOrderStatus {
    AWAITING_PARENT_ORDER,
    AWAITING_CONDITION,
    AWAITING_STOP_CONDITION,
    AWAITING_MANUAL_REVIEW,
    ACCEPTED,
    AWAITING_UR_OUT,
    PENDING_ACTIVATION,
    QUEUED,
    WORKING,
    REJECTED,
    PENDING_CANCEL,
    CANCELED,
    PENDING_REPLACE,
    REPLACED,
    FILLED,
    EXPIRED,
    NEW,
    AWAITING_RELEASE_TIME,
    PENDING_ACKNOWLEDGEMENT,
    PENDING_RECALL,
    // The last case in both status enumerations, so UNKNOWN here converts by text to
    // status::UNKNOWN, unlike the order types, where the request side has no such case.
    UNKNOWN
};
constexpr auto codingEnumeration(apiOrderStatus) {
    // The two status tables hold the same texts and differ in the enumeration they lead to. For
    // example, status::WORKING gives "WORKING", which this table turns into
    // apiOrderStatus::WORKING.
    return Coding::stringEnumeration<apiOrderStatus>(
        "apiOrderStatus", {{apiOrderStatus::AWAITING_PARENT_ORDER, "AWAITING_PARENT_ORDER"},
                           {apiOrderStatus::AWAITING_CONDITION, "AWAITING_CONDITION"},
                           {apiOrderStatus::AWAITING_STOP_CONDITION, "AWAITING_STOP_CONDITION"},
                           {apiOrderStatus::AWAITING_MANUAL_REVIEW, "AWAITING_MANUAL_REVIEW"},
                           {apiOrderStatus::ACCEPTED, "ACCEPTED"},
                           {apiOrderStatus::AWAITING_UR_OUT, "AWAITING_UR_OUT"},
                           {apiOrderStatus::PENDING_ACTIVATION, "PENDING_ACTIVATION"},
                           {apiOrderStatus::QUEUED, "QUEUED"},
                           {apiOrderStatus::WORKING, "WORKING"},
                           {apiOrderStatus::REJECTED, "REJECTED"},
                           {apiOrderStatus::PENDING_CANCEL, "PENDING_CANCEL"},
                           {apiOrderStatus::CANCELED, "CANCELED"},
                           {apiOrderStatus::PENDING_REPLACE, "PENDING_REPLACE"},
                           {apiOrderStatus::REPLACED, "REPLACED"},
                           {apiOrderStatus::FILLED, "FILLED"},
                           {apiOrderStatus::EXPIRED, "EXPIRED"},
                           {apiOrderStatus::NEW, "NEW"},
                           {apiOrderStatus::AWAITING_RELEASE_TIME, "AWAITING_RELEASE_TIME"},
                           {apiOrderStatus::PENDING_ACKNOWLEDGEMENT, "PENDING_ACKNOWLEDGEMENT"},
                           {apiOrderStatus::PENDING_RECALL, "PENDING_RECALL"},
                           {apiOrderStatus::UNKNOWN, "UNKNOWN"}});
}

// Says what a leg does. The number does not reveal the side: SELL is 1, but so odd a number as 5
// is BUY_TO_CLOSE, and the even 6 is SELL_TO_OPEN. To tell buys from sells, name the four buying
// and the five selling cases.
enum class instruction {
    BUY,
    SELL,
    BUY_TO_COVER,
    SELL_SHORT,
    BUY_TO_OPEN,
    BUY_TO_CLOSE,
    SELL_TO_OPEN,
    SELL_TO_CLOSE,
    // EXCHANGE is neither a buy nor a sell, so code that treats everything that is not a buy as a
    // sell gives the wrong side for it.
    EXCHANGE,
    SELL_SHORT_EXEMPT
};
constexpr auto codingEnumeration(instruction) {
    // The plain and the longer forms are matched separately: "BUY" gives BUY and not BUY_TO_OPEN,
    // and "SELL_SHORT_EXEMPT" is not cut down to SELL_SHORT.
    return Coding::stringEnumeration<instruction>("instruction",
                                                  {{instruction::BUY, "BUY"},
                                                   {instruction::SELL, "SELL"},
                                                   {instruction::BUY_TO_COVER, "BUY_TO_COVER"},
                                                   {instruction::SELL_SHORT, "SELL_SHORT"},
                                                   {instruction::BUY_TO_OPEN, "BUY_TO_OPEN"},
                                                   {instruction::BUY_TO_CLOSE, "BUY_TO_CLOSE"},
                                                   {instruction::SELL_TO_OPEN, "SELL_TO_OPEN"},
                                                   {instruction::SELL_TO_CLOSE, "SELL_TO_CLOSE"},
                                                   {instruction::EXCHANGE, "EXCHANGE"},
                                                   {instruction::SELL_SHORT_EXEMPT, "SELL_SHORT_EXEMPT"}});
}

// The numbers differ from the positions in TransactionInstrument: EQUITY is 0 here, but index()
// returns 3 for a TransactionEquity, and CASH_EQUIVALENT is 6 here and 0 there. Compare an
// instrument with this type through its text, not its index.
enum class assetType {
    EQUITY,
    MUTUAL_FUND,
    OPTION,
    FUTURE,
    FOREX,
    INDEX,
    CASH_EQUIVALENT,
    FIXED_INCOME,
    PRODUCT,
    CURRENCY,
    // There is no UNKNOWN case, so a kind outside these eleven cannot be expressed by this type.
    // UnlistedInstrument keeps its asset type as a string for that reason, whereas the deliverable
    // records hold this enumeration in an optional.
    COLLECTIVE_INVESTMENT
};
constexpr auto codingEnumeration(assetType) {
    // The texts are the ones that assetTypeText() is documented to give for listed kinds, such as
    // "EQUITY", so they can be compared directly. A kind added to this table does not by itself
    // gain a case in the instrument one-ofs; those list their alternatives separately.
    return Coding::stringEnumeration<assetType>("assetType",
                                                {{assetType::EQUITY, "EQUITY"},
                                                 {assetType::MUTUAL_FUND, "MUTUAL_FUND"},
                                                 {assetType::OPTION, "OPTION"},
                                                 {assetType::FUTURE, "FUTURE"},
                                                 {assetType::FOREX, "FOREX"},
                                                 {assetType::INDEX, "INDEX"},
                                                 {assetType::CASH_EQUIVALENT, "CASH_EQUIVALENT"},
                                                 {assetType::FIXED_INCOME, "FIXED_INCOME"},
                                                 {assetType::PRODUCT, "PRODUCT"},
                                                 {assetType::CURRENCY, "CURRENCY"},
                                                 {assetType::COLLECTIVE_INVESTMENT, "COLLECTIVE_INVESTMENT"}});
}

} // namespace SchwabTraderAPI::Components::Schemas
