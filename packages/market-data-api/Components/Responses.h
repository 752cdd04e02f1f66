// The error responses of the market-data operations, one type per status:
// ErrorResponse400, 401, 404 and 500 (an operation declares 404 only where
// it can return it). Each holds two optional header texts, read from
// "Schwab-Client-CorrelId" and "Schwab-Resource-Version", and a JSON body
// decoded as ErrorResponse; a body that does not decode fails the call rather
// than yielding the error case.
#pragma once

#include "market-data-api/Components/Schemas/ErrorResponse.h"
#include "market-data-api/Components/Schemas/SchemaValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace SchwabMarketDataAPI::Components::Responses {

struct ErrorHeaders {
    std::optional<std::string> Schwab_hyphen_Client_hyphen_CorrelId;
    std::optional<std::string> Schwab_hyphen_Resource_hyphen_Version;

    // Field names are the header names.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("Schwab-Client-CorrelId", &ErrorHeaders::Schwab_hyphen_Client_hyphen_CorrelId),
        Coding::field("Schwab-Resource-Version", &ErrorHeaders::Schwab_hyphen_Resource_hyphen_Version));
};

struct ErrorBody {
    Schemas::ErrorResponse json;
    static constexpr auto codingFields = Coding::fields(Coding::field("json", &ErrorBody::json));
};

namespace detail {

constexpr std::string_view errorCaseName(int status) {
    switch (status) {
    case 400:
        return "badRequest";
    case 401:
        return "unauthorized";
    case 404:
        return "notFound";
    default:
        return "internalServerError";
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

using ErrorResponse400 = ErrorResponseFor<400>;
using ErrorResponse401 = ErrorResponseFor<401>;
using ErrorResponse404 = ErrorResponseFor<404>;
using ErrorResponse500 = ErrorResponseFor<500>;

template <Coding::Record T>
bool operator==(const T& a, const T& b) {
    return Coding::equal(a, b, textComparison);
}

} // namespace SchwabMarketDataAPI::Components::Responses
