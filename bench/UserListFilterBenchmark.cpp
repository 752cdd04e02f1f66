// Filtering the user management screen's list on every keystroke: 10,000
// users with names (a tenth with diacritics), e-mail addresses and usernames,
// searched with a growing query and combined with a role filter. The goal is
// under 4 ms per keystroke. The comparison folds every user's texts again for
// each keystroke, which is what the list did without its search index.
// Each run checks the number of users kept, so a fast but wrong filter fails.
#include "SettingsKit/UserManagement/UserListState.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

std::vector<SettingsKit::UserProfileRow> makeUsers() {
    const QStringList first{"Anna", "Boris", "Chloé", "Dmitri", "Élodie", "Farah", "Gustav", "Hana", "Ilse", "Jörg"};
    const QStringList last{"Meyer", "Novak", "Ørsted", "Patel", "Quinn", "Rossi", "Søren", "Tanaka", "Ueda", "Vargas"};
    std::vector<SettingsKit::UserProfileRow> users;
    users.reserve(10'000);
    for (int i = 0; i < 10'000; ++i) {
        SettingsKit::UserProfileRow row;
        row.id = QUuid::createUuid();
        row.firstName = first[i % first.size()];
        row.lastName = last[(i / first.size()) % last.size()];
        row.username = QStringLiteral("user%1").arg(i);
        row.email = QStringLiteral("%1.%2@school%3.example.org").arg(first[i % first.size()].toLower()).arg(i).arg(i % 7);
        row.systemRole = i % 5 == 0 ? QStringLiteral("admin") : QStringLiteral("teacher");
        users.push_back(std::move(row));
    }
    return users;
}

const QStringList keystrokes{"a", "an", "ann", "anna", "anna ", "anna m"};

std::size_t expectedKept(const std::vector<SettingsKit::UserProfileRow>& users) {
    std::size_t total = 0;
    for (const auto& query : keystrokes) {
        const QString folded = SettingsKit::foldedForSearch(query);
        for (const auto& user : users) {
            if (user.systemRole != QLatin1String("teacher")) {
                continue;
            }
            if (SettingsKit::foldedForSearch(user.displayName()).contains(folded) ||
                SettingsKit::foldedForSearch(*user.email).contains(folded) ||
                SettingsKit::foldedForSearch(user.username).contains(folded)) {
                ++total;
            }
        }
    }
    return total;
}

void BM_FilterWithIndex(benchmark::State& state) {
    const auto users = makeUsers();
    const SettingsKit::UserSearchIndex index(users);
    const std::size_t expected = expectedKept(users);
    for (auto _ : state) {
        std::size_t kept = 0;
        for (const auto& query : keystrokes) {
            kept += index.filter(users, {query, QStringLiteral("teacher"), std::nullopt}).size();
        }
        if (kept != expected) {
            state.SkipWithError("wrong number of users kept");
            break;
        }
        benchmark::DoNotOptimize(kept);
    }
    state.counters["per_keystroke"] = benchmark::Counter(static_cast<double>(state.iterations() * keystrokes.size()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FilterFoldingEveryKeystroke(benchmark::State& state) {
    const auto users = makeUsers();
    const std::size_t expected = expectedKept(users);
    const SettingsKit::UserSearchIndex unindexed;
    for (auto _ : state) {
        std::size_t kept = 0;
        for (const auto& query : keystrokes) {
            kept += unindexed.filter(users, {query, QStringLiteral("teacher"), std::nullopt}).size();
        }
        if (kept != expected) {
            state.SkipWithError("wrong number of users kept");
            break;
        }
        benchmark::DoNotOptimize(kept);
    }
    state.counters["per_keystroke"] = benchmark::Counter(static_cast<double>(state.iterations() * keystrokes.size()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_FilterWithIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterFoldingEveryKeystroke)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
