// The administrator's user screens:
// - the user roles screen's search and sort over 50,000 profiles, per
//   keystroke (goal: under 8 ms), beside lower-casing and sorting every
//   profile again for each keystroke;
// - a burst of 50 realtime changes of one user's rows on "rbac:user:<ID>",
//   through the fake back end's socket and the permission gateway, into the
//   permission service: the reloads it starts (goal: at most 2), beside the
//   50 change events the channel delivered.
// Each run checks its result, so a fast but wrong figure fails.
#include "support/ComparisonReporter.h"

#include "PeloxAdminKit/Users/SupabasePermissionGateway.h"
#include "PeloxAdminKit/Users/UserRoleList.h"
#include "SettingsKit/Permissions/PermissionService.h"
#include "SettingsKit/Permissions/tests/PermissionTestSupport.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "testing/FakeBackend/AdminUsersFixture.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

namespace {

using namespace PeloxAdminKit;

std::vector<UserRoleItem> makeProfiles() {
    const QStringList first{"Anna", "Boris", "Chloé", "Dmitri", "Élodie", "Farah", "Gustav", "Hana", "Ilse", "Jörg"};
    const QStringList last{"Meyer", "Novak", "Ørsted", "Patel", "Quinn", "Rossi", "Søren", "Tanaka", "Ueda", "Vargas"};
    std::vector<UserRoleItem> users;
    users.reserve(50'000);
    for (int i = 0; i < 50'000; ++i) {
        UserRoleItem item;
        item.id = QUuid::createUuid();
        item.username = QStringLiteral("trader%1").arg(i);
        if (i % 9 != 0) {
            item.displayName = first[i % first.size()] + u' ' + last[(i / first.size()) % last.size()];
        }
        item.isAdmin = i % 50 == 0;
        item.isAdvertiser = i % 7 == 0;
        users.push_back(std::move(item));
    }
    return users;
}

const QStringList keystrokes{"a", "an", "ann", "anna", "anna ", "anna m"};

// What the screen did without its index: lower-case every profile's texts
// and sort the matches again on every keystroke.
std::vector<std::size_t> filterFromScratch(const std::vector<UserRoleItem>& users, const QString& search,
                                           UserRoleFilter filter) {
    const QString query = search.toLower();
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < users.size(); ++i) {
        const auto& user = users[i];
        if (!UserRoleFilters::admits(filter, user)) {
            continue;
        }
        if (query.isEmpty() || user.username.toLower().contains(query) ||
            (user.displayName && user.displayName->toLower().contains(query)) ||
            user.id.toString(QUuid::WithoutBraces).toLower().contains(query)) {
            kept.push_back(i);
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [&](std::size_t a, std::size_t b) {
        return users[a].displayName.value_or(users[a].username).normalized(QString::NormalizationForm_C).toStdU32String() <
               users[b].displayName.value_or(users[b].username).normalized(QString::NormalizationForm_C).toStdU32String();
    });
    return kept;
}

const std::vector<UserRoleItem>& profiles() {
    static const auto made = makeProfiles();
    return made;
}

std::size_t expectedKept() {
    static const std::size_t total = [] {
        std::size_t sum = 0;
        for (const auto& query : keystrokes) {
            sum += filterFromScratch(profiles(), query, UserRoleFilter::advertisers).size();
        }
        return sum;
    }();
    return total;
}

void SearchWithIndex(benchmark::State& state) {
    const auto& users = profiles();
    const UserRoleSearchIndex index(users);
    const std::size_t expected = expectedKept();
    for (auto _ : state) {
        std::size_t kept = 0;
        for (const auto& query : keystrokes) {
            kept += index.filter(users, query, UserRoleFilter::advertisers).size();
        }
        if (kept != expected) {
            state.SkipWithError("wrong number of profiles kept");
            break;
        }
        benchmark::DoNotOptimize(kept);
    }
    state.counters["per_keystroke"] = benchmark::Counter(static_cast<double>(state.iterations() * keystrokes.size()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SearchWithIndex)->Unit(benchmark::kMillisecond);

void SearchFromScratch(benchmark::State& state) {
    const auto& users = profiles();
    const std::size_t expected = expectedKept();
    for (auto _ : state) {
        std::size_t kept = 0;
        for (const auto& query : keystrokes) {
            kept += filterFromScratch(users, query, UserRoleFilter::advertisers).size();
        }
        if (kept != expected) {
            state.SkipWithError("wrong number of profiles kept");
            break;
        }
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(SearchFromScratch)->Unit(benchmark::kMillisecond)->Iterations(3);

int burstReloads = -1;
int burstEvents = 0;

void BurstOf50RealtimeEvents(benchmark::State& state) {
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    Testing::FakeBackend fake(clock);
    const QUuid user = QUuid::createUuid();
    Testing::AdminProfileSeed seed{user, QStringLiteral("burst")};
    seed.systemRole = QStringLiteral("editor");
    Testing::serveAdminUsers(fake, {Testing::adminProfileRow(seed)},
                             {Testing::permissionDefinitionRow(QStringLiteral("view.dashboard"),
                                                               QStringLiteral("Dashboard"), QStringLiteral("Main"))});
    Backend::ClientOptions options;
    options.url = fake.url();
    options.anonKey = fake.anonKey();
    options.clock = &clock;
    auto made = Backend::BackendClient::make(options);
    if (!made) {
        state.SkipWithError("no client");
        return;
    }
    auto client = std::move(*made);
    // The user signs in: the back end shows a user its own profile and overrides alone.
    fake.addUser(user, QStringLiteral("burst@corvak.invalid"), QStringLiteral("benchmark"));
    Concurrency::waitFor(client->auth().signInWithPassword(QStringLiteral("burst@corvak.invalid"), QStringLiteral("benchmark")));
    auto gateway = std::make_shared<SupabasePermissionGateway>(*client, SupabasePermissionGateway::TableNames::standard());
    SettingsKit::PermissionService service(SettingsKit::PermissionModel::of(SettingsKitTests::sampleMatrix()), gateway,
                                           {}, clock);
    Concurrency::waitFor(service.start(user));
    Testing::waitUntil([&] { return fake.joinedChannelCount() == 2 && service.refreshesStarted() >= 1; });
    Testing::waitUntil([&] { return service.currentRole() == QStringLiteral("editor"); });
    int events = 0;
    for (auto* channel : client->realtime().channels()) {
        QObject::connect(channel, &Backend::RealtimeChannel::changeReceived, [&] { ++events; });
    }
    int settled = 0;
    QObject::connect(&service, &SettingsKit::PermissionService::refreshSettled, [&] { ++settled; });
    for (auto _ : state) {
        const int before = service.refreshesStarted();
        events = 0;
        settled = 0;
        for (int i = 0; i < 50; ++i) {
            Coding::Json row = Coding::Json::object();
            row["id"] = user.toString(QUuid::WithoutBraces).toUpper().toStdString();
            row["username"] = "burst";
            row["system_role"] = "editor";
            row["is_active"] = true;
            row["first_name"] = QStringLiteral("Burst %1").arg(i).toStdString();
            fake.upsertRow(QStringLiteral("profiles"), row, {QStringLiteral("id")});
        }
        Testing::waitUntil([&] { return events == 50; }, std::chrono::seconds(10));
        Testing::waitUntil([&] { return settled > 0 && settled >= service.refreshesStarted() - before; },
                           std::chrono::seconds(10));
        burstReloads = service.refreshesStarted() - before;
        burstEvents = events;
    }
    if (burstEvents != 50) {
        state.SkipWithError("the channel did not deliver the 50 changes");
    }
    state.counters["events"] = burstEvents;
    state.counters["reloads"] = burstReloads;
}
BENCHMARK(BurstOf50RealtimeEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    BenchSupport::ComparisonReporter::printSpeedupHeader("with index", "from scratch");
    reporter.printSpeedup("user roles search, 50,000 profiles, 6 keystrokes", "SearchWithIndex",
                          "SearchFromScratch/iterations:3");
    if (const auto seconds = reporter.seconds("SearchWithIndex")) {
        const double perKeystroke = *seconds * 1000.0 / static_cast<double>(keystrokes.size());
        std::printf("user roles search per keystroke: %.2f ms (goal: under 8 ms): %s\n", perKeystroke,
                    perKeystroke < 8.0 ? "met" : "NOT MET");
    }
    std::printf("reloads for a burst of 50 realtime events: %d, beside %d events delivered (goal: at most 2): %s\n",
                burstReloads, burstEvents, burstReloads >= 1 && burstReloads <= 2 ? "met" : "NOT MET");
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
