/*
 * Builds the bodiless request that cancels an order and reads the answer into Output, handing both
 * steps to OpenAPIRuntime with the method, path template and types that cancelOrder declares.
 */
#include "trader-api/Operations/cancelOrder.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> cancelOrder::serialize(const Input& input, const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<cancelOrder::Output, Error> cancelOrder::deserialize(const HttpResponse& response, const HttpBody& body,
                                                                  const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
