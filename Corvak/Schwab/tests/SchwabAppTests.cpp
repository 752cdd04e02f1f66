// The Schwab connection in the running app, against the fake back end and the
// fake broker: made after the back-end sign-in, the Account section's status
// view, a sign-in completed by a callback handed over from a second launch,
// disconnect from the Account section, the window's reconnect banner and
// reminder notice, the services dropped on sign-out, the not-configured
// view of a build without a client id, and the app's clock reaching the
// Trade Forensics section through the connection.
#include "Corvak/Account/BackendSession.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Routing/SingleInstance.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionPanel.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Schwab/SchwabSetup.h"
#include "Corvak/Schwab/SchwabWindowNotices.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/MainShellView.h"
#include "Corvak/Shell/MainWindowContent.h"
#include "Corvak/Shell/SignInGateView.h"
#include "Corvak/Shell/WindowRoot.h"
#include "Corvak/TradeForensics/TradeForensicsWorkspaceView.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeSchwab/FakeSchwab.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"
#include "testing/VisibleWidgets.h"
#include "testing/WaitUntil.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace Corvak;
using namespace std::chrono_literals;
using Answer = Testing::FakeSchwab::FunctionAnswer;

const Clock::Instant testStart = *Coding::parseIso8601("2024-06-14T16:00:00Z", Coding::FractionalSeconds::forbidden);

class SchwabAppTest : public ::testing::Test {
protected:
    SchwabAppTest() {
        backend.accessTokenLifetimeSeconds = 30 * 24 * 3600;
        backend.addUser(QStringLiteral("ada@example.com"), QStringLiteral("right"));
        backend.addUser(QStringLiteral("bob@example.com"), QStringLiteral("right"));
        backend.createTable(QStringLiteral("profiles"));
        schwab.installFunctions(backend);
        schwab.sessionAnswers = {Answer::error(404)};
    }

    CorvakApp::Options options(bool withSchwab = true) {
        QJsonObject list{{"EnableSupabase", "YES"},
                         {"SUPABASE_HOST", "127.0.0.1"},
                         {"SUPABASE_URL", backend.url().toString()},
                         {"SUPABASE_ANON_KEY", backend.anonKey()},
                         {"CFBundleIdentifier", "com.corvak.tests"}};
        if (withSchwab) {
            list.insert(QStringLiteral("SCHWAB_CLIENT_ID"), QStringLiteral("client-id"));
            list.insert(QStringLiteral("SCHWAB_CALLBACK_URL"), QStringLiteral("corvak://schwab/callback"));
            list.insert(QStringLiteral("SCHWAB_API_ORIGIN"), schwab.apiOrigin());
        }
        CorvakApp::Options options;
        options.testHost = false;
        options.propertyList = AppInfo::PropertyList(list, {});
        BackendSession::Options session;
        session.secretStore = std::make_shared<OAuth::MemorySecretStore>();
        session.clock = &clock;
        Backend::RealtimeOptions realtime;
        realtime.url = backend.realtimeUrl();
        session.realtime = realtime;
        session.schwab.openBrowser = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        session.schwab.desktopNotifications = false;
        options.backendFactory = BackendSession::factory(session);
        return options;
    }

    // Signs the user in to the back end and waits for the window's content.
    WindowRoot* signIn(CorvakApp& app, MainWindow& window, const QString& email = QStringLiteral("ada@example.com")) {
        auto* gate = window.content().findChild<SignInGateView*>();
        EXPECT_NE(gate, nullptr);
        EXPECT_TRUE(Testing::waitUntil([&] { return !app.backend()->session->isLoading(); }));
        app.backend()->session->signIn(email, QStringLiteral("right"));
        EXPECT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() != nullptr; }));
        return gate->windowRoot();
    }

    // The section's view is rebuilt when the access answer comes: look it up each time.
    static SchwabConnectionPanel* accountPanel(WindowRoot& root) {
        auto* detail = root.shell().currentDetail();
        return detail ? detail->findChild<SchwabConnectionPanel*>() : nullptr;
    }

    static SchwabConnectionStatusView* accountStatus(WindowRoot& root) {
        auto* panel = accountPanel(root);
        return panel ? panel->statusView() : nullptr;
    }

    static bool accountShows(WindowRoot& root, const QString& status) {
        auto* view = accountStatus(root);
        return view && view->statusText() == status;
    }

    Testing::TemporarySettings settings;
    Clock::ManualClock clock{testStart};
    Testing::FakeBackend backend{clock};
    Testing::FakeSchwab schwab;
    QList<QUrl> opened;
};

TEST_F(SchwabAppTest, ConnectsThroughACallbackHandedOverByASecondLaunch) {
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    auto* connection = app.backend()->schwab.get();
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->authService(), nullptr) << "no services before the back-end sign-in";

    auto* root = signIn(app, window);
    ASSERT_NE(root, nullptr);
    root->navigation().setSelectedSection(AppSection::account);
    ASSERT_TRUE(Testing::waitUntil([&] { return accountShows(*root, QStringLiteral("Not connected")); }));
    EXPECT_EQ(accountStatus(*root)->actionTitle(), QStringLiteral("Connect"));

    auto* connect = accountStatus(*root)->findChild<SchwabConnectButton*>();
    ASSERT_NE(connect, nullptr);
    connect->button()->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(QUrl::RemoveQuery), schwab.apiOrigin() + QStringLiteral("/v1/oauth/authorize"));
    const auto state = QUrlQuery(opened.first()).queryItemValue(QStringLiteral("state"));
    EXPECT_TRUE(connection->authService()->isSigningIn());

    // The browser opens "corvak://schwab/callback…" in a second launch, which
    // hands it to this one.
    schwab.exchangeAnswers = {Answer::session(QStringLiteral("broker-token"), clock.now() + 1800s, clock.now() + 7 * 24h)};
    Testing::TemporaryFolder folder;
    const auto path = folder.filePath(QStringLiteral("instance"));
    SingleInstance instance(path);
    ASSERT_TRUE(instance.claim() && instance.listen()) << instance.errorString().toStdString();
    QObject::connect(&instance, &SingleInstance::linksReceived, &app, &CorvakApp::openURLs);
    const QList<QUrl> links{QUrl(QStringLiteral("corvak://schwab/callback?state=") + state + QStringLiteral("&code=abc"))};
    std::atomic<int> handedOver{-1};
    std::thread second([&] {
        SingleInstance other(path);
        handedOver = other.handOver(links) ? 1 : 0;
    });
    ASSERT_TRUE(Testing::waitUntil([&] { return handedOver != -1; }));
    second.join();
    ASSERT_EQ(handedOver, 1);

    ASSERT_TRUE(Testing::waitUntil([&] { return connection->authService()->isConnected(); }));
    EXPECT_FALSE(connection->authService()->isSigningIn());
    ASSERT_EQ(schwab.exchangeBodies.size(), 1);
    EXPECT_EQ(schwab.exchangeBodies[0]["code"], "abc");
    ASSERT_TRUE(Testing::waitUntil([&] { return accountShows(*root, QStringLiteral("Connected · ends in 7 days")); }));
    EXPECT_EQ(accountStatus(*root)->actionTitle(), QStringLiteral("Disconnect"));
    EXPECT_TRUE(connection->reminders().isPending(QString::fromLatin1(SchwabAuthService::reminderIdentifier)));

    // A refused disconnect keeps the connection and says so under the status.
    schwab.disconnectAnswer = Answer::error(500, R"({"message":"Try again later."})");
    accountStatus(*root)->requestDisconnect([] { return true; });
    ASSERT_TRUE(Testing::waitUntil([&] { return !accountPanel(*root)->errorText().isEmpty(); }));
    EXPECT_EQ(accountPanel(*root)->errorText(), QStringLiteral("Couldn't disconnect Schwab: Try again later."));
    EXPECT_TRUE(connection->authService()->isConnected());

    schwab.disconnectAnswer = Answer::error(200, "{}");
    accountStatus(*root)->requestDisconnect([] { return true; });
    ASSERT_TRUE(Testing::waitUntil([&] { return accountShows(*root, QStringLiteral("Not connected")); }));
    EXPECT_EQ(schwab.disconnectCalls, 2);
}

TEST_F(SchwabAppTest, SignOutDropsTheServicesAndTheNextUserStartsAfresh) {
    schwab.sessionAnswers = {Answer::session(QStringLiteral("broker-token"), testStart + 3600s, testStart + 5 * 24h)};
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    auto* connection = app.backend()->schwab.get();
    signIn(app, window);
    ASSERT_TRUE(Testing::waitUntil([&] { return connection->authService() && connection->authService()->isConnected(); }));
    const QString reminder = QString::fromLatin1(SchwabAuthService::reminderIdentifier);
    EXPECT_TRUE(connection->reminders().isPending(reminder));
    ASSERT_NE(connection->streaming(), nullptr);
    ASSERT_NE(connection->accounts(), nullptr);
    ASSERT_NE(connection->meanReversionTokens(), nullptr);

    auto* gate = window.content().findChild<SignInGateView*>();
    app.backend()->session->signOut();
    ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() == nullptr; }));
    ASSERT_TRUE(Testing::waitUntil([&] { return connection->authService() == nullptr; }));
    EXPECT_EQ(connection->streaming(), nullptr);
    EXPECT_EQ(connection->accounts(), nullptr);
    EXPECT_FALSE(connection->reminders().isPending(reminder)) << "the leaving user's reminder goes";

    // A callback arriving now reaches nobody.
    app.openURL(QUrl(QStringLiteral("corvak://schwab/callback?state=s&code=late")));
    QCoreApplication::processEvents();
    EXPECT_EQ(schwab.exchangeCalls, 0);

    // The next user gets services of their own, checked from scratch.
    schwab.sessionAnswers = {Answer::error(404)};
    auto* root = signIn(app, window, QStringLiteral("bob@example.com"));
    root->navigation().setSelectedSection(AppSection::account);
    ASSERT_TRUE(Testing::waitUntil([&] { return accountShows(*root, QStringLiteral("Not connected")); }));
}

TEST_F(SchwabAppTest, TheWindowShowsTheBannerInTheLastTwoDaysAndTheReminderOnTheLastDay) {
    const auto ends = testStart + 49h;
    schwab.sessionAnswers = {Answer::session(QStringLiteral("broker-token"), testStart + 3600s, ends)};
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    auto* connection = app.backend()->schwab.get();
    auto* root = signIn(app, window);
    ASSERT_TRUE(Testing::waitUntil([&] { return connection->authService() && connection->authService()->isConnected(); }));
    auto* notices = root->shell().findChild<SchwabWindowNotices*>();
    ASSERT_NE(notices, nullptr);
    ASSERT_NE(notices->banner(), nullptr);
    EXPECT_FALSE(notices->isBannerShown()) << "49 hours ahead";
    EXPECT_FALSE(notices->isReminderShown());

    clock.set(ends - 48h);
    EXPECT_FALSE(notices->isBannerShown()) << "exactly 48 hours ahead";
    clock.advance(1min);
    ASSERT_TRUE(notices->isBannerShown());
    EXPECT_EQ(notices->banner()->text(),
              QStringLiteral("Your Schwab connection ends tomorrow. Reconnect to start a new seven days."));
    EXPECT_EQ(notices->banner()->controlTitle(), QStringLiteral("Reconnect"));
    EXPECT_FALSE(notices->isReminderShown());

    clock.set(ends - 24h);
    ASSERT_TRUE(Testing::waitUntil([&] { return notices->isReminderShown(); }));
    EXPECT_EQ(notices->reminderTitle(), QStringLiteral("Reconnect Schwab"));
    EXPECT_EQ(notices->reminderText(),
              QStringLiteral("Your Schwab connection ends tomorrow. Open Corvak and reconnect to keep live data flowing."));
    notices->dismissButton()->click();
    EXPECT_FALSE(notices->isReminderShown());

    clock.set(ends - 2h);
    EXPECT_TRUE(notices->isBannerShown());
    EXPECT_EQ(notices->banner()->text(),
              QStringLiteral("Your Schwab connection ends in 2 hours. Reconnect to start a new seven days."))
        << "the phrase follows the clock";

    // The other states leave the window's strip to the sections.
    schwab.sessionAnswers = {Answer::error(404)};
    auto refresh = connection->authService()->refreshSession();
    ASSERT_TRUE(Testing::waitUntil([&] { return !connection->authService()->isConnected(); }));
    EXPECT_FALSE(notices->isBannerShown());
}

// The Account section's status line follows the accounts under it: a good
// sign-in over accounts that did not load does not read "Connected".
TEST_F(SchwabAppTest, TheAccountStatusLineSaysWhenTheAccountsDidNotLoad) {
    schwab.sessionAnswers = {Answer::session(QStringLiteral("broker-token"), testStart + 3600s, testStart + 6 * 24h)};
    schwab.failNext(QStringLiteral("/trader/v1/accounts"), 500, 1000);
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    auto* connection = app.backend()->schwab.get();
    auto* root = signIn(app, window);
    ASSERT_TRUE(Testing::waitUntil([&] { return connection->authService() && connection->authService()->isConnected(); }));
    root->navigation().setSelectedSection(AppSection::account);
    EXPECT_TRUE(Testing::waitUntil([&] { return accountShows(*root, QStringLiteral("Signed in · accounts didn't load")); }))
        << (accountStatus(*root) ? accountStatus(*root)->statusText().toStdString() : "no status");
}

TEST_F(SchwabAppTest, WithoutAClientIdTheAccountSectionSaysSchwabIsNotSetUp) {
    CorvakApp app(options(false));
    MainWindow window(app);
    window.show();
    EXPECT_EQ(app.backend()->schwab, nullptr);
    auto* root = signIn(app, window);
    ASSERT_NE(root, nullptr);
    root->navigation().setSelectedSection(AppSection::account);
    auto* panel = accountPanel(*root);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->showsNotConfigured());
    // The section's gate says it once; the panel above it stays out of the way.
    EXPECT_TRUE(panel->isHidden());
    const auto shownNotices = [&] {
        return Testing::visibleWidgets<SchwabNotConfiguredView>(root->shell().currentDetail());
    };
    ASSERT_TRUE(Testing::waitUntil([&] { return !shownNotices().isEmpty(); }));
    ASSERT_EQ(shownNotices().size(), 1);
    EXPECT_EQ(shownNotices().front()->descriptionText(), schwabSetupText(SchwabSetup::of(app.propertyList())));
    EXPECT_EQ(root->shell().findChild<SchwabWindowNotices*>(), nullptr);
    // A Schwab callback has nowhere to go and is dropped.
    EXPECT_EQ(app.router().handleOpenURL(QUrl(QStringLiteral("corvak://schwab/callback?state=s&code=c"))),
              UrlRouter::Route::schwabCallback);
    EXPECT_EQ(schwab.exchangeCalls, 0);
}

// Trade Forensics runs on the app's clock, never the wall clock: the
// section's load time, its export's folder name and the manifest's date are
// the clock's instant.
TEST_F(SchwabAppTest, TradeForensicsStampsItsExportWithTheAppsClock) {
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    auto* root = signIn(app, window);
    ASSERT_NE(root, nullptr);
    // The section is rebuilt when the administrator answer comes: wait for it first.
    auto* gate = window.content().findChild<SignInGateView*>();
    ASSERT_TRUE(Testing::waitUntil([&] { return gate->access().value() != AdminAccess::checking; }));
    root->navigation().setSelectedSection(AppSection::tradeForensics);
    auto* view = root->shell().currentDetail()->findChild<TradeForensicsWorkspaceView*>();
    ASSERT_NE(view, nullptr);
    auto* model = view->viewModel();
    ASSERT_TRUE(Testing::waitUntil([&] { return model->hasLoaded() && !model->isLoading(); }));
    EXPECT_EQ(model->lastLoadedAt(), std::optional(testStart));

    auto* start = view->findChild<QPushButton*>(QStringLiteral("forensicsExportButton"));
    ASSERT_NE(start, nullptr);
    start->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !model->isExporting(); }));
    const auto& bundle = model->lastExport();
    ASSERT_TRUE(bundle.has_value()) << model->exportError().value_or(QString()).toStdString();
    // A later bundle of the same second takes a suffix ("…_2").
    EXPECT_TRUE(bundle->directory.filename().string().starts_with("raw_schwab_option_trades_20240614_160000"))
        << bundle->directory;
    QFile manifest(QString::fromStdString(bundle->manifest.string()));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    const auto generatedAt =
        QJsonDocument::fromJson(manifest.readAll()).object().value(QStringLiteral("generatedAt")).toString().toStdString();
    EXPECT_EQ(Coding::parseIso8601(generatedAt, Coding::FractionalSeconds::allowed), std::optional(testStart))
        << generatedAt;
}

} // namespace
