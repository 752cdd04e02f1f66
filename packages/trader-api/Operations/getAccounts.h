// getAccounts: every linked account with its balances, and its positions when "fields" is "positions".
// GET "/accounts"; 200 answers a JSON array of accounts.
// The six shared error statuses (400, 401, 403, 404, 500, 503) answer their error responses and any
// other status is undocumented.
#pragma once

#include "trader-api/Operations/OperationParts.h"
#include "trader-api/Components/Schemas/Account.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabTraderAPI::Operations {

// Has no data members; serialize and deserialize are static and share no state, so whatever links
// a response to its request has to be kept by the caller.
struct getAccounts {
    static constexpr std::string_view id = "getAccounts";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    // Contains no placeholder, which is why Input has no Path and no account hash is needed for
    // this call.
    static constexpr std::string_view pathTemplate = "/accounts";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        struct Query {
            // The same free text as in getAccount. Input{} leaves it unset, while
            // Input{{"positions"}} sets it, because query is the first member here.
            std::optional<std::string> fields;
            static constexpr auto codingFields = Coding::fields(Coding::field("fields", &Query::fields));
        };
        using Headers = AcceptHeaders;

        Query query;
        Headers headers = {};
        static constexpr auto codingFields =
            Coding::fields(Coding::field("query", &Input::query), Coding::field("headers", &Input::headers));
    };

    // The body is a vector, so an answer without accounts can be held as an empty list in this
    // success case. Check body.json for elements before taking the first.
    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        using Body = JsonBody<std::vector<Components::Schemas::Account>>;

        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase = TraderOutput<Ok>;
    // Passes on the base constructors and names the success case, so callers can write
    // getAccounts::Output::Ok without referring to OutputBase.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getAccounts::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabTraderAPI::Operations
