// The client's order-entry operations. The application never reaches these:
// it holds a ReadOnlyClient (ReadOnlyClient.h).
#include "trader-api/ClientSend.h"

namespace SchwabTraderAPI {

// Runs the same path as the reads: nothing here asks for confirmation or checks the order, so a
// call goes straight to the runtime client.
QCoro::Task<Result<Operations::placeOrder::Output>> Client::placeOrder(Operations::placeOrder::Input input) {
    return send<Operations::placeOrder>(std::move(input));
}
QCoro::Task<Result<Operations::replaceOrder::Output>> Client::replaceOrder(Operations::replaceOrder::Input input) {
    return send<Operations::replaceOrder>(std::move(input));
}
// The result holds the operation's own Output, so a caller must look at its case to learn whether
// the broker accepted the cancellation.
QCoro::Task<Result<Operations::cancelOrder::Output>> Client::cancelOrder(Operations::cancelOrder::Input input) {
    return send<Operations::cancelOrder>(std::move(input));
}
QCoro::Task<Result<Operations::previewOrder::Output>> Client::previewOrder(Operations::previewOrder::Input input) {
    return send<Operations::previewOrder>(std::move(input));
}

} // namespace SchwabTraderAPI
