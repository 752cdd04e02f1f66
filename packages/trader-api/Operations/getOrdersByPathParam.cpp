/*
 * Builds the request for one account's orders and reads the answer into Output, handing the path,
 * query and headers over together as one Input, so that the field tables in the header decide what
 * is sent.
 */
#include "trader-api/Operations/getOrdersByPathParam.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> getOrdersByPathParam::serialize(const Input& input,
                                                                       const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getOrdersByPathParam::Output, Error>
getOrdersByPathParam::deserialize(const HttpResponse& response, const HttpBody& body,
                                  const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
