// getQuotes: the quotes of several symbols, named in the query ("symbols" is
// one text, "SPY,QQQ", sent with its comma percent-encoded). GET "/quotes";
// 200 answers a QuoteResponse with the required "Schwab-Client-CorrelId"
// header; 400, 401 and 500 answer the shared error responses, anything else
// (404 included) is undocumented.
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

struct getQuotes {
    static constexpr std::string_view id = "getQuotes";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    // A fixed path without a placeholder, so Input has no Path and the requests differ in their
    // query alone.
    static constexpr std::string_view pathTemplate = "/quotes";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        struct Query {
            // Optional like the other items, so a query that names no symbols is accepted here and
            // goes out as a bare /quotes.
            std::optional<std::string> symbols;
            std::optional<std::string> fields;
            // Unset and false differ: unset sends nothing, false sends indicative=false.
            std::optional<bool> indicative;
            // The listed order is the order of the items in the URL: symbols, fields, indicative.
            static constexpr auto codingFields =
                Coding::fields(Coding::field("symbols", &Query::symbols), Coding::field("fields", &Query::fields),
                               Coding::field("indicative", &Query::indicative));
        };
        using Headers = AcceptHeaders;

        Query query;
        Headers headers = {};
        static constexpr auto codingFields =
            Coding::fields(Coding::field("query", &Input::query), Coding::field("headers", &Input::headers));
    };

    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        using Body = JsonBody<Components::Schemas::QuoteResponse>;

        // Not optional, so a 200 without the correlation header cannot become this case.
        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase = OpenAPIRuntime::Output<Ok, ErrorResponse400, ErrorResponse401, ErrorResponse500>;
    // The base lists no ErrorResponse404. A 404 therefore arrives as Undocumented with its raw
    // body, even when that body has the shape of the shared errors, and the call itself still
    // succeeds.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getQuotes::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    // Shares its success body type with getQuote: both give a map of quotes, here with an entry
    // for each one the server returned.
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabMarketDataAPI::Operations
