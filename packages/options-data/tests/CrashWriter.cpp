// A writer that dies inside a transaction, for the crash test. It commits
// `batches` batches of `batchSize` option quotes through the store, reporting
// each on standard output, then begins one more batch, writes half of it,
// reports "inside" and waits to be killed.
//
// Usage: options_data_crash_writer <database> <batches> <batchSize>
#include "options-data/OptionsDataMigrations.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/SQLiteStatement.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace OptionsDataKit;

namespace {

std::vector<OptionQuote> batch(int number, int size) {
    std::vector<OptionQuote> quotes;
    for (int i = 0; i < size; ++i) {
        OptionQuote quote;
        quote.key = OptionContractKey{"SPY", 20250321, i % 2 ? OptionRight::put : OptionRight::call,
                                      500000 + (i / 2) * 1000};
        quote.ts = number;
        quote.bid = 1.0 + number;
        quotes.push_back(quote);
    }
    return quotes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <database> <batches> <batchSize>\n", argv[0]);
        return 2;
    }
    const int batches = std::atoi(argv[2]);
    const int batchSize = std::atoi(argv[3]);
    auto database = OptionsDataMigrations::openCaptureDatabase(argv[1]);
    if (!database) {
        std::fprintf(stderr, "%s\n", database.error().description().c_str());
        return 1;
    }
    OptionsQuoteStore store(*database);
    for (int number = 0; number < batches; ++number) {
        if (auto written = store.upsert(batch(number, batchSize)); !written) {
            std::fprintf(stderr, "%s\n", written.error().description().c_str());
            return 1;
        }
        std::printf("committed %d\n", number);
        std::fflush(stdout);
    }
    // The next batch, begun the way the store begins every batch, and never
    // finished.
    const auto unfinished = batch(batches, batchSize);
    (void)(*database)->transaction([&](sqlite3* db) {
        SQLiteStatement statement(db,
                                  "INSERT OR REPLACE INTO option_quotes (symbol, expiry, right, strike, ts, bid) "
                                  "VALUES (?, ?, ?, ?, ?, ?);",
                                  "crash statement is nil");
        for (int i = 0; i < batchSize / 2; ++i) {
            const auto& quote = unfinished[static_cast<std::size_t>(i)];
            statement.bindText(1, quote.key.symbol);
            statement.bindInt(2, quote.key.expiryYYYYMMDD);
            statement.bindText(3, rightText(quote.key.right));
            statement.bindInt(4, quote.key.strikeX1000);
            statement.bindInt64(5, quote.ts);
            statement.bindDouble(6, quote.bid);
            statement.run();
            statement.reset();
        }
        std::printf("inside\n");
        std::fflush(stdout);
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });
    return 1;
}
