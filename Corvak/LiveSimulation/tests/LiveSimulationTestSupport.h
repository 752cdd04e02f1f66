// Doubles and helpers for the studio's tests: a streaming connection whose
// latest values the test sets, a capture database in a temporary folder, and
// readers of simulation streams.
#pragma once

#include "Corvak/LiveSimulation/StreamingQuoteSource.h"
#include "LiveSimKit/engine/runtime/tests/RuntimeFixtures.h"
#include "options-data/OptionsDataMigrations.h"
#include "options-data/UnderlyingQuoteStore.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LiveSimulationTesting {

using LiveSimKit::TestSupport::Collector;
using LiveSimKit::TestSupport::drain;
using LiveSimKit::TestSupport::FakeProvider;
using LiveSimKit::TestSupport::minuteBars;
using LiveSimKit::TestSupport::newYork;

class FakeStreamingQuoteSource final : public Corvak::StreamingQuoteSource {
public:
    OptionsExpressionKit::StreamerSnapshot current;
    std::vector<std::string> subscribed;

    OptionsExpressionKit::StreamerSnapshot snapshot() const override { return current; }
    QCoro::Task<> subscribeEquity(std::string ticker) override {
        subscribed.push_back(std::move(ticker));
        co_return;
    }
};

// A migrated capture database in its own temporary folder.
struct CaptureDatabase {
    Testing::TemporaryFolder folder;
    std::shared_ptr<OptionsDataKit::SQLiteDatabase> database;
    std::shared_ptr<OptionsDataKit::UnderlyingQuoteStore> underlying;

    CaptureDatabase() {
        auto opened = OptionsDataKit::OptionsDataMigrations::openCaptureDatabase(
            folder.filePath(QStringLiteral("marketdata.sqlite")).toStdString());
        if (!opened) {
            ADD_FAILURE() << "the capture database did not open";
            return;
        }
        database = *opened;
        underlying = std::make_shared<OptionsDataKit::UnderlyingQuoteStore>(database);
    }

    // Quotes of one symbol every `stepSeconds` from `first`, the last price
    // walking up by 0.1 and the day's volume by 100.
    void addQuotes(const std::string& symbol, Clock::Instant first, int count, int stepSeconds, double price = 100) {
        std::vector<OptionsDataKit::UnderlyingQuote> quotes;
        for (int i = 0; i < count; ++i) {
            quotes.push_back(OptionsDataKit::UnderlyingQuote{
                symbol, Clock::toEpochMilliseconds(first + std::chrono::seconds(i * stepSeconds)), price + 0.1 * i,
                std::nullopt, std::nullopt, 1000.0 + 100 * i});
        }
        ASSERT_TRUE(underlying->upsert(quotes));
    }
};

} // namespace LiveSimulationTesting
