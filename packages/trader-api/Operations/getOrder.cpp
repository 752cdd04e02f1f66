/*
 * Builds the request for one order and reads the answer into Output; the two functions share no
 * state and leave the HTTP exchange between them to the caller.
 */
#include "trader-api/Operations/getOrder.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> getOrder::serialize(const Input& input, const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getOrder::Output, Error> getOrder::deserialize(const HttpResponse& response, const HttpBody& body,
                                                            const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
