// cancelOrder: cancels an order. DELETE "/accounts/{hash}/orders/{orderId}" with no body; 200 answers ok
// with the optional correlation id, the body unread. Only this client package reaches this operation.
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

struct cancelOrder {
    static constexpr std::string_view id = "cancelOrder";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::delete_;
    static constexpr std::string_view pathTemplate = "/accounts/{}/orders/{}";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        struct Path {
            std::string accountNumber{};
            std::int64_t orderId{};
            static constexpr auto codingFields = Coding::fields(Coding::field("accountNumber", &Path::accountNumber),
                                                                Coding::field("orderId", &Path::orderId));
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
        using Headers = CorrelatedHeaders;

        Headers headers;
        static constexpr auto codingFields = Coding::fields(Coding::field("headers", &Ok::headers));
    };

    using OutputBase = TraderOutput<Ok>;
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = cancelOrder::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabTraderAPI::Operations
