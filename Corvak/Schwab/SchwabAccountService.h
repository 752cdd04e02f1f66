// Reads the user's brokerage data from Schwab's trader API: account numbers
// with their hash values, accounts (optionally with positions), one account,
// and an account's order and transaction history. It never places, changes or
// cancels anything: it only holds the read-only trader client.
//
// History. Without a range, fetchOrders and fetchTransactionHistory walk the
// account back from now to 2000 in windows of 364 days (SchwabKit's
// AccountHistory): a window whose answer reaches the row limit (3000, or
// maxResults for orders) is split in halves down to 60 s, the walk stops at
// the third empty window after the first window with rows, repeats are
// dropped and the result is sorted newest first. With both range ends, one
// request per type goes out as asked.
//
// Transactions are requested with the service's own request (not through the
// generated client) and kept twice: decoded, and as the broker's JSON objects,
// which rawData carries whole for the account-history cache.
//
// Rules it keeps:
// - Every request carries "Authorization: Bearer <token>" from the token
//   provider, asked again before each request; its failure passes unchanged.
// - A 429 or 503 answer is retried, at most 3 tries in all, after the
//   Retry-After the broker names (else 1 s, then 2 s) on the injected clock.
//   When a window still fails that way, the walk stops there and keeps the
//   windows already read: the result is marked incomplete with that error
//   instead of being thrown away. Every other failure fails the call.
// - A 503 keeps its code in the error ("API error 503: Server error").
// - The transaction types of one window go out concurrently, at most 4 in
//   flight, and are merged in type order; everything else is one request
//   after another.
// - The account is named by its hash value in every path; account numbers,
//   tokens and error bodies never reach the log.
//
// Main thread. Operations keep what they need alive themselves, so a call may
// outlive the service object.
#pragma once

#include "Corvak/Schwab/SchwabAccountError.h"

#include "SchwabAPIShared/TokenProvider.h"
#include "SchwabKit/AccountHistory.h"
#include "platform/Clock/TimeSource.h"
#include "platform/OpenAPIRuntime/ClientTransport.h"
#include "trader-api/ReadOnlyClient.h"
#include "trader-api/Servers.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvak {

class SchwabAccountService final : public QObject {
    Q_OBJECT
public:
    template <typename T>
    using Result = tl::expected<T, OpenAPIRuntime::Error>;

    struct LosslessTransactionsResponse {
        std::vector<SchwabTraderAPI::Components::Schemas::Transaction> transactions;
        // UTF-8 JSON array of the same transactions as the broker sent them.
        QByteArray rawData;
        // Set when the walk stopped early on a throttled window; what is here was read.
        std::optional<OpenAPIRuntime::Error> incompleteBecause;
    };

    struct TransactionWindowResponse {
        std::vector<SchwabTraderAPI::Components::Schemas::Transaction> transactions;
        std::vector<Coding::Json> rawObjects;
    };

    struct OrderHistory {
        std::vector<SchwabTraderAPI::Components::Schemas::Order> orders;
        std::optional<OpenAPIRuntime::Error> incompleteBecause;
    };

    struct RetryPolicy {
        int maxTries = 3;
        // The waits when the broker names none: first, then doubled.
        Clock::Duration defaultDelay = std::chrono::seconds(1);
        // Retry-After beyond this is cut to it.
        Clock::Duration maximumDelay = std::chrono::seconds(60);
    };

    struct Options {
        std::optional<SchwabTraderAPI::ReadOnlyClient> client;
        // Absent: transactions go through the generated client instead.
        SchwabAPIShared::TokenProvider tokenProvider;
        // The transport of the service's own requests.
        std::shared_ptr<OpenAPIRuntime::ClientTransport> transport;
        std::string apiOrigin = std::string(SchwabTraderAPI::Servers::Server1::defaultOrigin);
        const Clock::TimeSource* clock = nullptr;
        // The zone the 364-day windows are counted in; the machine's when absent.
        std::optional<SignalKit::MarketTimeZone> zone;
        RetryPolicy retry;
        // Concurrent requests of one window's transaction types.
        int maxConcurrentTypes = 4;
    };

    explicit SchwabAccountService(Options options, QObject* parent = nullptr);
    ~SchwabAccountService() override;

    QCoro::Task<Result<std::vector<SchwabTraderAPI::Components::Schemas::AccountNumberHash>>> fetchAccountNumbers();
    QCoro::Task<Result<std::vector<SchwabTraderAPI::Components::Schemas::Account>>> fetchAccounts(bool includePositions);
    QCoro::Task<Result<SchwabTraderAPI::Components::Schemas::Account>> fetchAccount(QString accountHash,
                                                                                  bool includePositions);

    QCoro::Task<Result<std::vector<SchwabTraderAPI::Components::Schemas::Order>>>
    fetchOrders(QString accountHash, std::optional<QString> fromEnteredTime = std::nullopt,
                std::optional<QString> toEnteredTime = std::nullopt, std::optional<std::int64_t> maxResults = std::nullopt);
    // fetchOrders with the walk's completeness.
    QCoro::Task<Result<OrderHistory>>
    fetchOrderHistory(QString accountHash, std::optional<QString> fromEnteredTime = std::nullopt,
                      std::optional<QString> toEnteredTime = std::nullopt,
                      std::optional<std::int64_t> maxResults = std::nullopt);

    QCoro::Task<Result<std::vector<SchwabTraderAPI::Components::Schemas::Transaction>>>
    fetchTransactions(QString accountHash, std::optional<QString> startDate = std::nullopt,
                      std::optional<QString> endDate = std::nullopt,
                      std::optional<std::vector<SchwabTraderAPI::Components::Schemas::TransactionType>> types = std::nullopt);
    QCoro::Task<Result<LosslessTransactionsResponse>>
    fetchTransactionHistory(QString accountHash, std::optional<QString> startDate = std::nullopt,
                            std::optional<QString> endDate = std::nullopt,
                            std::optional<std::vector<SchwabTraderAPI::Components::Schemas::TransactionType>> types =
                                std::nullopt);

    QCoro::Task<Result<std::vector<SchwabTraderAPI::Components::Schemas::Order>>>
    fetchOrdersWindow(QString accountHash, QString fromEnteredTime, QString toEnteredTime,
                      std::optional<std::int64_t> maxResults);
    QCoro::Task<Result<std::vector<SchwabTraderAPI::Components::Schemas::Transaction>>>
    fetchTransactionsWindow(QString accountHash, QString startDate, QString endDate,
                            std::vector<SchwabTraderAPI::Components::Schemas::TransactionType> types);
    QCoro::Task<Result<TransactionWindowResponse>>
    fetchTransactionsWindowRaw(QString accountHash, QString startDate, QString endDate,
                               std::vector<SchwabTraderAPI::Components::Schemas::TransactionType> types);

    // One line per decoding error: "typeMismatch(Int32) at a.b: ...".
    static QString describeDecodingError(const Coding::DecodingError& error);
    // The diagnostics lines of a failure, as logged.
    static QStringList decodingFailureLines(const OpenAPIRuntime::Error& error, const QString& context);

    struct Context;

private:
    std::shared_ptr<Context> m_context;
};

} // namespace Corvak
