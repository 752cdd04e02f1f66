// Doubles and helpers for the studio's tests: a streaming connection whose
// latest values the test sets, a capture database in a temporary folder, and
// readers of simulation streams.
#pragma once

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "LiveSimKit/engine/runtime/OptionChainProvider.h"
#include "LiveSimKit/engine/runtime/tests/RuntimeFixtures.h"
#include "platform/Clock/ManualClock.h"
#include "testing/WaitUntil.h"
#include "options-data/OptionsDataMigrations.h"
#include "options-data/UnderlyingQuoteStore.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <chrono>
#include <optional>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace LiveSimulationTesting {

using LiveSimKit::TestSupport::Collector;
using LiveSimKit::TestSupport::EveryNthMinuteEngine;
using LiveSimKit::TestSupport::drain;
using LiveSimKit::TestSupport::FakeProvider;
using LiveSimKit::TestSupport::minuteBars;
using LiveSimKit::TestSupport::newYork;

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

// A chain that always offers one contract: the strike rounded from the
// underlying's price, expiring on the day asked, 1.00 bid and 1.10 ask.
class FakeOptionChainProvider final : public LiveSimKit::OptionChainProvider {
public:
    int asked = 0;

    QCoro::Task<tl::expected<std::optional<LiveSimKit::OptionQuote>, std::string>> fetchChainForExpiration(
        std::string symbol, SignalKit::TradeSide, Clock::Instant day, double underlyingPrice) override {
        ++asked;
        LiveSimKit::OptionQuote quote;
        quote.contractSymbol = symbol + " TEST";
        quote.strike = std::round(underlyingPrice);
        quote.expiration = day;
        quote.bid = 1.0;
        quote.ask = 1.1;
        quote.delta = 0.5;
        co_return std::optional<LiveSimKit::OptionQuote>(quote);
    }
};

// Everything a studio is built from, in memory and in a temporary folder: a
// manual clock, sequential ids, an in-memory session store, a capture
// database, fake candles and chains, and preferences in the folder.
struct StudioHarness {
    Testing::TemporaryFolder folder;
    Clock::ManualClock time;
    std::shared_ptr<SignalKit::SequentialUuidSource> ids;
    std::shared_ptr<FakeProvider> candles = std::make_shared<FakeProvider>();
    std::shared_ptr<FakeOptionChainProvider> chains = std::make_shared<FakeOptionChainProvider>();
    std::shared_ptr<LiveSimKit::LiveSimRecordStore> sessions;
    CaptureDatabase capture;
    std::shared_ptr<QSettings> settings;
    std::vector<QString> printed;
    bool sessionStoreFails = false;
    bool captureFails = false;
    // The import folder's own log.
    Corvak::DebugLogManager log;
    LiveSimKit::LiveSimService::Engines engines;

    // The clock starts at `now`, Monday 2025-03-10 noon in New York unless given.
    explicit StudioHarness(Clock::Instant now = newYork(3, 10, 12, 0), std::uint64_t firstID = 1)
        : time(now), ids(std::make_shared<SignalKit::SequentialUuidSource>(firstID)) {
        LiveSimKit::LiveSimStoreOptions options;
        options.inMemory = true;
        sessions = LiveSimKit::LiveSimRecordStore::open(options).value();
        settings = std::make_shared<QSettings>(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    }

    QString importFolder() const { return folder.filePath(QStringLiteral("Corvak/BacktestImports")); }

    QString preferencesFile() const { return folder.filePath(QStringLiteral("Corvak/Config/live_sim_studio_preferences.json")); }

    Corvak::LiveSimulationStudioDependencies dependencies() {
        Corvak::LiveSimulationStudioDependencies deps;
        deps.time = &time;
        deps.ids = ids;
        deps.sessionStore = [this]() -> tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string> {
            if (sessionStoreFails) {
                return tl::unexpected(std::string("The disk is full."));
            }
            return sessions;
        };
        deps.captureDatabase = [this]() -> tl::expected<std::shared_ptr<OptionsDataKit::SQLiteDatabase>, std::string> {
            if (captureFails) {
                return tl::unexpected(std::string("unable to open database file"));
            }
            return capture.database;
        };
        auto provider = candles;
        deps.historicalDataProvider = [provider] { return provider; };
        deps.optionChainProvider = chains;
        deps.signalEngines = engines;
        deps.preferences = std::make_shared<Corvak::StudioPreferencesStore>(preferencesFile(), settings,
                                                                            [this](const QString& line) { printed.push_back(line); });
        deps.diagnostics = [this](const QString& line) { printed.push_back(line); };
        deps.importFolder = importFolder();
        deps.debugLog = &log;
        return deps;
    }

    // A studio whose set-up has run.
    std::unique_ptr<Corvak::LiveSimulationStudioViewModel> studio(bool waitForSetUp = true) {
        auto made = std::make_unique<Corvak::LiveSimulationStudioViewModel>(dependencies());
        if (waitForSetUp) {
            EXPECT_TRUE(Testing::waitUntil([&] { return !made->isInitializing(); }));
        }
        return made;
    }
};

// Writes `bytes` to `path`, making its folder, with the modification time given.
inline void writeFile(const QString& path, const QByteArray& bytes, std::optional<QDateTime> modified = std::nullopt) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    file.close();
    // The time is set once the bytes are written, which would move it again.
    if (modified) {
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(*modified, QFileDevice::FileModificationTime));
    }
}

// A finished historical run over Monday 2025-03-10 on the harness's candles.
inline std::unique_ptr<Corvak::LiveSimulationStudioViewModel> finishedRun(StudioHarness& h) {
    using namespace std::chrono_literals;
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    h.candles->bars["SPY"] = minuteBars(newYork(3, 7, 9, 30), 390, 500);
    const auto monday = minuteBars(newYork(3, 10, 9, 30), 390, 540);
    h.candles->bars["SPY"].insert(h.candles->bars["SPY"].end(), monday.begin(), monday.end());
    auto studio = h.studio();
    studio->setMode(LiveSimKit::LiveSimMode::historical);
    studio->setReplaySpeed(60);
    studio->start();
    for (int i = 0; i < 2000 && studio->isRunning(); ++i) {
        h.time.advance(1s);
    }
    EXPECT_FALSE(studio->isRunning());
    return studio;
}

} // namespace LiveSimulationTesting
