// Screens of the Robinhood section, through the app's Robinhood connection
// against a fake Robinhood with the demo account, on its own clock: the
// order-history export section before an export, while one waits out rate
// limiting, and after one, problems open; the sidebar's status row connected
// and not; and the section root's connect screen, the workspace's overview, a
// quotes card with search results, the history bars and the tool catalog.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/Demo/DemoMode.h"
#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/Robinhood/RobinhoodHistoryExportModel.h"
#include "Corvak/RobinhoodExport/RobinhoodHistoryExportSection.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodConnection.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodConnectionViews.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodRootView.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodWorkspaceView.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/AsyncChannel.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/DemoPeers/DemoRobinhood.h"
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/FakeSchwab/SyntheticMarket.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Screens {

namespace {

using namespace std::chrono_literals;
using Testing::FakeRobinhood;

// The app's Robinhood connection against a fake Robinhood with the demo
// account, signed in through its real sign-in (the fake's authorize page
// sends the "browser" straight back to the loopback listener); it belongs to
// the screen's panel.
class RobinhoodPeer : public QObject {
public:
    // Robinhood prices from `market`, the Schwab side's, so both brokers quote one market.
    RobinhoodPeer(Testing::SyntheticMarket& market, const Clock::Instant& start, bool signsIn = true)
        : clock(start), robinhood(clock) {
        // The demo account goes into the fake before the connection is made, so the first call the
        // app sends already finds it there.
        Testing::DemoRobinhood::install(robinhood, market, clock);
        // All three hosts name the one fake server, so agent, web and API requests built from them
        // arrive at the same place and can be inspected through `robinhood`.
        const QJsonObject hosts{{"ROBINHOOD_AGENT_HOST", robinhood.origin()},
                                {"ROBINHOOD_WEB_HOST", robinhood.origin()},
                                {"ROBINHOOD_API_HOST", robinhood.origin()}};
        Corvak::RobinhoodConnection::Options options;
        options.clock = &clock;
        // Tokens are kept in memory, so each peer starts signed out and leaves nothing in the
        // system's secret store.
        options.secrets = std::make_shared<OAuth::MemorySecretStore>();
        options.archiveFolder = store.path().toStdString();
        options.exportsDataFolder = exports.path().toStdString();
        options.appVersion = QStringLiteral("1.0");
        options.openBrowser = Corvak::DemoMode::loopbackSignInOpener(this);
        connection = std::move(*Corvak::RobinhoodConnection::make(AppInfo::PropertyList(hosts, {}), std::move(options)));
        // The environment works on the peer's own feature state, the same store `exportSection`
        // watches to learn that an export has ended.
        environment = connection->environment(&featureState);
        auto& service = connection->service();
        const QUuid user(QStringLiteral("{6f1c1a52-8f6e-4d7b-9a43-2f0c0e7d1a11}"));
        // The user is set, with up to five seconds to finish, before a sign-in may start.
        Concurrency::waitFor(connection->setUser(user), 5000ms);
        // Without a sign-in the peer is still complete: the connection has its user and
        // environment but is not connected, which the connect screens and the unconnected status
        // row need.
        if (!signsIn) return;
        auto signingIn = environment->signIn(service);
        // Both halves must hold: a service that is connected but still finishing its sign-in would
        // be drawn in a passing state.
        Testing::waitUntil([&] { return service.state().isConnected() && !service.isSigningIn(); });
    }

    Corvak::RobinhoodAuthService& service() { return connection->service(); }

    // The export's settings on the screen's clock, without pauses between calls.
    Corvak::RobinhoodHistoryExporter exporter() const {
        // Each call makes a new exporter from the environment's own and changes only its clock and
        // pause, so the rest matches what the app uses.
        auto settings = environment->makeExporter();
        settings.clock = &clock;
        // Nothing advances the manual clock while an export screen is made, so a pause timed on it
        // would not end.
        settings.pause = 0s;
        return settings;
    }

    // The order of these members matters. The fake is built with the clock, and the connection is
    // given the clock's address and both folders' paths. Members are destroyed in reverse, so the
    // environment and the connection go before the things they use.
    Clock::ManualClock clock;
    FakeRobinhood robinhood;
    Testing::TemporaryFolder store;
    Testing::TemporaryFolder exports;
    Corvak::FeatureStateStore featureState;
    std::unique_ptr<Corvak::RobinhoodConnection> connection;
    std::shared_ptr<Corvak::RobinhoodWorkspaceEnvironment> environment;
};

// How far the export has come when the picture is taken: not started, held at its first call by a
// rate limit, or run to its end.
enum class Stage { idle, waiting, finished };

std::unique_ptr<QWidget> exportSection(ScreenFixture& fixture, Stage stage) {
    // The peer has no parent yet, because the section made inside the panel needs it before there
    // is a panel to own it.
    auto* peer = new RobinhoodPeer(fixture.peers().market(), ScreenFixture::fixedTime);
    Corvak::RobinhoodHistoryExportSection* section = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        section = new Corvak::RobinhoodHistoryExportSection(peer->service(), peer->featureState, [peer] { return peer->exporter(); }, parent);
        return section;
    });
    // The section refers to the peer's service and its callback holds the bare pointer, so the
    // peer must live on after this function; the panel now owns it.
    peer->setParent(panel.get());
    if (stage == Stage::waiting) {
        // The answer is scripted before the export starts, so that the first `get_accounts` call
        // meets it. The exporter runs on the peer's clock, which stands still here, so the waiting
        // state lasts while the screen is drawn.
        peer->robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), FakeRobinhood::rateLimited("60"));
        section->startExport();
        Testing::waitUntil([&] { return peer->robinhood.calledTools().size() == 1; });
    } else if (stage == Stage::finished) {
        section->startExport();
        // The state is empty until an export has begun, so its presence is tested first; otherwise
        // "not yet started" would be read through a missing value.
        Testing::waitUntil([&] { return peer->featureState.robinhoodExport() && !peer->featureState.robinhoodExport()->isRunning(); });
        fixture.settle();
        // The button is looked up after settling, once the section has taken in the result. If
        // there is none, the section is drawn as it is.
        if (auto* problems = section->findChild<QToolButton*>(QStringLiteral("robinhoodExportProblems"))) problems->click();
    }
    fixture.settle();
    return panel;
}

enum class WorkspaceScreen { overview, toolCard, history, catalog };

// A section fills the whole window: the panel's closing stretch goes.
void fillPanel(QWidget& panel) {
    // With two items, the content at 0 and the stretch at 1, item 1 is removed; a layout with a
    // single item is left alone so the content is never taken. `takeAt` passes ownership to the
    // caller, hence the `delete`.
    if (auto* layout = panel.layout(); layout && layout->count() > 1) delete layout->takeAt(layout->count() - 1);
}

// The section as a window shows it: its root view under the connection's environment.
Corvak::RobinhoodRootView* sectionRoot(RobinhoodPeer& peer, QWidget* parent) {
    auto* host = new QWidget(parent);
    // The environment is put on the host before the root view is created beneath it, so it is
    // already in place when the root's constructor runs.
    Corvak::setRobinhoodWorkspaceEnvironment(host, peer.environment);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* root = new Corvak::RobinhoodRootView(host);
    layout->addWidget(root);
    // Callers get the root to search in, but must give the panel its parent, the host that carries
    // the environment.
    return root;
}

std::unique_ptr<QWidget> connectScreen(ScreenFixture& fixture) {
    auto* peer = new RobinhoodPeer(fixture.peers().market(), ScreenFixture::fixedTime, false);
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* { return sectionRoot(*peer, parent)->parentWidget(); });
    peer->setParent(panel.get());
    fillPanel(*panel);
    fixture.settle();
    return panel;
}

// The connect screen while the browser shows Robinhood's sign-in page: the
// spinner with Cancel beside it. The browser here waits until it is closed.
std::unique_ptr<QWidget> signingInScreen(ScreenFixture& fixture) {
    auto* peer = new RobinhoodPeer(fixture.peers().market(), ScreenFixture::fixedTime, false);
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* { return sectionRoot(*peer, parent)->parentWidget(); });
    peer->setParent(panel.get());
    fillPanel(*panel);
    // Both callbacks share the channel, so it lives as long as either does. `authenticate` sleeps
    // on it until `close` pushes a value, and nothing here calls `close`, so the sign-in stays
    // under way.
    auto closes = std::make_shared<Concurrency::AsyncChannel<int>>();
    Corvak::RobinhoodAuthService::SignInBrowser browser;
    browser.authenticate = [closes](QUrl) -> QCoro::Task<tl::expected<QUrl, QString>> {
        co_await closes->next();
        co_return QUrl();
    };
    browser.close = [closes] { closes->push(1); };
    auto signingIn = peer->service().signIn(browser);
    // The flag shows that the attempt has begun; the registered redirect shows that it has also
    // reached the fake.
    Testing::waitUntil([&] { return peer->service().isSigningIn() && !peer->robinhood.registeredRedirects().isEmpty(); });
    fixture.settle();
    return panel;
}

// The status row of the sidebar's footer, in the sidebar's width.
std::unique_ptr<QWidget> statusRow(ScreenFixture& fixture, bool connected) {
    auto* peer = new RobinhoodPeer(fixture.peers().market(), ScreenFixture::fixedTime, connected);
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        // The sign-in function is handed over without being called, so the unconnected row stays
        // unconnected.
        return new Corvak::RobinhoodConnectionStatusView(peer->service(), peer->environment->signIn, parent);
    });
    peer->setParent(panel.get());
    fixture.settle();
    return panel;
}

std::unique_ptr<QWidget> workspaceScreen(ScreenFixture& fixture, WorkspaceScreen screen) {
    auto* peer = new RobinhoodPeer(fixture.peers().market(), ScreenFixture::fixedTime);
    Corvak::RobinhoodRootView* root = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        root = sectionRoot(*peer, parent);
        return root->parentWidget();
    });
    peer->setParent(panel.get());
    fillPanel(*panel);
    auto* workspace = root->findChild<Corvak::RobinhoodWorkspaceView*>();
    // Without a workspace under the root there is no area to choose, and the panel is returned as
    // it stands.
    if (!workspace) return panel;
    using RobinhoodKit::RobinhoodArea;
    switch (screen) {
    case WorkspaceScreen::overview: workspace->setArea(RobinhoodArea::overview); break;
    case WorkspaceScreen::toolCard:
        workspace->setArea(RobinhoodArea::quotes);
        fixture.settle();
        workspace->setSearchText(QStringLiteral("apple"));
        // The search waits for a pause in typing, timed on the peer's clock, so the clock is moved
        // on by exactly that pause after the text is set.
        peer->clock.advance(Corvak::RobinhoodWorkspaceView::searchPause);
        // Before the search starts nothing is searching either, so the wait also asks for matches.
        Testing::waitUntil([&] { return !workspace->search().isSearching && !workspace->search().matches.empty(); });
        break;
    case WorkspaceScreen::history: workspace->setArea(RobinhoodArea::history); break;
    case WorkspaceScreen::catalog: workspace->setArea(RobinhoodArea::tools); break;
    }
    Testing::waitUntil([&] {
        const auto& reads = peer->service().reads();
        // `none_of` is true for an empty list, so the list must hold something first: no reads
        // keeps waiting, one loading and one done keeps waiting, two done goes on.
        return !reads.empty() && std::none_of(reads.begin(), reads.end(), [](const auto& read) { return read.isLoading; });
    });
    fixture.settle();
    return panel;
}

} // namespace

// Every entry builds a peer of its own when its screen is made, so a sign-in, a scripted answer or
// a moved clock does not carry over to another screen.
void registerRobinhoodScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("robinhood-export-idle"), {560, 260}, [](ScreenFixture& f) { return exportSection(f, Stage::idle); });
    screens.add(QStringLiteral("robinhood-export-running"), {560, 300},
                [](ScreenFixture& f) { return exportSection(f, Stage::waiting); });
    // The same width as the other two export screens, but taller, since the problems are opened
    // below the result.
    screens.add(QStringLiteral("robinhood-export-finished"), {560, 560},
                [](ScreenFixture& f) { return exportSection(f, Stage::finished); });
    // One size for the six screens that show the whole section, from the connect screen to the
    // catalog.
    const QSize window{1240, 780};
    screens.add(QStringLiteral("robinhood-connect"), window, [](ScreenFixture& f) { return connectScreen(f); });
    screens.add(QStringLiteral("robinhood-connect-signing-in"), window, [](ScreenFixture& f) { return signingInScreen(f); });
    screens.add(QStringLiteral("robinhood-status-connected"), {260, 90}, [](ScreenFixture& f) { return statusRow(f, true); });
    screens.add(QStringLiteral("robinhood-status-not-connected"), {260, 90}, [](ScreenFixture& f) { return statusRow(f, false); });
    screens.add(QStringLiteral("robinhood-workspace"), window, [](ScreenFixture& f) { return workspaceScreen(f, WorkspaceScreen::overview); });
    screens.add(QStringLiteral("robinhood-tool-card"), window, [](ScreenFixture& f) { return workspaceScreen(f, WorkspaceScreen::toolCard); });
    screens.add(QStringLiteral("robinhood-history"), window, [](ScreenFixture& f) { return workspaceScreen(f, WorkspaceScreen::history); });
    screens.add(QStringLiteral("robinhood-catalog"), window, [](ScreenFixture& f) { return workspaceScreen(f, WorkspaceScreen::catalog); });
}

} // namespace Screens
