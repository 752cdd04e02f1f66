// The JSON body of every error response of the market-data operations: a list
// of errors, each of which may point at the offending part of the request. An
// error's status is a text of three digits from a closed list ("400", "401",
// "404", "500"); another status, or a number, fails the body.
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

struct ErrorSource {
    std::optional<std::vector<std::string>> pointer;
    std::optional<std::string> parameter;
    std::optional<std::string> header;

    static constexpr std::string_view codingTypeName = "ErrorSource";
    static constexpr auto codingFields = Coding::fields(Coding::field("pointer", &ErrorSource::pointer),
                                                        Coding::field("parameter", &ErrorSource::parameter),
                                                        Coding::field("header", &ErrorSource::header));
};

struct _Error {
    enum class statusPayload { _400, _401, _404, _500 };
    friend constexpr auto codingEnumeration(statusPayload) {
        return Coding::stringEnumeration<statusPayload>("_Error.statusPayload", {{statusPayload::_400, "400"},
                                                                                 {statusPayload::_401, "401"},
                                                                                 {statusPayload::_404, "404"},
                                                                                 {statusPayload::_500, "500"}});
    }

    std::optional<std::string> id;
    std::optional<statusPayload> status;
    std::optional<std::string> title;
    std::optional<std::string> detail;
    std::optional<ErrorSource> source;

    static constexpr std::string_view codingTypeName = "_Error";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("id", &_Error::id), Coding::field("status", &_Error::status),
                       Coding::field("title", &_Error::title), Coding::field("detail", &_Error::detail),
                       Coding::field("source", &_Error::source));
};

struct ErrorResponse {
    std::optional<std::vector<_Error>> errors;

    static constexpr std::string_view codingTypeName = "ErrorResponse";
    static constexpr auto codingFields = Coding::fields(Coding::field("errors", &ErrorResponse::errors));
};

} // namespace SchwabMarketDataAPI::Components::Schemas

CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ErrorSource);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::_Error);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::ErrorResponse);
