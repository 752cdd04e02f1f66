/*
 * Decodes, encodes, compares, hashes and reads the two instrument one-ofs, one for accounts and
 * one for transactions. Decoding takes two passes over the same decoder: the first reads assetType
 * as plain text, the second reads the whole record as the case that text selects, with
 * UnlistedInstrument as the fallback. The accessors then visit the active case and read its base
 * fields, which sit in value1 except in an unlisted instrument. A transaction instrument is read
 * through value(), which also covers an empty cell_.
 */
#include "trader-api/Components/Schemas/Instruments.h"

namespace SchwabTraderAPI::Components::Schemas {

namespace {

// Reads the whole record as one chosen case. The result goes into a local first, so when decoding
// fails the caller's out keeps its former content.
template <typename Case, typename Target>
bool decodeCase(const Coding::Decoder& decoder, Target& out) {
    Case payload;
    if (!decoder.decode(payload)) {
        return false;
    }
    out = Target(std::move(payload));
    return true;
}

// Visits the base fields of any case: a base record, an unlisted instrument,
// or the nested instrument of FUTURE and INDEX.
template <typename Visitor>
decltype(auto) visitBase(const TransactionInstrument& instrument, Visitor&& visitor);

// Finds the base fields by the type of the active case. The visitor must return the same type for
// every base it may meet, as std::visit requires; decltype(auto) passes a returned reference
// through without a copy.
template <typename Visitor>
decltype(auto) visitBase(const TransactionInstrument::Value& value, Visitor&& visitor) {
    return std::visit(
        [&](const auto& payload) -> decltype(auto) {
            using Payload = std::remove_cvref_t<decltype(payload)>;
            if constexpr (std::is_same_v<Payload, UnlistedInstrument>) {
                return visitor(payload);
            } else if constexpr (std::is_same_v<Payload, Future> || std::is_same_v<Payload, Index>) {
                // Here value1 is itself a TransactionInstrument, so the search goes one level down
                // through the overload declared ahead of this one. That declaration is needed:
                // argument-dependent lookup does not search the unnamed namespace.
                return visitBase(payload.value1, visitor);
            } else {
                return visitor(payload.value1);
            }
        },
        value);
}

template <typename Visitor>
decltype(auto) visitBase(const TransactionInstrument& instrument, Visitor&& visitor) {
    return visitBase(instrument.value(), visitor);
}

// Being no template, this overload wins over the one below for an unlisted instrument, whose kind
// is already text and not an enumerator. The view refers to the record's own text and must not
// outlive it.
std::string_view assetTypeOf(const UnlistedInstrument& instrument) { return instrument.assetType; }
template <typename Base>
std::string_view assetTypeOf(const Base& base) {
    return Coding::toString(base.assetType);
}

} // namespace

// The match is exact and case-sensitive: "EQUITY" selects AccountEquity, while "equity" or "INDEX"
// ends in UnlistedInstrument. Fails if assetType cannot be read as text.
bool codingDecode(const Coding::Decoder& decoder, AccountsInstrument& out) {
    std::string assetType;
    if (!decoder.decode("assetType", assetType)) {
        return false;
    }
    // Once a kind matches, its result is final: if the rest of the record does not decode as that
    // case, the call returns false and does not fall back to the unlisted form.
    if (assetType == "CASH_EQUIVALENT") {
        return decodeCase<AccountCashEquivalent>(decoder, out);
    }
    if (assetType == "EQUITY") {
        return decodeCase<AccountEquity>(decoder, out);
    }
    if (assetType == "FIXED_INCOME") {
        return decodeCase<AccountFixedIncome>(decoder, out);
    }
    if (assetType == "MUTUAL_FUND") {
        return decodeCase<AccountMutualFund>(decoder, out);
    }
    if (assetType == "OPTION") {
        return decodeCase<AccountOption>(decoder, out);
    }
    return decodeCase<UnlistedInstrument>(decoder, out);
}

// An unlisted instrument gives back the text it holds; the other cases turn the enumerator in
// value1 into its text.
std::string_view AccountsInstrument::assetTypeText() const {
    return std::visit(
        [](const auto& payload) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(payload)>, UnlistedInstrument>) {
                return assetTypeOf(payload);
            } else {
                return assetTypeOf(payload.value1);
            }
        },
        value);
}

const std::optional<std::string>& AccountsInstrument::symbol() const {
    // The lambda spells out its reference return type. With plain deduction it would return a
    // copy, and the function would hand out a reference to a dead temporary. The reference stays
    // good only while this instrument lives and keeps its current case.
    return std::visit(
        [](const auto& payload) -> const std::optional<std::string>& {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(payload)>, UnlistedInstrument>) {
                return payload.symbol;
            } else {
                return payload.value1.symbol;
            }
        },
        value);
}

const std::optional<std::string>& AccountsInstrument::description() const {
    return std::visit(
        [](const auto& payload) -> const std::optional<std::string>& {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(payload)>, UnlistedInstrument>) {
                return payload.description;
            } else {
                return payload.value1.description;
            }
        },
        value);
}

TransactionInstrument::TransactionInstrument() = default;

// An empty cell_ reads as a default UnlistedInstrument, one constant shared by all such
// instruments. Index, encoding, equality and hashing go through here, so an empty instrument and
// one that holds a default UnlistedInstrument give the same results.
const TransactionInstrument::Value& TransactionInstrument::value() const {
    static const Value unlisted{std::in_place_type<UnlistedInstrument>};
    return cell_ ? cell_->value : unlisted;
}

std::size_t TransactionInstrument::index() const { return value().index(); }

// For a FUTURE or INDEX this is the text of the nested instrument. A decoded "FUTURE" becomes a
// Future whose value1 is unlisted, and visitBase reaches the text there.
std::string_view TransactionInstrument::assetTypeText() const {
    return visitBase(*this, [](const auto& base) { return assetTypeOf(base); });
}

const std::optional<std::string>& TransactionInstrument::symbol() const {
    // The explicit reference return type matters here too, as visitBase would otherwise pass on a
    // copy.
    return visitBase(*this, [](const auto& base) -> const std::optional<std::string>& { return base.symbol; });
}

const std::optional<std::string>& TransactionInstrument::description() const {
    return visitBase(*this, [](const auto& base) -> const std::optional<std::string>& { return base.description; });
}

// Lists more kinds than the account decoder: COLLECTIVE_INVESTMENT, CURRENCY, FUTURE and INDEX
// have cases of their own here.
bool codingDecode(const Coding::Decoder& decoder, TransactionInstrument& out) {
    std::string assetType;
    if (!decoder.decode("assetType", assetType)) {
        return false;
    }
    if (assetType == "CASH_EQUIVALENT") {
        return decodeCase<TransactionCashEquivalent>(decoder, out);
    }
    if (assetType == "COLLECTIVE_INVESTMENT") {
        return decodeCase<CollectiveInvestment>(decoder, out);
    }
    if (assetType == "CURRENCY") {
        return decodeCase<Currency>(decoder, out);
    }
    if (assetType == "EQUITY") {
        return decodeCase<TransactionEquity>(decoder, out);
    }
    if (assetType == "FIXED_INCOME") {
        return decodeCase<TransactionFixedIncome>(decoder, out);
    }
    // The base enumeration has no FUTURE, so this case relies on its own codingDecode below, which
    // keeps the kind as text.
    if (assetType == "FUTURE") {
        return decodeCase<Future>(decoder, out);
    }
    if (assetType == "INDEX") {
        return decodeCase<Index>(decoder, out);
    }
    if (assetType == "MUTUAL_FUND") {
        return decodeCase<TransactionMutualFund>(decoder, out);
    }
    if (assetType == "OPTION") {
        return decodeCase<TransactionOption>(decoder, out);
    }
    // FOREX and PRODUCT select a case whose base record cannot hold their
    // text; they, and kinds no case lists, are kept unlisted.
    return decodeCase<UnlistedInstrument>(decoder, out);
}

bool codingEncode(Coding::Encoder& encoder, const TransactionInstrument& instrument) {
    return encoder.encode(instrument.value());
}

// Compares the contents and not the cells, so two instruments with separate but equal cells are
// equal.
bool codingEqual(const TransactionInstrument& a, const TransactionInstrument& b, Coding::TextComparison texts) {
    return Coding::equal(a.value(), b.value(), texts);
}

// Must hash the same value() that codingEqual compares, under the same texts mode, or equal
// instruments could get different hashes.
void codingHashAppend(Coding::Hasher& hasher, const TransactionInstrument& instrument, Coding::TextComparison texts) {
    Coding::hashAppend(hasher, instrument.value(), texts);
}

// Names UnlistedInstrument outright instead of decoding value1 as a TransactionInstrument. The
// decoder still stands on the same record, so the general route would read "FUTURE" again, select
// Future again and never end.
bool codingDecode(const Coding::Decoder& decoder, Future& out) {
    return decodeCase<UnlistedInstrument>(decoder, out.value1);
}

// The same guard against endless recursion: "INDEX" would select Index again.
bool codingDecode(const Coding::Decoder& decoder, Index& out) {
    return decodeCase<UnlistedInstrument>(decoder, out.value1);
}

bool AccountsInstrument::writeCoding(Coding::Encoder& encoder, const AccountsInstrument& instrument) {
    return encoder.encode(instrument.value);
}

// Must agree with hashCoding: both work on the whole variant and pass texts on, so a change to one
// calls for the same change to the other.
bool AccountsInstrument::equalCoding(const AccountsInstrument& a, const AccountsInstrument& b,
                                     Coding::TextComparison texts) {
    return Coding::equal(a.value, b.value, texts);
}

void AccountsInstrument::hashCoding(Coding::Hasher& hasher, const AccountsInstrument& instrument,
                                    Coding::TextComparison texts) {
    Coding::hashAppend(hasher, instrument.value, texts);
}

} // namespace SchwabTraderAPI::Components::Schemas

// These lines follow the codingDecode overloads and stand outside the namespace, so each record is
// named in full. A new instrument record needs a line here too.
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::UnlistedInstrument);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::AccountAPIOptionDeliverable);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::AccountOptionDetails);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::AccountCashEquivalent);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::AccountEquity);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::AccountFixedIncome);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::AccountMutualFund);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::AccountOption);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::AccountsInstrument);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::TransactionCashEquivalent);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::CollectiveInvestment);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Currency);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::TransactionEquity);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::TransactionFixedIncome);
// Forex and, further down, Product have their coding compiled as well, although the decoder above
// does not produce them.
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Forex);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::TransactionMutualFund);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::TransactionOption);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Product);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Future);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Index);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::TransactionAPIOptionDeliverable);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::TransactionInstrument);
