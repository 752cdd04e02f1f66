// The quote of one instrument, one envelope per asset type: its asset main
// type, sub type where it has one, ssid, symbol and real-time flag, and the
// blocks that carry the figures. Nothing compares assetMainType with the
// envelope that holds it: an EquityResponse may hold OPTION.
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "market-data-api/Components/Schemas/QuoteBlocks.h"
#include "market-data-api/Components/Schemas/ReferenceBlocks.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

// Models the quote envelopes as plain structs whose members are all std::optional, so a
// default-constructed envelope holds nothing. Each struct ends with a table that ties an external
// key to a pointer to member, and the coding works from that table because C++ offers no list of
// members itself. For a member of enumeration type, the codingEnumeration overload for that type
// supplies the accepted texts. The nested quote, reference, fundamental, regular and extended
// blocks are records of their own, with tables of their own. The macros at the end pair with those
// in QuoteResponses.cpp.
enum class AssetMainType { BOND, EQUITY, FOREX, FUTURE, FUTURE_OPTION, INDEX, MUTUAL_FUND, OPTION };
// The parameter has no name because its value is never read: its type alone selects this overload
// among the functions of the same name. Each row is written by hand, so a new enumerator needs a
// row here as well, or it has no text to be coded as.
constexpr auto codingEnumeration(AssetMainType) {
    return Coding::stringEnumeration<AssetMainType>("AssetMainType", {{AssetMainType::BOND, "BOND"},
                                                                      {AssetMainType::EQUITY, "EQUITY"},
                                                                      {AssetMainType::FOREX, "FOREX"},
                                                                      {AssetMainType::FUTURE, "FUTURE"},
                                                                      {AssetMainType::FUTURE_OPTION, "FUTURE_OPTION"},
                                                                      {AssetMainType::INDEX, "INDEX"},
                                                                      {AssetMainType::MUTUAL_FUND, "MUTUAL_FUND"},
                                                                      {AssetMainType::OPTION, "OPTION"}});
}

// These codes are narrower than AssetMainType and are used by EquityResponse alone. CEF also
// appears in MutualFundAssetSubType, but the two are unrelated scoped types: the text "CEF"
// becomes EquityAssetSubType::CEF in an equity envelope and MutualFundAssetSubType::CEF in a fund
// envelope, and the two values can't be compared directly.
enum class EquityAssetSubType { COE, PRF, ADR, GDR, CEF, ETF, ETN, UIT, WAR, RGT };
constexpr auto codingEnumeration(EquityAssetSubType) {
    return Coding::stringEnumeration<EquityAssetSubType>("EquityAssetSubType", {{EquityAssetSubType::COE, "COE"},
                                                                                {EquityAssetSubType::PRF, "PRF"},
                                                                                {EquityAssetSubType::ADR, "ADR"},
                                                                                {EquityAssetSubType::GDR, "GDR"},
                                                                                {EquityAssetSubType::CEF, "CEF"},
                                                                                {EquityAssetSubType::ETF, "ETF"},
                                                                                {EquityAssetSubType::ETN, "ETN"},
                                                                                {EquityAssetSubType::UIT, "UIT"},
                                                                                {EquityAssetSubType::WAR, "WAR"},
                                                                                {EquityAssetSubType::RGT, "RGT"}});
}

// Kept apart from the equity codes so that a fund envelope has no enumerator for, say, "ETF". A
// CEF added or changed here has no effect on the one in EquityAssetSubType.
enum class MutualFundAssetSubType { OEF, CEF, MMF };
constexpr auto codingEnumeration(MutualFundAssetSubType) {
    return Coding::stringEnumeration<MutualFundAssetSubType>("MutualFundAssetSubType",
                                                             {{MutualFundAssetSubType::OEF, "OEF"},
                                                              {MutualFundAssetSubType::CEF, "CEF"},
                                                              {MutualFundAssetSubType::MMF, "MMF"}});
}

enum class QuoteType { NBBO, NFL };
constexpr auto codingEnumeration(QuoteType) {
    return Coding::stringEnumeration<QuoteType>("QuoteType", {{QuoteType::NBBO, "NBBO"}, {QuoteType::NFL, "NFL"}});
}

// The widest envelope: only this one has quoteType, extended and regular. Reading a figure takes
// two presence checks, one for the block and one for the member inside it. For example, regular
// may be present while regular->regularMarketLastPrice is empty, and dereferencing an empty
// optional is undefined behaviour.
struct EquityResponse {
    std::optional<AssetMainType> assetMainType;
    std::optional<EquityAssetSubType> assetSubType;
    std::optional<std::int64_t> ssid;
    std::optional<std::string> symbol;
    // Has three states: absent, false and true. A bare test such as if (response.realtime) asks
    // whether the flag is present, so it passes for a flag that holds false. Use value_or or
    // compare with true to test the flag itself; the same holds for the other envelopes.
    std::optional<bool> realtime;
    std::optional<QuoteType> quoteType;
    std::optional<ExtendedMarket> extended;
    std::optional<Fundamental> fundamental;
    std::optional<QuoteEquity> quote;
    std::optional<ReferenceEquity> reference;
    std::optional<RegularMarket> regular;

    // A literal that doesn't follow a rename of the struct, so both have to be changed together.
    static constexpr std::string_view codingTypeName = "EquityResponse";
    // Has to stand below the data members: a static member's initializer is not a complete-class
    // context, so &EquityResponse::symbol compiles only once symbol is declared. The quoted keys
    // are the external names and are independent of the C++ names. Renaming a member leaves its
    // key alone, while editing a key changes which input fills the member.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("assetMainType", &EquityResponse::assetMainType),
        Coding::field("assetSubType", &EquityResponse::assetSubType), Coding::field("ssid", &EquityResponse::ssid),
        Coding::field("symbol", &EquityResponse::symbol), Coding::field("realtime", &EquityResponse::realtime),
        Coding::field("quoteType", &EquityResponse::quoteType), Coding::field("extended", &EquityResponse::extended),
        Coding::field("fundamental", &EquityResponse::fundamental), Coding::field("quote", &EquityResponse::quote),
        Coding::field("reference", &EquityResponse::reference), Coding::field("regular", &EquityResponse::regular));
};

// Has no assetSubType and no fundamental block. Contract terms such as strike and expiration sit
// one level down, in the ReferenceOption held by reference.
struct OptionResponse {
    std::optional<AssetMainType> assetMainType;
    std::optional<std::int64_t> ssid;
    std::optional<std::string> symbol;
    std::optional<bool> realtime;
    std::optional<QuoteOption> quote;
    std::optional<ReferenceOption> reference;

    static constexpr std::string_view codingTypeName = "OptionResponse";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("assetMainType", &OptionResponse::assetMainType), Coding::field("ssid", &OptionResponse::ssid),
        Coding::field("symbol", &OptionResponse::symbol), Coding::field("realtime", &OptionResponse::realtime),
        Coding::field("quote", &OptionResponse::quote), Coding::field("reference", &OptionResponse::reference));
};

// Shares its first four members with the other envelopes by repetition and not through a base
// class, so code that handles several envelopes needs a template or an overload for each.
struct ForexResponse {
    std::optional<AssetMainType> assetMainType;
    std::optional<std::int64_t> ssid;
    std::optional<std::string> symbol;
    std::optional<bool> realtime;
    std::optional<QuoteForex> quote;
    std::optional<ReferenceForex> reference;

    static constexpr std::string_view codingTypeName = "ForexResponse";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("assetMainType", &ForexResponse::assetMainType), Coding::field("ssid", &ForexResponse::ssid),
        Coding::field("symbol", &ForexResponse::symbol), Coding::field("realtime", &ForexResponse::realtime),
        Coding::field("quote", &ForexResponse::quote), Coding::field("reference", &ForexResponse::reference));
};

// The contract's multiplier and settlement price are in reference, not in quote.
struct FutureResponse {
    std::optional<AssetMainType> assetMainType;
    std::optional<std::int64_t> ssid;
    std::optional<std::string> symbol;
    std::optional<bool> realtime;
    std::optional<QuoteFuture> quote;
    std::optional<ReferenceFuture> reference;

    static constexpr std::string_view codingTypeName = "FutureResponse";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("assetMainType", &FutureResponse::assetMainType), Coding::field("ssid", &FutureResponse::ssid),
        Coding::field("symbol", &FutureResponse::symbol), Coding::field("realtime", &FutureResponse::realtime),
        Coding::field("quote", &FutureResponse::quote), Coding::field("reference", &FutureResponse::reference));
};

// Distinct from OptionResponse although the member names match: both blocks have their own types,
// and ReferenceFutureOption describes expiration in another form than ReferenceOption does.
struct FutureOptionResponse {
    std::optional<AssetMainType> assetMainType;
    std::optional<std::int64_t> ssid;
    std::optional<std::string> symbol;
    std::optional<bool> realtime;
    std::optional<QuoteFutureOption> quote;
    std::optional<ReferenceFutureOption> reference;

    static constexpr std::string_view codingTypeName = "FutureOptionResponse";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("assetMainType", &FutureOptionResponse::assetMainType),
        Coding::field("ssid", &FutureOptionResponse::ssid), Coding::field("symbol", &FutureOptionResponse::symbol),
        Coding::field("realtime", &FutureOptionResponse::realtime),
        Coding::field("quote", &FutureOptionResponse::quote),
        Coding::field("reference", &FutureOptionResponse::reference));
};

// The reference block here carries only a description and the exchange, so figures can only come
// from quote.
struct IndexResponse {
    std::optional<AssetMainType> assetMainType;
    std::optional<std::int64_t> ssid;
    std::optional<std::string> symbol;
    std::optional<bool> realtime;
    std::optional<QuoteIndex> quote;
    std::optional<ReferenceIndex> reference;

    static constexpr std::string_view codingTypeName = "IndexResponse";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("assetMainType", &IndexResponse::assetMainType), Coding::field("ssid", &IndexResponse::ssid),
        Coding::field("symbol", &IndexResponse::symbol), Coding::field("realtime", &IndexResponse::realtime),
        Coding::field("quote", &IndexResponse::quote), Coding::field("reference", &IndexResponse::reference));
};

// Besides EquityResponse, this is the only envelope with a sub type and fundamentals. The
// Fundamental type is the same in both, so code written for one block serves the other, while
// assetSubType needs separate handling.
struct MutualFundResponse {
    std::optional<AssetMainType> assetMainType;
    std::optional<MutualFundAssetSubType> assetSubType;
    std::optional<std::int64_t> ssid;
    std::optional<std::string> symbol;
    std::optional<bool> realtime;
    std::optional<Fundamental> fundamental;
    std::optional<QuoteMutualFund> quote;
    std::optional<ReferenceMutualFund> reference;

    static constexpr std::string_view codingTypeName = "MutualFundResponse";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("assetMainType", &MutualFundResponse::assetMainType),
        Coding::field("assetSubType", &MutualFundResponse::assetSubType),
        Coding::field("ssid", &MutualFundResponse::ssid), Coding::field("symbol", &MutualFundResponse::symbol),
        Coding::field("realtime", &MutualFundResponse::realtime),
        Coding::field("fundamental", &MutualFundResponse::fundamental),
        Coding::field("quote", &MutualFundResponse::quote), Coding::field("reference", &MutualFundResponse::reference));
};

} // namespace SchwabMarketDataAPI::Components::Schemas

// These lines follow the closed namespace, hence the full names, and come after each struct is
// complete. Every record listed has its counterpart in QuoteResponses.cpp, where its coding is
// compiled. A new envelope needs a line in both places, so that including files refer to that one
// compiled copy.
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::EquityResponse);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::OptionResponse);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ForexResponse);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::FutureResponse);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::FutureOptionResponse);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::IndexResponse);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::MutualFundResponse);
