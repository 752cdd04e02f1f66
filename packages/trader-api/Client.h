// The trader client: the thirteen operations of the broker's trader API.
//
// APIProtocol lists them in the API document's order and offers for each a
// convenience that takes the input's parts (path, query, headers, body)
// separately. Client runs them on the OpenAPI runtime: documented error
// statuses come back as output cases, any failure as the runtime's
// ClientError. A Client never changes after construction and may serve
// concurrent calls; copies share the transport and the middlewares.
//
// The order-entry operations (placeOrder, replaceOrder, cancelOrder,
// previewOrder) exist so the client is complete, but the product never
// places, changes or cancels an order: the client factory hands the
// application a ReadOnlyClient (ReadOnlyClient.h), and a test keeps every
// other folder from calling them.
#pragma once

#include "trader-api/Operations/getAccountNumbers.h"
#include "trader-api/Operations/getAccounts.h"
#include "trader-api/Operations/getAccount.h"
#include "trader-api/Operations/getOrdersByPathParam.h"
#include "trader-api/Operations/placeOrder.h"
#include "trader-api/Operations/getOrder.h"
#include "trader-api/Operations/replaceOrder.h"
#include "trader-api/Operations/cancelOrder.h"
#include "trader-api/Operations/getOrdersByQueryParam.h"
#include "trader-api/Operations/previewOrder.h"
#include "trader-api/Operations/getTransactionsByPathParam.h"
#include "trader-api/Operations/getTransactionsById.h"
#include "trader-api/Operations/getUserPreference.h"
#include "platform/OpenAPIRuntime/UniversalClient.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <utility>
#include <vector>

namespace SchwabTraderAPI {

// Outcomes have two levels. A Result that holds an Output is not yet a success, because the Output
// may be one of the documented error statuses; a caller checks the Result first and the output's
// case second.
template <typename T>
using Result = OpenAPIRuntime::ClientResult<T>;

// Each operation has two overloads: a pure virtual one that takes the whole Input, and a
// non-virtual one that builds that Input from its parts. The second calls the first, so an
// implementation overrides just the Input form and the conveniences reach it through virtual
// dispatch.
class APIProtocol {
public:
    // Virtual so that an implementation can be destroyed through a pointer to APIProtocol.
    virtual ~APIProtocol() = default;

    // The Input is taken by value here and in the operations below. The caller can move it in, and
    // a task that suspends does not depend on a reference to the caller's temporary.
    virtual QCoro::Task<Result<Operations::getAccountNumbers::Output>>
    getAccountNumbers(Operations::getAccountNumbers::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getAccounts::Output>> getAccounts(Operations::getAccounts::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getAccount::Output>> getAccount(Operations::getAccount::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getOrdersByPathParam::Output>>
    getOrdersByPathParam(Operations::getOrdersByPathParam::Input input) = 0;
    // The order-entry operations are pure virtual like the reads, so any concrete implementation
    // must define them, even one that is meant to read only.
    virtual QCoro::Task<Result<Operations::placeOrder::Output>> placeOrder(Operations::placeOrder::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getOrder::Output>> getOrder(Operations::getOrder::Input input) = 0;
    virtual QCoro::Task<Result<Operations::replaceOrder::Output>>
    replaceOrder(Operations::replaceOrder::Input input) = 0;
    virtual QCoro::Task<Result<Operations::cancelOrder::Output>> cancelOrder(Operations::cancelOrder::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getOrdersByQueryParam::Output>>
    getOrdersByQueryParam(Operations::getOrdersByQueryParam::Input input) = 0;
    virtual QCoro::Task<Result<Operations::previewOrder::Output>>
    previewOrder(Operations::previewOrder::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getTransactionsByPathParam::Output>>
    getTransactionsByPathParam(Operations::getTransactionsByPathParam::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getTransactionsById::Output>>
    getTransactionsById(Operations::getTransactionsById::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getUserPreference::Output>>
    getUserPreference(Operations::getUserPreference::Input input) = 0;

    // The argument's type picks the overload: passing an Input selects the virtual function, so
    // this call does not recurse into itself. A call without arguments lands here, because the
    // virtual form has no default.
    QCoro::Task<Result<Operations::getAccountNumbers::Output>>
    getAccountNumbers(Operations::getAccountNumbers::Input::Headers headers = {}) {
        return getAccountNumbers(Operations::getAccountNumbers::Input{std::move(headers)});
    }
    // The query has no default, so a caller states it even when it is empty; the headers alone can
    // be left out.
    QCoro::Task<Result<Operations::getAccounts::Output>>
    getAccounts(Operations::getAccounts::Input::Query query, Operations::getAccounts::Input::Headers headers = {}) {
        return getAccounts(Operations::getAccounts::Input{std::move(query), std::move(headers)});
    }
    // The parts are passed to Input by position, in the order path, query, headers. A change to
    // the order in which Input takes them has to be made here as well.
    QCoro::Task<Result<Operations::getAccount::Output>>
    getAccount(Operations::getAccount::Input::Path path, Operations::getAccount::Input::Query query,
               Operations::getAccount::Input::Headers headers = {}) {
        return getAccount(Operations::getAccount::Input{std::move(path), std::move(query), std::move(headers)});
    }
    // Orders of one account: the account is named by the path and the query narrows the result.
    // The form that takes no path is getOrdersByQueryParam.
    QCoro::Task<Result<Operations::getOrdersByPathParam::Output>>
    getOrdersByPathParam(Operations::getOrdersByPathParam::Input::Path path,
                         Operations::getOrdersByPathParam::Input::Query query,
                         Operations::getOrdersByPathParam::Input::Headers headers = {}) {
        return getOrdersByPathParam(
            Operations::getOrdersByPathParam::Input{std::move(path), std::move(query), std::move(headers)});
    }
    // The headers come before a body that must be given, and C++ allows no default argument ahead
    // of a parameter without one. A caller therefore passes headers here, even empty ones, unlike
    // in the read operations.
    QCoro::Task<Result<Operations::placeOrder::Output>> placeOrder(Operations::placeOrder::Input::Path path,
                                                                   Operations::placeOrder::Input::Headers headers,
                                                                   Operations::placeOrder::Input::Body body) {
        return placeOrder(Operations::placeOrder::Input{std::move(path), std::move(headers), std::move(body)});
    }
    QCoro::Task<Result<Operations::getOrder::Output>> getOrder(Operations::getOrder::Input::Path path,
                                                               Operations::getOrder::Input::Headers headers = {}) {
        return getOrder(Operations::getOrder::Input{std::move(path), std::move(headers)});
    }
    // Has the same three parts as placeOrder, but Path is the replaceOrder type, so the two
    // operations' paths cannot be swapped by mistake.
    QCoro::Task<Result<Operations::replaceOrder::Output>> replaceOrder(Operations::replaceOrder::Input::Path path,
                                                                       Operations::replaceOrder::Input::Headers headers,
                                                                       Operations::replaceOrder::Input::Body body) {
        return replaceOrder(Operations::replaceOrder::Input{std::move(path), std::move(headers), std::move(body)});
    }
    // There is no body to pass, so the headers come last and can have a default again.
    QCoro::Task<Result<Operations::cancelOrder::Output>>
    cancelOrder(Operations::cancelOrder::Input::Path path, Operations::cancelOrder::Input::Headers headers = {}) {
        return cancelOrder(Operations::cancelOrder::Input{std::move(path), std::move(headers)});
    }
    // Takes no path, so what is asked for is stated in the query and the headers alone.
    QCoro::Task<Result<Operations::getOrdersByQueryParam::Output>>
    getOrdersByQueryParam(Operations::getOrdersByQueryParam::Input::Query query,
                          Operations::getOrdersByQueryParam::Input::Headers headers = {}) {
        return getOrdersByQueryParam(Operations::getOrdersByQueryParam::Input{std::move(query), std::move(headers)});
    }
    // Takes a path, headers and body of its own types; an input built for placeOrder has to be
    // converted before it can be previewed.
    QCoro::Task<Result<Operations::previewOrder::Output>> previewOrder(Operations::previewOrder::Input::Path path,
                                                                       Operations::previewOrder::Input::Headers headers,
                                                                       Operations::previewOrder::Input::Body body) {
        return previewOrder(Operations::previewOrder::Input{std::move(path), std::move(headers), std::move(body)});
    }
    // A call that leaves out the headers still needs both the path and the query, in that order.
    QCoro::Task<Result<Operations::getTransactionsByPathParam::Output>>
    getTransactionsByPathParam(Operations::getTransactionsByPathParam::Input::Path path,
                               Operations::getTransactionsByPathParam::Input::Query query,
                               Operations::getTransactionsByPathParam::Input::Headers headers = {}) {
        return getTransactionsByPathParam(
            Operations::getTransactionsByPathParam::Input{std::move(path), std::move(query), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getTransactionsById::Output>>
    getTransactionsById(Operations::getTransactionsById::Input::Path path,
                        Operations::getTransactionsById::Input::Headers headers = {}) {
        return getTransactionsById(Operations::getTransactionsById::Input{std::move(path), std::move(headers)});
    }
    // Like getAccountNumbers, this can be called with no arguments at all, since the operation
    // takes nothing but headers.
    QCoro::Task<Result<Operations::getUserPreference::Output>>
    getUserPreference(Operations::getUserPreference::Input::Headers headers = {}) {
        return getUserPreference(Operations::getUserPreference::Input{std::move(headers)});
    }
};

// Each override hands its Input to send(), which passes it to client_ with the operation's id and
// its serialize and deserialize functions. The overrides hold no logic of their own, so behaviour
// common to the operations belongs in send() or the runtime client.
class Client final : public APIProtocol {
public:
    // The arguments are moved into client_. The transport and the middlewares are shared pointers,
    // so the caller may keep its own reference to them. Leaving out the last argument gives a
    // client with no middlewares.
    Client(OpenAPIRuntime::ServerURL serverURL, OpenAPIRuntime::Configuration configuration,
           std::shared_ptr<OpenAPIRuntime::ClientTransport> transport,
           std::vector<std::shared_ptr<OpenAPIRuntime::ClientMiddleware>> middlewares = {});

    // Returns a reference to the member, so it must not be kept longer than this Client; it is
    // const, so the runtime client cannot be changed through it.
    const OpenAPIRuntime::UniversalClient& runtimeClient() const { return client_; }

    using APIProtocol::cancelOrder;
    using APIProtocol::getAccount;
    using APIProtocol::getAccountNumbers;
    using APIProtocol::getAccounts;
    using APIProtocol::getOrder;
    using APIProtocol::getOrdersByPathParam;
    using APIProtocol::getOrdersByQueryParam;
    using APIProtocol::getTransactionsById;
    using APIProtocol::getTransactionsByPathParam;
    using APIProtocol::getUserPreference;
    using APIProtocol::placeOrder;
    using APIProtocol::previewOrder;
    using APIProtocol::replaceOrder;

    // An override hides the base class's other overloads of the same name. The using-declarations
    // above bring the convenience forms back, so a call such as getAccountNumbers() works on a
    // Client as well as on an APIProtocol. A new operation needs both a using-declaration and an
    // override.
    QCoro::Task<Result<Operations::getAccountNumbers::Output>>
    getAccountNumbers(Operations::getAccountNumbers::Input input) override;
    QCoro::Task<Result<Operations::getAccounts::Output>> getAccounts(Operations::getAccounts::Input input) override;
    QCoro::Task<Result<Operations::getAccount::Output>> getAccount(Operations::getAccount::Input input) override;
    QCoro::Task<Result<Operations::getOrdersByPathParam::Output>>
    getOrdersByPathParam(Operations::getOrdersByPathParam::Input input) override;
    QCoro::Task<Result<Operations::placeOrder::Output>> placeOrder(Operations::placeOrder::Input input) override;
    QCoro::Task<Result<Operations::getOrder::Output>> getOrder(Operations::getOrder::Input input) override;
    QCoro::Task<Result<Operations::replaceOrder::Output>> replaceOrder(Operations::replaceOrder::Input input) override;
    QCoro::Task<Result<Operations::cancelOrder::Output>> cancelOrder(Operations::cancelOrder::Input input) override;
    QCoro::Task<Result<Operations::getOrdersByQueryParam::Output>>
    getOrdersByQueryParam(Operations::getOrdersByQueryParam::Input input) override;
    QCoro::Task<Result<Operations::previewOrder::Output>> previewOrder(Operations::previewOrder::Input input) override;
    QCoro::Task<Result<Operations::getTransactionsByPathParam::Output>>
    getTransactionsByPathParam(Operations::getTransactionsByPathParam::Input input) override;
    QCoro::Task<Result<Operations::getTransactionsById::Output>>
    getTransactionsById(Operations::getTransactionsById::Input input) override;
    QCoro::Task<Result<Operations::getUserPreference::Output>>
    getUserPreference(Operations::getUserPreference::Input input) override;

private:
    // Defined in ClientSend.h, not here. A source file that calls it must include that header, or
    // the template has no body to instantiate. Operation has to provide Input, Output, id,
    // serialize and deserialize.
    template <typename Operation>
    QCoro::Task<Result<typename Operation::Output>> send(typename Operation::Input input) const;

    // The only data member. send() is const, so running an operation uses this object without
    // replacing it.
    OpenAPIRuntime::UniversalClient client_;
};

} // namespace SchwabTraderAPI
