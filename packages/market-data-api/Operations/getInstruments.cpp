/*
 * Connects the instrument search to the runtime: query in, GET request out, then response in,
 * typed Output out.
 */
#include "market-data-api/Operations/getInstruments.h"

namespace SchwabMarketDataAPI::Operations {

tl::expected<SerializedRequest, Error> getInstruments::serialize(const Input& input,
                                                                 const Configuration& configuration) {
    // The unqualified method and pathTemplate are the constants of getInstruments, found because
    // this body is in its class scope.
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getInstruments::Output, Error>
getInstruments::deserialize(const HttpResponse& response, const HttpBody& body, const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabMarketDataAPI::Operations
