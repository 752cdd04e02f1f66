// placeOrder: submits a new order. POST "/accounts/{hash}/orders" with a JSON OrderRequest; 201 answers
// created with the optional correlation id and "Location". The product never places an order: only this
// client package reaches this operation (the client factory hands out a read-only interface).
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

struct placeOrder {
    static constexpr std::string_view id = "placeOrder";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::post;
    static constexpr std::string_view pathTemplate = "/accounts/{}/orders";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        struct Path {
            std::string accountNumber{};
            static constexpr auto codingFields = Coding::fields(Coding::field("accountNumber", &Path::accountNumber));
        };
        using Headers = AcceptHeaders;
        using Body = JsonBody<Components::Schemas::OrderRequest>;

        Path path;
        Headers headers = {};
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("path", &Input::path), Coding::field("headers", &Input::headers),
                           Coding::field("body", &Input::body));
    };

    struct Created {
        static constexpr int statusCode = 201;
        static constexpr std::string_view caseName = "created";
        using Headers = CreatedHeaders;

        Headers headers;
        static constexpr auto codingFields = Coding::fields(Coding::field("headers", &Created::headers));
    };

    using OutputBase = TraderOutput<Created>;
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Created = placeOrder::Created;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabTraderAPI::Operations
