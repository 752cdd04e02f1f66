// The transaction history of an account: one Transaction per activity (trade,
// dividend, transfer, fee, journal, ...) with its user and its transfer
// items, each naming an instrument (Instruments.h) and an amount, cost or
// price, and for fees which fee. Every member may be absent; "type" fills
// _type. TransactionType is also the single value of the transaction
// request's "types" filter.
//
// A transaction reads two members in the forms the live broker writes besides
// the documented ones, since one such transaction would otherwise fail its
// whole window of history: "orderId" as a number or as its decimal text
// ("1004512345"), and "tradeDate" as a date-time or as a date alone
// ("2024-06-14", read as the start of that day in UTC, so its date part is
// the date written). Any other form fails as before. Both are written back in
// the documented form.
#pragma once

#include "trader-api/Components/Schemas/SchemaValue.h"
#include "trader-api/Components/Schemas/Instruments.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabTraderAPI::Components::Schemas {

// A new kind needs an enumerator here and a pair in codingEnumeration below, because a text
// without a pair fails the decoding. Unlike the payload enumerations further down, this one has no
// UNKNOWN member.
enum class TransactionType {
    TRADE,
    RECEIVE_AND_DELIVER,
    DIVIDEND_OR_INTEREST,
    ACH_RECEIPT,
    ACH_DISBURSEMENT,
    CASH_RECEIPT,
    CASH_DISBURSEMENT,
    ELECTRONIC_FUND,
    WIRE_OUT,
    WIRE_IN,
    JOURNAL,
    MEMORANDUM,
    MARGIN_CALL,
    MONEY_MARKET,
    SMA_ADJUSTMENT
};
// The parameter has no name because only its type matters: it selects this overload. The function
// sits in the namespace of the enumeration, where argument-dependent lookup finds it. The texts
// are the JSON spelling, so changing one changes what is read and written, while renaming an
// enumerator alone does not.
constexpr auto codingEnumeration(TransactionType) {
    return Coding::stringEnumeration<TransactionType>("TransactionType",
                                                      {{TransactionType::TRADE, "TRADE"},
                                                       {TransactionType::RECEIVE_AND_DELIVER, "RECEIVE_AND_DELIVER"},
                                                       {TransactionType::DIVIDEND_OR_INTEREST, "DIVIDEND_OR_INTEREST"},
                                                       {TransactionType::ACH_RECEIPT, "ACH_RECEIPT"},
                                                       {TransactionType::ACH_DISBURSEMENT, "ACH_DISBURSEMENT"},
                                                       {TransactionType::CASH_RECEIPT, "CASH_RECEIPT"},
                                                       {TransactionType::CASH_DISBURSEMENT, "CASH_DISBURSEMENT"},
                                                       {TransactionType::ELECTRONIC_FUND, "ELECTRONIC_FUND"},
                                                       {TransactionType::WIRE_OUT, "WIRE_OUT"},
                                                       {TransactionType::WIRE_IN, "WIRE_IN"},
                                                       {TransactionType::JOURNAL, "JOURNAL"},
                                                       {TransactionType::MEMORANDUM, "MEMORANDUM"},
                                                       {TransactionType::MARGIN_CALL, "MARGIN_CALL"},
                                                       {TransactionType::MONEY_MARKET, "MONEY_MARKET"},
                                                       {TransactionType::SMA_ADJUSTMENT, "SMA_ADJUSTMENT"}});
}

// A plain value with no link back to its transaction. Its decoding follows the field table alone,
// without a hook such as the one Transaction declares.
struct UserDetails {
    // UNKNOWN stands for the literal text "UNKNOWN" and is no catch-all: a text outside this list
    // is an error and does not turn into UNKNOWN.
    enum class _typePayload { ADVISOR_USER, BROKER_USER, CLIENT_USER, SYSTEM_USER, UNKNOWN };
    // Defined as a friend inside the struct, so ordinary lookup does not see it; a call finds it
    // through its argument, whose enclosing class is UserDetails. That lets each nested
    // enumeration carry its own overload under the same name.
    friend constexpr auto codingEnumeration(_typePayload) {
        return Coding::stringEnumeration<_typePayload>("UserDetails._typePayload",
                                                       {{_typePayload::ADVISOR_USER, "ADVISOR_USER"},
                                                        {_typePayload::BROKER_USER, "BROKER_USER"},
                                                        {_typePayload::CLIENT_USER, "CLIENT_USER"},
                                                        {_typePayload::SYSTEM_USER, "SYSTEM_USER"},
                                                        {_typePayload::UNKNOWN, "UNKNOWN"}});
    }

    std::optional<std::string> cdDomainId;
    std::optional<std::string> login;
    std::optional<_typePayload> _type;
    // Read as a JSON number only. The decimal text accepted for Transaction::orderId is not
    // accepted here, since that leniency is tied to the one member.
    std::optional<std::int64_t> userId;
    std::optional<std::string> systemUserName;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> brokerRepCode;

    static constexpr std::string_view codingTypeName = "UserDetails";
    // The table has to follow the members, because its initializer forms pointers to them while
    // the class is still incomplete. A member left out of it would compile, yet would be neither
    // read, written, compared nor hashed.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("cdDomainId", &UserDetails::cdDomainId), Coding::field("login", &UserDetails::login),
        Coding::field("type", &UserDetails::_type), Coding::field("userId", &UserDetails::userId),
        Coding::field("systemUserName", &UserDetails::systemUserName),
        Coding::field("firstName", &UserDetails::firstName), Coding::field("lastName", &UserDetails::lastName),
        Coding::field("brokerRepCode", &UserDetails::brokerRepCode));
};

// One entry of Transaction::transferItems. Nothing here ties the members together: an item with a
// feeType and no amount, or a price and no instrument, decodes without error, so code that uses an
// item has to test each member it needs.
struct TransferItem {
    enum class feeTypePayload {
        COMMISSION,
        SEC_FEE,
        STR_FEE,
        R_FEE,
        CDSC_FEE,
        OPT_REG_FEE,
        ADDITIONAL_FEE,
        MISCELLANEOUS_FEE,
        FUTURES_EXCHANGE_FEE,
        LOW_PROCEEDS_COMMISSION,
        BASE_CHARGE,
        GENERAL_CHARGE,
        GST_FEE,
        TAF_FEE,
        INDEX_OPTION_FEE,
        UNKNOWN
    };
    // Each pair joins an enumerator to its text, so the order of the pairs need not follow the
    // order of the enumerators. The quoted name at the front includes the struct, which keeps it
    // distinct from the payload enumerations of other records.
    friend constexpr auto codingEnumeration(feeTypePayload) {
        return Coding::stringEnumeration<feeTypePayload>(
            "TransferItem.feeTypePayload", {{feeTypePayload::COMMISSION, "COMMISSION"},
                                            {feeTypePayload::SEC_FEE, "SEC_FEE"},
                                            {feeTypePayload::STR_FEE, "STR_FEE"},
                                            {feeTypePayload::R_FEE, "R_FEE"},
                                            {feeTypePayload::CDSC_FEE, "CDSC_FEE"},
                                            {feeTypePayload::OPT_REG_FEE, "OPT_REG_FEE"},
                                            {feeTypePayload::ADDITIONAL_FEE, "ADDITIONAL_FEE"},
                                            {feeTypePayload::MISCELLANEOUS_FEE, "MISCELLANEOUS_FEE"},
                                            {feeTypePayload::FUTURES_EXCHANGE_FEE, "FUTURES_EXCHANGE_FEE"},
                                            {feeTypePayload::LOW_PROCEEDS_COMMISSION, "LOW_PROCEEDS_COMMISSION"},
                                            {feeTypePayload::BASE_CHARGE, "BASE_CHARGE"},
                                            {feeTypePayload::GENERAL_CHARGE, "GENERAL_CHARGE"},
                                            {feeTypePayload::GST_FEE, "GST_FEE"},
                                            {feeTypePayload::TAF_FEE, "TAF_FEE"},
                                            {feeTypePayload::INDEX_OPTION_FEE, "INDEX_OPTION_FEE"},
                                            {feeTypePayload::UNKNOWN, "UNKNOWN"}});
    }

    enum class positionEffectPayload { OPENING, CLOSING, AUTOMATIC, UNKNOWN };
    friend constexpr auto codingEnumeration(positionEffectPayload) {
        return Coding::stringEnumeration<positionEffectPayload>("TransferItem.positionEffectPayload",
                                                                {{positionEffectPayload::OPENING, "OPENING"},
                                                                 {positionEffectPayload::CLOSING, "CLOSING"},
                                                                 {positionEffectPayload::AUTOMATIC, "AUTOMATIC"},
                                                                 {positionEffectPayload::UNKNOWN, "UNKNOWN"}});
    }

    // Held by value, so copying an item copies its instrument, and two items that differ only in
    // their instruments are not equal.
    std::optional<TransactionInstrument> instrument;
    // Amounts, costs and prices are binary floating point and compare exactly. A total computed
    // from them can differ in its last digits from a figure the broker sent, as 0.1 + 0.2 differs
    // from 0.3, so compare such totals with a tolerance.
    std::optional<double> amount;
    std::optional<double> cost;
    std::optional<double> price;
    // Absent and UNKNOWN are different values: an absent member is left out when written, while
    // UNKNOWN is written as "UNKNOWN", and the two do not compare equal.
    std::optional<feeTypePayload> feeType;
    std::optional<positionEffectPayload> positionEffect;

    static constexpr std::string_view codingTypeName = "TransferItem";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("instrument", &TransferItem::instrument),
                       Coding::field("amount", &TransferItem::amount), Coding::field("cost", &TransferItem::cost),
                       Coding::field("price", &TransferItem::price), Coding::field("feeType", &TransferItem::feeType),
                       Coding::field("positionEffect", &TransferItem::positionEffect));
};

// Owns its user and its items by value, so a copy is independent of the original. Equality reaches
// into both: two transactions alike except for the price of one transfer item count as different
// and both survive de-duplication.
struct Transaction {
    // An enumeration of its own, separate from the other payloads even where the texts agree:
    // UNKNOWN here does not convert to or compare with the UNKNOWN of subAccountPayload.
    enum class statusPayload { VALID, INVALID, PENDING, UNKNOWN };
    friend constexpr auto codingEnumeration(statusPayload) {
        return Coding::stringEnumeration<statusPayload>("Transaction.statusPayload",
                                                        {{statusPayload::VALID, "VALID"},
                                                         {statusPayload::INVALID, "INVALID"},
                                                         {statusPayload::PENDING, "PENDING"},
                                                         {statusPayload::UNKNOWN, "UNKNOWN"}});
    }

    enum class subAccountPayload { CASH, MARGIN, SHORT, DIV, INCOME, UNKNOWN };
    friend constexpr auto codingEnumeration(subAccountPayload) {
        return Coding::stringEnumeration<subAccountPayload>("Transaction.subAccountPayload",
                                                            {{subAccountPayload::CASH, "CASH"},
                                                             {subAccountPayload::MARGIN, "MARGIN"},
                                                             {subAccountPayload::SHORT, "SHORT"},
                                                             {subAccountPayload::DIV, "DIV"},
                                                             {subAccountPayload::INCOME, "INCOME"},
                                                             {subAccountPayload::UNKNOWN, "UNKNOWN"}});
    }

    enum class activityTypePayload { ACTIVITY_CORRECTION, EXECUTION, ORDER_ACTION, TRANSFER, UNKNOWN };
    friend constexpr auto codingEnumeration(activityTypePayload) {
        return Coding::stringEnumeration<activityTypePayload>(
            "Transaction.activityTypePayload", {{activityTypePayload::ACTIVITY_CORRECTION, "ACTIVITY_CORRECTION"},
                                                {activityTypePayload::EXECUTION, "EXECUTION"},
                                                {activityTypePayload::ORDER_ACTION, "ORDER_ACTION"},
                                                {activityTypePayload::TRANSFER, "TRANSFER"},
                                                {activityTypePayload::UNKNOWN, "UNKNOWN"}});
    }

    std::optional<std::int64_t> activityId;
    // Follows the general date rule, as settlementDate does: the full date-time form is required,
    // and the date-alone form belongs to tradeDate only.
    std::optional<Clock::Instant> time;
    std::optional<UserDetails> user;
    std::optional<std::string> description;
    std::optional<std::string> accountNumber;
    std::optional<Schemas::TransactionType> _type;
    std::optional<statusPayload> status;
    std::optional<subAccountPayload> subAccount;
    // After decoding, nothing records which form was read: "2024-06-14" and "2024-06-14T00:00:00Z"
    // give the same instant, compare equal and are both written as the latter. Take the calendar
    // day in UTC, since a zone behind UTC would show June 13.
    std::optional<Clock::Instant> tradeDate;
    std::optional<Clock::Instant> settlementDate;
    std::optional<std::int64_t> positionId;
    // Both forms end as the same integer, so 1004512345 and "1004512345" give equal transactions,
    // and the number is what gets written. The neighbouring 64-bit members activityId and
    // positionId take a number only.
    std::optional<std::int64_t> orderId;
    std::optional<double> netAmount;
    std::optional<activityTypePayload> activityType;
    // An absent list and an empty one are distinct: the first leaves the key out when written, the
    // second does not, and they are not equal. Items keep their order, which counts in the
    // comparison. Test the optional before looping over it.
    std::optional<std::vector<TransferItem>> transferItems;

    // Takes the place of the decoding derived from the table, for this record only, and is defined
    // in Transaction.cpp. It still walks codingFields, so a new member needs no change there
    // unless it has to accept a second form. Encoding, equality and hashing are unaffected.
    friend bool codingDecode(const Coding::Decoder& decoder, Transaction& out);

    static constexpr std::string_view codingTypeName = "Transaction";
    // The order here is also the order of decoding, so with several bad members the first one
    // listed is the one that fails. The lenient reading is chosen by member pointer and not by
    // key: changing the text "orderId" would keep it, while pointing the entry at another member
    // would lose it.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("activityId", &Transaction::activityId), Coding::field("time", &Transaction::time),
        Coding::field("user", &Transaction::user), Coding::field("description", &Transaction::description),
        Coding::field("accountNumber", &Transaction::accountNumber), Coding::field("type", &Transaction::_type),
        Coding::field("status", &Transaction::status), Coding::field("subAccount", &Transaction::subAccount),
        Coding::field("tradeDate", &Transaction::tradeDate),
        Coding::field("settlementDate", &Transaction::settlementDate),
        Coding::field("positionId", &Transaction::positionId), Coding::field("orderId", &Transaction::orderId),
        Coding::field("netAmount", &Transaction::netAmount), Coding::field("activityType", &Transaction::activityType),
        Coding::field("transferItems", &Transaction::transferItems));
};

} // namespace SchwabTraderAPI::Components::Schemas

// These stand outside the namespace and so use full names. Each has a matching
// CODING_INSTANTIATE_RECORD line in Transaction.cpp; keep the two lists in step when a record is
// added, renamed or removed.
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::UserDetails);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::TransferItem);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Transaction);
