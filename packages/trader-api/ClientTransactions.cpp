// The client's transaction history (the transactions of an account over a
// period, and one transaction by its id) and the user's preferences.
#include "trader-api/ClientSend.h"

namespace SchwabTraderAPI {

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
