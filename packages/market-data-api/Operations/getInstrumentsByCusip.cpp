/*
 * Turns a CUSIP into a GET request and the response into a typed Output, with failures returned as
 * an Error value.
 */
#include "market-data-api/Operations/getInstrumentsByCusip.h"

namespace SchwabMarketDataAPI::Operations {

tl::expected<SerializedRequest, Error> getInstrumentsByCusip::serialize(const Input& input,
                                                                        const Configuration& configuration) {
    // Passes the whole Input, from which the runtime takes both the path value and the accept
    // headers.
    return OpenAPIRuntime::serializeWithoutBody(method, pathTemplate, input, configuration);
}

tl::expected<getInstrumentsByCusip::Output, Error>
getInstrumentsByCusip::deserialize(const HttpResponse& response, const HttpBody& body,
                                   const Configuration& configuration) {
    return OpenAPIRuntime::readOutput<Output>(response, body, configuration);
}

} // namespace SchwabMarketDataAPI::Operations
