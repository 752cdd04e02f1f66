// The fixture of the Auto Research views' wiring tests: the store over the
// real back-end client and the fake back end with the research loop's
// fixture rows, and what the tests read off a night view.
#pragma once

#include "Corvak/AutoResearch/AutoResearchNightView.h"
#include "Corvak/AutoResearch/AutoResearchStore.h"
#include "Corvak/AutoResearch/BackendAutoResearchSource.h"

#include "platform/Backend/tests/BackendFixture.h"
#include "testing/FakeBackend/AutoResearchFixture.h"

#include <QPushButton>
#include <QRegularExpression>

#include <cstdint>
#include <memory>
#include <vector>

namespace AutoResearchViewTesting {

using namespace BackendTesting;
using Corvak::AutoResearchStore;

class AutoResearchViews : public BackendTest {
protected:
    // The views lay out whole pages on the thread that also answers and reads
    // the heartbeats. The client gives the connection up when the next
    // heartbeat is due before the last answer was read, so on a busy machine
    // short intervals dropped the socket mid-test; these tests check no
    // heartbeat and run with the app's own interval, and the fixture's 1 s
    // realtime timeout is lengthened likewise.
    void adjustOptions(Backend::ClientOptions& options) override {
        options.realtime.heartbeatInterval = Backend::ClientOptions{}.realtime.heartbeatInterval;
        options.realtime.timeout = 10s;
    }

    void SetUp() override {
        BackendTest::SetUp();
        Testing::seedAutoResearchTables(fake, fixture);
        // The research tables are for super administrators' eyes alone.
        signInAsSuperAdministrator();
        source = std::make_shared<Corvak::BackendAutoResearchSource>(*client);
        store = std::make_shared<AutoResearchStore>(source);
        ASSERT_TRUE(Concurrency::waitFor(store->loadOverview(), 60s));
    }
    void TearDown() override {
        store.reset();
        source.reset();
    }

    // Waits until the night view has loaded, its live channel has joined and
    // the catch-up that follows the join is done, and the page shows it.
    void waitUntilSettled(Corvak::AutoResearchNightView& view) {
        ASSERT_TRUE(Testing::waitUntil([&] { return view.didLoad() && store->isLive() && !store->isLoadingAttempts(); }, 10s))
            << view.didLoad() << store->isLive() << store->isLoadingAttempts() << store->attempts().size()
            << store->error().value_or(QString()).toStdString();
        ASSERT_TRUE(Testing::waitUntil([&] { return !feedNumbers(view).empty(); }));
    }

    // The named button once it is on screen (a redrawn page shows its new
    // widgets at the next turn of the event loop).
    static QPushButton* shownButton(QWidget& view, const QString& name) {
        QPushButton* button = nullptr;
        Testing::waitUntil([&] {
            button = view.findChild<QPushButton*>(name);
            return button && button->isVisible();
        });
        return button;
    }

    // The attempt rows of the night view's feed, newest first.
    static std::vector<std::int64_t> feedNumbers(QWidget& view) {
        QCoreApplication::processEvents();
        std::vector<std::int64_t> numbers;
        auto* feed = view.findChild<QWidget*>(QStringLiteral("autoResearchAttemptsFeed"));
        if (!feed) {
            return numbers;
        }
        for (auto* row : feed->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^autoResearchAttemptRow-\\d+$")))) {
            if (!row->isHidden()) {
                numbers.push_back(row->objectName().section(u'-', 1).toLongLong());
            }
        }
        return numbers;
    }

    Testing::AutoResearchFixture fixture;
    std::shared_ptr<Corvak::BackendAutoResearchSource> source;
    std::shared_ptr<AutoResearchStore> store;
};

} // namespace AutoResearchViewTesting
