/*
 * Writes a preview request with the order as its JSON body, and reads the response into an Output
 * that can hold the evaluated order. The shared runtime does both conversions; nothing is sent
 * here.
 */
#include "trader-api/Operations/previewOrder.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> previewOrder::serialize(const Input& input, const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithJsonBody(method, pathTemplate, input, configuration);
}

tl::expected<previewOrder::Output, Error> previewOrder::deserialize(const HttpResponse& response, const HttpBody& body,
                                                                    const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
