// Synthetic saved account history for the trade-forensics benchmarks: the
// broker's transaction JSON of a few accounts, each trade one option leg plus
// a commission line, opening and closing round trips in turn, with dates in
// the cache's ISO form. Deterministic.
#pragma once

#include "TradeForensicsKit/TradeForensicsDataService.h"

#include <cstdio>
#include <string>
#include <vector>

namespace BenchSupport {

struct ForensicsHistory {
    std::vector<std::string> blobs;
    std::vector<TradeForensicsKit::CachedHistoryRecord> records;
    std::size_t transactions = 0;
};

inline ForensicsHistory makeForensicsHistory(std::size_t transactions, std::size_t accounts = 4) {
    ForensicsHistory history;
    history.transactions = transactions;
    history.blobs.resize(accounts);
    for (std::size_t a = 0; a < accounts; ++a) {
        history.blobs[a] = "[";
    }
    char buffer[1024];
    for (std::size_t i = 0; i < transactions; ++i) {
        // Both halves of a round trip go to the same account.
        const std::size_t trip = i / 2;
        const std::size_t account = trip % accounts;
        const bool opening = i % 2 == 0;
        const int day = static_cast<int>(1 + trip % 28);
        const int minute = static_cast<int>(i % 600);
        const double strike = 400 + static_cast<double>(trip % 50);
        const double price = 1.0 + static_cast<double>(i % 37) / 10.0;
        const double quantity = opening ? 2 : -2;
        const double cost = -quantity * price * 100;
        std::snprintf(buffer, sizeof buffer,
                      R"(%s{"activityId":%zu,"orderId":%zu,"positionId":%zu,"type":"TRADE","status":"VALID",)"
                      R"("time":"2025-01-%02dT%02d:%02d:00Z","tradeDate":"2025-01-%02dT%02d:%02d:00Z",)"
                      R"("settlementDate":"2025-01-%02d","description":"Option trade","netAmount":%.2f,)"
                      R"("transferItems":[{"feeType":"COMMISSION","amount":-0.65,"cost":-0.65},)"
                      R"({"instrument":{"assetType":"OPTION","symbol":"SPY   2502%02dC%08d",)"
                      R"("description":"SPY Feb %d 2025 $%.0f Call"},"amount":%.0f,"price":%.2f,"cost":%.2f,)"
                      R"("positionEffect":"%s"}]})",
                      history.blobs[account].size() > 1 ? "," : "", 1000000 + i, 500000 + trip, 900000 + trip, day,
                      14 + minute / 60, minute % 60, day, 14 + minute / 60, minute % 60, day, cost - 0.65,
                      day, static_cast<int>(strike * 1000), day, strike, quantity, price, cost,
                      opening ? "OPENING" : "CLOSING");
        history.blobs[account] += buffer;
    }
    for (std::size_t a = 0; a < accounts; ++a) {
        history.blobs[a] += "]";
        history.records.push_back({"HASH" + std::to_string(a), "***" + std::to_string(1000 + a), history.blobs[a]});
    }
    return history;
}

} // namespace BenchSupport
