// Screens of the Auto Research section against a fake back end holding the
// research loop's fixture rows: the root list, a finished night and one of its
// kept attempts with its trades.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/AutoResearch/AutoResearchAttemptView.h"
#include "Corvak/AutoResearch/AutoResearchNightView.h"
#include "Corvak/AutoResearch/AutoResearchRootView.h"
#include "Corvak/AutoResearch/BackendAutoResearchSource.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/FakeBackend/AutoResearchFixture.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/WaitUntil.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QScrollBar>

namespace Screens {

namespace {

using namespace std::chrono_literals;

// A signed-in back-end client over a fake back end with the research tables;
// it belongs to the screen's panel.
class ResearchPeer : public QObject {
public:
    // The fake back end takes the clock and the fixture's rows are dated from the same start, so
    // the ages shown do not depend on the day of the run.
    explicit ResearchPeer(const Clock::Instant& start)
        : clock(start), fake(clock), fixture(Testing::AutoResearchFixture::asOf(start)) {
        Testing::seedAutoResearchTables(fake, fixture);
        Backend::ClientOptions options;
        options.url = fake.url();
        options.anonKey = fake.anonKey();
        options.schema = QStringLiteral("public");
        // Client and fake back end share one clock, so both judge times such as a session's expiry
        // alike.
        options.clock = &clock;
        options.auth.sessionStore = std::make_shared<OAuth::MemorySecretStore>();
        options.auth.storageService = QStringLiteral("com.corvak.screens");
        options.auth.redirectUrl = QUrl(QStringLiteral("corvak://auth-callback"));
        options.realtime.url = fake.realtimeUrl();
        // Shorter than the 5000 ms waits below, so a single stuck request fails before the wait
        // around it gives up.
        options.requestTimeout = 3000ms;
        // If no client can be made, client and source stay null and the pages are handed a null
        // source.
        if (auto made = Backend::BackendClient::make(options)) {
            client = std::move(*made);
            // Loading has to finish first so that the sign-in starts from a settled, empty
            // session.
            Concurrency::waitFor(client->auth().waitUntilLoaded(), 5000ms);
            // A super administrator, the one the back end shows the research tables to.
            const auto ada = fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("correct horse"));
            // Upserting on the id works whether or not the user already has a profile row. It is
            // done before the sign-in, so the first reads already see the flag.
            fake.upsertRow(QStringLiteral("profiles"),
                           Coding::Json{{"id", ada.toString(QUuid::WithoutBraces).toStdString()}, {"is_super_admin", true}},
                           {QStringLiteral("id")});
            Concurrency::waitFor(client->auth().signInWithPassword(QStringLiteral("ada@example.com"), QStringLiteral("correct horse")),
                                 5000ms);
            source = std::make_shared<Corvak::BackendAutoResearchSource>(*client);
        }
    }
    // The source was built on the client, so this reference to it is let go before the client is
    // destroyed.
    ~ResearchPeer() override { source.reset(); }

    // Members are built in this order: the clock must stay ahead of the fake back end, which takes
    // it in its constructor.
    Clock::ManualClock clock;
    Testing::FakeBackend fake;
    Testing::AutoResearchFixture fixture;
    std::unique_ptr<Backend::BackendClient> client;
    std::shared_ptr<Corvak::AutoResearchSource> source;
};

// The three night values open the same page and differ only in where it is scrolled.
enum class Page { root, night, nightCandidates, nightStrategy, attempt };

// Scrolls the night page so the named section starts at the top.
void scrollTo(Corvak::AutoResearchNightView& night, const QString& section) {
    QCoreApplication::processEvents();
    // Rebuilding and then handling events gives the sections their final places; positions read
    // earlier could be out of date.
    night.rebuildNow();
    QCoreApplication::processEvents();
    if (auto* target = night.findChild<QWidget*>(section)) {
        // Measured against the scrolled content, not the viewport, so the result is a scroll bar
        // value wherever the page stands now.
        const auto top = target->mapTo(night.widget(), QPoint(0, 0)).y();
        // Leaves a gap of 8 pixels: a section at 640 scrolls to 632. The scroll bar clamps the
        // value, so one at 5 gives 0.
        night.verticalScrollBar()->setValue(top - 8);
    }
}

std::unique_ptr<QWidget> researchScreen(ScreenFixture& fixture, Page page) {
    auto* peer = new ResearchPeer(ScreenFixture::fixedTime);
    Corvak::AutoResearchRootView* root = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        // The view asks for its source through the peer, and shares the peer's clock.
        root = new Corvak::AutoResearchRootView(nullptr, [peer] { return peer->source; }, parent, &peer->clock);
        return root;
    });
    // Only possible now: the peer had to exist before the panel could be built, and until this
    // line nothing owns it.
    peer->setParent(panel.get());
    // The section fills the window, as it does in the app.
    static_cast<QBoxLayout*>(panel->layout())->setStretchFactor(root, 1);
    // Pages load when they come on screen, so the panel is shown while they load.
    panel->resize(ScreenRegistry::mainWindowSize);
    panel->show();
    // Tests for exactly two rows, so a fixture with another number of best rows would never meet
    // this condition.
    Testing::waitUntil([&] { return root->hasLoaded() && root->bestRows().size() == 2; }, 10s);
    if (page == Page::night || page == Page::nightCandidates || page == Page::nightStrategy) {
        root->openNight(peer->fixture.finishedNight);
        Testing::waitUntil([&] {
            auto* night = qobject_cast<Corvak::AutoResearchNightView*>(root->currentPage());
            // The trades are tested on their own because the page can report its load before they
            // are in the store.
            return night && night->didLoad() && !root->store()->trades().empty();
        }, 10s);
        // The page is looked up again because the wait may have run out without it. The plain
        // night screen stays at its top.
        if (auto* night = qobject_cast<Corvak::AutoResearchNightView*>(root->currentPage()); night && page != Page::night) {
            fixture.settle(500ms);
            scrollTo(*night, page == Page::nightStrategy ? QStringLiteral("autoResearchStrategy")
                                                         : QStringLiteral("autoResearchCandidatesSection"));
        }
    } else if (page == Page::attempt) {
        // Attempt 40 has to be among the finished night's rows in the fixture.
        root->openAttempt(peer->fixture.finishedNight, 40);
        Testing::waitUntil([&] {
            auto* attempt = qobject_cast<Corvak::AutoResearchAttemptView*>(root->currentPage());
            return attempt && attempt->didLoad();
        }, 10s);
    }
    fixture.settle(1500ms);
    return panel;
}

} // namespace

void registerAutoResearchScreens(ScreenRegistry& screens) {
    // The registered size is the one researchScreen gives its panel, so pages load at the size
    // they are drawn in.
    screens.add(QStringLiteral("autoresearch-root"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture& f) { return researchScreen(f, Page::root); });
    screens.add(QStringLiteral("autoresearch-night"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture& f) { return researchScreen(f, Page::night); });
    screens.add(QStringLiteral("autoresearch-night-candidates"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture& f) { return researchScreen(f, Page::nightCandidates); });
    screens.add(QStringLiteral("autoresearch-night-strategy"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture& f) { return researchScreen(f, Page::nightStrategy); });
    screens.add(QStringLiteral("autoresearch-attempt"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture& f) { return researchScreen(f, Page::attempt); });
}

} // namespace Screens
