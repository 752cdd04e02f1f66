// The parts every trader operation shares: its accepted content types and the
// "Accept" list of its input headers, the JSON body of a request or response,
// the optional correlation header of a success response, and the six shared
// error responses.
//
// Operation values compare member by member and hash over the same members;
// accept entries by their header text; an undocumented output by status,
// header fields and the identity of its body.
#pragma once

#include "trader-api/Components/Responses.h"
#include "trader-api/Components/Schemas/SchemaValue.h"
#include "platform/OpenAPIRuntime/AcceptHeader.h"
#include "platform/OpenAPIRuntime/Operation.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace SchwabTraderAPI::Operations {

using AcceptableContentType = OpenAPIRuntime::AcceptableContentType;
using AcceptHeaderEntry = OpenAPIRuntime::AcceptHeaderEntry;

struct AcceptHeaders {
    std::vector<AcceptHeaderEntry> accept = OpenAPIRuntime::defaultAccept();
    static constexpr auto codingFields = Coding::fields(Coding::field("accept", &AcceptHeaders::accept));
};

// The success headers: the correlation id, absent when the broker sends none.
struct CorrelatedHeaders {
    std::optional<std::string> Schwab_hyphen_Client_hyphen_CorrelId;
    static constexpr auto codingFields = Coding::fields(
        Coding::field("Schwab-Client-CorrelId", &CorrelatedHeaders::Schwab_hyphen_Client_hyphen_CorrelId));
};

// The success headers of an order that was created: the correlation id, then
// the new order's address.
struct CreatedHeaders {
    std::optional<std::string> Schwab_hyphen_Client_hyphen_CorrelId;
    std::optional<std::string> Location;
    static constexpr auto codingFields =
        Coding::fields(Coding::field("Schwab-Client-CorrelId", &CreatedHeaders::Schwab_hyphen_Client_hyphen_CorrelId),
                       Coding::field("Location", &CreatedHeaders::Location));
};

template <typename T>
struct JsonBody {
    T json;
    static constexpr auto codingFields = Coding::fields(Coding::field("json", &JsonBody::json));
};

template <Coding::Record T>
bool operator==(const T& a, const T& b) {
    return Coding::equal(a, b, textComparison);
}

using Components::Responses::BadRequest;
using Components::Responses::Forbidden;
using Components::Responses::InternalServerError;
using Components::Responses::NotAuthorized;
using Components::Responses::NotFound;
using Components::Responses::ServiceUnavailable;
using OpenAPIRuntime::Configuration;
using OpenAPIRuntime::Error;
using OpenAPIRuntime::HttpBody;
using OpenAPIRuntime::HttpResponse;
using OpenAPIRuntime::SerializedRequest;

// The output of an operation: its success case, the six shared errors and
// undocumented.
template <typename Success>
using TraderOutput = OpenAPIRuntime::Output<Success, BadRequest, NotAuthorized, Forbidden, NotFound,
                                            InternalServerError, ServiceUnavailable>;

} // namespace SchwabTraderAPI::Operations
