// The account service's order history: one window of an account's orders,
// and the whole history walked in windows that split at the broker's limit.
#include "Corvak/Schwab/SchwabAccountService.h"
#include "Corvak/Schwab/SchwabAccountServiceParts.h"

namespace Corvak {

using namespace SchwabAccountParts;

namespace {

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

} // namespace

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

} // namespace Corvak
