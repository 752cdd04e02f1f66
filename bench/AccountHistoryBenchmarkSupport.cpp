/*
 * Builds the synthetic account data that the benchmarks load, store and search. Transactions come
 * as one JSON text, orders as decoded schema objects. Everything derives from a row index or order
 * id and the fixed time now, so runs are repeatable and overlapping id ranges yield the same
 * orders again.
 */
#include "AccountHistoryBenchmarkSupport.h"

#include "platform/Coding/Coding.h"
#include "trader-api/Components/Schemas/SchemaValue.h"

#include <chrono>
#include <utility>

namespace AccountHistoryBench {

namespace {

using Json = Coding::Json;
namespace Schemas = SchwabTraderAPI::Components::Schemas;

} // namespace

// Rows run from newest to oldest, seven minutes apart, each with its own activityId. Net amounts
// cycle from -100.5 down to -149.5.
std::string transactionsBlob(int count) {
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) {
        const auto at = now - std::chrono::minutes(i * 7);
        rows.push_back(Json{{"activityId", 80'000'000 + i},
                            {"time", *Coding::formatIso8601(at, false)},
                            {"tradeDate", *Coding::formatIso8601(at, false)},
                            {"type", "TRADE"},
                            {"status", "VALID"},
                            {"netAmount", -100.5 - i % 50},
                            {"transferItems", Json::array({Json{{"amount", 1}, {"price", 1.25}, {"cost", -125},
                                                                {"positionEffect", "OPENING"},
                                                                {"instrument", Json{{"assetType", "OPTION"},
                                                                                    {"symbol", "SPY 250620C00600000"}}}},
                                                           Json{{"feeType", "COMMISSION"}, {"amount", -0.65}}})}});
    }
    return rows.dump();
}

// Fields vary with the id by different moduli, giving filters and sorts a mix of values. Id 7
// becomes a FILLED BUY_TO_OPEN of 3 at 1.07 for "SPY 250617C00600000".
Schemas::Order makeOrder(std::int64_t id) {
    const auto at = now - std::chrono::minutes(id % 100'000);
    auto order = Coding::decodeJson<Schemas::Order>(
        Json{{"orderId", id}, {"enteredTime", *Coding::formatIso8601(at, false)}, {"status", id % 3 ? "FILLED" : "CANCELED"},
             {"orderType", "LIMIT"}, {"price", 1.0 + static_cast<double>(id % 400) / 100}, {"quantity", 1 + id % 5},
             {"accountNumber", 12345678}, {"session", "NORMAL"}, {"duration", "DAY"},
             {"orderLegCollection",
              Json::array({Json{{"instruction", id % 2 ? "BUY_TO_OPEN" : "SELL_TO_CLOSE"}, {"quantity", 1 + id % 5},
                                {"instrument", Json{{"assetType", "OPTION"},
                                                    {"symbol", "SPY 2506" + std::to_string(10 + id % 20) + "C00600000"}}}}})}},
        SchwabTraderAPI::decoderOptions());
    return std::move(*order);
}

// Covers ids first to first + count - 1: makeOrders(45'000, 10'000) repeats the last 5,000 orders
// of makeOrders(0, 50'000) and adds 5,000 new ones.
std::vector<Schemas::Order> makeOrders(std::int64_t first, int count) {
    std::vector<Schemas::Order> orders;
    orders.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        orders.push_back(makeOrder(first + i));
    }
    return orders;
}

} // namespace AccountHistoryBench
