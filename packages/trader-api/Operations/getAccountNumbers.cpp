/*
 * Builds the request that lists account numbers with their hash values and reads the answer into
 * Output; Input has only headers, as the path template here is fixed text without placeholders.
 */
#include "trader-api/Operations/getAccountNumbers.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> getAccountNumbers::serialize(const Input& input,
                                                                    const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getAccountNumbers::Output, Error>
getAccountNumbers::deserialize(const HttpResponse& response, const HttpBody& body, const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
