// getExpirationChain: the option expirations of one symbol. GET
// "/expirationchain?symbol=..."; 200 answers an ExpirationChain with the
// required "Schwab-Client-CorrelId" header; 400, 401, 404 and 500 answer the
// shared error responses.
#pragma once

#include "market-data-api/Operations/OperationParts.h"
#include "market-data-api/Components/Schemas/ExpirationChain.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Operations {

// Has the same shape as getChain with a single query parameter. The two functions share no state,
// so the caller must pair each response with the operation that asked for it: only the Output type
// says how a body is read.
struct getExpirationChain {
    static constexpr std::string_view id = "getExpirationChain";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    static constexpr std::string_view pathTemplate = "/expirationchain";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        struct Query {
            // Plain rather than optional, so there is no absent state; an empty text still counts
            // as a value.
            std::string symbol;
            static constexpr auto codingFields = Coding::fields(Coding::field("symbol", &Query::symbol));
        };
        using Headers = AcceptHeaders;

        Query query;
        // Starts as the shared default accept list; assign its accept member to ask for something
        // else.
        Headers headers = {};
        static constexpr auto codingFields =
            Coding::fields(Coding::field("query", &Input::query), Coding::field("headers", &Input::headers));
    };

    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        using Body = JsonBody<Components::Schemas::ExpirationChain>;

        // The correlation id inside is plain text, not optional, so an Ok value has no way to
        // record it as missing.
        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase =
        OpenAPIRuntime::Output<Ok, ErrorResponse400, ErrorResponse401, ErrorResponse404, ErrorResponse500>;
    // The base lists 200, 400, 401, 404 and 500, so a 429, for example, is an undocumented output
    // and not a case of its own.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getExpirationChain::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabMarketDataAPI::Operations
