// The backfill benchmark's broker: the fake broker on loopback with 20 ms
// added to every answer, an empty account and one with five years of orders
// and transactions of all fifteen types.
#include "SchwabBackfillBenchmarkSupport.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "testing/FakeSchwab/FakeSchwab.h"

#include <chrono>
#include <string>

namespace SchwabBackfillBench {

namespace {

using Json = Coding::Json;
using namespace std::chrono_literals;

// Both the rows' dates and the broker's clock start from this fixed moment, so the number of
// windows a walk needs does not depend on the day it is run.
const Clock::Instant now = *Coding::parseIso8601("2024-06-14T16:00:00Z", Coding::FractionalSeconds::forbidden);

// The transaction loop picks a type with i % 15, so that number must match the length of this
// list.
const char* typeNames[] = {"TRADE", "RECEIVE_AND_DELIVER", "DIVIDEND_OR_INTEREST", "ACH_RECEIPT", "ACH_DISBURSEMENT",
                           "CASH_RECEIPT", "CASH_DISBURSEMENT", "ELECTRONIC_FUND", "WIRE_OUT", "WIRE_IN", "JOURNAL",
                           "MEMORANDUM", "MARGIN_CALL", "MONEY_MARKET", "SMA_ADJUSTMENT"};

struct Walk {
    std::size_t rows = 0;
    int requests = 0;
};

class Broker {
public:
    // The empty account gets explicit empty lists, while the busy one is filled with evenly spaced
    // rows, newest first.
    Broker() {
        schwab.latency = 20ms;
        schwab.orders[emptyHash] = {};
        schwab.transactions[emptyHash] = {};
        const auto hour = std::chrono::hours(1);
        for (int i = 0; i < busyYears * ordersPerYear; ++i) {
            // Dividing the span by one more than the row count keeps every row strictly inside it:
            // three rows over four days would fall 1, 2 and 3 days back. Multiplying before
            // dividing keeps the rounding to whole hours from adding up.
            const auto at = now - (busyYears * 365 * 24 * hour) * (i + 1) / (busyYears * ordersPerYear + 1);
            schwab.orders[busyHash].push_back(Json{{"orderId", i}, {"enteredTime", *Coding::formatIso8601(at, false)}});
        }
        for (int i = 0; i < busyYears * transactionsPerYear; ++i) {
            // Same spacing with its own count. Types take turns, so row 15 is a TRADE again.
            const auto at = now - (busyYears * 365 * 24 * hour) * (i + 1) / (busyYears * transactionsPerYear + 1);
            schwab.transactions[busyHash].push_back(Json{{"activityId", i},
                                                         {"type", typeNames[i % 15]},
                                                         {"time", *Coding::formatIso8601(at, false)},
                                                         {"netAmount", 1.5 * i}});
        }
    }

    Testing::FakeSchwab schwab;
    Clock::ManualClock clock{now};
};

// Created on first use and shared by every benchmark, so its accounts are built only once.
Broker& broker() {
    static Broker instance;
    return instance;
}

} // namespace

std::string brokerOrigin() {
    return broker().schwab.apiOrigin().toStdString();
}

const Clock::TimeSource& brokerClock() {
    return broker().clock;
}

// A running total over all walks; a caller takes the difference between two readings to count its
// own requests.
int requestCount() {
    return broker().schwab.http().requestCount();
}

} // namespace SchwabBackfillBench
