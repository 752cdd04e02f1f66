// The admin panel's dashboard refresh (the three exact counts it makes every
// 30 seconds) over the real back-end client against the fake back end on
// loopback, at 1,000 and at 100,000 profiles: time and bytes received per
// refresh. Beside it, the count a download of the profile table would give,
// at the same sizes. The goal: a refresh whose bytes do not grow with the
// table (HEAD with an exact count carries no rows). Every run checks the
// figures it loaded, so a fast but wrong run fails.
//
// The fake counts its rows in memory, so its own time still grows with the
// table; against the hosted back end the count is the database's.
#include "support/ComparisonReporter.h"

#include "PeloxAdminKit/Console/AdminPanelViewModel.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "testing/FakeBackend/AdminConsoleFixture.h"
#include "testing/FakeBackend/FakeBackend.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Counts every byte of every answer body and header the client receives.
class CountingNetwork : public QNetworkAccessManager {
public:
    qint64 received = 0;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data) override {
        auto* reply = QNetworkAccessManager::createRequest(operation, request, data);
        auto seen = std::make_shared<qint64>(0);
        connect(reply, &QNetworkReply::downloadProgress, this, [this, seen](qint64 bytes, qint64) {
            received += bytes - *seen;
            *seen = bytes;
        });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
            for (const auto& [name, value] : reply->rawHeaderPairs()) {
                received += name.size() + value.size() + 4;
            }
        });
        return reply;
    }
};

struct Panel {
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    Testing::FakeBackend fake{clock};
    CountingNetwork network;
    std::unique_ptr<Backend::BackendClient> client;
    std::unique_ptr<PeloxAdminKit::AdminPanelViewModel> model;
    int profiles;

    explicit Panel(int count) : profiles(count) {
        QList<Coding::Json> rows;
        rows.reserve(count);
        // The first profile is the super administrator who signs in, the one
        // the back end shows every profile and table to.
        const QUuid owner = QUuid::createUuid();
        for (int n = 0; n < count; ++n) {
            rows.append(Testing::adminProfileRow(n == 0 ? owner : QUuid::createUuid(), QStringLiteral("user%1@corvak.invalid").arg(n),
                                                 QStringLiteral("user%1").arg(n), QStringLiteral("User"), QString::number(n),
                                                 clock.now() - std::chrono::seconds(n), n == 0));
        }
        fake.createTable(QStringLiteral("profiles"), std::move(rows));
        Testing::AdminConsoleSeed seed;
        seed.profiles = 0;
        Testing::seedAdminConsole(fake, clock.now(), seed);
        Backend::ClientOptions options;
        options.url = fake.url();
        options.anonKey = fake.anonKey();
        options.schema = QStringLiteral("public");
        options.clock = &clock;
        options.network = &network;
        options.requestTimeout = 120s;
        client = std::move(*Backend::BackendClient::make(options));
        fake.addUser(owner, QStringLiteral("user0@corvak.invalid"), QStringLiteral("benchmark"));
        Concurrency::waitFor(client->auth().signInWithPassword(QStringLiteral("user0@corvak.invalid"), QStringLiteral("benchmark")),
                             120s);
        PeloxAdminKit::AdminPanelOptions panel;
        panel.refreshInterval = 0ms;
        panel.console = [](const QString&) {};
        model = std::make_unique<PeloxAdminKit::AdminPanelViewModel>(*client, std::move(panel), clock);
    }
};

Panel& panel(int profiles) {
    static std::map<int, std::unique_ptr<Panel>> panels;
    auto& made = panels[profiles];
    if (!made) {
        made = std::make_unique<Panel>(profiles);
    }
    return *made;
}

std::map<int, double> refreshBytes;
std::map<int, double> downloadBytes;

void DashboardRefresh(benchmark::State& state) {
    auto& p = panel(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto before = p.network.received;
        Concurrency::waitFor(p.model->loadDashboardStats(), 120s);
        bytes += p.network.received - before;
        const auto& stats = p.model->adminStats();
        if (stats.apiStatus != PeloxAdminKit::APIStatus::connected || stats.activeUsers != p.profiles ||
            stats.totalRecords != 1284 || stats.errorCount != 2) {
            state.SkipWithError("the refresh did not count the tables");
            return;
        }
    }
    refreshBytes[p.profiles] = double(bytes) / double(state.iterations());
    state.counters["bytes"] = benchmark::Counter(double(bytes) / double(state.iterations()));
}
BENCHMARK(DashboardRefresh)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// What counting by download would cost: every profile id, counted in the client.
void DownloadCount(benchmark::State& state) {
    auto& p = panel(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto before = p.network.received;
        auto answer = Concurrency::waitFor(p.client->from(QStringLiteral("profiles")).select(QStringLiteral("id")).execute(), 120s);
        bytes += p.network.received - before;
        if (!answer || !*answer || !(*answer)->data.is_array() || int((*answer)->data.size()) != p.profiles) {
            state.SkipWithError("the download did not hold every profile");
            return;
        }
    }
    downloadBytes[p.profiles] = double(bytes) / double(state.iterations());
    state.counters["bytes"] = benchmark::Counter(double(bytes) / double(state.iterations()));
}
BENCHMARK(DownloadCount)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    BenchSupport::ComparisonReporter::printSpeedupHeader("100,000", "1,000");
    reporter.printSpeedup("refresh time, 100,000 vs 1,000 profiles", "DashboardRefresh/100000/real_time",
                          "DashboardRefresh/1000/real_time");
    BenchSupport::ComparisonReporter::printSpeedupHeader("refresh", "download");
    reporter.printSpeedup("100,000 profiles: refresh vs download count", "DashboardRefresh/100000/real_time",
                          "DownloadCount/100000/real_time");
    std::printf("\n%-44s %12s %12s\n", "bytes per refresh", "1,000", "100,000");
    if (refreshBytes.size() == 2) {
        std::printf("%-44s %12.0f %12.0f  (goal: the same at both sizes: %s)\n", "dashboard refresh (HEAD counts)",
                    refreshBytes[1000], refreshBytes[100000],
                    refreshBytes[100000] <= refreshBytes[1000] * 1.05 + 64 ? "met" : "NOT MET");
    }
    if (downloadBytes.size() == 2) {
        std::printf("%-44s %12.0f %12.0f\n", "count by download (comparison)", downloadBytes[1000], downloadBytes[100000]);
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
