// getInstruments: instruments found by a symbol text in the manner the
// projection names (symbol or description search, plain or by regular
// expression, general search, fundamentals). GET "/instruments?symbol=..&
// projection=.."; 200 answers {"instruments": [...]} with two required
// headers, "Schwab-Resource-Version" (a 32-bit integer) and then
// "Schwab-Client-CorrelId"; 400, 401 and 500 answer the shared error
// responses, anything else (404 included) is undocumented.
#pragma once

#include "market-data-api/Operations/OperationParts.h"
#include "market-data-api/Components/Parameters.h"
#include "market-data-api/Components/Schemas/InstrumentResponse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Operations {

// Differs from getChain in three places: the success headers carry a version beside the
// correlation id, the JSON body is a wrapper object around a list, and the output has no 404 case.
struct getInstruments {
    static constexpr std::string_view id = "getInstruments";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    static constexpr std::string_view pathTemplate = "/instruments";
    using AcceptableContentType = Operations::AcceptableContentType;
    using QueryParamprojection = Components::Parameters::QueryParamprojection;

    struct Input {
        struct Query {
            std::string symbol;
            // Required, where the coded parameters of getChain are optional. It decides how symbol
            // is understood: the same text may be taken as a symbol under one projection and as a
            // regular expression under another, so set the two together.
            Components::Parameters::QueryParamprojection projection;
            static constexpr auto codingFields = Coding::fields(Coding::field("symbol", &Query::symbol),
                                                                Coding::field("projection", &Query::projection));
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
        // Declared here because CorrelatedHeaders has no place for the version. A C++ name cannot
        // contain a hyphen, so the members write it as _hyphen_; the text in the table is the real
        // header name and must keep its hyphens.
        struct Headers {
            // Signed 32 bits, so the largest version that fits is 2147483647.
            std::int32_t Schwab_hyphen_Resource_hyphen_Version;
            std::string Schwab_hyphen_Client_hyphen_CorrelId;
            static constexpr auto codingFields = Coding::fields(
                Coding::field("Schwab-Resource-Version", &Headers::Schwab_hyphen_Resource_hyphen_Version),
                Coding::field("Schwab-Client-CorrelId", &Headers::Schwab_hyphen_Client_hyphen_CorrelId));
        };
        // Written out instead of using JsonBody so that the payload type can be named through
        // Body.
        struct Body {
            // {"instruments": [...]}; the list may be absent, which differs from empty.
            struct jsonPayload {
                // Check that it has a value before iterating: the body {} or a null list leaves
                // the optional empty, while {"instruments": []} gives a vector of size 0.
                std::optional<std::vector<Components::Schemas::InstrumentResponse>> instruments;
                // Prefixed with the operation's name because other operations also have a type
                // called jsonPayload.
                static constexpr std::string_view codingTypeName = "getInstruments.jsonPayload";
                static constexpr auto codingFields =
                    Coding::fields(Coding::field("instruments", &jsonPayload::instruments));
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
    // getInstrumentsByCusip lists a 404 and this base does not, so code that handles both
    // operations must look for it in two places: as a case of its own there, as an undocumented
    // output here.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getInstruments::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabMarketDataAPI::Operations
