/*
 * Turns an order input into a POST request with a JSON body and reads the broker's response as an
 * Output. Both functions delegate to the shared runtime and send nothing themselves.
 */
#include "trader-api/Operations/placeOrder.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> placeOrder::serialize(const Input& input, const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithJsonBody(method, pathTemplate, input, configuration);
}

tl::expected<placeOrder::Output, Error> placeOrder::deserialize(const HttpResponse& response, const HttpBody& body,
                                                                const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
