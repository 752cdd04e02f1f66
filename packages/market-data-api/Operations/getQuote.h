// getQuote: the quote of one symbol, named in the path. GET "/{symbol}/quotes"
// with the symbol percent-encoded into its one segment (a slash travels as
// %2F); 200 answers a QuoteResponse with the required "Schwab-Client-CorrelId"
// header; 400, 401, 404 and 500 answer the shared error responses.
#pragma once

#include "market-data-api/Operations/OperationParts.h"
#include "market-data-api/Components/Schemas/QuoteResponse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Operations {

struct getQuote {
    static constexpr std::string_view id = "getQuote";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    // The placeholder comes first, directly after the base path. An unescaped slash in BRK/B would
    // give three segments, /BRK/B/quotes, where the template has two.
    static constexpr std::string_view pathTemplate = "/{}/quotes";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        struct Path {
            // Takes the symbol as it is written, BRK/B for example, because the escaping happens
            // during serialization.
            std::string symbol_id;
            static constexpr auto codingFields = Coding::fields(Coding::field("symbol_id", &Path::symbol_id));
        };
        struct Query {
            // One text, not a list: several names are joined by commas by the caller. The value
            // "quote" gives ?fields=quote, and unset leaves the query off.
            std::optional<std::string> fields;
            static constexpr auto codingFields = Coding::fields(Coding::field("fields", &Query::fields));
        };
        using Headers = AcceptHeaders;

        Path path;
        Query query;
        Headers headers = {};
        static constexpr auto codingFields =
            Coding::fields(Coding::field("path", &Input::path), Coding::field("query", &Input::query),
                           Coding::field("headers", &Input::headers));
    };

    // Both members must be readable for a 200 to count as a success, so a good body without the
    // correlation header fails the call.
    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        using Body = JsonBody<Components::Schemas::QuoteResponse>;

        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase =
        OpenAPIRuntime::Output<Ok, ErrorResponse400, ErrorResponse401, ErrorResponse404, ErrorResponse500>;
    // Redeclares Ok so that getQuote::Output::Ok names this operation's success case.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getQuote::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    // A status outside the listed cases, such as 503, also yields an Output: it holds Undocumented
    // with the status and the raw body.
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabMarketDataAPI::Operations
