// getChain: the option chain of one underlying, narrowed by seventeen query
// parameters sent in this order, each only when present (texts unchanged but
// for percent-encoding; the client checks no dates or codes). GET "/chains";
// 200 answers an OptionChain with the required "Schwab-Client-CorrelId"
// header; 400, 401, 404 and 500 answer the shared error responses. The one
// market-data operation the application calls.
#pragma once

#include "market-data-api/Operations/OperationParts.h"
#include "market-data-api/Components/Parameters.h"
#include "market-data-api/Components/Schemas/OptionChain.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Operations {

// A stateless description of the operation: constants for the request line, an Input to fill, an
// Output to read, and two static functions around them. Nothing here sends anything; the caller
// serializes, has the request carried out, and passes the response to deserialize.
struct getChain {
    static constexpr std::string_view id = "getChain";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    // There is no placeholder here, so Input has no path part and the whole choice of data rides
    // in the query.
    static constexpr std::string_view pathTemplate = "/chains";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        // Optional members keep absent apart from zero and false: includeUnderlyingQuote set to
        // false is still sent, left empty it is not. With only symbol "ABC" and strikeCount 10
        // set, the query is symbol=ABC&strikeCount=10.
        struct Query {
            std::string symbol;
            std::optional<Components::Parameters::QueryParamContractType> contractType;
            std::optional<std::int64_t> strikeCount;
            std::optional<bool> includeUnderlyingQuote;
            std::optional<Components::Parameters::QueryParamStrategy> strategy;
            std::optional<double> interval;
            std::optional<double> strike;
            std::optional<std::string> range;
            // Both date bounds are plain text, so the date strategy in encoderOptions does not
            // reach them and the caller picks the form.
            std::optional<std::string> fromDate;
            std::optional<std::string> toDate;
            std::optional<double> volatility;
            std::optional<double> underlyingPrice;
            std::optional<double> interestRate;
            // Narrower than strikeCount, 32 bits against 64, so a wider count needs a range check
            // before it is stored here.
            std::optional<std::int32_t> daysToExpiration;
            std::optional<Components::Parameters::QueryParamExpMonth> expMonth;
            std::optional<std::string> optionType;
            std::optional<Components::Parameters::QueryParamEntitlement> entitlement;
            // The order of this table is the order of the query, and a member left out of it would
            // be neither sent nor compared. It has to follow the members, since a static member's
            // initializer can name only what is already declared.
            static constexpr auto codingFields = Coding::fields(
                Coding::field("symbol", &Query::symbol), Coding::field("contractType", &Query::contractType),
                Coding::field("strikeCount", &Query::strikeCount),
                Coding::field("includeUnderlyingQuote", &Query::includeUnderlyingQuote),
                Coding::field("strategy", &Query::strategy), Coding::field("interval", &Query::interval),
                Coding::field("strike", &Query::strike), Coding::field("range", &Query::range),
                Coding::field("fromDate", &Query::fromDate), Coding::field("toDate", &Query::toDate),
                Coding::field("volatility", &Query::volatility),
                Coding::field("underlyingPrice", &Query::underlyingPrice),
                Coding::field("interestRate", &Query::interestRate),
                Coding::field("daysToExpiration", &Query::daysToExpiration),
                Coding::field("expMonth", &Query::expMonth), Coding::field("optionType", &Query::optionType),
                Coding::field("entitlement", &Query::entitlement));
        };
        using Headers = AcceptHeaders;

        Query query;
        // The default lets a caller set the query alone and still ask for JSON.
        Headers headers = {};
        static constexpr auto codingFields =
            Coding::fields(Coding::field("query", &Input::query), Coding::field("headers", &Input::headers));
    };

    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        using Body = JsonBody<Components::Schemas::OptionChain>;

        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase =
        OpenAPIRuntime::Output<Ok, ErrorResponse400, ErrorResponse401, ErrorResponse404, ErrorResponse500>;
    // A type of its own over the runtime's Output, so that the name getChain::Output::Ok exists;
    // the inherited constructors let it be built from the same values as its base.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getChain::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabMarketDataAPI::Operations
