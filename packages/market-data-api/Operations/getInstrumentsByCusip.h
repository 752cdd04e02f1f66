// getInstrumentsByCusip: the one instrument with a CUSIP, named in the path.
// GET "/instruments/{}"; 200 answers one InstrumentResponse (no wrapper) with
// the required "Schwab-Resource-Version" (a 32-bit integer) and
// "Schwab-Client-CorrelId" headers; 400, 401, 404 and 500 answer the shared
// error responses.
#pragma once

#include "market-data-api/Operations/OperationParts.h"
#include "market-data-api/Components/Schemas/InstrumentResponse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Operations {

// The lookup value sits in the path and there is no Query, so an Input here is not interchangeable
// with one of getInstruments, although both operations return InstrumentResponse values.
struct getInstrumentsByCusip {
    static constexpr std::string_view id = "getInstrumentsByCusip";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    // The braces hold the place of the one Path field. They carry no name, so the key cusip_id
    // does not show in the request: with cusip_id "123456789" the path is /instruments/123456789.
    static constexpr std::string_view pathTemplate = "/instruments/{}";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        struct Path {
            // Text, because a CUSIP may begin with zeros or contain letters, which a number could
            // not keep.
            std::string cusip_id;
            static constexpr auto codingFields = Coding::fields(Coding::field("cusip_id", &Path::cusip_id));
        };
        using Headers = AcceptHeaders;

        Path path;
        Headers headers = {};
        static constexpr auto codingFields =
            Coding::fields(Coding::field("path", &Input::path), Coding::field("headers", &Input::headers));
    };

    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        // Has the same two fields as the Headers of getInstruments but is a separate type, so a
        // value of one cannot be assigned to the other.
        struct Headers {
            std::int32_t Schwab_hyphen_Resource_hyphen_Version;
            std::string Schwab_hyphen_Client_hyphen_CorrelId;
            static constexpr auto codingFields = Coding::fields(
                Coding::field("Schwab-Resource-Version", &Headers::Schwab_hyphen_Resource_hyphen_Version),
                Coding::field("Schwab-Client-CorrelId", &Headers::Schwab_hyphen_Client_hyphen_CorrelId));
        };
        using Body = JsonBody<Components::Schemas::InstrumentResponse>;

        Headers headers;
        // Here body.json is the instrument itself, where getInstruments needs
        // body.json.instruments and then an element of the list.
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase =
        OpenAPIRuntime::Output<Ok, ErrorResponse400, ErrorResponse401, ErrorResponse404, ErrorResponse500>;
    // Name the success case as Output::Ok through this type; the Ok of another operation is a
    // different type even where the status is the same.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getInstrumentsByCusip::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabMarketDataAPI::Operations
