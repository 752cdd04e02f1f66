// previewOrder: the broker's evaluation of an order. POST "/accounts/{hash}/previewOrder" with a JSON
// PreviewOrder; 200 answers a PreviewOrder. Only this client package reaches this operation.
// The six shared error statuses (400, 401, 403, 404, 500, 503) answer their error responses and any
// other status is undocumented.
#pragma once

#include "trader-api/Operations/OperationParts.h"
#include "trader-api/Components/Schemas/Order.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabTraderAPI::Operations {

// Input describes what is sent and Ok the documented success answer. serialize() passes the
// method, the path template and the Input to the runtime, and deserialize() gets an Output back
// from it.
struct previewOrder {
    static constexpr std::string_view id = "previewOrder";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::post;
    // The single {} pairs with the single field of Input::Path, so the two have to change
    // together.
    static constexpr std::string_view pathTemplate = "/accounts/{}/previewOrder";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        struct Path {
            // Fills the account position of the path, which expects the account's hash.
            std::string accountNumber{};
            static constexpr auto codingFields = Coding::fields(Coding::field("accountNumber", &Path::accountNumber));
        };
        using Headers = AcceptHeaders;
        using Body = JsonBody<Components::Schemas::PreviewOrder>;

        Path path;
        Headers headers = {};
        // The order to evaluate, in the same PreviewOrder schema that Ok::body answers with.
        Body body;
        // Pairs the part names with their members; a new member of Input has to be listed here as
        // well to be seen by the coding.
        static constexpr auto codingFields =
            Coding::fields(Coding::field("path", &Input::path), Coding::field("headers", &Input::headers),
                           Coding::field("body", &Input::body));
    };

    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        using Body = JsonBody<Components::Schemas::PreviewOrder>;

        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase = TraderOutput<Ok>;
    // Inherits the base's constructors and repeats the Ok alias, so callers can name the success
    // case as Output::Ok.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = previewOrder::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabTraderAPI::Operations
