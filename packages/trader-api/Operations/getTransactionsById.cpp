/*
 * Builds the request for one transaction and reads the answer into Output, both through
 * OpenAPIRuntime. The account and transaction id travel in the path, so the request has no body;
 * the answer's body is a list even though one id was asked for.
 */
#include "trader-api/Operations/getTransactionsById.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> getTransactionsById::serialize(const Input& input,
                                                                      const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getTransactionsById::Output, Error> getTransactionsById::deserialize(const HttpResponse& response,
                                                                                  const HttpBody& body,
                                                                                  const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
