/*
 * Serializes a replacement order as a request with a JSON body and reads the broker's response as
 * an Output. The operation supplies its method and path template, and the shared runtime does the
 * rest.
 */
#include "trader-api/Operations/replaceOrder.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> replaceOrder::serialize(const Input& input, const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithJsonBody(method, pathTemplate, input, configuration);
}

tl::expected<replaceOrder::Output, Error> replaceOrder::deserialize(const HttpResponse& response, const HttpBody& body,
                                                                    const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
