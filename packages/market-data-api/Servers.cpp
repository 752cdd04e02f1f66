/*
 * Joins an origin and the base path into a server URL, dropping the origin's trailing slashes
 * because the base path starts with one.
 */
#include "market-data-api/Servers.h"

#include <string>

namespace SchwabMarketDataAPI::Servers::Server1 {

tl::expected<OpenAPIRuntime::ServerURL, OpenAPIRuntime::Error> url(std::string_view origin) {
    std::string text(origin);
    // The empty test must come first, since back() on an empty string is undefined; an origin of
    // slashes alone ends up empty.
    while (!text.empty() && text.back() == '/') {
        text.pop_back();
    }
    return OpenAPIRuntime::ServerURL::make(text + std::string(basePath));
}

} // namespace SchwabMarketDataAPI::Servers::Server1
