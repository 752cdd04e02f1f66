/*
 * Connects the operation to the shared runtime: the request is built from the struct's constants
 * and the coding fields of its input, and the response is read into one case of Output.
 */
#include "market-data-api/Operations/getMovers.h"

namespace SchwabMarketDataAPI::Operations {

tl::expected<SerializedRequest, Error> getMovers::serialize(const Input& input, const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getMovers::Output, Error> getMovers::deserialize(const HttpResponse& response, const HttpBody& body,
                                                              const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabMarketDataAPI::Operations
