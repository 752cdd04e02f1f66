// The error responses every trader operation shares, one type per status:
// BadRequest (400), NotAuthorized (401), Forbidden (403), NotFound (404),
// InternalServerError (500) and ServiceUnavailable (503). Each holds the
// optional header "Schwab-Client-CorrelID" (with a capital D; header names
// match regardless of case) and a JSON body decoded as ServiceError; a body
// that is not JSON or not a ServiceError fails the call.
#pragma once

#include "trader-api/Components/Schemas/SchemaValue.h"
#include "trader-api/Components/Schemas/UserPreference.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace SchwabTraderAPI::Components::Responses {

struct ErrorHeaders {
    std::optional<std::string> Schwab_hyphen_Client_hyphen_CorrelID;

    // Field names are the header names.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("Schwab-Client-CorrelID", &ErrorHeaders::Schwab_hyphen_Client_hyphen_CorrelID));
};

struct ErrorBody {
    Schemas::ServiceError json;
    static constexpr auto codingFields = Coding::fields(Coding::field("json", &ErrorBody::json));
};

namespace detail {

constexpr std::string_view errorCaseName(int status) {
    switch (status) {
    case 400:
        return "badRequest";
    case 401:
        return "unauthorized";
    case 403:
        return "forbidden";
    case 404:
        return "notFound";
    case 500:
        return "internalServerError";
    default:
        return "serviceUnavailable";
    }
}

} // namespace detail

template <int Status>
struct ErrorResponseFor {
    static constexpr int statusCode = Status;
    static constexpr std::string_view caseName = detail::errorCaseName(Status);
    using Headers = ErrorHeaders;
    using Body = ErrorBody;

    Headers headers;
    Body body;

    static constexpr auto codingFields = Coding::fields(Coding::field("headers", &ErrorResponseFor::headers),
                                                        Coding::field("body", &ErrorResponseFor::body));
};

using BadRequest = ErrorResponseFor<400>;
using NotAuthorized = ErrorResponseFor<401>;
using Forbidden = ErrorResponseFor<403>;
using NotFound = ErrorResponseFor<404>;
using InternalServerError = ErrorResponseFor<500>;
using ServiceUnavailable = ErrorResponseFor<503>;

template <Coding::Record T>
bool operator==(const T& a, const T& b) {
    return Coding::equal(a, b, textComparison);
}

} // namespace SchwabTraderAPI::Components::Responses
