/*
 * Requests the hours of several markets in one call and reads the answer into a typed Output.
 */
#include "market-data-api/Operations/getMarketHours.h"

namespace SchwabMarketDataAPI::Operations {

tl::expected<SerializedRequest, Error> getMarketHours::serialize(const Input& input,
                                                                 const Configuration& configuration) {
    // The list of markets needs no loop here; the runtime expands it from the field table of
    // Input.
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getMarketHours::Output, Error>
getMarketHours::deserialize(const HttpResponse& response, const HttpBody& body, const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabMarketDataAPI::Operations
