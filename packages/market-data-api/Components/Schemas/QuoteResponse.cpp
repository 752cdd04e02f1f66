/*
 * Settles which alternative a quote entry decodes into before trying them in turn. namedAssetType
 * reads the entry's type, the switch hands a known one to decodeEnvelope, and the rest pass
 * through the error-list check to the variant's ordered decode. Encoding, equality and hashing
 * need no such choice and hand the held variant to Coding.
 */
#include "market-data-api/Components/Schemas/QuoteResponse.h"

#include <algorithm>
#include <array>
#include <optional>

namespace SchwabMarketDataAPI::Components::Schemas {

namespace {

// An object that holds at least one key and nothing but the error lists.
bool holdsOnlyErrorLists(const Coding::Json& json) {
    // all_of is true for an empty range, so without the empty test {} would count as an error
    // entry.
    if (!json.is_object() || json.empty()) {
        return false;
    }
    constexpr std::array<std::string_view, 3> errorKeys{"invalidCusips", "invalidSSIDs", "invalidSymbols"};
    // get_ref throws when the JSON value has another type, which the is_object test above rules
    // out.
    const auto& members = json.get_ref<const Coding::Json::object_t&>();
    // {"invalidSymbols": ["XYZ"]} passes; one further key, such as "symbol", makes the result
    // false.
    return std::all_of(members.begin(), members.end(), [&](const auto& member) {
        return std::find(errorKeys.begin(), errorKeys.end(), std::string_view(member.first)) != errorKeys.end();
    });
}

template <typename Envelope>
bool decodeEnvelope(const Coding::Decoder& decoder, QuoteResponseObject& out) {
    // Decoding into a local leaves out unchanged on failure.
    Envelope envelope;
    if (!decoder.decode(envelope)) {
        return false;
    }
    out.value = std::move(envelope);
    return true;
}

// The envelope the entry's asset type names; none for BOND (no envelope of
// its own), an unlisted text, or a missing or non-text "assetMainType".
std::optional<AssetMainType> namedAssetType(const Coding::Decoder& decoder) {
    const Coding::Json* text = decoder.find("assetMainType");
    if (text == nullptr || !text->is_string()) {
        return std::nullopt;
    }
    return Coding::fromString<AssetMainType>(text->get_ref<const std::string&>());
}

} // namespace

bool codingDecode(const Coding::Decoder& decoder, QuoteResponseObject& out) {
    if (const auto assetType = namedAssetType(decoder)) {
        switch (*assetType) {
        case AssetMainType::EQUITY:
            return decodeEnvelope<EquityResponse>(decoder, out);
        case AssetMainType::OPTION:
            return decodeEnvelope<OptionResponse>(decoder, out);
        case AssetMainType::FOREX:
            return decodeEnvelope<ForexResponse>(decoder, out);
        case AssetMainType::FUTURE:
            return decodeEnvelope<FutureResponse>(decoder, out);
        case AssetMainType::FUTURE_OPTION:
            return decodeEnvelope<FutureOptionResponse>(decoder, out);
        case AssetMainType::INDEX:
            return decodeEnvelope<IndexResponse>(decoder, out);
        case AssetMainType::MUTUAL_FUND:
            return decodeEnvelope<MutualFundResponse>(decoder, out);
        // The break leaves only the switch, so BOND continues to the checks below.
        case AssetMainType::BOND:
            break;
        }
    }
    if (holdsOnlyErrorLists(decoder.json())) {
        QuoteError error;
        if (decoder.decode(error)) {
            out.value = std::move(error);
            return true;
        }
        // A malformed error entry gets no special treatment: the alternatives
        // are tried in order as for any other entry.
    }
    // The order tried is that of the types in QuoteResponseObject::Value, so reordering them
    // changes what an untyped entry becomes.
    return decoder.decode(out.value);
}

bool QuoteResponseObject::writeCoding(Coding::Encoder& encoder, const QuoteResponseObject& value) {
    return encoder.encode(value.value);
}

bool QuoteResponseObject::equalCoding(const QuoteResponseObject& a, const QuoteResponseObject& b,
                                      Coding::TextComparison texts) {
    return Coding::equal(a.value, b.value, texts);
}

// Hash with the same texts mode as equalCoding, or values that compare equal may hash differently.
void QuoteResponseObject::hashCoding(Coding::Hasher& hasher, const QuoteResponseObject& value,
                                     Coding::TextComparison texts) {
    Coding::hashAppend(hasher, value.value, texts);
}

} // namespace SchwabMarketDataAPI::Components::Schemas

CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteError);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteRequest);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteResponseObject);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteResponse);
