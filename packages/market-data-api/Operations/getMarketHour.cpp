/*
 * Requests the hours of a single market and reads the answer, both through the shared runtime
 * calls.
 */
#include "market-data-api/Operations/getMarketHour.h"

namespace SchwabMarketDataAPI::Operations {

tl::expected<SerializedRequest, Error> getMarketHour::serialize(const Input& input,
                                                                const Configuration& configuration) {
    // No separate handling of path and query is needed here, since the field table of Input lists
    // both.
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getMarketHour::Output, Error>
getMarketHour::deserialize(const HttpResponse& response, const HttpBody& body, const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabMarketDataAPI::Operations
