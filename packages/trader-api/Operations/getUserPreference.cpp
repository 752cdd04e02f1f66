/*
 * Builds the preference request, which carries no body, from the operation's method and path
 * template, and reads the response back as its Output. The shared runtime does the work and
 * failures come back as an Error.
 */
#include "trader-api/Operations/getUserPreference.h"

namespace SchwabTraderAPI::Operations {

tl::expected<SerializedRequest, Error> getUserPreference::serialize(const Input& input,
                                                                    const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getUserPreference::Output, Error>
getUserPreference::deserialize(const HttpResponse& response, const HttpBody& body, const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabTraderAPI::Operations
