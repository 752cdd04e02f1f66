// getUserPreference: the user's preferences, with the streamer connection data. GET "/userPreference"; 200
// answers the preferences, a JSON array in the published document and one object from the live broker
// (both read as a list, UserPreference.h), and reads no header.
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

struct getUserPreference {
    static constexpr std::string_view id = "getUserPreference";
    static constexpr OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::get;
    static constexpr std::string_view pathTemplate = "/userPreference";
    using AcceptableContentType = Operations::AcceptableContentType;

    struct Input {
        using Headers = AcceptHeaders;

        Headers headers = {};
        static constexpr auto codingFields = Coding::fields(Coding::field("headers", &Input::headers));
    };

    struct Ok {
        static constexpr int statusCode = 200;
        static constexpr std::string_view caseName = "ok";
        using Body = JsonBody<Components::Schemas::UserPreferences>;

        Body body;
        static constexpr auto codingFields = Coding::fields(Coding::field("body", &Ok::body));
    };

    using OutputBase = TraderOutput<Ok>;
    struct Output : OutputBase {
        using OutputBase::OutputBase;
        using Ok = getUserPreference::Ok;
    };

    static tl::expected<SerializedRequest, Error> serialize(const Input& input, const Configuration& configuration);
    static tl::expected<Output, Error> deserialize(const HttpResponse& response, const HttpBody& body,
                                                   const Configuration& configuration);
};

} // namespace SchwabTraderAPI::Operations
