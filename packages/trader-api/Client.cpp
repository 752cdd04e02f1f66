#include "trader-api/Client.h"

namespace SchwabTraderAPI {

Client::Client(OpenAPIRuntime::ServerURL serverURL, OpenAPIRuntime::Configuration configuration,
               std::shared_ptr<OpenAPIRuntime::ClientTransport> transport,
               std::vector<std::shared_ptr<OpenAPIRuntime::ClientMiddleware>> middlewares)
    : client_(std::move(serverURL), std::move(configuration), std::move(transport), std::move(middlewares)) {}

template <typename Operation>
QCoro::Task<Result<typename Operation::Output>> Client::send(typename Operation::Input input) const {
    return client_.send<typename Operation::Output>(std::move(input), std::string(Operation::id), &Operation::serialize,
                                                    &Operation::deserialize);
}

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
QCoro::Task<Result<Operations::getOrdersByPathParam::Output>>
Client::getOrdersByPathParam(Operations::getOrdersByPathParam::Input input) {
    return send<Operations::getOrdersByPathParam>(std::move(input));
}
QCoro::Task<Result<Operations::placeOrder::Output>> Client::placeOrder(Operations::placeOrder::Input input) {
    return send<Operations::placeOrder>(std::move(input));
}
QCoro::Task<Result<Operations::getOrder::Output>> Client::getOrder(Operations::getOrder::Input input) {
    return send<Operations::getOrder>(std::move(input));
}
QCoro::Task<Result<Operations::replaceOrder::Output>> Client::replaceOrder(Operations::replaceOrder::Input input) {
    return send<Operations::replaceOrder>(std::move(input));
}
QCoro::Task<Result<Operations::cancelOrder::Output>> Client::cancelOrder(Operations::cancelOrder::Input input) {
    return send<Operations::cancelOrder>(std::move(input));
}
QCoro::Task<Result<Operations::getOrdersByQueryParam::Output>>
Client::getOrdersByQueryParam(Operations::getOrdersByQueryParam::Input input) {
    return send<Operations::getOrdersByQueryParam>(std::move(input));
}
QCoro::Task<Result<Operations::previewOrder::Output>> Client::previewOrder(Operations::previewOrder::Input input) {
    return send<Operations::previewOrder>(std::move(input));
}
QCoro::Task<Result<Operations::getTransactionsByPathParam::Output>>
Client::getTransactionsByPathParam(Operations::getTransactionsByPathParam::Input input) {
    return send<Operations::getTransactionsByPathParam>(std::move(input));
}
QCoro::Task<Result<Operations::getTransactionsById::Output>>
Client::getTransactionsById(Operations::getTransactionsById::Input input) {
    return send<Operations::getTransactionsById>(std::move(input));
}
QCoro::Task<Result<Operations::getUserPreference::Output>>
Client::getUserPreference(Operations::getUserPreference::Input input) {
    return send<Operations::getUserPreference>(std::move(input));
}

} // namespace SchwabTraderAPI
