// The base records of the two instrument families: the kind of security (a
// required member) and its identifiers. Their own asset-type enumerations
// list eight kinds; the instrument one-ofs (Instruments.h) decide which kinds
// select a case.
#pragma once

#include "trader-api/Components/Schemas/SchemaValue.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabTraderAPI::Components::Schemas {

// Holds the members that instruments in a transaction have in common and describes them to the
// coding layer through a type name, a field table and an enumeration table. Every member but
// assetType is an optional, so an absent value stays distinct from an empty text or a zero.
// AccountsBaseInstrument has the same shape but is a separate type with its own enumeration, so a
// change to one does not reach the other.
struct TransactionBaseInstrument {
    enum class assetTypePayload {
        EQUITY,
        OPTION,
        INDEX,
        MUTUAL_FUND,
        CASH_EQUIVALENT,
        FIXED_INCOME,
        CURRENCY,
        COLLECTIVE_INVESTMENT
    };
    // Argument-dependent lookup finds this friend from the enumeration type; the parameter has no
    // name because only its type matters. A new enumerator also needs a row here to have a text.
    // FUTURE, FOREX and PRODUCT have no row, so Instruments.cpp reads the base of such instruments
    // into an UnlistedInstrument instead.
    friend constexpr auto codingEnumeration(assetTypePayload) {
        return Coding::stringEnumeration<assetTypePayload>(
            "TransactionBaseInstrument.assetTypePayload",
            {{assetTypePayload::EQUITY, "EQUITY"},
             {assetTypePayload::OPTION, "OPTION"},
             {assetTypePayload::INDEX, "INDEX"},
             {assetTypePayload::MUTUAL_FUND, "MUTUAL_FUND"},
             {assetTypePayload::CASH_EQUIVALENT, "CASH_EQUIVALENT"},
             {assetTypePayload::FIXED_INCOME, "FIXED_INCOME"},
             {assetTypePayload::CURRENCY, "CURRENCY"},
             {assetTypePayload::COLLECTIVE_INVESTMENT, "COLLECTIVE_INVESTMENT"}});
    }

    // The empty braces give the first enumerator, so a record that was built but never decoded
    // reads as EQUITY.
    assetTypePayload assetType{};
    std::optional<std::string> cusip;
    std::optional<std::string> symbol;
    std::optional<std::string> description;
    std::optional<std::int64_t> instrumentId;
    std::optional<double> netChange;

    static constexpr std::string_view codingTypeName = "TransactionBaseInstrument";
    // Ties each key to its member by pointer; a new member needs an entry here as well to take
    // part in the coding.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("assetType", &TransactionBaseInstrument::assetType),
                       Coding::field("cusip", &TransactionBaseInstrument::cusip),
                       Coding::field("symbol", &TransactionBaseInstrument::symbol),
                       Coding::field("description", &TransactionBaseInstrument::description),
                       Coding::field("instrumentId", &TransactionBaseInstrument::instrumentId),
                       Coding::field("netChange", &TransactionBaseInstrument::netChange));
};

// This enumeration can name INDEX, CURRENCY and COLLECTIVE_INVESTMENT, yet the account decoder in
// Instruments.cpp has no case for them and keeps such instruments unlisted.
struct AccountsBaseInstrument {
    enum class assetTypePayload {
        EQUITY,
        OPTION,
        INDEX,
        MUTUAL_FUND,
        CASH_EQUIVALENT,
        FIXED_INCOME,
        CURRENCY,
        COLLECTIVE_INVESTMENT
    };
    friend constexpr auto codingEnumeration(assetTypePayload) {
        return Coding::stringEnumeration<assetTypePayload>(
            "AccountsBaseInstrument.assetTypePayload",
            {{assetTypePayload::EQUITY, "EQUITY"},
             {assetTypePayload::OPTION, "OPTION"},
             {assetTypePayload::INDEX, "INDEX"},
             {assetTypePayload::MUTUAL_FUND, "MUTUAL_FUND"},
             {assetTypePayload::CASH_EQUIVALENT, "CASH_EQUIVALENT"},
             {assetTypePayload::FIXED_INCOME, "FIXED_INCOME"},
             {assetTypePayload::CURRENCY, "CURRENCY"},
             {assetTypePayload::COLLECTIVE_INVESTMENT, "COLLECTIVE_INVESTMENT"}});
    }

    // Starts as EQUITY, the zero value, until a decode or an assignment sets it.
    assetTypePayload assetType{};
    std::optional<std::string> cusip;
    std::optional<std::string> symbol;
    std::optional<std::string> description;
    std::optional<std::int64_t> instrumentId;
    std::optional<double> netChange;

    static constexpr std::string_view codingTypeName = "AccountsBaseInstrument";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("assetType", &AccountsBaseInstrument::assetType),
                       Coding::field("cusip", &AccountsBaseInstrument::cusip),
                       Coding::field("symbol", &AccountsBaseInstrument::symbol),
                       Coding::field("description", &AccountsBaseInstrument::description),
                       Coding::field("instrumentId", &AccountsBaseInstrument::instrumentId),
                       Coding::field("netChange", &AccountsBaseInstrument::netChange));
};

} // namespace SchwabTraderAPI::Components::Schemas

// Stands outside the namespace, hence the full names. Each record listed here has its
// CODING_INSTANTIATE_RECORD line in BaseInstruments.cpp, and the two lists must stay in step.
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::TransactionBaseInstrument);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::AccountsBaseInstrument);
