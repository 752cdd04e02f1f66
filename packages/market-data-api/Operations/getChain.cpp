/*
 * Defines the two static functions of getChain, one turning an Input into a GET request and one
 * turning a response into an Output; each returns the runtime's result or Error unchanged.
 */
#include "market-data-api/Operations/getChain.h"

namespace SchwabMarketDataAPI::Operations {

tl::expected<SerializedRequest, Error> getChain::serialize(const Input& input, const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getChain::Output, Error> getChain::deserialize(const HttpResponse& response, const HttpBody& body,
                                                            const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabMarketDataAPI::Operations
