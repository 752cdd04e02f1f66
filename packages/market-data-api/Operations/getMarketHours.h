// getMarketHours: the hours of one or more markets. GET "/markets" with one
// "markets" pair per market, in list order (an empty list sends none), then
// "date" when given; 200 answers a map of markets to maps of products to
// Hours, with the required "Schwab-Client-CorrelId" header; 400, 401 and 500
// answer the shared error responses, anything else (404 included) is
// undocumented.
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

struct getMarketHours {
    static constexpr std::string_view id = "getMarketHours";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    static constexpr std::string_view pathTemplate = "/markets";
    using AcceptableContentType = Operations::AcceptableContentType;
    using QueryParamMarketsPayload = Components::Parameters::QueryParamMarketsPayload;

    struct Input {
        struct Query {
            std::vector<Components::Parameters::QueryParamMarketsPayload> markets;
            std::optional<std::string> date;
            static constexpr auto codingFields =
                Coding::fields(Coding::field("markets", &Query::markets), Coding::field("date", &Query::date));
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
        struct Body {
            // Market to product to hours; every key of both objects is an entry.
            struct jsonPayload : OpenAPIRuntime::AdditionalProperties<
                                     OpenAPIRuntime::AdditionalProperties<Components::Schemas::Hours>> {
                using additionalPropertiesPayload = OpenAPIRuntime::AdditionalProperties<Components::Schemas::Hours>;
            };

            jsonPayload json;
            static constexpr auto codingFields = Coding::fields(Coding::field("json", &Body::json));
        };

        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase = OpenAPIRuntime::Output<Ok, ErrorResponse400, ErrorResponse401, ErrorResponse500>;
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getMarketHours::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabMarketDataAPI::Operations
