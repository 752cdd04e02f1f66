// The instrument of a position, an order leg or a transaction item: a one-of
// chosen by the object's "assetType", whose cases wrap a base record read
// from the same object (BaseInstruments.h).
//
// AccountsInstrument has five cases (CASH_EQUIVALENT, EQUITY, FIXED_INCOME,
// MUTUAL_FUND, OPTION; an OPTION also keeps its option details, read from the
// same object); TransactionInstrument eleven (CASH_EQUIVALENT,
// COLLECTIVE_INVESTMENT, CURRENCY, EQUITY, FIXED_INCOME, FOREX, FUTURE, INDEX,
// MUTUAL_FUND, OPTION, PRODUCT). Texts match exactly.
//
// An instrument of a kind that no case can hold does not fail the body that
// carries it: one unusual position must not hide every account, nor one
// unusual transaction a whole history. It is kept as an UnlistedInstrument,
// the last case of both one-ofs, with its asset type as the text received and
// the base fields read as far as they go. That covers INDEX, CURRENCY and
// COLLECTIVE_INVESTMENT positions (no AccountsInstrument case), FOREX and
// PRODUCT transaction items (their base record's enumeration lacks the text)
// and any kind the broker adds later. A missing, null or non-text "assetType"
// still fails.
//
// FUTURE and INDEX transaction instruments wrap a nested instrument, which the
// broker writes into the same object. Reading it as a TransactionInstrument
// again would select the same case without end, so the nested instrument is
// read once, as the UnlistedInstrument of that object; writing puts it back
// into the same object, so the value survives a round trip.
//
// A TransactionInstrument holds its case in an immutable cell that copies
// share (the type is recursive through FUTURE and INDEX).
#pragma once

#include "trader-api/Components/Schemas/BaseInstruments.h"
#include "trader-api/Components/Schemas/OrderEnumerations.h"
#include "trader-api/Components/Schemas/SchemaValue.h"
#include "platform/OpenAPIRuntime/AllOf.h"
#include "platform/Coding/RecordInstances.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace SchwabTraderAPI::Components::Schemas {

// An instrument of a kind that no case of its one-of holds.
struct UnlistedInstrument {
    std::string assetType;
    std::optional<std::string> cusip;
    std::optional<std::string> symbol;
    std::optional<std::string> description;
    std::optional<std::int64_t> instrumentId;
    std::optional<double> netChange;

    static constexpr std::string_view codingTypeName = "UnlistedInstrument";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("assetType", &UnlistedInstrument::assetType), Coding::field("cusip", &UnlistedInstrument::cusip),
        Coding::field("symbol", &UnlistedInstrument::symbol),
        Coding::field("description", &UnlistedInstrument::description),
        Coding::field("instrumentId", &UnlistedInstrument::instrumentId),
        Coding::field("netChange", &UnlistedInstrument::netChange));
};

struct AccountAPIOptionDeliverable {
    enum class apiCurrencyTypePayload { USD, CAD, EUR, JPY };
    friend constexpr auto codingEnumeration(apiCurrencyTypePayload) {
        return Coding::stringEnumeration<apiCurrencyTypePayload>("AccountAPIOptionDeliverable.apiCurrencyTypePayload",
                                                                 {{apiCurrencyTypePayload::USD, "USD"},
                                                                  {apiCurrencyTypePayload::CAD, "CAD"},
                                                                  {apiCurrencyTypePayload::EUR, "EUR"},
                                                                  {apiCurrencyTypePayload::JPY, "JPY"}});
    }

    std::optional<std::string> symbol;
    std::optional<double> deliverableUnits;
    std::optional<apiCurrencyTypePayload> apiCurrencyType;
    std::optional<Schemas::assetType> assetType;

    static constexpr std::string_view codingTypeName = "AccountAPIOptionDeliverable";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("symbol", &AccountAPIOptionDeliverable::symbol),
                       Coding::field("deliverableUnits", &AccountAPIOptionDeliverable::deliverableUnits),
                       Coding::field("apiCurrencyType", &AccountAPIOptionDeliverable::apiCurrencyType),
                       Coding::field("assetType", &AccountAPIOptionDeliverable::assetType));
};

// What an option position or order leg carries beyond its base record, as
// the live broker writes it: the side ("PUT" or "CALL"), the underlying's
// symbol, the option's type ("VANILLA" and the like), its multiplier and its
// deliverables. The two texts are kept as received.
struct AccountOptionDetails {
    std::optional<std::string> putCall;
    std::optional<std::string> underlyingSymbol;
    std::optional<std::string> _type;
    std::optional<double> optionMultiplier;
    std::optional<std::vector<AccountAPIOptionDeliverable>> optionDeliverables;

    static constexpr std::string_view codingTypeName = "AccountOptionDetails";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("putCall", &AccountOptionDetails::putCall),
                       Coding::field("underlyingSymbol", &AccountOptionDetails::underlyingSymbol),
                       Coding::field("type", &AccountOptionDetails::_type),
                       Coding::field("optionMultiplier", &AccountOptionDetails::optionMultiplier),
                       Coding::field("optionDeliverables", &AccountOptionDetails::optionDeliverables));
};

struct AccountCashEquivalent : OpenAPIRuntime::AllOf<AccountsBaseInstrument> {
    static constexpr std::string_view codingTypeName = "AccountCashEquivalent";
};
struct AccountEquity : OpenAPIRuntime::AllOf<AccountsBaseInstrument> {
    static constexpr std::string_view codingTypeName = "AccountEquity";
};
struct AccountFixedIncome : OpenAPIRuntime::AllOf<AccountsBaseInstrument> {
    static constexpr std::string_view codingTypeName = "AccountFixedIncome";
};
struct AccountMutualFund : OpenAPIRuntime::AllOf<AccountsBaseInstrument> {
    static constexpr std::string_view codingTypeName = "AccountMutualFund";
};
struct AccountOption : OpenAPIRuntime::AllOf<AccountsBaseInstrument, AccountOptionDetails> {
    static constexpr std::string_view codingTypeName = "AccountOption";
};

struct AccountsInstrument {
    using Value = std::variant<AccountCashEquivalent, AccountEquity, AccountFixedIncome, AccountMutualFund,
                               AccountOption, UnlistedInstrument>;

    Value value;

    AccountsInstrument() = default;
    template <typename Alternative>
        requires std::is_constructible_v<Value, Alternative&&>
    AccountsInstrument(Alternative&& alternative)
        : value(std::forward<Alternative>(alternative)) {}

    template <typename Alternative>
    const Alternative* get() const {
        return std::get_if<Alternative>(&value);
    }

    // The asset type as the broker wrote it ("EQUITY", "INDEX", ...).
    std::string_view assetTypeText() const;
    const std::optional<std::string>& symbol() const;
    const std::optional<std::string>& description() const;

    friend bool codingDecode(const Coding::Decoder& decoder, AccountsInstrument& out);
    friend bool codingEncode(Coding::Encoder& encoder, const AccountsInstrument& instrument) {
        return writeCoding(encoder, instrument);
    }
    friend bool codingEqual(const AccountsInstrument& a, const AccountsInstrument& b, Coding::TextComparison texts) {
        return equalCoding(a, b, texts);
    }
    friend void codingHashAppend(Coding::Hasher& hasher, const AccountsInstrument& instrument,
                                 Coding::TextComparison texts) {
        hashCoding(hasher, instrument, texts);
    }
    friend bool operator==(const AccountsInstrument& a, const AccountsInstrument& b) {
        return equalCoding(a, b, textComparison);
    }

private:
    // The coding itself, compiled once in the source file rather than in
    // every file that includes this header.
    static bool writeCoding(Coding::Encoder& encoder, const AccountsInstrument& instrument);
    static bool equalCoding(const AccountsInstrument& a, const AccountsInstrument& b, Coding::TextComparison texts);
    static void hashCoding(Coding::Hasher& hasher, const AccountsInstrument& instrument, Coding::TextComparison texts);
};

struct Future;
struct Index;
struct TransactionCashEquivalent;
struct CollectiveInvestment;
struct Currency;
struct TransactionEquity;
struct TransactionFixedIncome;
struct Forex;
struct TransactionMutualFund;
struct TransactionOption;
struct Product;

namespace detail {

template <typename T, typename Variant>
struct IsAlternative;
template <typename T, typename... Alternatives>
struct IsAlternative<T, std::variant<Alternatives...>> : std::bool_constant<(std::is_same_v<T, Alternatives> || ...)> {};

} // namespace detail

class TransactionInstrument {
public:
    using Value = std::variant<TransactionCashEquivalent, CollectiveInvestment, Currency, TransactionEquity,
                               TransactionFixedIncome, Forex, Future, Index, TransactionMutualFund, TransactionOption,
                               Product, UnlistedInstrument>;

    // An unlisted instrument with an empty asset type.
    TransactionInstrument();
    // Explicit, so that no payload turns into an instrument unasked (the
    // coding hooks of this type must never apply to a payload).
    template <typename Alternative>
        requires detail::IsAlternative<std::remove_cvref_t<Alternative>, Value>::value
    explicit TransactionInstrument(Alternative&& alternative);

    const Value& value() const;
    // The case's position: 0 CASH_EQUIVALENT ... 10 PRODUCT, 11 unlisted.
    std::size_t index() const;
    template <typename Alternative>
    const Alternative* get() const;

    std::string_view assetTypeText() const;
    const std::optional<std::string>& symbol() const;
    const std::optional<std::string>& description() const;

    friend bool codingDecode(const Coding::Decoder& decoder, TransactionInstrument& out);
    friend bool codingEncode(Coding::Encoder& encoder, const TransactionInstrument& instrument);
    friend bool codingEqual(const TransactionInstrument& a, const TransactionInstrument& b,
                            Coding::TextComparison texts);
    friend void codingHashAppend(Coding::Hasher& hasher, const TransactionInstrument& instrument,
                                 Coding::TextComparison texts);
    friend bool operator==(const TransactionInstrument& a, const TransactionInstrument& b) {
        return codingEqual(a, b, textComparison);
    }

private:
    struct Cell;
    std::shared_ptr<const Cell> cell_;
};

struct TransactionCashEquivalent : OpenAPIRuntime::AllOf<TransactionBaseInstrument> {
    static constexpr std::string_view codingTypeName = "TransactionCashEquivalent";
};
struct CollectiveInvestment : OpenAPIRuntime::AllOf<TransactionBaseInstrument> {
    static constexpr std::string_view codingTypeName = "CollectiveInvestment";
};
struct Currency : OpenAPIRuntime::AllOf<TransactionBaseInstrument> {
    static constexpr std::string_view codingTypeName = "Currency";
};
struct TransactionEquity : OpenAPIRuntime::AllOf<TransactionBaseInstrument> {
    static constexpr std::string_view codingTypeName = "TransactionEquity";
};
struct TransactionFixedIncome : OpenAPIRuntime::AllOf<TransactionBaseInstrument> {
    static constexpr std::string_view codingTypeName = "TransactionFixedIncome";
};
struct Forex : OpenAPIRuntime::AllOf<TransactionBaseInstrument> {
    static constexpr std::string_view codingTypeName = "Forex";
};
struct TransactionMutualFund : OpenAPIRuntime::AllOf<TransactionBaseInstrument> {
    static constexpr std::string_view codingTypeName = "TransactionMutualFund";
};
struct TransactionOption : OpenAPIRuntime::AllOf<TransactionBaseInstrument> {
    static constexpr std::string_view codingTypeName = "TransactionOption";
};
struct Product : OpenAPIRuntime::AllOf<TransactionBaseInstrument> {
    static constexpr std::string_view codingTypeName = "Product";
};

// FUTURE and INDEX: the nested instrument is read as the unlisted instrument
// of the same object (see above), never as a TransactionInstrument again.
struct Future : OpenAPIRuntime::AllOf<TransactionInstrument> {
    static constexpr std::string_view codingTypeName = "Future";
    friend bool codingDecode(const Coding::Decoder& decoder, Future& out);
};
struct Index : OpenAPIRuntime::AllOf<TransactionInstrument> {
    static constexpr std::string_view codingTypeName = "Index";
    friend bool codingDecode(const Coding::Decoder& decoder, Index& out);
};

struct TransactionInstrument::Cell {
    Value value;
};

template <typename Alternative>
const Alternative* TransactionInstrument::get() const {
    return std::get_if<Alternative>(&value());
}

template <typename Alternative>
    requires detail::IsAlternative<std::remove_cvref_t<Alternative>, TransactionInstrument::Value>::value
TransactionInstrument::TransactionInstrument(Alternative&& alternative)
    : cell_(std::make_shared<const Cell>(Cell{Value(std::forward<Alternative>(alternative))})) {}

struct TransactionAPIOptionDeliverable {
    std::optional<std::string> rootSymbol;
    std::optional<std::int64_t> strikePercent;
    std::optional<std::int64_t> deliverableNumber;
    std::optional<double> deliverableUnits;
    std::optional<TransactionInstrument> deliverable;
    std::optional<Schemas::assetType> assetType;

    static constexpr std::string_view codingTypeName = "TransactionAPIOptionDeliverable";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("rootSymbol", &TransactionAPIOptionDeliverable::rootSymbol),
                       Coding::field("strikePercent", &TransactionAPIOptionDeliverable::strikePercent),
                       Coding::field("deliverableNumber", &TransactionAPIOptionDeliverable::deliverableNumber),
                       Coding::field("deliverableUnits", &TransactionAPIOptionDeliverable::deliverableUnits),
                       Coding::field("deliverable", &TransactionAPIOptionDeliverable::deliverable),
                       Coding::field("assetType", &TransactionAPIOptionDeliverable::assetType));
};

} // namespace SchwabTraderAPI::Components::Schemas

CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::UnlistedInstrument);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::AccountAPIOptionDeliverable);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::AccountOptionDetails);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::AccountCashEquivalent);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::AccountEquity);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::AccountFixedIncome);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::AccountMutualFund);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::AccountOption);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::AccountsInstrument);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::TransactionCashEquivalent);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::CollectiveInvestment);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Currency);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::TransactionEquity);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::TransactionFixedIncome);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Forex);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::TransactionMutualFund);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::TransactionOption);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Product);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Future);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Index);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::TransactionAPIOptionDeliverable);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::TransactionInstrument);
