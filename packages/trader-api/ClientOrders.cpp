// The client's order reads: the orders of one account or of all linked
// accounts, and one order by its id.
#include "trader-api/ClientSend.h"

namespace SchwabTraderAPI {

QCoro::Task<Result<Operations::getOrdersByPathParam::Output>>
Client::getOrdersByPathParam(Operations::getOrdersByPathParam::Input input) {
    return send<Operations::getOrdersByPathParam>(std::move(input));
}
QCoro::Task<Result<Operations::getOrder::Output>> Client::getOrder(Operations::getOrder::Input input) {
    return send<Operations::getOrder>(std::move(input));
}
QCoro::Task<Result<Operations::getOrdersByQueryParam::Output>>
Client::getOrdersByQueryParam(Operations::getOrdersByQueryParam::Input input) {
    return send<Operations::getOrdersByQueryParam>(std::move(input));
}

} // namespace SchwabTraderAPI
