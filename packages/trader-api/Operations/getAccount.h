// getAccount: one account, addressed by its hash value. GET "/accounts/{hash}"; 200 answers one account
// object.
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

// Has no data members: it ties together the constants, types and two static functions of one
// operation. A caller fills an Input, passes it to serialize, and gives the response to
// deserialize.
struct getAccount {
    static constexpr std::string_view id = "getAccount";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    static constexpr std::string_view pathTemplate = "/accounts/{}";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        struct Path {
            // Takes the account's hash value, not the plain number its name suggests. With "H1"
            // the path becomes "/accounts/H1".
            std::string accountNumber{};
            static constexpr auto codingFields = Coding::fields(Coding::field("accountNumber", &Path::accountNumber));
        };
        struct Query {
            // A free text rather than an enumeration, so a misspelt value compiles. Left unset, it
            // is distinct from an empty text.
            std::optional<std::string> fields;
            static constexpr auto codingFields = Coding::fields(Coding::field("fields", &Query::fields));
        };
        using Headers = AcceptHeaders;

        // The order of the members matters for positional initialization: Input{{"H1"},
        // {"positions"}} sets the path and then the query, and leaves the headers at their
        // default.
        Path path;
        Query query;
        Headers headers = {};
        static constexpr auto codingFields =
            Coding::fields(Coding::field("path", &Input::path), Coding::field("query", &Input::query),
                           Coding::field("headers", &Input::headers));
    };

    // The success case; the account itself is reached through body.json, because JsonBody adds one
    // level.
    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        using Body = JsonBody<Components::Schemas::Account>;

        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase = TraderOutput<Ok>;
    // Inherits the base constructors explicitly, since a derived class does not get them by
    // itself, and makes Output::Ok name this operation's success case.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getAccount::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabTraderAPI::Operations
