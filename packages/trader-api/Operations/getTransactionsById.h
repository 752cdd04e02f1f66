// getTransactionsById: one transaction by its id. GET "/accounts/{hash}/transactions/{id}"; 200 answers a
// JSON array of transactions (not a single object).
// The six shared error statuses (400, 401, 403, 404, 500, 503) answer their error responses and any
// other status is undocumented.
#pragma once

#include "trader-api/Operations/OperationParts.h"
#include "trader-api/Components/Schemas/Transaction.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabTraderAPI::Operations {

// Asks for one transaction but answers with a list, so the request and the result differ in shape;
// code that expects a single object has to unpack it.
struct getTransactionsById {
    static constexpr std::string_view id = "getTransactionsById";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    // The placeholders are unnamed and the entries of Path follow their order, account first and
    // then transaction: {"H1", 42} gives "/accounts/H1/transactions/42". Keep that order when
    // changing either.
    static constexpr std::string_view pathTemplate = "/accounts/{}/transactions/{}";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        struct Path {
            // Takes the account's hash value rather than the plain account number.
            std::string accountNumber{};
            // The braces make a forgotten id 0 instead of an indeterminate value, so 0 may mean
            // that the caller never set it.
            std::int64_t transactionId{};
            static constexpr auto codingFields = Coding::fields(Coding::field("accountNumber", &Path::accountNumber),
                                                                Coding::field("transactionId", &Path::transactionId));
        };
        using Headers = AcceptHeaders;

        Path path;
        Headers headers = {};
        static constexpr auto codingFields =
            Coding::fields(Coding::field("path", &Input::path), Coding::field("headers", &Input::headers));
    };

    // Nothing in the type says that body.json has exactly one element. Handle an empty list and
    // several entries before reading the first.
    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Headers = CorrelatedHeaders;
        using Body = JsonBody<std::vector<Components::Schemas::Transaction>>;

        Headers headers;
        Body body;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
    };

    using OutputBase = TraderOutput<Ok>;
    // Restates the base constructors and the name Ok, as the other operations do, so generic code
    // can treat their outputs alike.
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getTransactionsById::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabTraderAPI::Operations
