/*
 * Builds the request for all linked accounts and reads the answer into Output, with OpenAPIRuntime
 * doing both steps from the constants and field tables that getAccounts declares.
 */
#include "trader-api/Operations/getAccounts.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> getAccounts::serialize(const Input& input, const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getAccounts::Output, Error> getAccounts::deserialize(const HttpResponse& response, const HttpBody& body,
                                                                  const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
