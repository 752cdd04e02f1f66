// Screens of the Trade Forensics section in the main window, signed in as the
// demo user: the saved account history holds what the Account section saves
// after loading the demo broker's transactions (the broker's own JSON of both
// demo accounts, with the synced account summaries), so the section pairs the
// demo's option round trips. The overview, the positions list, and the
// overview, the positions list and the review list after an export started
// from each into the fixture's folder.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryCacheStore.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/AccountNumberMask.h"
#include "Corvak/AccountHistory/SyncedSchwabAccountRecord.h"
#include "Corvak/TradeForensics/TradeForensicsWorkspaceView.h"
#include "platform/ObjectStore/Context.h"
#include "testing/FakeSchwab/FakeSchwab.h"
#include "testing/WaitUntil.h"

#include <QPushButton>

namespace Screens {

namespace {

using Workspace = Corvak::TradeForensicsViewModel::Workspace;

// Saves the demo broker's transactions the way the Account section does
// (into the local cache, which each sign-in of a new app may empty), and the
// synced accounts once.
void saveDemoHistory(ScreenFixture& fixture) {
    static bool synced = false;
    auto& stores = Corvak::AccountHistoryStore::shared();
    ObjectStore::Context cache(stores.cacheContainer().container);
    ObjectStore::Context sync(stores.syncContainer().container);
    const auto& schwab = fixture.peers().schwab();
    for (std::size_t i = 0; i < schwab.accountNumbers.size(); ++i) {
        const auto& pair = schwab.accountNumbers[i];
        const auto hash = pair.at("hashValue").get<std::string>();
        const auto masked = Corvak::storedMaskedAccountNumber(pair.at("accountNumber").get<std::string>());
        auto blob = Coding::Json::array();
        for (const auto& transaction : schwab.transactions.value(QString::fromStdString(hash))) {
            blob.push_back(transaction);
        }
        auto record = Corvak::AccountHistoryCacheStore::saveRecord(hash, masked, cache);
        record.edit().transactionsData = ObjectStore::Bytes(blob.dump());
        record.edit().transactionsFetchedAt = fixture.clock().now();
        if (synced) {
            continue;
        }
        Corvak::SyncedSchwabAccountRecord account;
        account.ownerUserID = Corvak::AccountDataScope::shared().owner();
        account.accountHash = hash;
        account.accountNumberMasked = masked;
        account.accountType = schwab.accounts.at(i).at("securitiesAccount").value("type", std::string("Unknown"));
        sync.insert(std::move(account));
    }
    synced = true;
    (void)cache.save();
    (void)sync.save();
}

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> forensics(Workspace workspace, bool exported) {
    return [workspace, exported](ScreenFixture& fixture) {
        auto window = fixture.mainWindow(Corvak::AppSection::tradeForensics);
        // After the sign-in: the demo user's sign-in empties a cache that was nobody's.
        saveDemoHistory(fixture);
        if (auto* view = window->findChild<Corvak::TradeForensicsWorkspaceView*>()) {
            auto* model = view->viewModel();
            Testing::waitUntil([&] { return model->hasLoaded() && !model->isLoading(); }, std::chrono::seconds(10));
            // Read again: the history was saved after the section first read it.
            model->load();
            Testing::waitUntil([&] { return !model->isLoading(); }, std::chrono::seconds(10));
            model->setSelectedWorkspace(workspace);
            if (exported) {
                // As the toolbar's button starts it, so the page it was started on shows the result.
                if (auto* start = view->findChild<QPushButton*>(QStringLiteral("forensicsExportButton"))) {
                    start->click();
                }
                Testing::waitUntil([&] { return !model->isExporting(); }, std::chrono::seconds(10));
            }
        }
        fixture.settle(std::chrono::milliseconds(500));
        return window;
    };
}

} // namespace

void registerForensicsScreens(ScreenRegistry& screens) {
    const auto size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("forensics-dashboard"), size, forensics(Workspace::overview, false));
    screens.add(QStringLiteral("forensics-episodes"), size, forensics(Workspace::positions, false));
    screens.add(QStringLiteral("forensics-export-done"), size, forensics(Workspace::overview, true));
    screens.add(QStringLiteral("forensics-episodes-export-done"), size, forensics(Workspace::positions, true));
    screens.add(QStringLiteral("forensics-review-export-done"), size, forensics(Workspace::review, true));
}

} // namespace Screens
