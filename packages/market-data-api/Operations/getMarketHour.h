// getMarketHour: the hours of one market, named in the path. GET
// "/markets/{}" with the market's raw value, then "date" when given; 200
// answers the same map of maps of Hours as getMarketHours, with the required
// "Schwab-Client-CorrelId" header; 400, 401, 404 and 500 answer the shared
// error responses.
#pragma once

#include "market-data-api/Operations/OperationParts.h"
#include "market-data-api/Components/Parameters.h"
#include "market-data-api/Components/Schemas/Hours.h"
#include "platform/OpenAPIRuntime/AdditionalProperties.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Operations {

// Splits its input between path and query: the market is part of the resource, the date only
// narrows it. getMarketHours puts both in the query instead.
struct getMarketHour {
    static constexpr std::string_view id = "getMarketHour";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    static constexpr std::string_view pathTemplate = "/markets/{}";
    using AcceptableContentType = Operations::AcceptableContentType;
    using PathParamMarket = Components::Parameters::PathParamMarket;

    struct Input {
        struct Path {
            // One value and not optional, because the template has exactly one place and it must
            // be filled.
            Components::Parameters::PathParamMarket market_id;
            static constexpr auto codingFields = Coding::fields(Coding::field("market_id", &Path::market_id));
        };
        struct Query {
            // Left absent, the request is the bare path; set to "2024-03-05", it ends in
            // ?date=2024-03-05.
            std::optional<std::string> date;
            static constexpr auto codingFields = Coding::fields(Coding::field("date", &Query::date));
        };
        using Headers = AcceptHeaders;

        Path path;
        Query query;
        Headers headers = {};
        // Lists all three parts of the request. A part added to Input needs an entry here as well,
        // or two inputs differing only in that part would compare equal.
        static constexpr auto codingFields =
            Coding::fields(Coding::field("path", &Input::path), Coding::field("query", &Input::query),
                           Coding::field("headers", &Input::headers));
    };

    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        // The payload is a class deriving from the map, not an alias, and getMarketHours declares
        // another of the same shape. The two are distinct types, so code meant for both should
        // take their common AdditionalProperties base.
        struct Body {
            // Market to product to hours; every key of both objects is an entry.
            struct jsonPayload : OpenAPIRuntime::AdditionalProperties<
                                     OpenAPIRuntime::AdditionalProperties<Components::Schemas::Hours>> {
                using additionalPropertiesPayload = OpenAPIRuntime::AdditionalProperties<Components::Schemas::Hours>;
            };

            // Two lookups lead to an Hours value, first by market and then by product. The keys
            // are data, not fixed members, so handle a key that is not there at either level, even
            // though the request named one market.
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
    // Includes a 404 case, which the Output of getMarketHours does not, so the two need separate
    // handling of that status.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getMarketHour::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabMarketDataAPI::Operations
