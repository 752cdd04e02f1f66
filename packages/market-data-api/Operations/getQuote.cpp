/*
 * Supplies the operation's constants and types to the shared runtime, which fills the symbol into
 * the path when a request is built and picks the case of Output when a response is read.
 */
#include "market-data-api/Operations/getQuote.h"

namespace SchwabMarketDataAPI::Operations {

tl::expected<SerializedRequest, Error> getQuote::serialize(const Input& input, const Configuration& configuration) {
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getQuote::Output, Error> getQuote::deserialize(const HttpResponse& response, const HttpBody& body,
                                                            const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabMarketDataAPI::Operations
