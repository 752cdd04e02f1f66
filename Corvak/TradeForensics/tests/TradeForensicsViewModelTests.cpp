#include "Corvak/TradeForensics/TradeForensicsHistorySource.h"
#include "Corvak/TradeForensics/TradeForensicsViewModel.h"

#include "Corvak/AccountHistory/SyncedSchwabAccountRecord.h"
#include "Corvak/AccountHistory/tests/AccountHistoryTestSupport.h"
#include "Corvak/Persistence/SchwabAccountHistoryCacheRecord.h"

#include "Corvak/AlgorithmStudio/WorkspaceSettingsStore.h"

#include "platform/Clock/ManualClock.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <set>

namespace Corvak {
namespace {

using Dashboard = TradeForensicsViewModel::Dashboard;

Dashboard dashboardWith(int totalRows) {
    Dashboard dashboard;
    dashboard.summary.totalProjectedRows = totalRows;
    return dashboard;
}

// Loads that finish only when the test releases them, each with its own result.
class GatedLoads {
public:
    ~GatedLoads() {
        // Never leave a worker waiting.
        for (auto& [number, gate] : m_gates) {
            release(number);
        }
    }

    std::function<std::function<Dashboard()>()> prepare() {
        return [this] {
            const int number = ++m_started;
            auto future = m_gates[number].get_future().share();
            return [future, number] {
                future.wait();
                return dashboardWith(number * 100);
            };
        };
    }

    void release(int number) {
        std::lock_guard lock(m_mutex);
        if (m_released.insert(number).second) {
            m_gates[number].set_value();
        }
    }
    int started() const { return m_started; }

private:
    std::mutex m_mutex;
    std::map<int, std::promise<void>> m_gates;
    std::set<int> m_released;
    int m_started = 0;
};

TEST(TradeForensicsViewModel, OnlyTheNewestLoadAppliesAndClearsLoading) {
    for (const bool newestFinishesFirst : {true, false}) {
        SCOPED_TRACE(newestFinishesFirst ? "newest first" : "oldest first");
        GatedLoads loads;
        Clock::ManualClock clock(Clock::fromEpochMilliseconds(1'700'000'000'000));
        TradeForensicsViewModel model({loads.prepare(), {}, &clock});
        EXPECT_FALSE(model.hasLoaded());

        model.load();
        model.load();
        EXPECT_EQ(model.loadGeneration(), 2u);
        EXPECT_TRUE(model.isLoading());
        if (newestFinishesFirst) {
            loads.release(2);
            ASSERT_TRUE(Testing::waitUntil([&] { return !model.isLoading(); }));
            loads.release(1);
        } else {
            loads.release(1);
            // The older load's answer changes nothing, however long we wait for it.
            Testing::waitUntil([] { return false; }, std::chrono::milliseconds(100));
            EXPECT_TRUE(model.isLoading());
            EXPECT_FALSE(model.hasLoaded());
            loads.release(2);
            ASSERT_TRUE(Testing::waitUntil([&] { return !model.isLoading(); }));
        }
        Testing::waitUntil([] { return false; }, std::chrono::milliseconds(50));
        EXPECT_EQ(model.dashboard().summary.totalProjectedRows, 200);
        EXPECT_EQ(model.lastLoadedAt(), clock.now());
        EXPECT_FALSE(model.isLoading());
    }
}

TEST(TradeForensicsViewModel, ReloadKeepsTheDashboardUntilItApplies) {
    GatedLoads loads;
    TradeForensicsViewModel model({loads.prepare(), {}, nullptr});
    model.load();
    loads.release(1);
    ASSERT_TRUE(Testing::waitUntil([&] { return model.hasLoaded(); }));
    model.load();
    EXPECT_TRUE(model.isLoading());
    EXPECT_EQ(model.dashboard().summary.totalProjectedRows, 100);
    loads.release(2);
    ASSERT_TRUE(Testing::waitUntil([&] { return !model.isLoading(); }));
    EXPECT_EQ(model.dashboard().summary.totalProjectedRows, 200);
}

TEST(TradeForensicsViewModel, ExportsOneAtATimeAndKeepsTheLastSuccess) {
    std::atomic<int> writes{0};
    std::promise<void> gate;
    auto gateFuture = gate.get_future().share();
    std::vector<TradeForensicsViewModel::ExportResult> answers;
    TradeForensicsKit::TradeForensicsExportBundleResult success;
    success.bundleID = "raw_schwab_option_trades_20250314_153012";
    success.exportedRowCount = 3;
    answers.push_back(success);
    answers.push_back(tl::unexpected(TradeForensicsKit::ExportError{"The disk is full."}));
    auto second = success;
    second.bundleID = "raw_schwab_option_trades_20250314_153013";
    answers.push_back(second);

    TradeForensicsViewModel::Services services;
    services.prepareLoad = [] { return [] { return Dashboard{}; }; };
    services.prepareExport = [&] {
        const auto answer = answers.at(static_cast<std::size_t>(writes.load()));
        return [&writes, gateFuture, answer](const TradeForensicsViewModel::ExportProgress& progress) {
            gateFuture.wait();
            progress(3, 3);
            writes += 1;
            return answer;
        };
    };
    TradeForensicsViewModel model(services);

    model.exportOptionTrades();
    model.exportOptionTrades(); // ignored: one is running
    EXPECT_TRUE(model.isExporting());
    gate.set_value();
    ASSERT_TRUE(Testing::waitUntil([&] { return !model.isExporting(); }));
    EXPECT_EQ(writes.load(), 1);
    ASSERT_TRUE(model.lastExport().has_value());
    EXPECT_EQ(model.lastExport()->bundleID, success.bundleID);
    EXPECT_EQ(model.exportProgress(), (std::pair<std::size_t, std::size_t>(3, 3)));

    model.exportOptionTrades();
    ASSERT_TRUE(Testing::waitUntil([&] { return !model.isExporting(); }));
    EXPECT_EQ(model.exportError(), QStringLiteral("The disk is full."));
    EXPECT_EQ(model.lastExport()->bundleID, success.bundleID);

    model.exportOptionTrades();
    EXPECT_EQ(model.exportError(), std::nullopt);
    ASSERT_TRUE(Testing::waitUntil([&] { return !model.isExporting(); }));
    EXPECT_EQ(model.lastExport()->bundleID, second.bundleID);
    EXPECT_EQ(writes.load(), 3);
}

TEST(TradeForensicsViewModel, SelectingTheShownWorkspaceNotifiesNobody) {
    TradeForensicsViewModel model({[] { return [] { return Dashboard{}; }; }, {}, nullptr});
    int changes = 0;
    QObject::connect(&model, &TradeForensicsViewModel::changed, [&] { ++changes; });
    model.setSelectedWorkspace(TradeForensicsViewModel::Workspace::overview);
    EXPECT_EQ(changes, 0);
    model.setSelectedWorkspace(TradeForensicsViewModel::Workspace::review);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(model.isLoading());
}

class TradeForensicsHistory : public AccountHistoryTesting::StoresTest {
protected:
    void addSynced(const std::string& owner, const std::string& masked, const std::string& type) {
        auto context = syncContext();
        SyncedSchwabAccountRecord record;
        record.ownerUserID = owner;
        record.accountHash = "HASH-" + masked;
        record.accountNumberMasked = masked;
        record.accountType = type;
        context.insert(record);
        ASSERT_TRUE(context.save().has_value());
    }
    void addCache(const std::string& masked, std::optional<std::string> blob) {
        auto context = cacheContext();
        SchwabAccountHistoryCacheRecord record;
        record.accountHash = "HASH-" + masked;
        record.accountNumberMasked = masked;
        if (blob) {
            record.transactionsData = ObjectStore::Bytes(*blob);
        }
        context.insert(record);
        ASSERT_TRUE(context.save().has_value());
    }
};

const char* const optionTrade = R"([{"type":"TRADE","status":"VALID","tradeDate":"2025-01-10T15:00:00Z","positionId":1,
  "netAmount":-100,"transferItems":[{"instrument":{"assetType":"OPTION","symbol":"SPY   250117C00450000"},
  "amount":1,"price":1,"positionEffect":"OPENING"}]}])";

TEST_F(TradeForensicsHistory, ReadsOnlyTheSignedInUsersHistory) {
    scope->activate(std::string("USER-A"));
    addSynced("USER-A", "***1111", "MARGIN");
    addSynced("USER-B", "***2222", "CASH");
    addSynced("", "***3333", "CASH");
    addCache("***1111", std::string(optionTrade));
    addCache("***4444", std::string("not json"));

    const auto access = TradeForensicsHistorySource::capture(*stores, *scope);
    EXPECT_EQ(access.ownerUserID, "USER-A");
    const auto dashboard = TradeForensicsHistorySource::loadDashboard(access);
    EXPECT_EQ(dashboard.summary.optionTradeRows, 1);
    std::vector<std::string> labels;
    for (const auto& account : dashboard.summary.accounts) {
        labels.push_back(account.accountLabel);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"***1111"}));
    EXPECT_EQ(dashboard.summary.accounts[0].accountType, "MARGIN");
    EXPECT_EQ(dashboard.summary.skippedRecords,
              (std::vector<TradeForensicsKit::TradeForensicsSkippedRecord>{{"HASH-***4444", "***4444"}}));

    // A cache that is not the signed-in user's is never read.
    auto foreign = access;
    foreign.cacheIsOwners = false;
    EXPECT_TRUE(TradeForensicsHistorySource::read(foreign).records.empty());

    // Nobody signed in reads the synced rows without an owner.
    auto nobody = access;
    nobody.ownerUserID.clear();
    const auto ownerless = TradeForensicsHistorySource::read(nobody);
    ASSERT_EQ(ownerless.syncedAccounts.size(), 1u);
    EXPECT_EQ(ownerless.syncedAccounts[0].accountNumberMasked, "***3333");
}

// The export's next-step command names the checkout the algorithm studio
// runs: the studio's one setting, and its default when nothing is stored.
TEST_F(TradeForensicsHistory, TheExportNamesTheStudiosResearchCheckout) {
    scope->activate(std::string("USER-A"));
    addCache("***1111", std::string(optionTrade));
    const auto access = TradeForensicsHistorySource::capture(*stores, *scope);
    const QByteArray savedCheckout = qgetenv(researchCheckoutVariable);
    qunsetenv(researchCheckoutVariable);

    const auto defaults = TradeForensicsHistorySource::exportSettings(access);
    EXPECT_EQ(defaults.researchCheckoutPath, loadWorkspaceSettings().algorithmsRepositoryPath);
    EXPECT_EQ(defaults.dataFolder.string(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString());

    auto workspace = loadWorkspaceSettings();
    workspace.algorithmsRepositoryPath = "/srv/research/Corvak-Research";
    storeWorkspaceSettings(workspace);
    auto chosen = TradeForensicsHistorySource::exportSettings(TradeForensicsHistorySource::capture(*stores, *scope));
    EXPECT_EQ(chosen.researchCheckoutPath, "/srv/research/Corvak-Research");

    Testing::TemporaryFolder data;
    chosen.dataFolder = data.path().toStdString();
    const auto history = TradeForensicsHistorySource::read(access);
    const auto bundle = TradeForensicsKit::TradeForensicsExportBundleWriter::writeBundle(history.records, chosen);
    ASSERT_TRUE(bundle.has_value()) << bundle.error().message;
    QFile manifest(QString::fromStdString(bundle->manifest.string()));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(manifest.readAll())
                  .object()
                  .value(QStringLiteral("nextStepCommand"))
                  .toString()
                  .toStdString(),
              "python /srv/research/Corvak-Research/scripts/analyze_historical_trades.py --input "
              "combined_option_trades.csv");
    if (!savedCheckout.isNull()) {
        qputenv(researchCheckoutVariable, savedCheckout);
    }
}

} // namespace
} // namespace Corvak
