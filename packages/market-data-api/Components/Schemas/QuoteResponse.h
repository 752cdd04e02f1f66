// The body of a quote reply: each requested symbol mapped to one quote entry,
// and the quote request schema of the same API.
//
// A QuoteResponseObject is one of the seven per-asset envelopes or a
// QuoteError. The entry's "assetMainType" names its envelope: "EQUITY",
// "OPTION", "FOREX", "FUTURE", "FUTURE_OPTION", "INDEX" and "MUTUAL_FUND"
// each decode as their own, and a failure there is the entry's failure. The
// envelopes share most keys, so taking the first one that decodes (as the
// published document's one-of does) would read an option quote as an equity
// and drop its Greeks, open interest and underlying price. Entries without
// an asset type the envelopes list ("BOND", an unlisted text, none at all)
// fall back to that order: the seven envelopes, then QuoteError; an empty
// object is an EquityResponse. An object whose every key is an error list
// ("invalidCusips", "invalidSSIDs", "invalidSymbols") decodes as QuoteError
// first, so the invalid symbols reach the caller instead of vanishing into an
// empty EquityResponse. When no alternative decodes, the error is
// value-not-found, "The oneOf structure did not decode into any child
// schema.", with the eight alternatives' errors in order.
//
// Equality needs the same alternative and equal payloads; hashing feeds the
// alternative's index and then the payload. Encoding writes the payload's
// object with no wrapper.
#pragma once

#include "market-data-api/Components/Schemas/QuoteResponses.h"
#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "platform/OpenAPIRuntime/AdditionalProperties.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

struct QuoteError {
    std::optional<std::vector<std::string>> invalidCusips;
    std::optional<std::vector<std::int64_t>> invalidSSIDs;
    std::optional<std::vector<std::string>> invalidSymbols;

    static constexpr std::string_view codingTypeName = "QuoteError";
    static constexpr auto codingFields = Coding::fields(Coding::field("invalidCusips", &QuoteError::invalidCusips),
                                                        Coding::field("invalidSSIDs", &QuoteError::invalidSSIDs),
                                                        Coding::field("invalidSymbols", &QuoteError::invalidSymbols));
};

struct QuoteRequest {
    std::optional<std::vector<std::string>> cusips;
    std::optional<std::string> fields;
    std::optional<std::vector<std::int64_t>> ssids;
    std::optional<std::vector<std::string>> symbols;
    std::optional<bool> realtime;
    std::optional<bool> indicative;

    static constexpr std::string_view codingTypeName = "QuoteRequest";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("cusips", &QuoteRequest::cusips), Coding::field("fields", &QuoteRequest::fields),
        Coding::field("ssids", &QuoteRequest::ssids), Coding::field("symbols", &QuoteRequest::symbols),
        Coding::field("realtime", &QuoteRequest::realtime), Coding::field("indicative", &QuoteRequest::indicative));
};

struct QuoteResponseObject {
    using Value = std::variant<EquityResponse, OptionResponse, ForexResponse, FutureResponse, FutureOptionResponse,
                               IndexResponse, MutualFundResponse, QuoteError>;

    Value value;

    QuoteResponseObject() = default;
    template <typename Alternative>
    requires std::is_constructible_v<Value, Alternative&&> QuoteResponseObject(Alternative&& alternative)
        : value(std::forward<Alternative>(alternative)) {}

    template <typename Alternative>
    const Alternative* get() const {
        return std::get_if<Alternative>(&value);
    }

    friend bool codingDecode(const Coding::Decoder& decoder, QuoteResponseObject& out);
    friend bool codingEncode(Coding::Encoder& encoder, const QuoteResponseObject& value) {
        return writeCoding(encoder, value);
    }
    friend bool codingEqual(const QuoteResponseObject& a, const QuoteResponseObject& b, Coding::TextComparison texts) {
        return equalCoding(a, b, texts);
    }
    friend void codingHashAppend(Coding::Hasher& hasher, const QuoteResponseObject& value,
                                 Coding::TextComparison texts) {
        hashCoding(hasher, value, texts);
    }
    friend bool operator==(const QuoteResponseObject& a, const QuoteResponseObject& b) {
        return equalCoding(a, b, textComparison);
    }

private:
    // The coding itself, compiled once in the source file rather than in
    // every file that includes this header.
    static bool writeCoding(Coding::Encoder& encoder, const QuoteResponseObject& value);
    static bool equalCoding(const QuoteResponseObject& a, const QuoteResponseObject& b, Coding::TextComparison texts);
    static void hashCoding(Coding::Hasher& hasher, const QuoteResponseObject& value, Coding::TextComparison texts);
};

// Symbol to quote entry; every key of the object is an entry.
struct QuoteResponse : OpenAPIRuntime::AdditionalProperties<QuoteResponseObject> {
    static constexpr std::string_view codingTypeName = "QuoteResponse";
};

} // namespace SchwabMarketDataAPI::Components::Schemas

CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteError);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteRequest);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteResponseObject);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteResponse);
