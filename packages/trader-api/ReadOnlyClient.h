// The trader client as the application gets it: the nine reading operations
// of the trader API (account numbers, accounts, orders, transactions, user
// preference) and nothing else. The product never places, changes or cancels
// an order, so the order-entry operations of the full Client are not reachable
// through this type, and the client factory hands out nothing else.
//
// It shares the wrapped client, so copies are cheap and calls may run
// concurrently, as on the Client itself.
#pragma once

#include "trader-api/Client.h"

#include <memory>

namespace SchwabTraderAPI {

// Offers two overloads for each operation. One takes the complete Input and is defined in the
// source file, where it calls the wrapped client; the other takes the parts of the Input, puts
// them together and calls the first. A new operation added here becomes reachable for the
// application, so it has to be a reading one.
class ReadOnlyClient {
public:
    // Takes the full client by value and moves it into shared storage, so copies of this object
    // use one and the same Client. Being explicit, it keeps a Client from turning into a
    // ReadOnlyClient unnoticed.
    explicit ReadOnlyClient(Client client) : client_(std::make_shared<Client>(std::move(client))) {}

    QCoro::Task<Result<Operations::getAccountNumbers::Output>>
    getAccountNumbers(Operations::getAccountNumbers::Input input) const;
    // The default for the headers lets a call without arguments choose this overload, since the
    // one taking an Input has no default.
    QCoro::Task<Result<Operations::getAccountNumbers::Output>>
    getAccountNumbers(Operations::getAccountNumbers::Input::Headers headers = {}) const {
        return getAccountNumbers(Operations::getAccountNumbers::Input{std::move(headers)});
    }
    QCoro::Task<Result<Operations::getAccounts::Output>> getAccounts(Operations::getAccounts::Input input) const;
    QCoro::Task<Result<Operations::getAccounts::Output>>
    getAccounts(Operations::getAccounts::Input::Query query,
                Operations::getAccounts::Input::Headers headers = {}) const {
        // The braces fill the Input by position, so the order here has to follow the order in
        // which Input declares its members: query first, then headers.
        return getAccounts(Operations::getAccounts::Input{std::move(query), std::move(headers)});
    }
    // Takes the whole Input; the overload below builds one from the path, the query and the
    // headers.
    QCoro::Task<Result<Operations::getAccount::Output>> getAccount(Operations::getAccount::Input input) const;
    QCoro::Task<Result<Operations::getAccount::Output>>
    getAccount(Operations::getAccount::Input::Path path, Operations::getAccount::Input::Query query,
               Operations::getAccount::Input::Headers headers = {}) const {
        // An account is named by the path, so the path comes before the query and the headers in
        // this Input.
        return getAccount(Operations::getAccount::Input{std::move(path), std::move(query), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getOrdersByPathParam::Output>>
    getOrdersByPathParam(Operations::getOrdersByPathParam::Input input) const;
    QCoro::Task<Result<Operations::getOrdersByPathParam::Output>>
    getOrdersByPathParam(Operations::getOrdersByPathParam::Input::Path path,
                         Operations::getOrdersByPathParam::Input::Query query,
                         Operations::getOrdersByPathParam::Input::Headers headers = {}) const {
        // Same order of parts as for getAccount: path, query, headers.
        return getOrdersByPathParam(
            Operations::getOrdersByPathParam::Input{std::move(path), std::move(query), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getOrder::Output>> getOrder(Operations::getOrder::Input input) const;
    QCoro::Task<Result<Operations::getOrder::Output>>
    getOrder(Operations::getOrder::Input::Path path, Operations::getOrder::Input::Headers headers = {}) const {
        // This operation has no query part; the path alone selects the order.
        return getOrder(Operations::getOrder::Input{std::move(path), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getOrdersByQueryParam::Output>>
    getOrdersByQueryParam(Operations::getOrdersByQueryParam::Input input) const;
    QCoro::Task<Result<Operations::getOrdersByQueryParam::Output>>
    getOrdersByQueryParam(Operations::getOrdersByQueryParam::Input::Query query,
                          Operations::getOrdersByQueryParam::Input::Headers headers = {}) const {
        // The counterpart of getOrdersByPathParam without a path: the selection is made by the
        // query alone.
        return getOrdersByQueryParam(Operations::getOrdersByQueryParam::Input{std::move(query), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getTransactionsByPathParam::Output>>
    getTransactionsByPathParam(Operations::getTransactionsByPathParam::Input input) const;
    QCoro::Task<Result<Operations::getTransactionsByPathParam::Output>>
    getTransactionsByPathParam(Operations::getTransactionsByPathParam::Input::Path path,
                               Operations::getTransactionsByPathParam::Input::Query query,
                               Operations::getTransactionsByPathParam::Input::Headers headers = {}) const {
        // The query has no default, so a caller has to state it even when the headers are left
        // out.
        return getTransactionsByPathParam(
            Operations::getTransactionsByPathParam::Input{std::move(path), std::move(query), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getTransactionsById::Output>>
    getTransactionsById(Operations::getTransactionsById::Input input) const;
    QCoro::Task<Result<Operations::getTransactionsById::Output>>
    getTransactionsById(Operations::getTransactionsById::Input::Path path,
                        Operations::getTransactionsById::Input::Headers headers = {}) const {
        // Reads one transaction by its path, again without a query.
        return getTransactionsById(Operations::getTransactionsById::Input{std::move(path), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getUserPreference::Output>>
    getUserPreference(Operations::getUserPreference::Input input) const;
    QCoro::Task<Result<Operations::getUserPreference::Output>>
    getUserPreference(Operations::getUserPreference::Input::Headers headers = {}) const {
        // Input holds just the headers here, so they are its first and only initializer.
        return getUserPreference(Operations::getUserPreference::Input{std::move(headers)});
    }

private:
    // The const of the methods protects the pointer and not the Client behind it, so they can call
    // the Client freely. An object that has been moved from holds null here and must not be
    // called.
    std::shared_ptr<Client> client_;
};

} // namespace SchwabTraderAPI
