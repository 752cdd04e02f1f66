/*
 * Builds the request for the expiration list of one symbol and reads its answer, adding only this
 * operation's constants and types to the shared runtime calls.
 */
#include "market-data-api/Operations/getExpirationChain.h"

namespace SchwabMarketDataAPI::Operations {

tl::expected<SerializedRequest, Error> getExpirationChain::serialize(const Input& input,
                                                                     const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getExpirationChain::Output, Error> getExpirationChain::deserialize(const HttpResponse& response,
                                                                                const HttpBody& body,
                                                                                const Configuration& configuration) {
    // Output is spelled out because no argument carries it; it tells the runtime which statuses
    // and bodies to expect.
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabMarketDataAPI::Operations
