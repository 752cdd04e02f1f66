// The parts of an order preview: the order as the broker understood it (an
// OrderStrategy with its legs and projected balance), the outcome of the
// broker's rule checks, and the commissions and fees it would charge, each a
// list of legs of values. Every member may be absent. An OrderLeg's legId is a
// double here, unlike the integer legId of an order's legs.
#pragma once

#include "trader-api/Components/Schemas/SchemaValue.h"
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

// Defines the data of an order preview as nested records, each with a table of keys and member
// pointers that drives its coding. Three trees share the file: a strategy holding a balance and a
// list of legs, a validation result holding five lists of details, and a charge record leading
// through legs down to single amounts. Validation details share the APIRuleAction enum, and
// commission and fee amounts share FeeType. Types are declared from the leaves upward, because a
// record held by value in an optional must be complete before its holder is defined. Totals and
// cross-checks are left to the caller.
enum class APIRuleAction { ACCEPT, ALERT, REJECT, REVIEW, UNKNOWN };
// At namespace scope this needs no friend: argument-dependent lookup finds it through the enum's
// namespace. Being constexpr makes it implicitly inline, so several source files can include the
// definition. UNKNOWN is an ordinary pair matched to the text "UNKNOWN"; the table does not mark
// it as a fallback for other text.
constexpr auto codingEnumeration(APIRuleAction) {
    return Coding::stringEnumeration<APIRuleAction>("APIRuleAction", {{APIRuleAction::ACCEPT, "ACCEPT"},
                                                                      {APIRuleAction::ALERT, "ALERT"},
                                                                      {APIRuleAction::REJECT, "REJECT"},
                                                                      {APIRuleAction::REVIEW, "REVIEW"},
                                                                      {APIRuleAction::UNKNOWN, "UNKNOWN"}});
}

// The numeric values are implicit, running from 0 for COMMISSION to 24 for UNKNOWN, so inserting
// an enumerator shifts those after it. Identify a fee by its text rather than its number when
// storing it. A value-initialized FeeType{} is COMMISSION, not UNKNOWN, which is one reason to
// keep a missing type as an empty optional.
enum class FeeType {
    COMMISSION,
    SEC_FEE,
    STR_FEE,
    R_FEE,
    CDSC_FEE,
    OPT_REG_FEE,
    ADDITIONAL_FEE,
    MISCELLANEOUS_FEE,
    FTT,
    FUTURES_CLEARING_FEE,
    FUTURES_DESK_OFFICE_FEE,
    FUTURES_EXCHANGE_FEE,
    FUTURES_GLOBEX_FEE,
    FUTURES_NFA_FEE,
    FUTURES_PIT_BROKERAGE_FEE,
    FUTURES_TRANSACTION_FEE,
    LOW_PROCEEDS_COMMISSION,
    BASE_CHARGE,
    GENERAL_CHARGE,
    GST_FEE,
    TAF_FEE,
    INDEX_OPTION_FEE,
    TEFRA_TAX,
    STATE_TAX,
    UNKNOWN
};
// Covers all 25 enumerators, each spelled exactly like its name. The pairs are matched by content,
// not tied to the enum by the compiler, so renaming an enumerator must leave the quoted text alone
// if the encoded form is to stay the same.
constexpr auto codingEnumeration(FeeType) {
    return Coding::stringEnumeration<FeeType>("FeeType",
                                              {{FeeType::COMMISSION, "COMMISSION"},
                                               {FeeType::SEC_FEE, "SEC_FEE"},
                                               {FeeType::STR_FEE, "STR_FEE"},
                                               {FeeType::R_FEE, "R_FEE"},
                                               {FeeType::CDSC_FEE, "CDSC_FEE"},
                                               {FeeType::OPT_REG_FEE, "OPT_REG_FEE"},
                                               {FeeType::ADDITIONAL_FEE, "ADDITIONAL_FEE"},
                                               {FeeType::MISCELLANEOUS_FEE, "MISCELLANEOUS_FEE"},
                                               {FeeType::FTT, "FTT"},
                                               {FeeType::FUTURES_CLEARING_FEE, "FUTURES_CLEARING_FEE"},
                                               {FeeType::FUTURES_DESK_OFFICE_FEE, "FUTURES_DESK_OFFICE_FEE"},
                                               {FeeType::FUTURES_EXCHANGE_FEE, "FUTURES_EXCHANGE_FEE"},
                                               {FeeType::FUTURES_GLOBEX_FEE, "FUTURES_GLOBEX_FEE"},
                                               {FeeType::FUTURES_NFA_FEE, "FUTURES_NFA_FEE"},
                                               {FeeType::FUTURES_PIT_BROKERAGE_FEE, "FUTURES_PIT_BROKERAGE_FEE"},
                                               {FeeType::FUTURES_TRANSACTION_FEE, "FUTURES_TRANSACTION_FEE"},
                                               {FeeType::LOW_PROCEEDS_COMMISSION, "LOW_PROCEEDS_COMMISSION"},
                                               {FeeType::BASE_CHARGE, "BASE_CHARGE"},
                                               {FeeType::GENERAL_CHARGE, "GENERAL_CHARGE"},
                                               {FeeType::GST_FEE, "GST_FEE"},
                                               {FeeType::TAF_FEE, "TAF_FEE"},
                                               {FeeType::INDEX_OPTION_FEE, "INDEX_OPTION_FEE"},
                                               {FeeType::TEFRA_TAX, "TEFRA_TAX"},
                                               {FeeType::STATE_TAX, "STATE_TAX"},
                                               {FeeType::UNKNOWN, "UNKNOWN"}});
}

// Declared ahead of OrderStrategy, which holds it by value. Its members are independent optionals,
// so one projection may be present while another is missing; an absent amount is not the same as
// 0.0, and reading it without a check is undefined behaviour.
struct OrderBalance {
    std::optional<double> orderValue;
    std::optional<double> projectedAvailableFund;
    std::optional<double> projectedBuyingPower;
    std::optional<double> projectedCommission;

    static constexpr std::string_view codingTypeName = "OrderBalance";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("orderValue", &OrderBalance::orderValue),
                       Coding::field("projectedAvailableFund", &OrderBalance::projectedAvailableFund),
                       Coding::field("projectedBuyingPower", &OrderBalance::projectedBuyingPower),
                       Coding::field("projectedCommission", &OrderBalance::projectedCommission));
};

struct OrderLeg {
    std::optional<double> askPrice;
    std::optional<double> bidPrice;
    std::optional<double> lastPrice;
    std::optional<double> markPrice;
    // A figure for this leg alone, separate from the projectedCommission in OrderBalance. Nothing
    // here adds the legs up to the balance figure or checks that they agree.
    std::optional<double> projectedCommission;
    std::optional<double> quantity;
    std::optional<std::string> finalSymbol;
    // A double holds whole numbers exactly only up to 2^53. When comparing with the integer legId
    // of an order's leg, remember that a larger id can be rounded: 9007199254740993 turns into
    // 9007199254740992. Check for a value and a whole number before converting to an integer.
    std::optional<double> legId;
    // Qualified with Schemas:: because the member takes the name of its type, as does instruction
    // below; without the prefix the name would change meaning inside the class.
    std::optional<Schemas::assetType> assetType;
    std::optional<Schemas::instruction> instruction;

    static constexpr std::string_view codingTypeName = "OrderLeg";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("askPrice", &OrderLeg::askPrice), Coding::field("bidPrice", &OrderLeg::bidPrice),
        Coding::field("lastPrice", &OrderLeg::lastPrice), Coding::field("markPrice", &OrderLeg::markPrice),
        Coding::field("projectedCommission", &OrderLeg::projectedCommission),
        Coding::field("quantity", &OrderLeg::quantity), Coding::field("finalSymbol", &OrderLeg::finalSymbol),
        Coding::field("legId", &OrderLeg::legId), Coding::field("assetType", &OrderLeg::assetType),
        Coding::field("instruction", &OrderLeg::instruction));
};

struct OrderStrategy {
    // NONE is a value in its own right, encoded as "NONE", and differs from an absent
    // advancedOrderType. Code asking whether an order is a plain one has to decide about both
    // cases.
    enum class advancedOrderTypePayload { NONE, OTO, OCO, OTOCO, OT2OCO, OT3OCO, BLAST_ALL, OTA, PAIR };
    friend constexpr auto codingEnumeration(advancedOrderTypePayload) {
        return Coding::stringEnumeration<advancedOrderTypePayload>("OrderStrategy.advancedOrderTypePayload",
                                                                   {{advancedOrderTypePayload::NONE, "NONE"},
                                                                    {advancedOrderTypePayload::OTO, "OTO"},
                                                                    {advancedOrderTypePayload::OCO, "OCO"},
                                                                    {advancedOrderTypePayload::OTOCO, "OTOCO"},
                                                                    {advancedOrderTypePayload::OT2OCO, "OT2OCO"},
                                                                    {advancedOrderTypePayload::OT3OCO, "OT3OCO"},
                                                                    {advancedOrderTypePayload::BLAST_ALL, "BLAST_ALL"},
                                                                    {advancedOrderTypePayload::OTA, "OTA"},
                                                                    {advancedOrderTypePayload::PAIR, "PAIR"}});
    }

    std::optional<std::string> accountNumber;
    std::optional<advancedOrderTypePayload> advancedOrderType;
    std::optional<Clock::Instant> closeTime;
    std::optional<Clock::Instant> enteredTime;
    // The balance is nested inside this record, with its own orderValue key. The orderValue
    // further down belongs to the strategy itself, so the same key occurs at two levels and the
    // two numbers are held separately.
    std::optional<OrderBalance> orderBalance;
    std::optional<Schemas::orderStrategyType> orderStrategyType;
    std::optional<double> orderVersion;
    std::optional<Schemas::session> session;
    std::optional<Schemas::apiOrderStatus> status;
    std::optional<bool> allOrNone;
    std::optional<bool> discretionary;
    std::optional<Schemas::duration> duration;
    // filledQuantity, quantity and remainingQuantity are three stored numbers, none derived from
    // the others. For an order of 100 with 30 filled, a remainder of 70 has to be supplied;
    // changing one member by hand leaves the other two as they were.
    std::optional<double> filledQuantity;
    std::optional<Schemas::orderType> orderType;
    std::optional<double> orderValue;
    std::optional<double> price;
    std::optional<double> quantity;
    std::optional<double> remainingQuantity;
    std::optional<bool> sellNonMarginableFirst;
    std::optional<Schemas::settlementInstruction> settlementInstruction;
    // Here the member name differs from the type name: the key is "strategy" while the type is
    // complexOrderStrategyType. It is distinct from orderStrategyType above, which has its own
    // enum and key.
    std::optional<Schemas::complexOrderStrategyType> strategy;
    std::optional<Schemas::amountIndicator> amountIndicator;
    std::optional<std::vector<OrderLeg>> orderLegs;

    static constexpr std::string_view codingTypeName = "OrderStrategy";
    // The quoted keys are the encoded names and the pointers choose the members, so a member can
    // be renamed without touching the encoded form as long as its key stays. The compiler checks
    // that each pointer names a real member, but not that the key beside it is the right one: two
    // doubles such as price and quantity could be swapped unnoticed.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("accountNumber", &OrderStrategy::accountNumber),
        Coding::field("advancedOrderType", &OrderStrategy::advancedOrderType),
        Coding::field("closeTime", &OrderStrategy::closeTime),
        Coding::field("enteredTime", &OrderStrategy::enteredTime),
        Coding::field("orderBalance", &OrderStrategy::orderBalance),
        Coding::field("orderStrategyType", &OrderStrategy::orderStrategyType),
        Coding::field("orderVersion", &OrderStrategy::orderVersion), Coding::field("session", &OrderStrategy::session),
        Coding::field("status", &OrderStrategy::status), Coding::field("allOrNone", &OrderStrategy::allOrNone),
        Coding::field("discretionary", &OrderStrategy::discretionary),
        Coding::field("duration", &OrderStrategy::duration),
        Coding::field("filledQuantity", &OrderStrategy::filledQuantity),
        Coding::field("orderType", &OrderStrategy::orderType), Coding::field("orderValue", &OrderStrategy::orderValue),
        Coding::field("price", &OrderStrategy::price), Coding::field("quantity", &OrderStrategy::quantity),
        Coding::field("remainingQuantity", &OrderStrategy::remainingQuantity),
        Coding::field("sellNonMarginableFirst", &OrderStrategy::sellNonMarginableFirst),
        Coding::field("settlementInstruction", &OrderStrategy::settlementInstruction),
        Coding::field("strategy", &OrderStrategy::strategy),
        Coding::field("amountIndicator", &OrderStrategy::amountIndicator),
        Coding::field("orderLegs", &OrderStrategy::orderLegs));
};

// One rule's outcome. The original and the override severity are separate optionals of the same
// enum, so both can be kept side by side and setting one does not replace the other. An absent
// overrideSeverity differs from one that holds UNKNOWN.
struct OrderValidationDetail {
    std::optional<std::string> validationRuleName;
    std::optional<std::string> message;
    std::optional<std::string> activityMessage;
    std::optional<Schemas::APIRuleAction> originalSeverity;
    std::optional<std::string> overrideName;
    std::optional<Schemas::APIRuleAction> overrideSeverity;

    static constexpr std::string_view codingTypeName = "OrderValidationDetail";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("validationRuleName", &OrderValidationDetail::validationRuleName),
                       Coding::field("message", &OrderValidationDetail::message),
                       Coding::field("activityMessage", &OrderValidationDetail::activityMessage),
                       Coding::field("originalSeverity", &OrderValidationDetail::originalSeverity),
                       Coding::field("overrideName", &OrderValidationDetail::overrideName),
                       Coding::field("overrideSeverity", &OrderValidationDetail::overrideSeverity));
};

// Groups details by outcome, with the list a detail sits in carrying meaning apart from the
// severities inside it. Nothing here ties the two together, and the names do not map one to one:
// warns has no matching APIRuleAction enumerator, and UNKNOWN has no list. Keep track of the
// source list when merging details. Each list may be absent or present and empty, so a test for
// rejects needs both a value and a non-empty vector.
struct OrderValidationResult {
    std::optional<std::vector<OrderValidationDetail>> alerts;
    std::optional<std::vector<OrderValidationDetail>> accepts;
    std::optional<std::vector<OrderValidationDetail>> rejects;
    std::optional<std::vector<OrderValidationDetail>> reviews;
    std::optional<std::vector<OrderValidationDetail>> warns;

    static constexpr std::string_view codingTypeName = "OrderValidationResult";
    static constexpr auto codingFields = Coding::fields(Coding::field("alerts", &OrderValidationResult::alerts),
                                                        Coding::field("accepts", &OrderValidationResult::accepts),
                                                        Coding::field("rejects", &OrderValidationResult::rejects),
                                                        Coding::field("reviews", &OrderValidationResult::reviews),
                                                        Coding::field("warns", &OrderValidationResult::warns));
};

// The innermost level of a commission: one amount with its kind. The kind comes from the full
// FeeType enum, so the type system does not limit it to COMMISSION.
struct CommissionValue {
    std::optional<double> value;
    // The member is _type but the key is "type". This and FeeValue::_type are the two places in
    // the file where key and member name differ, so a search for the key does not lead to uses of
    // the member.
    std::optional<Schemas::FeeType> _type;

    static constexpr std::string_view codingTypeName = "CommissionValue";
    static constexpr auto codingFields = Coding::fields(Coding::field("value", &CommissionValue::value),
                                                        Coding::field("type", &CommissionValue::_type));
};

// Carries no leg id or symbol, so an entry by itself does not say which OrderLeg it belongs to.
struct CommissionLeg {
    std::optional<std::vector<CommissionValue>> commissionValues;

    static constexpr std::string_view codingTypeName = "CommissionLeg";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("commissionValues", &CommissionLeg::commissionValues));
};

// Adds the outer list, which makes an amount two vectors deep. With legs holding {0.65} and {0.65,
// 0.5}, a total takes a nested loop over three values and gives 1.8, up to double rounding.
struct Commission {
    std::optional<std::vector<CommissionLeg>> commissionLegs;

    static constexpr std::string_view codingTypeName = "Commission";
    static constexpr auto codingFields = Coding::fields(Coding::field("commissionLegs", &Commission::commissionLegs));
};

// Has the same members as CommissionValue but is a distinct type with its own codingTypeName. The
// two do not convert to each other, so code handling both needs a template or two overloads.
struct FeeValue {
    std::optional<double> value;
    std::optional<Schemas::FeeType> _type;

    static constexpr std::string_view codingTypeName = "FeeValue";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("value", &FeeValue::value), Coding::field("type", &FeeValue::_type));
};

struct FeeLeg {
    std::optional<std::vector<FeeValue>> feeValues;

    static constexpr std::string_view codingTypeName = "FeeLeg";
    static constexpr auto codingFields = Coding::fields(Coding::field("feeValues", &FeeLeg::feeValues));
};

// Mirrors Commission with different keys: feeLegs and feeValues in place of commissionLegs and
// commissionValues. A change to the shape of one tree does not carry over to the other.
struct Fees {
    std::optional<std::vector<FeeLeg>> feeLegs;

    static constexpr std::string_view codingTypeName = "Fees";
    static constexpr auto codingFields = Coding::fields(Coding::field("feeLegs", &Fees::feeLegs));
};

// The root of the charges. Reaching one commission amount passes four optionals: commission,
// commissionLegs, commissionValues and value. Any of them can be empty, and both vectors can have
// no elements, so check each step before going further. A missing step means that no figure was
// given, which is not the same as a charge of zero.
struct CommissionAndFee {
    std::optional<Commission> commission;
    std::optional<Fees> fee;
    // Uses the same Commission record as commission, so one function can walk either. They are
    // separate values, and nothing here adds them together or prefers one.
    std::optional<Commission> trueCommission;

    static constexpr std::string_view codingTypeName = "CommissionAndFee";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("commission", &CommissionAndFee::commission), Coding::field("fee", &CommissionAndFee::fee),
        Coding::field("trueCommission", &CommissionAndFee::trueCommission));
};

} // namespace SchwabTraderAPI::Components::Schemas

// Placed after the namespace closes, once all the records are complete, and matched line by line
// in the .cpp file. When adding a record, define it above, add it here and add its
// CODING_INSTANTIATE_RECORD line there.
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::OrderBalance);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::OrderLeg);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::OrderStrategy);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::OrderValidationDetail);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::OrderValidationResult);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::CommissionValue);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::CommissionLeg);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Commission);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::FeeValue);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::FeeLeg);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Fees);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::CommissionAndFee);
