// What the account service's sources share (SchwabAccountService.cpp, the
// account reads; SchwabAccountOrders.cpp, the order history;
// SchwabAccountTransactions.cpp, the transaction history): the context every
// call holds, the request texts of each refusal, and the retries of throttled
// attempts. Only those files include this.
#pragma once

#include "Corvak/Schwab/SchwabAccountService.h"

#include "Corvak/DebugLog/DebugLogManager.h"

#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/OpenAPIRuntime/ClientError.h"
#include "platform/OpenAPIRuntime/Operation.h"

#include <QTimeZone>

#include <charconv>
#include <functional>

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

namespace SchwabAccountParts {

using Context = SchwabAccountService::Context;
using ContextPtr = std::shared_ptr<const Context>;
using TransactionWindowResponse = SchwabAccountService::TransactionWindowResponse;

inline constexpr const char* badRequestAccountNumbers = "Schwab rejected the account-number request.";
inline constexpr const char* badRequestAccounts = "Schwab rejected the accounts request.";
inline constexpr const char* badRequestAccount = "Schwab rejected the account detail request.";
inline constexpr const char* badRequestOrders =
    "Schwab rejected the orders request. Orders can only be fetched in windows up to one year.";
inline constexpr const char* badRequestTransactions =
    "Schwab rejected the transactions request. Transactions can only be fetched in windows up to one year.";

inline Error failure(SchwabAccountError error) {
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

inline std::optional<Clock::Duration> retryAfter(const OpenAPIRuntime::HttpFields& fields) {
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

inline bool isThrottleStatus(int status) {
    return status == 429 || status == 503;
}

// Whether a final failure is a throttled request that ran out of tries.
inline bool isThrottleFailure(const Error& error) {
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
inline int throttleStatus(const Error& error) {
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

inline Error invalidJSONArray() {
    SchwabTransactionCacheCodecError error;
    error.kind = SchwabTransactionCacheCodecError::Kind::invalidJSONArray;
    return Error(error, "SchwabTransactionCacheCodecError", "The transactions are not a JSON array.");
}

inline void logDecodingFailure(const Context& context, const Error& error, const QString& where) {
    for (const auto& line : SchwabAccountService::decodingFailureLines(error, where)) {
        context.log(line, DebugLogEntry::LogLevel::error);
    }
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

inline SignalKit::MarketTimeZone machineZone() {
    const auto id = QTimeZone::systemTimeZoneId().toStdString();
    if (auto zone = SignalKit::MarketTimeZone::named(id)) {
        return *zone;
    }
    return SignalKit::MarketTimeZone::utc();
}

} // namespace SchwabAccountParts

} // namespace Corvak
