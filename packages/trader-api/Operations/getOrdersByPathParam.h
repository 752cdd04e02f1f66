// getOrdersByPathParam: the orders of one account entered within a window. GET "/accounts/{hash}/orders" with
// "maxResults", "fromEnteredTime", "toEnteredTime" (texts sent unchanged; the client checks no window) and
// "status"; 200 answers a JSON array of orders.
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

// Covers the orders of a single account, so unlike getAccounts it needs both a path value and a
// query. The two static functions stand on either side of the HTTP exchange, which the caller
// runs.
struct getOrdersByPathParam {
    static constexpr std::string_view id = "getOrdersByPathParam";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    static constexpr std::string_view pathTemplate = "/accounts/{}/orders";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        struct Path {
            // Takes the account's hash value, as in getAccount; it fills the one placeholder of
            // pathTemplate.
            std::string accountNumber{};
            static constexpr auto codingFields = Coding::fields(Coding::field("accountNumber", &Path::accountNumber));
        };
        struct Query {
            // Unset means the caller names no limit, which is not the same as 0.
            std::optional<std::int64_t> maxResults;
            // Both ends of the window are plain strings, not optionals, so they always have a
            // value. A caller who forgets one gets no compile error, only an empty text.
            std::string fromEnteredTime;
            // Has the same type as fromEnteredTime and follows it directly, so swapping the two in
            // a positional initializer compiles. Query{50, from, to} sets the limit and the window
            // and leaves status unset.
            std::string toEnteredTime;
            std::optional<Components::Schemas::apiOrderStatus> status;
            static constexpr auto codingFields = Coding::fields(
                Coding::field("maxResults", &Query::maxResults),
                Coding::field("fromEnteredTime", &Query::fromEnteredTime),
                Coding::field("toEnteredTime", &Query::toEnteredTime), Coding::field("status", &Query::status));
        };
        using Headers = AcceptHeaders;

        Path path;
        // Has no default initializer of its own, yet Input{{"H1"}} still gives a query with empty
        // times and unset optionals, because an aggregate initializes its omitted members from
        // empty braces.
        Query query;
        Headers headers = {};
        static constexpr auto codingFields =
            Coding::fields(Coding::field("path", &Input::path), Coding::field("query", &Input::query),
                           Coding::field("headers", &Input::headers));
    };

    // An empty order list is still this success case, so test body.json for elements rather than
    // the case alone.
    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        using Body = JsonBody<std::vector<Components::Schemas::Order>>;

        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase = TraderOutput<Ok>;
    // Inherits the base constructors, so an Output can be built in the same ways as its
    // OutputBase.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getOrdersByPathParam::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabTraderAPI::Operations
