// The client's construction and its account reads: account numbers, the
// linked accounts and one account. The other operations live in
// ClientOrders.cpp, ClientOrderEntry.cpp and ClientTransactions.cpp, so each
// file compiles only a few of the calls.
#include "trader-api/ClientSend.h"

namespace SchwabTraderAPI {

Client::Client(OpenAPIRuntime::ServerURL serverURL, OpenAPIRuntime::Configuration configuration,
               std::shared_ptr<OpenAPIRuntime::ClientTransport> transport,
               std::vector<std::shared_ptr<OpenAPIRuntime::ClientMiddleware>> middlewares)
    : client_(std::move(serverURL), std::move(configuration), std::move(transport), std::move(middlewares)) {}

QCoro::Task<Result<Operations::getAccountNumbers::Output>>
Client::getAccountNumbers(Operations::getAccountNumbers::Input input) {
    return send<Operations::getAccountNumbers>(std::move(input));
}
QCoro::Task<Result<Operations::getAccounts::Output>> Client::getAccounts(Operations::getAccounts::Input input) {
    return send<Operations::getAccounts>(std::move(input));
}
QCoro::Task<Result<Operations::getAccount::Output>> Client::getAccount(Operations::getAccount::Input input) {
    return send<Operations::getAccount>(std::move(input));
}

} // namespace SchwabTraderAPI
