// getPriceHistory: the candles of one symbol over a period. GET
// "/pricehistory" with up to nine query items in a fixed order (startDate and
// endDate in milliseconds since 1970; nothing checks their combination); 200
// answers a CandleList and reads no header; 400, 401, 404 and 500 answer the
// shared error responses.
#pragma once

#include "market-data-api/Operations/OperationParts.h"
#include "market-data-api/Components/Parameters.h"
#include "market-data-api/Components/Schemas/CandleList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Operations {

struct getPriceHistory {
    static constexpr std::string_view id = "getPriceHistory";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    // There is no placeholder, and so Input has no Path: the symbol travels as a query item.
    static constexpr std::string_view pathTemplate = "/pricehistory";
    using AcceptableContentType = Operations::AcceptableContentType;
    using QueryParamperiodtype = Components::Parameters::QueryParamperiodtype;
    using QueryParamfrequencytype = Components::Parameters::QueryParamfrequencytype;

    struct Input {
        struct Query {
            // The one member that is not optional, so it has no unset state, while the other eight
            // can be left out.
            std::string symbol;
            std::optional<Components::Parameters::QueryParamperiodtype> periodType;
            std::optional<std::int32_t> period;
            std::optional<Components::Parameters::QueryParamfrequencytype> frequencyType;
            std::optional<std::int32_t> frequency;
            // Milliseconds need 64 bits: 1709649000000 is far above 2147483647, the largest
            // std::int32_t. The type is signed and no range is checked, so an endDate of -1 is
            // sent as endDate=-1.
            std::optional<std::int64_t> startDate;
            std::optional<std::int64_t> endDate;
            // Has three states: unset sends nothing, while false is a value of its own and goes
            // out as needExtendedHoursData=false.
            std::optional<bool> needExtendedHoursData;
            std::optional<bool> needPreviousClose;
            // Fixes the order of the items in the URL. Unset ones drop out without a gap, so a
            // query with just symbol, startDate and endDate set gives those three in that order.
            static constexpr auto codingFields = Coding::fields(
                Coding::field("symbol", &Query::symbol), Coding::field("periodType", &Query::periodType),
                Coding::field("period", &Query::period), Coding::field("frequencyType", &Query::frequencyType),
                Coding::field("frequency", &Query::frequency), Coding::field("startDate", &Query::startDate),
                Coding::field("endDate", &Query::endDate),
                Coding::field("needExtendedHoursData", &Query::needExtendedHoursData),
                Coding::field("needPreviousClose", &Query::needPreviousClose));
        };
        using Headers = AcceptHeaders;

        Query query;
        Headers headers = {};
        static constexpr auto codingFields =
            Coding::fields(Coding::field("query", &Input::query), Coding::field("headers", &Input::headers));
    };

    // Has no Headers member, unlike the Ok of the quote operations, so a 200 that lacks the
    // correlation header still reads as a success.
    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Body = JsonBody<Components::Schemas::CandleList>;

        Body body;
        static constexpr auto codingFields = Coding::fields(Coding::field("body", &Ok::body));
    };

    using OutputBase =
        OpenAPIRuntime::Output<Ok, ErrorResponse400, ErrorResponse401, ErrorResponse404, ErrorResponse500>;
    // Adds no state of its own: the case that was read sits in the base's value, and caseName()
    // and ok() come from the base as well.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getPriceHistory::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    // The caller has two checks to make: first that the result holds an Output at all, then
    // through ok() that the Output is the success case and not an error status.
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabMarketDataAPI::Operations
