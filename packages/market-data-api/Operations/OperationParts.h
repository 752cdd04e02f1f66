// The parts every market-data operation shares: its accepted content types
// and the "Accept" list of its input headers, the JSON body of a success
// response, and the correlation header most success responses must carry.
//
// Operation values (inputs, outputs and their parts) compare member by member
// and hash over the same members, the schema values inside by their own rules
// (Components/Schemas/SchemaValue.h); accept entries by their header text; an
// undocumented output by status, header fields and the identity of its body.
#pragma once

#include "market-data-api/Components/Responses.h"
#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "platform/OpenAPIRuntime/AcceptHeader.h"
#include "platform/OpenAPIRuntime/Operation.h"

#include <string>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Operations {

using AcceptableContentType = OpenAPIRuntime::AcceptableContentType;
using AcceptHeaderEntry = OpenAPIRuntime::AcceptHeaderEntry;

// The input headers: the accepted content types, by default "application/json".
struct AcceptHeaders {
    std::vector<AcceptHeaderEntry> accept = OpenAPIRuntime::defaultAccept();
    static constexpr auto codingFields = Coding::fields(Coding::field("accept", &AcceptHeaders::accept));
};

// The success headers of every operation but getPriceHistory and the
// instrument look-ups: the correlation id, required.
struct CorrelatedHeaders {
    std::string Schwab_hyphen_Client_hyphen_CorrelId;
    static constexpr auto codingFields = Coding::fields(
        Coding::field("Schwab-Client-CorrelId", &CorrelatedHeaders::Schwab_hyphen_Client_hyphen_CorrelId));
};

// A body whose one case is JSON.
template <typename T>
struct JsonBody {
    T json;
    static constexpr auto codingFields = Coding::fields(Coding::field("json", &JsonBody::json));
};

template <Coding::Record T>
bool operator==(const T& a, const T& b) {
    return Coding::equal(a, b, textComparison);
}

using Components::Responses::ErrorResponse400;
using Components::Responses::ErrorResponse401;
using Components::Responses::ErrorResponse404;
using Components::Responses::ErrorResponse500;
using OpenAPIRuntime::Configuration;
using OpenAPIRuntime::Error;
using OpenAPIRuntime::HttpBody;
using OpenAPIRuntime::HttpResponse;
using OpenAPIRuntime::SerializedRequest;

} // namespace SchwabMarketDataAPI::Operations
