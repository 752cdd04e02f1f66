// The auto-research store's two hot paths.
// - Opening a night of 5,000 attempts whose best attempt has 50,000 trades,
//   over the real back-end client against the fake back end on loopback: the
//   time until the first page shows and until the whole night (every attempt
//   page, keeps and trades) is held, beside the raw fetch of the same reads
//   (bodies only, no decoding or merging).
// - A catch-up of 200 realtime changes applied one by one, beside a full
//   resync that re-reads and merges a first page of 200 rows.
// Targets: the whole night in under 2 s, and a catch-up faster than a resync.
// Every run checks what it loaded, so a fast but wrong run fails.
#include "support/ComparisonReporter.h"

#include "AutoResearchKit/AutoResearchDecoder.h"
#include "Corvak/AutoResearch/AutoResearchStore.h"
#include "Corvak/AutoResearch/BackendAutoResearchSource.h"
#include "Corvak/AutoResearch/tests/ScriptedAutoResearchSource.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "testing/FakeBackend/AutoResearchFixture.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

namespace {

using Json = Coding::Json;
using namespace std::chrono_literals;
using Corvak::AutoResearchStore;

constexpr int nightAttempts = 5000;
constexpr int bestTrades = 50000;
const QString tag = QStringLiteral("2026-02-01");

struct Night {
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    Testing::FakeBackend fake{clock};
    std::unique_ptr<Backend::BackendClient> client;

    Night() {
        QList<Json> attempts;
        for (int number = 1; number <= nightAttempts; ++number) {
            attempts.append(Testing::autoResearchAttemptRow(tag, number));
        }
        fake.createTable(QStringLiteral("autoresearch_attempts"), attempts);
        QList<Json> trades;
        for (const auto& row : Testing::autoResearchTradeRows(tag, nightAttempts, bestTrades)) {
            trades.append(row);
        }
        fake.createTable(QStringLiteral("autoresearch_trades"), trades);
        fake.createTable(QStringLiteral("autoresearch_nights"),
                         {Json{{"tag", tag.toStdString()}, {"status", "finished"}, {"best_attempt", nightAttempts}}});
        fake.createTable(QStringLiteral("autoresearch_candidates"));
        Backend::ClientOptions options;
        options.url = fake.url();
        options.anonKey = fake.anonKey();
        options.schema = QStringLiteral("public");
        options.clock = &clock;
        options.realtime.url = fake.realtimeUrl();
        options.requestTimeout = 60s;
        client = std::move(*Backend::BackendClient::make(options));
        // A super administrator reads, the one the back end shows the research tables to.
        const auto reader = fake.addUser(QStringLiteral("sue@corvak.invalid"), QStringLiteral("benchmark"));
        fake.upsertRow(QStringLiteral("profiles"),
                       Json{{"id", reader.toString(QUuid::WithoutBraces).toStdString()}, {"is_super_admin", true}},
                       {QStringLiteral("id")});
        Concurrency::waitFor(client->auth().signInWithPassword(QStringLiteral("sue@corvak.invalid"), QStringLiteral("benchmark")),
                             60s);
    }
};

Night& night() {
    static Night shared;
    return shared;
}

bool wholeNightHeld(const AutoResearchStore& store) {
    const auto trades = store.trades().find(nightAttempts);
    return store.attempts().size() == std::size_t(nightAttempts) && trades != store.trades().end() &&
           trades->second.size() == std::size_t(bestTrades);
}

void NightFirstPage(benchmark::State& state) {
    for (auto _ : state) {
        AutoResearchStore store(std::make_shared<Corvak::BackendAutoResearchSource>(*night().client));
        QElapsedTimer timer;
        timer.start();
        auto loading = store.loadNight(tag);
        if (!Testing::waitUntil([&] { return store.firstPageLanded(); }, 60s) || store.attempts().size() != 200u) {
            state.SkipWithError("the first page did not land");
            return;
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        Concurrency::waitFor(std::move(loading), 120s);
    }
}
BENCHMARK(NightFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void NightWhole(benchmark::State& state) {
    for (auto _ : state) {
        AutoResearchStore store(std::make_shared<Corvak::BackendAutoResearchSource>(*night().client));
        Concurrency::waitFor(store.loadNight(tag), 120s);
        while (store.hasMoreAttempts()) {
            Concurrency::waitFor(store.loadMore(tag), 60s);
        }
        if (!wholeNightHeld(store) || store.error()) {
            state.SkipWithError("the night was not loaded whole");
            return;
        }
    }
}
BENCHMARK(NightWhole)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same reads, bodies only.
QCoro::Task<std::size_t> rawFetch(Backend::BackendClient& client) {
    std::size_t bytes = 0;
    const auto t = tag;
    auto one = [&](QString table) { return client.from(table).select().eq(QStringLiteral("tag"), t); };
    bytes += (co_await one(QStringLiteral("autoresearch_nights")).limit(1).execute())->body.size();
    bytes += (co_await one(QStringLiteral("autoresearch_candidates")).execute())->body.size();
    for (int before = nightAttempts + 1; before > 1; before -= 200) {
        bytes += (co_await one(QStringLiteral("autoresearch_attempts"))
                      .lt(QStringLiteral("attempt"), QString::number(before))
                      .order(QStringLiteral("attempt"), false, false)
                      .limit(200)
                      .execute())
                     ->body.size();
    }
    bytes += (co_await one(QStringLiteral("autoresearch_attempts")).eq(QStringLiteral("decision"), QStringLiteral("KEEP")).execute())
                 ->body.size();
    for (int offset = 0; offset <= bestTrades; offset += 1000) {
        bytes += (co_await one(QStringLiteral("autoresearch_trades"))
                      .eq(QStringLiteral("attempt"), QString::number(nightAttempts))
                      .order(QStringLiteral("seq"), true, false)
                      .range(offset, offset + 999)
                      .execute())
                     ->body.size();
    }
    co_return bytes;
}

void NightRawFetch(benchmark::State& state) {
    for (auto _ : state) {
        const auto bytes = Concurrency::waitFor(rawFetch(*night().client), 120s);
        if (!bytes || *bytes < std::size_t(bestTrades) * 100) {
            state.SkipWithError("the raw fetch did not read the night");
            return;
        }
    }
}
BENCHMARK(NightRawFetch)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A night whose first page (attempts 1,000 down to 801) has landed.
struct LandedNight {
    std::shared_ptr<Corvak::AutoResearchTesting::ScriptedAutoResearchSource> source =
        std::make_shared<Corvak::AutoResearchTesting::ScriptedAutoResearchSource>();
    AutoResearchStore store{source};
    std::vector<Json> changes;

    LandedNight() {
        Json firstPage = Json::array();
        for (int number = 1000; number > 800; --number) {
            firstPage.push_back(Testing::autoResearchAttemptRow(tag, number));
        }
        Json newer = Json::array();
        for (int number = 1200; number > 1000; --number) {
            newer.push_back(Testing::autoResearchAttemptRow(tag, number));
            changes.push_back(newer.back());
        }
        std::reverse(changes.begin(), changes.end());
        const auto firstBody = Corvak::AutoResearchTesting::body(firstPage);
        const auto newerBody = Corvak::AutoResearchTesting::body(newer);
        source->answerer = [firstBody, newerBody, this](const AutoResearchKit::TableRead&) -> tl::expected<QByteArray, QString> {
            return store.firstPageLanded() ? newerBody : firstBody;
        };
        Concurrency::waitFor(store.loadPage(store.firstPageRequest(tag)));
    }
};

// Both comparisons build their landed night and take it down outside the timing.
void CatchUp200Changes(benchmark::State& state) {
    std::optional<LandedNight> landed;
    for (auto _ : state) {
        state.PauseTiming();
        landed.reset();
        landed.emplace();
        state.ResumeTiming();
        for (const auto& change : landed->changes) {
            auto row = AutoResearchKit::decodeRow<AutoResearchKit::AutoResearchAttempt>(change);
            landed->store.applyChange({std::move(*row)});
        }
        if (landed->store.attempts().size() != 400u || landed->store.attempts().front().attempt != 1200 ||
            landed->store.attempts().back().attempt != 801) {
            state.SkipWithError("the changes were not applied");
            return;
        }
    }
}
BENCHMARK(CatchUp200Changes)->Unit(benchmark::kMicrosecond);

void FullResync200(benchmark::State& state) {
    std::optional<LandedNight> landed;
    for (auto _ : state) {
        state.PauseTiming();
        landed.reset();
        landed.emplace();
        state.ResumeTiming();
        Concurrency::waitFor(landed->store.loadPage(landed->store.firstPageRequest(tag)));
        if (landed->store.attempts().size() != 200u || landed->store.attempts().front().attempt != 1200 ||
            landed->store.attempts().back().attempt != 1001) {
            state.SkipWithError("the resync did not replace the first page");
            return;
        }
    }
}
BENCHMARK(FullResync200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    BenchSupport::ComparisonReporter::printSpeedupHeader("store", "raw fetch");
    reporter.printSpeedup("first page of 5,000 attempts vs raw night", "NightFirstPage/iterations:3/manual_time",
                          "NightRawFetch/iterations:3/real_time");
    reporter.printSpeedup("whole night (50,000 trades) vs raw night", "NightWhole/iterations:3/real_time",
                          "NightRawFetch/iterations:3/real_time");
    std::printf("\n");
    reporter.printAgainst("whole night (50,000 trades), fake back end", "NightWhole/iterations:3/real_time", "target",
                          2.0);
    BenchSupport::ComparisonReporter::printSpeedupHeader("changes", "resync");
    // The target: a catch-up faster than the resync it spares.
    reporter.printSpeedup("200 live changes vs a full resync", "CatchUp200Changes", "FullResync200", 1);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
