/*
 * Hands the operation's method, path and input to the shared runtime to build a request without a
 * body, and has the same runtime turn the response into one of the cases of Output.
 */
#include "market-data-api/Operations/getPriceHistory.h"

namespace SchwabMarketDataAPI::Operations {

tl::expected<SerializedRequest, Error> getPriceHistory::serialize(const Input& input,
                                                                  const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getPriceHistory::Output, Error>
getPriceHistory::deserialize(const HttpResponse& response, const HttpBody& body, const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabMarketDataAPI::Operations
