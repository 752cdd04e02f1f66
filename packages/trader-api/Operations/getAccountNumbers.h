// getAccountNumbers: the user's account numbers, each with the hash value that addresses the account in every
// account-scoped request. GET "/accounts/accountNumbers"; 200 answers a JSON array.
// The six shared error statuses (400, 401, 403, 404, 500, 503) answer their error responses and any
// other status is undocumented.
#pragma once

#include "trader-api/Operations/OperationParts.h"
#include "trader-api/Components/Schemas/UserPreference.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabTraderAPI::Operations {

struct getAccountNumbers {
    static constexpr std::string_view id = "getAccountNumbers";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    static constexpr std::string_view pathTemplate = "/accounts/accountNumbers";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        using Headers = AcceptHeaders;

        Headers headers = {};
        static constexpr auto codingFields = Coding::fields(Coding::field("headers", &Input::headers));
    };

    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        using Body = JsonBody<std::vector<Components::Schemas::AccountNumberHash>>;

        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase = TraderOutput<Ok>;
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getAccountNumbers::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabTraderAPI::Operations
