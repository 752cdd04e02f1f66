/*
 * Carries out the market-data operations by passing each typed input to the runtime client held in
 * client_. The public methods differ only in the operation type they name; that type gives the
 * shared send template its id, serializer and deserializer. The task then travels back to the
 * caller unawaited, so results and failures pass through here unchanged.
 */
#include "market-data-api/Client.h"

namespace SchwabMarketDataAPI {

// The arguments are taken by value and moved on, so the two shared pointer parameters hand over
// their references without another count. Nothing is checked here, not even a null transport.
Client::Client(OpenAPIRuntime::ServerURL serverURL, OpenAPIRuntime::Configuration configuration,
               std::shared_ptr<OpenAPIRuntime::ClientTransport> transport,
               std::vector<std::shared_ptr<OpenAPIRuntime::ClientMiddleware>> middlewares)
    : client_(std::move(serverURL), std::move(configuration), std::move(transport), std::move(middlewares)) {}

template <typename Operation>
QCoro::Task<Result<typename Operation::Output>> Client::send(typename Operation::Input input) const {
    // This is a plain function, not a coroutine: it returns the runtime's task directly and adds
    // no frame of its own. Output is named explicitly, while the two function pointers tie the
    // encoding and decoding to the same Operation.
    return client_.send<typename Operation::Output>(std::move(input), std::string(Operation::id), &Operation::serialize,
                                                    &Operation::deserialize);
}

// The operation must be named in angle brackets, because the compiler cannot deduce Operation from
// a nested Input type.
QCoro::Task<Result<Operations::getQuotes::Output>> Client::getQuotes(Operations::getQuotes::Input input) {
    return send<Operations::getQuotes>(std::move(input));
}
QCoro::Task<Result<Operations::getQuote::Output>> Client::getQuote(Operations::getQuote::Input input) {
    return send<Operations::getQuote>(std::move(input));
}
QCoro::Task<Result<Operations::getChain::Output>> Client::getChain(Operations::getChain::Input input) {
    return send<Operations::getChain>(std::move(input));
}
QCoro::Task<Result<Operations::getExpirationChain::Output>>
Client::getExpirationChain(Operations::getExpirationChain::Input input) {
    return send<Operations::getExpirationChain>(std::move(input));
}
QCoro::Task<Result<Operations::getPriceHistory::Output>>
Client::getPriceHistory(Operations::getPriceHistory::Input input) {
    return send<Operations::getPriceHistory>(std::move(input));
}
QCoro::Task<Result<Operations::getMovers::Output>> Client::getMovers(Operations::getMovers::Input input) {
    return send<Operations::getMovers>(std::move(input));
}
QCoro::Task<Result<Operations::getMarketHours::Output>>
Client::getMarketHours(Operations::getMarketHours::Input input) {
    return send<Operations::getMarketHours>(std::move(input));
}
QCoro::Task<Result<Operations::getMarketHour::Output>> Client::getMarketHour(Operations::getMarketHour::Input input) {
    return send<Operations::getMarketHour>(std::move(input));
}
QCoro::Task<Result<Operations::getInstruments::Output>>
Client::getInstruments(Operations::getInstruments::Input input) {
    return send<Operations::getInstruments>(std::move(input));
}
QCoro::Task<Result<Operations::getInstrumentsByCusip::Output>>
Client::getInstrumentsByCusip(Operations::getInstrumentsByCusip::Input input) {
    return send<Operations::getInstrumentsByCusip>(std::move(input));
}

} // namespace SchwabMarketDataAPI
