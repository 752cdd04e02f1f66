// The auto-research store benchmark's night: 5,000 attempts, 50,000 trades of
// the best one and the night's row in the fake back end, and a client signed
// in to it.
#include "AutoResearchStoreBenchmarkSupport.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "testing/FakeBackend/AutoResearchFixture.h"
#include "testing/FakeBackend/FakeBackend.h"

#include <QList>
#include <QUuid>

#include <chrono>
#include <memory>
#include <utility>

namespace AutoResearchStoreBench {

namespace {

using Json = Coding::Json;
using namespace std::chrono_literals;

// Members are destroyed in reverse order, so the client goes first, while the fake back end it
// talks to and the clock it points at still exist. Keep the three in this order.
struct Night {
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    Testing::FakeBackend fake{clock};
    std::unique_ptr<Backend::BackendClient> client;

    // The steps depend on each other: the client needs the fake's address and key, the profile row
    // needs the id from addUser, and the sign-in needs that user.
    Night() {
        QList<Json> attempts;
        for (int number = 1; number <= nightAttempts; ++number) {
            attempts.append(Testing::autoResearchAttemptRow(tag(), number));
        }
        fake.createTable(QStringLiteral("autoresearch_attempts"), attempts);
        QList<Json> trades;
        // Every trade belongs to attempt 5,000, which the night's row below also names as
        // best_attempt.
        for (const auto& row : Testing::autoResearchTradeRows(tag(), nightAttempts, bestTrades)) {
            trades.append(row);
        }
        fake.createTable(QStringLiteral("autoresearch_trades"), trades);
        fake.createTable(QStringLiteral("autoresearch_nights"),
                         {Json{{"tag", tag().toStdString()}, {"status", "finished"}, {"best_attempt", nightAttempts}}});
        // Created without rows, so the raw fetch's read of this table has one to query.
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

// Built on the first call and shared from then on, so that caller pays for filling the tables and
// signing in. NightFirstPage asks for the client before it starts its timer.
Night& night() {
    static Night shared;
    return shared;
}

} // namespace

// A local static is ready whenever it is first asked for, whatever order the files' globals are
// set up in.
const QString& tag() {
    static const QString value = QStringLiteral("2026-02-01");
    return value;
}

Backend::BackendClient& nightClient() {
    return *night().client;
}

} // namespace AutoResearchStoreBench
