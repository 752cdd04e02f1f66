// What an order consists of and what has happened to it: its legs (the
// instrument, instruction and quantity of each) and its activities, each with
// the fills (execution legs) it made. Every member may be absent; "CANCELED"
// is spelled with one L.
#pragma once

#include "trader-api/Components/Schemas/SchemaValue.h"
#include "trader-api/Components/Schemas/Instruments.h"
#include "trader-api/Components/Schemas/OrderEnumerations.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabTraderAPI::Components::Schemas {

// Defines plain data records together with the tables that a generic coder reads to convert them.
// Each record pairs its optional members with a codingFields table that ties a key to a pointer to
// a member, and each nested enum has a codingEnumeration overload that ties its enumerators to
// text. A record whose member is another record or enum relies on that type's own table, so coding
// descends from an activity into its fills. Despite its name, OrderLegCollection holds one leg:
// its members are single values, not lists. Nothing here checks that members agree with each
// other.
struct OrderLegCollection {
    enum class orderLegTypePayload {
        EQUITY,
        OPTION,
        INDEX,
        MUTUAL_FUND,
        CASH_EQUIVALENT,
        FIXED_INCOME,
        CURRENCY,
        COLLECTIVE_INVESTMENT
    };
    // A friend defined inside the class is found only by argument-dependent lookup, so this
    // overload is reached by calling codingEnumeration with an orderLegTypePayload value. The
    // parameter is unnamed because only its type matters, to pick the overload. A new enumerator
    // needs its own pair in the table as well, or it has no text.
    friend constexpr auto codingEnumeration(orderLegTypePayload) {
        return Coding::stringEnumeration<orderLegTypePayload>(
            "OrderLegCollection.orderLegTypePayload",
            {{orderLegTypePayload::EQUITY, "EQUITY"},
             {orderLegTypePayload::OPTION, "OPTION"},
             {orderLegTypePayload::INDEX, "INDEX"},
             {orderLegTypePayload::MUTUAL_FUND, "MUTUAL_FUND"},
             {orderLegTypePayload::CASH_EQUIVALENT, "CASH_EQUIVALENT"},
             {orderLegTypePayload::FIXED_INCOME, "FIXED_INCOME"},
             {orderLegTypePayload::CURRENCY, "CURRENCY"},
             {orderLegTypePayload::COLLECTIVE_INVESTMENT, "COLLECTIVE_INVESTMENT"}});
    }

    enum class positionEffectPayload { OPENING, CLOSING, AUTOMATIC };
    friend constexpr auto codingEnumeration(positionEffectPayload) {
        return Coding::stringEnumeration<positionEffectPayload>("OrderLegCollection.positionEffectPayload",
                                                                {{positionEffectPayload::OPENING, "OPENING"},
                                                                 {positionEffectPayload::CLOSING, "CLOSING"},
                                                                 {positionEffectPayload::AUTOMATIC, "AUTOMATIC"}});
    }

    // Gives the unit that quantity is read in, so the two belong together: 250 with SHARES is a
    // count, while 250 with DOLLARS is an amount of money.
    enum class quantityTypePayload { ALL_SHARES, DOLLARS, SHARES };
    friend constexpr auto codingEnumeration(quantityTypePayload) {
        return Coding::stringEnumeration<quantityTypePayload>("OrderLegCollection.quantityTypePayload",
                                                              {{quantityTypePayload::ALL_SHARES, "ALL_SHARES"},
                                                               {quantityTypePayload::DOLLARS, "DOLLARS"},
                                                               {quantityTypePayload::SHARES, "SHARES"}});
    }

    enum class divCapGainsPayload { REINVEST, PAYOUT };
    friend constexpr auto codingEnumeration(divCapGainsPayload) {
        return Coding::stringEnumeration<divCapGainsPayload>(
            "OrderLegCollection.divCapGainsPayload",
            {{divCapGainsPayload::REINVEST, "REINVEST"}, {divCapGainsPayload::PAYOUT, "PAYOUT"}});
    }

    std::optional<orderLegTypePayload> orderLegType;
    std::optional<std::int64_t> legId;
    std::optional<AccountsInstrument> instrument;
    // The Schemas:: prefix is needed because the member has the same name as its type. An
    // unqualified instruction would change meaning within the class once the member is declared,
    // which C++ does not allow.
    std::optional<Schemas::instruction> instruction;
    std::optional<positionEffectPayload> positionEffect;
    std::optional<double> quantity;
    std::optional<quantityTypePayload> quantityType;
    std::optional<divCapGainsPayload> divCapGains;
    std::optional<std::string> toSymbol;

    static constexpr std::string_view codingTypeName = "OrderLegCollection";
    // Has to stay below the data members: the initializer of a static member is compiled where it
    // stands, and can only take the address of members already declared. A new member must also be
    // added here, since the table is what names it for the coding.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("orderLegType", &OrderLegCollection::orderLegType),
                       Coding::field("legId", &OrderLegCollection::legId),
                       Coding::field("instrument", &OrderLegCollection::instrument),
                       Coding::field("instruction", &OrderLegCollection::instruction),
                       Coding::field("positionEffect", &OrderLegCollection::positionEffect),
                       Coding::field("quantity", &OrderLegCollection::quantity),
                       Coding::field("quantityType", &OrderLegCollection::quantityType),
                       Coding::field("divCapGains", &OrderLegCollection::divCapGains),
                       Coding::field("toSymbol", &OrderLegCollection::toSymbol));
};

struct ExecutionLeg {
    // Has the same integer type as OrderLegCollection::legId, so the two can be compared without
    // conversion. Either may be absent, and two absent optionals compare equal, so test for a
    // value before matching a fill to a leg.
    std::optional<std::int64_t> legId;
    std::optional<double> price;
    std::optional<double> quantity;
    std::optional<double> mismarkedQuantity;
    std::optional<std::int64_t> instrumentId;
    std::optional<Clock::Instant> time;

    static constexpr std::string_view codingTypeName = "ExecutionLeg";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("legId", &ExecutionLeg::legId), Coding::field("price", &ExecutionLeg::price),
        Coding::field("quantity", &ExecutionLeg::quantity),
        Coding::field("mismarkedQuantity", &ExecutionLeg::mismarkedQuantity),
        Coding::field("instrumentId", &ExecutionLeg::instrumentId), Coding::field("time", &ExecutionLeg::time));
};

struct OrderActivity {
    enum class activityTypePayload { EXECUTION, ORDER_ACTION };
    friend constexpr auto codingEnumeration(activityTypePayload) {
        return Coding::stringEnumeration<activityTypePayload>(
            "OrderActivity.activityTypePayload",
            {{activityTypePayload::EXECUTION, "EXECUTION"}, {activityTypePayload::ORDER_ACTION, "ORDER_ACTION"}});
    }

    enum class executionTypePayload { FILL, CANCELED };
    friend constexpr auto codingEnumeration(executionTypePayload) {
        return Coding::stringEnumeration<executionTypePayload>(
            "OrderActivity.executionTypePayload",
            {{executionTypePayload::FILL, "FILL"}, {executionTypePayload::CANCELED, "CANCELED"}});
    }

    std::optional<activityTypePayload> activityType;
    std::optional<executionTypePayload> executionType;
    std::optional<double> quantity;
    // Stored as received, not worked out from the fills. Sums of doubles can miss by a rounding
    // step: three fills of 0.1 add up to 0.30000000000000004, not 0.3, so compare totals with a
    // tolerance.
    std::optional<double> orderRemainingQuantity;
    // An absent list and a present but empty one are different states of this optional, and
    // compare unequal. Check that the list exists before looping over it.
    std::optional<std::vector<ExecutionLeg>> executionLegs;

    static constexpr std::string_view codingTypeName = "OrderActivity";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("activityType", &OrderActivity::activityType),
                       Coding::field("executionType", &OrderActivity::executionType),
                       Coding::field("quantity", &OrderActivity::quantity),
                       Coding::field("orderRemainingQuantity", &OrderActivity::orderRemainingQuantity),
                       Coding::field("executionLegs", &OrderActivity::executionLegs));
};

} // namespace SchwabTraderAPI::Components::Schemas

// These lines stand outside the namespace, after the full definitions, and so spell out the
// qualified names. Each pairs with a CODING_INSTANTIATE_RECORD line in the .cpp file; a new record
// needs both.
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::OrderLegCollection);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::ExecutionLeg);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::OrderActivity);
