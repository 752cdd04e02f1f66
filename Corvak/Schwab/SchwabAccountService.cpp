#include "Corvak/Schwab/SchwabAccountService.h"

#include "Corvak/DebugLog/DebugLogManager.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/OpenAPIRuntime/ClientError.h"
#include "platform/OpenAPIRuntime/Operation.h"
#include "platform/OpenAPIRuntime/UriCoding.h"
#include "trader-api/Servers.h"

#include <QTimeZone>

#include <charconv>

namespace Corvak {

namespace Schemas = SchwabTraderAPI::Components::Schemas;
namespace Operations = SchwabTraderAPI::Operations;
namespace History = SchwabKit::AccountHistory;
using OpenAPIRuntime::Error;
using SchwabKit::HistoryWindow;

template <typename T>
using Result = SchwabAccountService::Result<T>;

// What every operation needs, shared with the coroutines so that a call may
// outlive the service.
struct SchwabAccountService::Context {
    SchwabTraderAPI::ReadOnlyClient client;
    SchwabAPIShared::TokenProvider tokenProvider;
    std::shared_ptr<OpenAPIRuntime::ClientTransport> transport;
    std::optional<OpenAPIRuntime::ServerURL> traderBase;
    const Clock::TimeSource* clock;
    SignalKit::MarketTimeZone zone;
    RetryPolicy retry;
    int maxConcurrentTypes;

    void log(const QString& message, DebugLogEntry::LogLevel level = DebugLogEntry::LogLevel::info) const {
        DebugLogManager::shared().log(message, level, QStringLiteral("AccountService"));
    }
};

namespace {

using Context = SchwabAccountService::Context;
using ContextPtr = std::shared_ptr<const Context>;
using TransactionWindowResponse = SchwabAccountService::TransactionWindowResponse;

constexpr const char* badRequestAccountNumbers = "Schwab rejected the account-number request.";
constexpr const char* badRequestAccounts = "Schwab rejected the accounts request.";
constexpr const char* badRequestAccount = "Schwab rejected the account detail request.";
constexpr const char* badRequestOrders =
    "Schwab rejected the orders request. Orders can only be fetched in windows up to one year.";
constexpr const char* badRequestTransactions =
    "Schwab rejected the transactions request. Transactions can only be fetched in windows up to one year.";

Error failure(SchwabAccountError error) {
    return toError(error);
}

// A refusal worth retrying: 429 (too many requests) or 503, with the wait the
// broker asked for when it named one.
struct Throttle {
    std::optional<Clock::Duration> retryAfter;
};

template <typename T>
struct Attempt {
    Result<T> result;
    std::optional<Throttle> throttle;
};

std::optional<Clock::Duration> retryAfter(const OpenAPIRuntime::HttpFields& fields) {
    const auto value = fields.value("Retry-After");
    if (!value) {
        return std::nullopt;
    }
    long long seconds = 0;
    const auto* end = value->data() + value->size();
    const auto parsed = std::from_chars(value->data(), end, seconds);
    if (parsed.ec != std::errc() || parsed.ptr != end || seconds < 0) {
        return std::nullopt;
    }
    return std::chrono::seconds(seconds);
}

// Built outside coroutine bodies, where braced lists of non-trivial values
// are miscompiled by g++ 12.
template <typename T>
Attempt<T> failedAttempt(Error error, std::optional<Throttle> throttle = std::nullopt) {
    return Attempt<T>{tl::unexpected(std::move(error)), throttle};
}

template <typename T>
Attempt<T> succeededAttempt(T value) {
    return Attempt<T>{Result<T>(std::move(value)), std::nullopt};
}

bool isThrottleStatus(int status) {
    return status == 429 || status == 503;
}

// Whether a final failure is a throttled request that ran out of tries.
bool isThrottleFailure(const Error& error) {
    if (const auto* account = error.as<SchwabAccountError>()) {
        if (account->kind == SchwabAccountError::Kind::apiError) {
            return isThrottleStatus(static_cast<int>(account->code));
        }
        if (account->kind == SchwabAccountError::Kind::networkError) {
            if (const auto* client = account->underlying.as<OpenAPIRuntime::ClientError>()) {
                return client->response && isThrottleStatus(client->response->status);
            }
        }
    }
    return false;
}

// The status of a throttled failure (for the log, which never shows a body).
int throttleStatus(const Error& error) {
    if (const auto* account = error.as<SchwabAccountError>()) {
        if (account->kind == SchwabAccountError::Kind::apiError) {
            return static_cast<int>(account->code);
        }
        if (const auto* client = account->underlying.as<OpenAPIRuntime::ClientError>(); client && client->response) {
            return client->response->status;
        }
    }
    return 0;
}

// Runs an attempt up to the policy's tries while it is throttled.
template <typename T>
QCoro::Task<Result<T>> withRetries(ContextPtr context, std::function<QCoro::Task<Attempt<T>>()> attempt,
                                   Concurrency::CancellationToken token) {
    Clock::Duration fallbackDelay = context->retry.defaultDelay;
    for (int tries = 1;; ++tries) {
        auto running = attempt();
        auto outcome = co_await running;
        if (!outcome.throttle || tries >= context->retry.maxTries || token.isCancelled()) {
            co_return std::move(outcome.result);
        }
        auto delay = outcome.throttle->retryAfter.value_or(fallbackDelay);
        delay = std::min(delay, context->retry.maximumDelay);
        fallbackDelay *= 2;
        const bool waited = co_await Concurrency::sleep(*context->clock, delay, token);
        if (!waited) {
            co_return std::move(outcome.result);
        }
    }
}

// The answer of a typed trader operation as the service reports it.
template <typename Op, typename Output>
Attempt<decltype(Op::Ok::Body::json)> mapTyped(const OpenAPIRuntime::ClientResult<Output>& result,
                                               const char* badRequestText) {
    using Value = decltype(Op::Ok::Body::json);
    if (!result) {
        const auto& client = result.error();
        std::optional<Throttle> throttle;
        if (client.response && isThrottleStatus(client.response->status)) {
            throttle = Throttle{retryAfter(client.response->headerFields)};
        }
        return {tl::unexpected(failure(SchwabAccountError::networkError(OpenAPIRuntime::asError(client)))), throttle};
    }
    const auto& output = *result;
    if (const auto* ok = output.template get<typename Op::Ok>()) {
        return {Value(ok->body.json), std::nullopt};
    }
    using namespace SchwabTraderAPI::Components::Responses;
    if (output.template get<BadRequest>()) {
        return {tl::unexpected(failure(SchwabAccountError::badRequest(QString::fromLatin1(badRequestText)))), {}};
    }
    if (output.template get<NotAuthorized>()) {
        return {tl::unexpected(failure(SchwabAccountError::unauthorized())), {}};
    }
    if (output.template get<Forbidden>()) {
        return {tl::unexpected(failure(SchwabAccountError::forbidden())), {}};
    }
    if (output.template get<NotFound>()) {
        return {tl::unexpected(failure(SchwabAccountError::notFound())), {}};
    }
    if (output.template get<InternalServerError>()) {
        return {tl::unexpected(failure(SchwabAccountError::apiError(500, QStringLiteral("Server error")))), {}};
    }
    if (output.template get<ServiceUnavailable>()) {
        return {tl::unexpected(failure(SchwabAccountError::apiError(503, QStringLiteral("Server error")))),
                Throttle{}};
    }
    const auto* undocumented = output.template get<OpenAPIRuntime::Undocumented>();
    const auto status = undocumented ? undocumented->statusCode : 0;
    std::optional<Throttle> throttle;
    if (undocumented && isThrottleStatus(static_cast<int>(status))) {
        throttle = Throttle{retryAfter(undocumented->payload.headerFields)};
    }
    return {tl::unexpected(failure(SchwabAccountError::apiError(status, QStringLiteral("Unexpected status code")))),
            throttle};
}

Error invalidJSONArray() {
    SchwabTransactionCacheCodecError error;
    error.kind = SchwabTransactionCacheCodecError::Kind::invalidJSONArray;
    return Error(error, "SchwabTransactionCacheCodecError", "The transactions are not a JSON array.");
}

void logDecodingFailure(const Context& context, const Error& error, const QString& where) {
    for (const auto& line : SchwabAccountService::decodingFailureLines(error, where)) {
        context.log(line, DebugLogEntry::LogLevel::error);
    }
}

QCoro::Task<Result<std::vector<Schemas::Order>>> ordersWindow(ContextPtr context, QString hash, QString from,
                                                              QString to, std::optional<std::int64_t> maxResults,
                                                              Concurrency::CancellationToken token) {
    std::function<QCoro::Task<Attempt<std::vector<Schemas::Order>>>()> attempt =
        [context, hash, from, to, maxResults]() -> QCoro::Task<Attempt<std::vector<Schemas::Order>>> {
        Operations::getOrdersByPathParam::Input input;
        input.path.accountNumber = hash.toStdString();
        input.query.fromEnteredTime = from.toStdString();
        input.query.toEnteredTime = to.toStdString();
        input.query.maxResults = maxResults;
        auto call = context->client.getOrdersByPathParam(std::move(input));
        auto result = co_await call;
        if (!result) {
            logDecodingFailure(*context, OpenAPIRuntime::asError(result.error()), QStringLiteral("getOrders"));
        }
        co_return mapTyped<Operations::getOrdersByPathParam>(result, badRequestOrders);
    };
    auto retried = withRetries<std::vector<Schemas::Order>>(context, attempt, token);
    auto result = co_await retried;
    co_return result;
}

QCoro::Task<Result<std::vector<Schemas::Transaction>>>
transactionsWindowTyped(ContextPtr context, QString hash, QString start, QString end,
                        std::vector<Schemas::TransactionType> types, Concurrency::CancellationToken token) {
    std::vector<Schemas::Transaction> all;
    for (const auto type : types) {
        std::function<QCoro::Task<Attempt<std::vector<Schemas::Transaction>>>()> attempt =
            [context, hash, start, end, type]() -> QCoro::Task<Attempt<std::vector<Schemas::Transaction>>> {
            Operations::getTransactionsByPathParam::Input input;
            input.path.accountNumber = hash.toStdString();
            input.query.startDate = start.toStdString();
            input.query.endDate = end.toStdString();
            input.query.types = type;
            auto call = context->client.getTransactionsByPathParam(std::move(input));
            auto result = co_await call;
            co_return mapTyped<Operations::getTransactionsByPathParam>(result, badRequestTransactions);
        };
        auto retried = withRetries<std::vector<Schemas::Transaction>>(context, attempt, token);
        auto result = co_await retried;
        if (!result) {
            co_return tl::unexpected(result.error());
        }
        all.insert(all.end(), result->begin(), result->end());
    }
    co_return all;
}

// The service's own transactions request for one type.
QCoro::Task<Attempt<TransactionWindowResponse>> transactionsRawAttempt(ContextPtr context, QString hash,
                                                                       QString start, QString end,
                                                                       Schemas::TransactionType type,
                                                                       SchwabAPIShared::TokenProvider provider) {
    auto asking = provider();
    auto token = co_await asking;
    if (!token) {
        co_return failedAttempt<TransactionWindowResponse>(token.error());
    }
    if (!context->traderBase) {
        co_return failedAttempt<TransactionWindowResponse>(
            failure(SchwabAccountError::apiError(500, QStringLiteral("Invalid transactions URL"))));
    }
    std::string path = "/accounts/";
    OpenAPIRuntime::appendPercentEncoded(path, hash.toStdString());
    path += "/transactions?startDate=";
    OpenAPIRuntime::appendPercentEncoded(path, start.toStdString());
    path += "&endDate=";
    OpenAPIRuntime::appendPercentEncoded(path, end.toStdString());
    path += "&types=";
    OpenAPIRuntime::appendPercentEncoded(path, Coding::toString(type));
    OpenAPIRuntime::HttpRequest request;
    request.method = OpenAPIRuntime::HttpMethod::get;
    request.path = std::move(path);
    request.headerFields.set("Authorization", "Bearer " + *token);
    request.headerFields.set("Accept", "application/json");

    auto sending = context->transport->send(std::move(request), nullptr, *context->traderBase, "getTransactions");
    auto reply = co_await sending;
    if (!reply) {
        co_return failedAttempt<TransactionWindowResponse>(failure(SchwabAccountError::networkError(reply.error())));
    }
    const int status = reply->response.status;
    const std::string body = reply->body ? *reply->body : std::string();
    std::optional<Throttle> throttle;
    if (isThrottleStatus(status)) {
        throttle = Throttle{retryAfter(reply->response.headerFields)};
    }
    const auto refuse = [&](SchwabAccountError error) {
        return failedAttempt<TransactionWindowResponse>(failure(std::move(error)), throttle);
    };
    switch (status) {
    case 200:
        break;
    case 400:
        co_return refuse(SchwabAccountError::badRequest(QString::fromLatin1(badRequestTransactions)));
    case 401:
        co_return refuse(SchwabAccountError::unauthorized());
    case 403:
        co_return refuse(SchwabAccountError::forbidden());
    case 404:
        co_return refuse(SchwabAccountError::notFound());
    case 500:
    case 503:
        co_return refuse(SchwabAccountError::apiError(status, QStringLiteral("Server error")));
    default: {
        const auto text = QString::fromUtf8(body);
        const bool isUtf8 = text.toUtf8() == QByteArray::fromStdString(body);
        co_return refuse(SchwabAccountError::apiError(status, isUtf8 ? text : QStringLiteral("<binary>")));
    }
    }
    Coding::DecoderOptions options;
    options.dateStrategy = Coding::DateDecodingStrategy::lenientCache();
    auto decoded = Coding::decode<std::vector<Schemas::Transaction>>(body, options);
    std::optional<Error> problem;
    TransactionWindowResponse window;
    if (!decoded) {
        problem = OpenAPIRuntime::decodingFailure(decoded.error());
    } else {
        auto parsed = Coding::parseJson(body);
        if (!parsed) {
            problem = OpenAPIRuntime::decodingFailure(parsed.error());
        } else if (!parsed->is_array()) {
            problem = invalidJSONArray();
        } else {
            window.transactions = std::move(*decoded);
            window.rawObjects.assign(parsed->begin(), parsed->end());
        }
    }
    if (problem) {
        logDecodingFailure(*context, *problem, QStringLiteral("getTransactions raw decode"));
        co_return failedAttempt<TransactionWindowResponse>(failure(SchwabAccountError::networkError(*problem)));
    }
    co_return succeededAttempt(std::move(window));
}

QCoro::Task<Result<TransactionWindowResponse>> transactionsRaw(ContextPtr context, QString hash, QString start,
                                                               QString end, Schemas::TransactionType type,
                                                               SchwabAPIShared::TokenProvider provider,
                                                               Concurrency::CancellationToken token) {
    std::function<QCoro::Task<Attempt<TransactionWindowResponse>>()> attempt = [context, hash, start, end, type,
                                                                                provider]() {
        return transactionsRawAttempt(context, hash, start, end, type, provider);
    };
    auto retried = withRetries<TransactionWindowResponse>(context, attempt, token);
    auto result = co_await retried;
    co_return result;
}

QCoro::Task<Result<TransactionWindowResponse>> transactionsWindowRaw(ContextPtr context, QString hash, QString start,
                                                                     QString end,
                                                                     std::vector<Schemas::TransactionType> types,
                                                                     Concurrency::CancellationToken token) {
    TransactionWindowResponse window;
    if (context->tokenProvider) {
        for (const auto type : types) {
            auto fetching = transactionsRaw(context, hash, start, end, type, context->tokenProvider, token);
            auto result = co_await fetching;
            if (!result) {
                co_return tl::unexpected(result.error());
            }
            window.transactions.insert(window.transactions.end(), result->transactions.begin(),
                                       result->transactions.end());
            window.rawObjects.insert(window.rawObjects.end(), result->rawObjects.begin(), result->rawObjects.end());
        }
        co_return window;
    }
    auto typed = transactionsWindowTyped(context, hash, start, end, types, token);
    auto result = co_await typed;
    if (!result) {
        co_return tl::unexpected(result.error());
    }
    const auto json = History::encodeTransactionsJSON(*result);
    auto parsed = Coding::parseJson(json);
    if (!parsed) {
        co_return tl::unexpected(OpenAPIRuntime::decodingFailure(parsed.error()));
    }
    if (!parsed->is_array()) {
        co_return tl::unexpected(invalidJSONArray());
    }
    window.transactions = std::move(*result);
    window.rawObjects.assign(parsed->begin(), parsed->end());
    co_return window;
}

// One window and its split halves, newest part first.
template <typename Answer>
QCoro::Task<Result<std::vector<Answer>>> fetchWindowed(ContextPtr context, HistoryWindow window, std::int64_t limit,
                                                       std::function<std::size_t(const Answer&)> rowCount,
                                                       std::function<QCoro::Task<Result<Answer>>(HistoryWindow)> fetch) {
    auto fetching = fetch(window);
    auto answer = co_await fetching;
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    if (static_cast<std::int64_t>(rowCount(*answer)) < limit) {
        std::vector<Answer> single;
        single.push_back(std::move(*answer));
        co_return single;
    }
    if (!window.canSplit()) {
        co_return tl::unexpected(failure(SchwabAccountError::historyLimitReached(window.start, limit)));
    }
    context->log(QStringLiteral("Schwab returned its limit of %1 rows for %2; splitting the window")
                     .arg(limit)
                     .arg(QString::fromStdString(window.text())));
    const auto middle = window.midpoint();
    auto laterTask = fetchWindowed<Answer>(context, HistoryWindow{middle, window.end}, limit, rowCount, fetch);
    auto later = co_await laterTask;
    if (!later) {
        co_return tl::unexpected(later.error());
    }
    auto earlierTask = fetchWindowed<Answer>(context, HistoryWindow{window.start, middle}, limit, rowCount, fetch);
    auto earlier = co_await earlierTask;
    if (!earlier) {
        co_return tl::unexpected(earlier.error());
    }
    auto parts = std::move(*later);
    for (auto& part : *earlier) {
        parts.push_back(std::move(part));
    }
    co_return parts;
}

QCoro::Task<Result<TransactionWindowResponse>> typeWindowed(ContextPtr context, QString hash, HistoryWindow window,
                                                            Schemas::TransactionType type,
                                                            Concurrency::CancellationToken token) {
    std::function<std::size_t(const TransactionWindowResponse&)> count = [](const TransactionWindowResponse& answer) {
        return answer.transactions.size();
    };
    std::function<QCoro::Task<Result<TransactionWindowResponse>>(HistoryWindow)> fetch =
        [context, hash, type, token](HistoryWindow part) {
            std::vector<Schemas::TransactionType> one;
            one.push_back(type);
            return transactionsWindowRaw(context, hash, QString::fromStdString(History::requestTime(part.start)),
                                         QString::fromStdString(History::requestTime(part.end)), one, token);
        };
    auto walking = fetchWindowed<TransactionWindowResponse>(context, window, History::rowLimit, count, fetch);
    auto answers = co_await walking;
    if (!answers) {
        co_return tl::unexpected(answers.error());
    }
    TransactionWindowResponse merged;
    for (auto& answer : *answers) {
        merged.transactions.insert(merged.transactions.end(), answer.transactions.begin(), answer.transactions.end());
        merged.rawObjects.insert(merged.rawObjects.end(), answer.rawObjects.begin(), answer.rawObjects.end());
    }
    co_return merged;
}

// Every type of one window, at most maxConcurrentTypes in flight, merged in type order.
QCoro::Task<Result<TransactionWindowResponse>> transactionWindows(ContextPtr context, QString hash,
                                                                  HistoryWindow window,
                                                                  std::vector<Schemas::TransactionType> types) {
    Concurrency::CancellationSource stop;
    const auto token = stop.token();
    const std::size_t inFlight = static_cast<std::size_t>(std::max(1, context->maxConcurrentTypes));
    std::vector<QCoro::Task<Result<TransactionWindowResponse>>> running;
    running.reserve(types.size());
    std::size_t started = 0;
    while (started < types.size() && started < inFlight) {
        running.push_back(typeWindowed(context, hash, window, types[started], token));
        ++started;
    }
    TransactionWindowResponse merged;
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto result = co_await std::move(running[i]);
        if (!result) {
            stop.cancel();
            co_return tl::unexpected(result.error());
        }
        if (started < types.size()) {
            running.push_back(typeWindowed(context, hash, window, types[started], token));
            ++started;
        }
        merged.transactions.insert(merged.transactions.end(), result->transactions.begin(),
                                   result->transactions.end());
        merged.rawObjects.insert(merged.rawObjects.end(), result->rawObjects.begin(), result->rawObjects.end());
    }
    co_return merged;
}

SignalKit::MarketTimeZone machineZone() {
    const auto id = QTimeZone::systemTimeZoneId().toStdString();
    if (auto zone = SignalKit::MarketTimeZone::named(id)) {
        return *zone;
    }
    return SignalKit::MarketTimeZone::utc();
}

} // namespace

SchwabAccountService::SchwabAccountService(Options options, QObject* parent)
    : QObject(parent),
      m_context(std::make_shared<Context>(Context{
          std::move(*options.client), std::move(options.tokenProvider), std::move(options.transport), std::nullopt,
          options.clock ? options.clock : &Clock::SystemClock::shared(), options.zone ? *options.zone : machineZone(),
          options.retry, options.maxConcurrentTypes})) {
    if (auto base = SchwabTraderAPI::Servers::Server1::url(options.apiOrigin)) {
        m_context->traderBase = *base;
    }
}

SchwabAccountService::~SchwabAccountService() = default;

QCoro::Task<Result<std::vector<Schemas::AccountNumberHash>>> SchwabAccountService::fetchAccountNumbers() {
    ContextPtr context = m_context;
    auto call = context->client.getAccountNumbers();
    auto result = co_await call;
    co_return mapTyped<Operations::getAccountNumbers>(result, badRequestAccountNumbers).result;
}

QCoro::Task<Result<std::vector<Schemas::Account>>> SchwabAccountService::fetchAccounts(bool includePositions) {
    ContextPtr context = m_context;
    Operations::getAccounts::Input input;
    if (includePositions) {
        input.query.fields = "positions";
    }
    auto call = context->client.getAccounts(std::move(input));
    auto result = co_await call;
    auto mapped = mapTyped<Operations::getAccounts>(result, badRequestAccounts).result;
    if (mapped) {
        context->log(QStringLiteral("Fetched %1 account(s)").arg(mapped->size()));
    }
    co_return mapped;
}

QCoro::Task<Result<Schemas::Account>> SchwabAccountService::fetchAccount(QString accountHash, bool includePositions) {
    ContextPtr context = m_context;
    Operations::getAccount::Input input;
    input.path.accountNumber = accountHash.toStdString();
    if (includePositions) {
        input.query.fields = "positions";
    }
    auto call = context->client.getAccount(std::move(input));
    auto result = co_await call;
    co_return mapTyped<Operations::getAccount>(result, badRequestAccount).result;
}

QCoro::Task<Result<std::vector<Schemas::Order>>> SchwabAccountService::fetchOrdersWindow(
    QString accountHash, QString fromEnteredTime, QString toEnteredTime, std::optional<std::int64_t> maxResults) {
    auto fetching = ordersWindow(m_context, accountHash, fromEnteredTime, toEnteredTime, maxResults, {});
    auto result = co_await fetching;
    co_return result;
}

QCoro::Task<Result<std::vector<Schemas::Order>>> SchwabAccountService::fetchOrders(
    QString accountHash, std::optional<QString> fromEnteredTime, std::optional<QString> toEnteredTime,
    std::optional<std::int64_t> maxResults) {
    auto walking = fetchOrderHistory(accountHash, fromEnteredTime, toEnteredTime, maxResults);
    auto history = co_await walking;
    if (!history) {
        co_return tl::unexpected(history.error());
    }
    co_return std::move(history->orders);
}

QCoro::Task<Result<SchwabAccountService::OrderHistory>> SchwabAccountService::fetchOrderHistory(
    QString accountHash, std::optional<QString> fromEnteredTime, std::optional<QString> toEnteredTime,
    std::optional<std::int64_t> maxResults) {
    ContextPtr context = m_context;
    if (fromEnteredTime && toEnteredTime) {
        auto fetching = ordersWindow(context, accountHash, *fromEnteredTime, *toEnteredTime, maxResults, {});
        auto orders = co_await fetching;
        if (!orders) {
            co_return tl::unexpected(orders.error());
        }
        OrderHistory explicitRange;
        explicitRange.orders = std::move(*orders);
        co_return explicitRange;
    }
    const std::int64_t limit = maxResults.value_or(History::rowLimit);
    const auto windows = History::makeBackfillWindows(context->clock->now(), History::earliestBackfillDate(),
                                                      History::backfillWindowDays, context->zone);
    std::function<std::size_t(const std::vector<Schemas::Order>&)> count = [](const auto& orders) {
        return orders.size();
    };
    std::function<QCoro::Task<Result<std::vector<Schemas::Order>>>(HistoryWindow)> fetch =
        [context, accountHash, limit](HistoryWindow part) {
            return ordersWindow(context, accountHash, QString::fromStdString(History::requestTime(part.start)),
                                QString::fromStdString(History::requestTime(part.end)), limit, {});
        };
    OrderHistory history;
    std::vector<Schemas::Order> collected;
    History::BackfillWalk walk;
    for (const auto& window : windows) {
        auto walking = fetchWindowed<std::vector<Schemas::Order>>(context, window, limit, count, fetch);
        auto answers = co_await walking;
        if (!answers) {
            if (!isThrottleFailure(answers.error())) {
                co_return tl::unexpected(answers.error());
            }
            context->log(QStringLiteral("Stopped the order history at %1: Schwab kept refusing with status %2")
                             .arg(QString::fromStdString(window.text()))
                             .arg(throttleStatus(answers.error())),
                         DebugLogEntry::LogLevel::error);
            history.incompleteBecause = answers.error();
            break;
        }
        std::size_t rows = 0;
        for (auto& answer : *answers) {
            rows += answer.size();
            for (auto& order : answer) {
                collected.push_back(std::move(order));
            }
        }
        if (!walk.record(rows > 0)) {
            break;
        }
    }
    history.orders = History::mergeOrders(std::move(collected));
    context->log(QStringLiteral("Fetched %1 order(s) for account across %2 window(s)")
                     .arg(history.orders.size())
                     .arg(windows.size()));
    co_return history;
}

QCoro::Task<Result<std::vector<Schemas::Transaction>>> SchwabAccountService::fetchTransactionsWindow(
    QString accountHash, QString startDate, QString endDate, std::vector<Schemas::TransactionType> types) {
    auto fetching = transactionsWindowTyped(m_context, accountHash, startDate, endDate, types, {});
    auto result = co_await fetching;
    co_return result;
}

QCoro::Task<Result<SchwabAccountService::TransactionWindowResponse>> SchwabAccountService::fetchTransactionsWindowRaw(
    QString accountHash, QString startDate, QString endDate, std::vector<Schemas::TransactionType> types) {
    auto fetching = transactionsWindowRaw(m_context, accountHash, startDate, endDate, types, {});
    auto result = co_await fetching;
    co_return result;
}

QCoro::Task<Result<std::vector<Schemas::Transaction>>> SchwabAccountService::fetchTransactions(
    QString accountHash, std::optional<QString> startDate, std::optional<QString> endDate,
    std::optional<std::vector<Schemas::TransactionType>> types) {
    auto fetching = fetchTransactionHistory(accountHash, startDate, endDate, types);
    auto history = co_await fetching;
    if (!history) {
        co_return tl::unexpected(history.error());
    }
    co_return std::move(history->transactions);
}

QCoro::Task<Result<SchwabAccountService::LosslessTransactionsResponse>> SchwabAccountService::fetchTransactionHistory(
    QString accountHash, std::optional<QString> startDate, std::optional<QString> endDate,
    std::optional<std::vector<Schemas::TransactionType>> types) {
    ContextPtr context = m_context;
    const auto used = types && !types->empty() ? *types : History::allTransactionTypes();
    History::TransactionCollector collector;
    LosslessTransactionsResponse response;
    QString line;
    if (startDate && endDate) {
        auto fetching = transactionsWindowRaw(context, accountHash, *startDate, *endDate, used, {});
        auto window = co_await fetching;
        if (!window) {
            co_return tl::unexpected(window.error());
        }
        collector.take(window->transactions, window->rawObjects);
        line = QStringLiteral("Fetched %1 transaction(s) for account across explicit range and %2 type(s)");
    } else {
        const auto windows = History::makeBackfillWindows(context->clock->now(), History::earliestBackfillDate(),
                                                          History::backfillWindowDays, context->zone);
        History::BackfillWalk walk;
        for (const auto& window : windows) {
            auto fetching = transactionWindows(context, accountHash, window, used);
            auto answer = co_await fetching;
            if (!answer) {
                if (!isThrottleFailure(answer.error())) {
                    co_return tl::unexpected(answer.error());
                }
                context->log(QStringLiteral("Stopped the transaction history at %1: Schwab kept refusing with status %2")
                                 .arg(QString::fromStdString(window.text()))
                                 .arg(throttleStatus(answer.error())),
                             DebugLogEntry::LogLevel::error);
                response.incompleteBecause = answer.error();
                break;
            }
            collector.take(answer->transactions, answer->rawObjects);
            if (!walk.record(!answer->transactions.empty())) {
                break;
            }
        }
        line = QStringLiteral("Fetched %1 transaction(s) for account across %2 type(s)");
    }
    response.transactions = collector.sortedTransactions();
    context->log(line.arg(response.transactions.size()).arg(used.size()));
    if (!collector.rawObjects().empty()) {
        auto serialized = History::serializeRawObjects(collector.rawObjects());
        if (!serialized) {
            co_return tl::unexpected(Error(serialized.error(), "EncodingError", serialized.error()));
        }
        response.rawData = QByteArray::fromStdString(*serialized);
    } else {
        response.rawData = QByteArray::fromStdString(History::encodeTransactionsJSON(response.transactions));
    }
    co_return response;
}

QString SchwabAccountService::describeDecodingError(const Coding::DecodingError& error) {
    const auto path = QString::fromStdString(error.pathText());
    const auto debug = QString::fromStdString(error.debugDescription);
    switch (error.kind) {
    case Coding::DecodingError::Kind::typeMismatch:
        return QStringLiteral("typeMismatch(%1) at %2: %3").arg(QString::fromStdString(error.expectedType), path, debug);
    case Coding::DecodingError::Kind::valueNotFound:
        return QStringLiteral("valueNotFound(%1) at %2: %3").arg(QString::fromStdString(error.expectedType), path, debug);
    case Coding::DecodingError::Kind::keyNotFound:
        return QStringLiteral("keyNotFound(%1) at %2: %3")
            .arg(error.missingKey ? QString::fromStdString(error.missingKey->text()) : QString(), path, debug);
    case Coding::DecodingError::Kind::dataCorrupted:
        return QStringLiteral("dataCorrupted at %1: %2").arg(path, debug);
    }
    return QStringLiteral("unknown: ") + QString::fromStdString(error.message());
}

QStringList SchwabAccountService::decodingFailureLines(const OpenAPIRuntime::Error& error, const QString& where) {
    QStringList lines;
    const QString prefix = QStringLiteral("[") + where + QStringLiteral("] ");
    lines << prefix + QStringLiteral("Error type: ") + QString::fromStdString(error.typeName());
    lines << prefix + QStringLiteral("Description: ") + QString::fromStdString(error.text());
    const OpenAPIRuntime::Error* current = &error;
    for (int looked = 0; current != nullptr && looked < 5; ++looked) {
        if (const auto* decoding = current->as<Coding::DecodingError>()) {
            lines << prefix + QStringLiteral("DecodingError: ") + describeDecodingError(*decoding);
            break;
        }
        const OpenAPIRuntime::Error* next = nullptr;
        if (const auto* client = current->as<OpenAPIRuntime::ClientError>()) {
            next = &client->underlyingError;
        } else if (const auto* account = current->as<SchwabAccountError>()) {
            if (account->kind == SchwabAccountError::Kind::networkError) {
                next = &account->underlying;
            }
        }
        current = next;
    }
    return lines;
}

} // namespace Corvak

#include "moc_SchwabAccountService.cpp"
