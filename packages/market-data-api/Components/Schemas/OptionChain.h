// The option chain of one underlying: the underlying's quote, and the call and
// put contracts grouped by expiration key (the date and the days to
// expiration, "2024-03-15:10") and then by strike key ("450.0"). The keys are
// kept exactly as the broker writes them; the schema gives them no form.
//
// The live broker writes a contract differently from its published document:
// its prices under "bid", "ask", "last" and "mark" (not "bidPrice" and so
// on), its flags under "inTheMoney", "mini", "nonStandard" and "pennyPilot"
// (not "isInTheMoney" and so on), a deliverable's units as a number, and a
// few members the document does not list. Both forms decode, each key into a
// member of its own, so a body written either way keeps every value and
// encodes back as it came; readers take the live member first (bidValue()
// and the like). The live-only members follow the documented ones.
//
// Every member may be absent. The maps are additional-properties maps: every
// key of their object is an entry and a null entry fails the chain. The strict
// enumerations on this road are the chain's strategy, the underlying's
// exchange name and each contract's put/call, expiration and settlement type;
// one unlisted text anywhere fails the whole chain, as does one number that
// does not fit its member (daysToExpiration is a double on the chain and a
// 32-bit integer on a contract; openInterest is a double).
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "market-data-api/Components/Schemas/ExpirationType.h"
#include "platform/OpenAPIRuntime/AdditionalProperties.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

// A deliverable's units: a number (100) as the live broker writes them, or the
// text the published document gives; either is kept as it came.
using DeliverableUnits = std::variant<double, std::string>;

// One element of a contract's optionDeliverablesList. A contract can hold several, so symbol and
// units have to be read together from the same element.
struct OptionDeliverables {
    std::optional<std::string> symbol;
    // Plain text, not an enumeration, so a new asset type is kept as it is and does not fail the
    // chain.
    std::optional<std::string> assetType;
    // Two layers to open: first whether a value is held, then which alternative it is.
    // std::get<double> throws std::bad_variant_access when the text is held, so use std::get_if or
    // std::visit. The number 100 and the text "100" are unequal, because variants holding
    // different alternatives never compare equal; code that compares units must bring both to one
    // form first.
    std::optional<DeliverableUnits> deliverableUnits;
    std::optional<std::string> currencyType;

    static constexpr std::string_view codingTypeName = "OptionDeliverables";
    // One entry serves both forms of the units, since the variant and not the key tells a number
    // from a text. The prices of a contract work differently: there the two forms have different
    // keys and so need two members.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("symbol", &OptionDeliverables::symbol),
                       Coding::field("assetType", &OptionDeliverables::assetType),
                       Coding::field("deliverableUnits", &OptionDeliverables::deliverableUnits),
                       Coding::field("currencyType", &OptionDeliverables::currencyType));
};

// Holds both forms of a contract side by side. Where a value has two members, the Value() methods
// choose between them; reading bidPrice directly misses a body that carries "bid". Members without
// such a method, such as strikePrice or delta, are read directly.
struct OptionContract {
    // PUT comes first and is 0, CALL is 1. Do not derive a sign or a map from these integers
    // without an explicit mapping, since it would break if the order changed.
    enum class putCallPayload { PUT, CALL };
    // Two rows, matched by capital-letter texts. The table lists no third value to stand for a
    // missing or unlisted side; absence is expressed by the empty optional in putCall.
    friend constexpr auto codingEnumeration(putCallPayload) {
        return Coding::stringEnumeration<putCallPayload>(
            "OptionContract.putCallPayload", {{putCallPayload::PUT, "PUT"}, {putCallPayload::CALL, "CALL"}});
    }

    std::optional<putCallPayload> putCall;
    std::optional<std::string> symbol;
    std::optional<std::string> description;
    std::optional<std::string> exchangeName;
    // First of the documented price members, which bidValue() and its siblings use only when the
    // live member is empty. Writing to bidPrice has no effect on bidValue() while bid is engaged.
    std::optional<double> bidPrice;
    std::optional<double> askPrice;
    std::optional<double> lastPrice;
    std::optional<double> markPrice;
    // The sizes have one member each and no fallback method. They are 32-bit integers, whereas
    // totalVolume is 64-bit.
    std::optional<std::int32_t> bidSize;
    std::optional<std::int32_t> askSize;
    std::optional<std::int32_t> lastSize;
    std::optional<double> highPrice;
    std::optional<double> lowPrice;
    std::optional<double> openPrice;
    std::optional<double> closePrice;
    std::optional<std::int64_t> totalVolume;
    // This and the two times below are integers held as received: no unit is stated and none is
    // converted here. They are 64-bit, which leaves room for counts past 2,147,483,647, such as
    // milliseconds since 1970. expirationDate, by contrast, is a text.
    std::optional<std::int64_t> tradeDate;
    std::optional<std::int64_t> quoteTimeInLong;
    std::optional<std::int64_t> tradeTimeInLong;
    std::optional<double> netChange;
    std::optional<double> volatility;
    std::optional<double> delta;
    std::optional<double> gamma;
    std::optional<double> theta;
    std::optional<double> vega;
    std::optional<double> rho;
    std::optional<double> timeValue;
    std::optional<double> openInterest;
    std::optional<bool> isInTheMoney;
    std::optional<double> theoreticalOptionValue;
    std::optional<double> theoreticalVolatility;
    std::optional<bool> isMini;
    std::optional<bool> isNonStandard;
    // An absent list and an empty one are different states. Test the optional before looping; an
    // engaged empty vector then simply gives no iterations.
    std::optional<std::vector<OptionDeliverables>> optionDeliverablesList;
    // The strike as a number, while OptionContractMap is keyed by text. Do not build a key from
    // this value with std::to_string: 450.0 becomes "450.000000", which does not match the key
    // "450.0". Either keep the key met while walking the map or compare the numbers.
    std::optional<double> strikePrice;
    std::optional<std::string> expirationDate;
    std::optional<std::int32_t> daysToExpiration;
    // This type and SettlementType are not nested in the contract as putCallPayload is; they come
    // from an included header, so a change to their texts is made there and reaches every record
    // that uses them.
    std::optional<ExpirationType> expirationType;
    std::optional<std::int64_t> lastTradingDay;
    std::optional<double> multiplier;
    std::optional<SettlementType> settlementType;
    std::optional<std::string> deliverableNote;
    std::optional<bool> isIndexOption;
    std::optional<double> percentChange;
    std::optional<double> markChange;
    std::optional<double> markPercentChange;
    std::optional<bool> isPennyPilot;
    std::optional<double> intrinsicValue;
    std::optional<std::string> optionRoot;
    // The live counterparts start here: four prices, then four flags. They are stored apart from
    // the documented members and not copied into them, so which form a contract arrived in can
    // still be seen from which members are engaged.
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> last;
    std::optional<double> mark;
    std::optional<bool> inTheMoney;
    std::optional<bool> mini;
    std::optional<bool> nonStandard;
    std::optional<bool> pennyPilot;
    // A text carrying the sizes together. It is not split into bidSize and askSize, nor built from
    // them, so the three can be present in any combination.
    std::optional<std::string> bidAskSize;
    std::optional<double> extrinsicValue;
    std::optional<double> high52Week;
    std::optional<double> low52Week;

    // The live member when the body has it, else the documented one.
    std::optional<double> bidValue() const { return bid ? bid : bidPrice; }
    // The condition tests whether ask is engaged, not whether it is non-zero. With ask at 0.0 and
    // askPrice at 1.25 the result is 0.0; with ask empty it is 1.25; with both empty the result is
    // empty. The caller must still test the result before using it.
    std::optional<double> askValue() const { return ask ? ask : askPrice; }
    // Falls back only from last to lastPrice. When neither is held it does not turn to the mark or
    // the bid, so a caller wanting a price of some kind has to chain the methods itself.
    std::optional<double> lastValue() const { return last ? last : lastPrice; }
    std::optional<double> markValue() const { return mark ? mark : markPrice; }
    // A held false wins: inTheMoney false with isInTheMoney true gives false, because the
    // condition tests presence. The result is an optional too, so "if
    // (contract.inTheMoneyValue())" asks whether the flag is known, not whether it is set, and is
    // true for a held false. Use value_or(false), or dereference after testing.
    std::optional<bool> inTheMoneyValue() const { return inTheMoney ? inTheMoney : isInTheMoney; }
    std::optional<bool> miniValue() const { return mini ? mini : isMini; }
    std::optional<bool> nonStandardValue() const { return nonStandard ? nonStandard : isNonStandard; }
    // As with the other flags, three outcomes: true, false and not stated. Each call computes the
    // choice afresh, so a later change to either member is seen at once.
    std::optional<bool> pennyPilotValue() const { return pennyPilot ? pennyPilot : isPennyPilot; }

    static constexpr std::string_view codingTypeName = "OptionContract";
    // Lists the live keys after the documented ones, each with its own member: "bid" and
    // "bidPrice" are two entries, and dropping either would leave one form of body without a place
    // for that price. The Value() methods have no entries, so the choice they make is not itself
    // written out. Many neighbours share a type, so a wrong pointer compiles; check key and member
    // together.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("putCall", &OptionContract::putCall), Coding::field("symbol", &OptionContract::symbol),
        Coding::field("description", &OptionContract::description),
        Coding::field("exchangeName", &OptionContract::exchangeName),
        Coding::field("bidPrice", &OptionContract::bidPrice), Coding::field("askPrice", &OptionContract::askPrice),
        Coding::field("lastPrice", &OptionContract::lastPrice), Coding::field("markPrice", &OptionContract::markPrice),
        Coding::field("bidSize", &OptionContract::bidSize), Coding::field("askSize", &OptionContract::askSize),
        Coding::field("lastSize", &OptionContract::lastSize), Coding::field("highPrice", &OptionContract::highPrice),
        Coding::field("lowPrice", &OptionContract::lowPrice), Coding::field("openPrice", &OptionContract::openPrice),
        Coding::field("closePrice", &OptionContract::closePrice),
        Coding::field("totalVolume", &OptionContract::totalVolume),
        Coding::field("tradeDate", &OptionContract::tradeDate),
        Coding::field("quoteTimeInLong", &OptionContract::quoteTimeInLong),
        Coding::field("tradeTimeInLong", &OptionContract::tradeTimeInLong),
        Coding::field("netChange", &OptionContract::netChange),
        Coding::field("volatility", &OptionContract::volatility), Coding::field("delta", &OptionContract::delta),
        Coding::field("gamma", &OptionContract::gamma), Coding::field("theta", &OptionContract::theta),
        Coding::field("vega", &OptionContract::vega), Coding::field("rho", &OptionContract::rho),
        Coding::field("timeValue", &OptionContract::timeValue),
        Coding::field("openInterest", &OptionContract::openInterest),
        Coding::field("isInTheMoney", &OptionContract::isInTheMoney),
        Coding::field("theoreticalOptionValue", &OptionContract::theoreticalOptionValue),
        Coding::field("theoreticalVolatility", &OptionContract::theoreticalVolatility),
        Coding::field("isMini", &OptionContract::isMini),
        Coding::field("isNonStandard", &OptionContract::isNonStandard),
        Coding::field("optionDeliverablesList", &OptionContract::optionDeliverablesList),
        Coding::field("strikePrice", &OptionContract::strikePrice),
        Coding::field("expirationDate", &OptionContract::expirationDate),
        Coding::field("daysToExpiration", &OptionContract::daysToExpiration),
        Coding::field("expirationType", &OptionContract::expirationType),
        Coding::field("lastTradingDay", &OptionContract::lastTradingDay),
        Coding::field("multiplier", &OptionContract::multiplier),
        Coding::field("settlementType", &OptionContract::settlementType),
        Coding::field("deliverableNote", &OptionContract::deliverableNote),
        Coding::field("isIndexOption", &OptionContract::isIndexOption),
        Coding::field("percentChange", &OptionContract::percentChange),
        Coding::field("markChange", &OptionContract::markChange),
        Coding::field("markPercentChange", &OptionContract::markPercentChange),
        Coding::field("isPennyPilot", &OptionContract::isPennyPilot),
        Coding::field("intrinsicValue", &OptionContract::intrinsicValue),
        Coding::field("optionRoot", &OptionContract::optionRoot), Coding::field("bid", &OptionContract::bid),
        Coding::field("ask", &OptionContract::ask), Coding::field("last", &OptionContract::last),
        Coding::field("mark", &OptionContract::mark), Coding::field("inTheMoney", &OptionContract::inTheMoney),
        Coding::field("mini", &OptionContract::mini), Coding::field("nonStandard", &OptionContract::nonStandard),
        Coding::field("pennyPilot", &OptionContract::pennyPilot),
        Coding::field("bidAskSize", &OptionContract::bidAskSize),
        Coding::field("extrinsicValue", &OptionContract::extrinsicValue),
        Coding::field("high52Week", &OptionContract::high52Week),
        Coding::field("low52Week", &OptionContract::low52Week));
};

// Strike key to the contracts at that strike, in the order received.
struct OptionContractMap : OpenAPIRuntime::AdditionalProperties<std::vector<OptionContract>> {
    // The name is all this struct adds; its entries come from the AdditionalProperties base, so
    // there is no codingFields list of fixed keys. A struct rather than an alias gives the map a
    // type of its own, which the coding lines at the end can name. The mapped value is a vector,
    // so one strike can hold several contracts: do not assume exactly one.
    static constexpr std::string_view codingTypeName = "OptionContractMap";
};

// Its names follow neither form of OptionContract completely: bid, ask, last and mark are short,
// yet highPrice, lowPrice and openPrice are long, and it has close and change where a contract has
// closePrice and netChange. Code written for one record cannot be carried over to the other by
// name.
struct Underlying {
    // Applies only to the underlying. A contract's exchangeName is a plain text, so the same
    // exchange code can be accepted there and be unlisted here.
    enum class exchangeNamePayload { IND, ASE, NYS, NAS, NAP, PAC, OPR, BATS };
    // Adding an exchange takes both an enumerator and a row here. Until both exist, its text
    // cannot be represented in exchangeName, which has no member to keep an unlisted text in.
    friend constexpr auto codingEnumeration(exchangeNamePayload) {
        return Coding::stringEnumeration<exchangeNamePayload>("Underlying.exchangeNamePayload",
                                                              {{exchangeNamePayload::IND, "IND"},
                                                               {exchangeNamePayload::ASE, "ASE"},
                                                               {exchangeNamePayload::NYS, "NYS"},
                                                               {exchangeNamePayload::NAS, "NAS"},
                                                               {exchangeNamePayload::NAP, "NAP"},
                                                               {exchangeNamePayload::PAC, "PAC"},
                                                               {exchangeNamePayload::OPR, "OPR"},
                                                               {exchangeNamePayload::BATS, "BATS"}});
    }

    // The underlying has one member for each price, so there is no fallback method as on a
    // contract: an empty ask here simply means no ask is held.
    std::optional<double> ask;
    std::optional<std::int32_t> askSize;
    std::optional<double> bid;
    std::optional<std::int32_t> bidSize;
    std::optional<double> change;
    std::optional<double> close;
    // A flag of the underlying's quote, separate from isDelayed on the chain. Neither is derived
    // from the other.
    std::optional<bool> delayed;
    std::optional<std::string> description;
    std::optional<exchangeNamePayload> exchangeName;
    // The contract's counterparts are named high52Week and low52Week. The keys differ in the same
    // way, so the two spellings are not interchangeable.
    std::optional<double> fiftyTwoWeekHigh;
    std::optional<double> fiftyTwoWeekLow;
    std::optional<double> highPrice;
    std::optional<double> last;
    std::optional<double> lowPrice;
    std::optional<double> mark;
    std::optional<double> markChange;
    std::optional<double> markPercentChange;
    std::optional<double> openPrice;
    std::optional<double> percentChange;
    // quoteTime and tradeTime correspond in name to quoteTimeInLong and tradeTimeInLong on a
    // contract, and are 64-bit as those are.
    std::optional<std::int64_t> quoteTime;
    std::optional<std::string> symbol;
    std::optional<std::int64_t> totalVolume;
    std::optional<std::int64_t> tradeTime;

    static constexpr std::string_view codingTypeName = "Underlying";
    // Alphabetical, like the members, unlike the other lists in this header. Insert a new member
    // at the matching place in both so that they can still be compared line by line.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("ask", &Underlying::ask), Coding::field("askSize", &Underlying::askSize),
        Coding::field("bid", &Underlying::bid), Coding::field("bidSize", &Underlying::bidSize),
        Coding::field("change", &Underlying::change), Coding::field("close", &Underlying::close),
        Coding::field("delayed", &Underlying::delayed), Coding::field("description", &Underlying::description),
        Coding::field("exchangeName", &Underlying::exchangeName),
        Coding::field("fiftyTwoWeekHigh", &Underlying::fiftyTwoWeekHigh),
        Coding::field("fiftyTwoWeekLow", &Underlying::fiftyTwoWeekLow),
        Coding::field("highPrice", &Underlying::highPrice), Coding::field("last", &Underlying::last),
        Coding::field("lowPrice", &Underlying::lowPrice), Coding::field("mark", &Underlying::mark),
        Coding::field("markChange", &Underlying::markChange),
        Coding::field("markPercentChange", &Underlying::markPercentChange),
        Coding::field("openPrice", &Underlying::openPrice), Coding::field("percentChange", &Underlying::percentChange),
        Coding::field("quoteTime", &Underlying::quoteTime), Coding::field("symbol", &Underlying::symbol),
        Coding::field("totalVolume", &Underlying::totalVolume), Coding::field("tradeTime", &Underlying::tradeTime));
};

// Reaching a contract takes four steps: pick callExpDateMap or putExpDateMap and test that it is
// engaged, find the expiration key, find the strike key in the OptionContractMap under it, then
// walk the vector. The records are held by value throughout, so copying a chain copies every
// contract; pass it by reference where possible.
struct OptionChain {
    // Describes the chain as a whole; a contract has no strategy member. SINGLE is the first
    // enumerator and so has the value 0, but a missing strategy is an empty optional, not SINGLE.
    enum class strategyPayload {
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
    // Holds a row for each of the twelve strategies. The lookup is by type, so this overload does
    // not collide with the other codingEnumeration friends in the namespace.
    friend constexpr auto codingEnumeration(strategyPayload) {
        return Coding::stringEnumeration<strategyPayload>("OptionChain.strategyPayload",
                                                          {{strategyPayload::SINGLE, "SINGLE"},
                                                           {strategyPayload::ANALYTICAL, "ANALYTICAL"},
                                                           {strategyPayload::COVERED, "COVERED"},
                                                           {strategyPayload::VERTICAL, "VERTICAL"},
                                                           {strategyPayload::CALENDAR, "CALENDAR"},
                                                           {strategyPayload::STRANGLE, "STRANGLE"},
                                                           {strategyPayload::STRADDLE, "STRADDLE"},
                                                           {strategyPayload::BUTTERFLY, "BUTTERFLY"},
                                                           {strategyPayload::CONDOR, "CONDOR"},
                                                           {strategyPayload::DIAGONAL, "DIAGONAL"},
                                                           {strategyPayload::COLLAR, "COLLAR"},
                                                           {strategyPayload::ROLL, "ROLL"}});
    }

    // Expiration key to the contracts of that expiration; one for calls, one for puts.
    struct callExpDateMapPayload : OpenAPIRuntime::AdditionalProperties<OptionContractMap> {};
    // A separate struct although its content matches the call map: the two types do not convert
    // into each other, so a function taking the call map rejects the put map at compile time. Code
    // meant for both sides can take the shared AdditionalProperties<OptionContractMap> base or be
    // a template.
    struct putExpDateMapPayload : OpenAPIRuntime::AdditionalProperties<OptionContractMap> {};

    std::optional<std::string> symbol;
    // Text, so a status the code does not know is kept and does not fail the chain. Compare it
    // with the expected text rather than treating its presence as success.
    std::optional<std::string> status;
    std::optional<Underlying> underlying;
    std::optional<strategyPayload> strategy;
    std::optional<double> interval;
    std::optional<bool> isDelayed;
    std::optional<bool> isIndex;
    // The chain's own figure, not a summary of the contracts' daysToExpiration. For a given
    // contract read the contract's member, which is an integer.
    std::optional<double> daysToExpiration;
    std::optional<double> interestRate;
    // A number of its own beside the quote in underlying. It can be held while underlying is
    // empty, and it is not recalculated from last or mark there.
    std::optional<double> underlyingPrice;
    std::optional<double> volatility;
    // An absent map and one with no entries are different states; both lead to no calls, but only
    // the second was stated. Neither map implies the other, so a chain can hold calls alone or
    // puts alone.
    std::optional<callExpDateMapPayload> callExpDateMap;
    std::optional<putExpDateMapPayload> putExpDateMap;
    // Written by the live broker, not listed by the published document.
    std::optional<std::int64_t> numberOfContracts;
    std::optional<std::string> assetMainType;
    std::optional<std::string> assetSubType;
    // Three states: true, false and not stated. An empty optional does not show that the chain is
    // complete, so code that depends on completeness must handle that case separately.
    std::optional<bool> isChainTruncated;

    static constexpr std::string_view codingTypeName = "OptionChain";
    // Both maps are ordinary entries here, under fixed keys; the free keys begin one level down,
    // inside their objects. The four live-only members have entries like the rest, which is what
    // lets them be encoded again.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &OptionChain::symbol), Coding::field("status", &OptionChain::status),
        Coding::field("underlying", &OptionChain::underlying), Coding::field("strategy", &OptionChain::strategy),
        Coding::field("interval", &OptionChain::interval), Coding::field("isDelayed", &OptionChain::isDelayed),
        Coding::field("isIndex", &OptionChain::isIndex),
        Coding::field("daysToExpiration", &OptionChain::daysToExpiration),
        Coding::field("interestRate", &OptionChain::interestRate),
        Coding::field("underlyingPrice", &OptionChain::underlyingPrice),
        Coding::field("volatility", &OptionChain::volatility),
        Coding::field("callExpDateMap", &OptionChain::callExpDateMap),
        Coding::field("putExpDateMap", &OptionChain::putExpDateMap),
        Coding::field("numberOfContracts", &OptionChain::numberOfContracts),
        Coding::field("assetMainType", &OptionChain::assetMainType),
        Coding::field("assetSubType", &OptionChain::assetSubType),
        Coding::field("isChainTruncated", &OptionChain::isChainTruncated));
};

} // namespace SchwabMarketDataAPI::Components::Schemas

// Matches, record for record, the CODING_INSTANTIATE_RECORD lines in OptionChain.cpp. A record
// added to one list needs its line in the other, with the full name, since these stand outside the
// namespace. The two expiration maps nested in OptionChain have no line of their own in either
// list.
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::OptionDeliverables);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::OptionContract);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::OptionContractMap);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::Underlying);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::OptionChain);
