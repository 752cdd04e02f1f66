/*
 * Builds the request for orders selected by query and reads the answer into Output; naming Output
 * as the template argument tells readOutput which set of cases, success and errors, it has to
 * produce.
 */
#include "trader-api/Operations/getOrdersByQueryParam.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> getOrdersByQueryParam::serialize(const Input& input,
                                                                        const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getOrdersByQueryParam::Output, Error>
getOrdersByQueryParam::deserialize(const HttpResponse& response, const HttpBody& body,
                                   const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
