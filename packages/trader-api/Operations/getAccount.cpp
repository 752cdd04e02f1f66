/*
 * Builds the request for one account and reads the answer into Output; both steps run in
 * OpenAPIRuntime, and a failure of either comes back as the Error side of tl::expected.
 */
#include "trader-api/Operations/getAccount.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> getAccount::serialize(const Input& input, const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getAccount::Output, Error> getAccount::deserialize(const HttpResponse& response, const HttpBody& body,
                                                                const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
