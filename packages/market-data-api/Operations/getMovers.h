// getMovers: the top movers of an index or market segment. GET "/movers/{}"
// with the segment's raw value percent-encoded ("$SPX" travels as %24SPX),
// then "sort" and "frequency" (an integer choice sent in decimal); 200 answers
// {"screeners": [...]} with the required "Schwab-Client-CorrelId" header; 400,
// 401, 404 and 500 answer the shared error responses.
#pragma once

#include "market-data-api/Operations/OperationParts.h"
#include "market-data-api/Components/Parameters.h"
#include "market-data-api/Components/Schemas/Screener.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Operations {

// Holds constants, nested types and static functions but no data, so no instance is needed. Other
// code names it as a type, as the tests do with getMovers::Output.
struct getMovers {
    static constexpr std::string_view id = "getMovers";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    // One placeholder for the one field of Path. The server's base path goes in front, so $DJI
    // ends up as /marketdata/v1/movers/%24DJI.
    static constexpr std::string_view pathTemplate = "/movers/{}";
    using AcceptableContentType = Operations::AcceptableContentType;
    using PathParamSymbol = Components::Parameters::PathParamSymbol;
    using QueryParamSort = Components::Parameters::QueryParamSort;
    using QueryParamFrequency = Components::Parameters::QueryParamFrequency;

    struct Input {
        struct Path {
            Components::Parameters::PathParamSymbol symbol_id;
            // Pairs a name with a pointer to the member, which lets generic code visit the
            // struct's members. A new member must be listed here too, or that code does not see
            // it.
            static constexpr auto codingFields = Coding::fields(Coding::field("symbol_id", &Path::symbol_id));
        };
        struct Query {
            // An unset item is left out of the URL, and with both unset the target ends at the
            // path, with no question mark.
            std::optional<Components::Parameters::QueryParamSort> sort;
            std::optional<Components::Parameters::QueryParamFrequency> frequency;
            // The order here is the order on the wire: ?sort=PERCENT_CHANGE_DOWN&frequency=60.
            static constexpr auto codingFields =
                Coding::fields(Coding::field("sort", &Query::sort), Coding::field("frequency", &Query::frequency));
        };
        using Headers = AcceptHeaders;

        Path path;
        Query query;
        // The default lets a caller fill in path and query alone.
        Headers headers = {};
        static constexpr auto codingFields =
            Coding::fields(Coding::field("path", &Input::path), Coding::field("query", &Input::query),
                           Coding::field("headers", &Input::headers));
    };

    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        struct Body {
            // {"screeners": [...]}; the list may be absent, which differs from empty.
            struct jsonPayload {
                // Check has_value before use: a 200 with the body {} succeeds and leaves this
                // unset.
                std::optional<std::vector<Components::Schemas::Screener>> screeners;
                static constexpr std::string_view codingTypeName = "getMovers.jsonPayload";
                static constexpr auto codingFields =
                    Coding::fields(Coding::field("screeners", &jsonPayload::screeners));
            };

            jsonPayload json;
            static constexpr auto codingFields = Coding::fields(Coding::field("json", &Body::json));
        };

        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase =
        OpenAPIRuntime::Output<Ok, ErrorResponse400, ErrorResponse401, ErrorResponse404, ErrorResponse500>;
    // A struct rather than an alias of OutputBase, so the type differs from other operations'
    // outputs even when their cases match. The inherited constructors let it be built from the
    // base's arguments.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getMovers::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    // A documented error status is not a failure here: a 404 gives an Output holding that case.
    // The error side is for a response that cannot be read, such as an HTML page sent with status
    // 401.
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabMarketDataAPI::Operations
