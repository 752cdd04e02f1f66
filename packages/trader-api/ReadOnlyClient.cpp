/*
 * Forwards the reading operations to the wrapped Client, one function for each operation. The
 * inputs arrive by value and are moved on, so a caller's strings are not copied a second time
 * here. The convenience overloads in the header end in these functions too, which makes this the
 * single place where the wrapper touches the Client.
 */
#include "trader-api/ReadOnlyClient.h"

namespace SchwabTraderAPI {

QCoro::Task<Result<Operations::getAccountNumbers::Output>>
ReadOnlyClient::getAccountNumbers(Operations::getAccountNumbers::Input input) const {
    // Returns the Client's task as it is. This function is no coroutine itself, so it adds no
    // frame and no error handling, and the result the caller awaits is the Client's own. The
    // functions below work the same way.
    return client_->getAccountNumbers(std::move(input));
}
QCoro::Task<Result<Operations::getAccounts::Output>>
ReadOnlyClient::getAccounts(Operations::getAccounts::Input input) const {
    return client_->getAccounts(std::move(input));
}
QCoro::Task<Result<Operations::getAccount::Output>>
ReadOnlyClient::getAccount(Operations::getAccount::Input input) const {
    return client_->getAccount(std::move(input));
}
QCoro::Task<Result<Operations::getOrdersByPathParam::Output>>
ReadOnlyClient::getOrdersByPathParam(Operations::getOrdersByPathParam::Input input) const {
    return client_->getOrdersByPathParam(std::move(input));
}
QCoro::Task<Result<Operations::getOrder::Output>> ReadOnlyClient::getOrder(Operations::getOrder::Input input) const {
    return client_->getOrder(std::move(input));
}
QCoro::Task<Result<Operations::getOrdersByQueryParam::Output>>
ReadOnlyClient::getOrdersByQueryParam(Operations::getOrdersByQueryParam::Input input) const {
    return client_->getOrdersByQueryParam(std::move(input));
}
QCoro::Task<Result<Operations::getTransactionsByPathParam::Output>>
ReadOnlyClient::getTransactionsByPathParam(Operations::getTransactionsByPathParam::Input input) const {
    return client_->getTransactionsByPathParam(std::move(input));
}
QCoro::Task<Result<Operations::getTransactionsById::Output>>
ReadOnlyClient::getTransactionsById(Operations::getTransactionsById::Input input) const {
    return client_->getTransactionsById(std::move(input));
}
QCoro::Task<Result<Operations::getUserPreference::Output>>
ReadOnlyClient::getUserPreference(Operations::getUserPreference::Input input) const {
    return client_->getUserPreference(std::move(input));
}

} // namespace SchwabTraderAPI
