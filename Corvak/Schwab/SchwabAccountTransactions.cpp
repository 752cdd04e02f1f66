// The account service's transaction history: typed and raw windows, the
// service's own request per transaction type, and the whole history walked
// in windows that split at the broker's limit.
#include "Corvak/Schwab/SchwabAccountService.h"
#include "Corvak/Schwab/SchwabAccountServiceParts.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/JsonParser.h"
#include "platform/OpenAPIRuntime/UriCoding.h"

namespace Corvak {

using namespace SchwabAccountParts;

namespace {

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

} // namespace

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

} // namespace Corvak
