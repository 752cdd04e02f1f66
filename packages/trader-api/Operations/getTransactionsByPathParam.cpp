/*
 * Connects this operation to the shared OpenAPI runtime: a typed Input becomes a request without a
 * body, and an HTTP response becomes an Output. Neither function sends anything, and both return
 * failures as an Error value.
 */
#include "trader-api/Operations/getTransactionsByPathParam.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> getTransactionsByPathParam::serialize(const Input& input,
                                                                             const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getTransactionsByPathParam::Output, Error>
getTransactionsByPathParam::deserialize(const HttpResponse& response, const HttpBody& body,
                                        const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
