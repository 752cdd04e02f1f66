// The market-data API's server: the broker's API origin (a setting, https in
// the application, a loopback server in tests) with the base path
// "/marketdata/v1". Every operation path is appended to it.
#pragma once

#include "platform/OpenAPIRuntime/ServerURL.h"

#include <string_view>

namespace SchwabMarketDataAPI::Servers::Server1 {

// The origin the application uses unless its settings name another.
inline constexpr std::string_view defaultOrigin = "https://api.schwabapi.com";
inline constexpr std::string_view basePath = "/marketdata/v1";

// Fails only for an origin that is not a URL ("Invalid server URL: ...").
tl::expected<OpenAPIRuntime::ServerURL, OpenAPIRuntime::Error> url(std::string_view origin = defaultOrigin);

} // namespace SchwabMarketDataAPI::Servers::Server1
