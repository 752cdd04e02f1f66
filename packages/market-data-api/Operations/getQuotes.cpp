/*
 * Passes the operation's constants and input to the shared runtime to build the request, with the
 * symbols in the query, and lets that runtime read the response into a case of Output.
 */
#include "market-data-api/Operations/getQuotes.h"

namespace SchwabMarketDataAPI::Operations {

tl::expected<SerializedRequest, Error> getQuotes::serialize(const Input& input, const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getQuotes::Output, Error> getQuotes::deserialize(const HttpResponse& response, const HttpBody& body,
                                                              const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabMarketDataAPI::Operations
