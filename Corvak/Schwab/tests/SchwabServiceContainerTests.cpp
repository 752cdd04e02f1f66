// The trading services' container against the fake back end and the fake
// broker, with a real capture database: services per back-end user, what a
// change of user resets, and what a (re)connection of the broker sign-in
// resumes and starts, the simulation stack it owns over the shared session
// store, and the log line of a logged broker response.
#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/OptionsPicker/tests/OptionsPickerTestSupport.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabServiceContainer.h"

#include "LiveSimKit/engine/LiveSimRecorder.h"
#include "LiveSimKit/engine/runtime/LiveSimReplayService.h"
#include "LiveSimKit/service/LiveSimService.h"
#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "options-data/CaptureSessionStore.h"
#include "testing/TemporaryFolder.h"

namespace {

using namespace OptionsPickerTest;
using Corvak::OptionsCaptureManager;
using Answer = Testing::FakeSchwab::FunctionAnswer;
using ConnectionState = SchwabKit::SchwabConnectionState;
using StreamKind = Corvak::StreamerConnectionState::Kind;

class SchwabServiceContainerTest : public SchwabTesting::SchwabTest {
public:
    void SetUp() override {
        SchwabTest::SetUp();
        schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(chainBody()); };
        const QJsonObject list{{"SCHWAB_CLIENT_ID", "client-id"},
                               {"SCHWAB_CALLBACK_URL", "corvak://schwab/callback"},
                               {"SCHWAB_API_ORIGIN", schwab.apiOrigin()}};
        Corvak::SchwabConnection::Options options;
        options.clock = &clock;
        options.openBrowser = [](const QUrl&) { return true; };
        options.desktopNotifications = false;
        options.transport = transport;
        options.captureDatabase = folder.filePath(QStringLiteral("marketdata.sqlite")).toStdString();
        options.liveSimStore = liveSimStore();
        options.debugLog = &debugLog;
        connection = Corvak::SchwabConnection::make(AppInfo::PropertyList(list, {}), *backendClient, options);
        ASSERT_NE(connection, nullptr);
        ASSERT_NE(container().optionsCaptureManager(), nullptr);
    }

    void TearDown() override {
        if (connection && capture())
            run(capture()->stop());
    }

    // The simulation store the container opens: one in the test's folder.
    virtual Corvak::SchwabServiceContext::LiveSimStoreOpener liveSimStore() {
        return [this]() -> tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string> {
            LiveSimKit::LiveSimStoreOptions options;
            options.storeURL = folder.filePath(QStringLiteral("livesim.store")).toStdString();
            auto opened = LiveSimKit::LiveSimRecordStore::open(options);
            if (!opened) {
                return tl::unexpected(opened.error().description);
            }
            openedStore = *opened;
            return *opened;
        };
    }

    Corvak::SchwabServiceContainer& container() { return connection->services(); }
    OptionsCaptureManager* capture() { return container().optionsCaptureManager(); }

    std::vector<OptionsDataKit::CaptureSession> sessions() {
        auto listed = capture()->sessionStore()->listSessions();
        EXPECT_TRUE(listed.has_value());
        return listed ? *listed : std::vector<OptionsDataKit::CaptureSession>{};
    }

    // Signs a back-end user in and hands them to the container; the broker
    // session answers with `answer`.
    QUuid switchTo(const QString& email, Answer answer) {
        const auto id = signIn(*backendClient, email);
        schwab.sessionAnswers = {std::move(answer)};
        container().updateSupabaseClient(id);
        EXPECT_NE(container().authService(), nullptr);
        return id;
    }

    Answer brokerSession() { return Answer::session(QStringLiteral("broker-token"), clock.now() + 3600s); }

    Testing::TemporaryFolder folder;
    Corvak::DebugLogManager debugLog;
    std::shared_ptr<LiveSimKit::LiveSimRecordStore> openedStore;
    std::shared_ptr<Corvak::SchwabConnection> connection;
};

// The same, with a simulation store that will not open.
class SchwabServiceContainerWithoutSimulationTest : public SchwabServiceContainerTest {
public:
    Corvak::SchwabServiceContext::LiveSimStoreOpener liveSimStore() override {
        return [this]() -> tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string> {
            ++failedOpens;
            return tl::unexpected(std::string("The store file is damaged."));
        };
    }
    int failedOpens = 0;
};

TEST_F(SchwabServiceContainerTest, EachUserGetsFreshServicesAndTheLeavingUsersCaptureEnds) {
    // Nobody signed in: no broker service, capture idle.
    EXPECT_EQ(container().authService(), nullptr);
    EXPECT_EQ(container().streamingService(), nullptr);
    EXPECT_FALSE(container().isSchwabConnected());

    int changes = 0;
    QObject::connect(&container(), &Corvak::SchwabServiceContainer::servicesChanged, [&changes] { ++changes; });
    const auto ada = switchTo(QStringLiteral("ada@example.com"), brokerSession());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(connection->userID(), ada);
    // The sign-in connects, and capture starts by itself with its own symbol.
    ASSERT_TRUE(Testing::waitUntil([&] { return container().isSchwabConnected(); }));
    ASSERT_TRUE(Testing::waitUntil([&] { return capture()->state() == OptionsCaptureManager::State::running(); }))
        << capture()->state().message.toStdString();
    auto* adaStreaming = container().streamingService();
    ASSERT_NE(adaStreaming, nullptr);
    EXPECT_TRUE(adaStreaming->equityKeys().contains(QStringLiteral("SPY")));
    EXPECT_TRUE(adaStreaming->optionKeys().contains(nearCall));
    ASSERT_EQ(sessions().size(), 1u);
    EXPECT_FALSE(sessions()[0].endedTs);

    // The same user again changes nothing.
    const QPointer<Corvak::SchwabAuthService> adaAuth(container().authService());
    container().updateSupabaseClient(ada);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(container().authService(), adaAuth.data());

    // Another user: the leaving user's services go (their stream with its
    // keys, their cached streamer info with the preferences), capture stops
    // and its session ends.
    const QPointer<Corvak::SchwabStreamingService> oldStreaming(adaStreaming);
    switchTo(QStringLiteral("bob@example.com"), Answer::error(404));
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(adaAuth.isNull());
    EXPECT_TRUE(oldStreaming.isNull());
    ASSERT_TRUE(Testing::waitUntil([&] { return capture()->state() == OptionsCaptureManager::State::idle(); }));
    ASSERT_EQ(sessions().size(), 1u);
    EXPECT_TRUE(sessions()[0].endedTs);
    ASSERT_NE(container().streamingService(), nullptr);
    EXPECT_TRUE(container().streamingService()->equityKeys().isEmpty());

    // Bob has no broker account: the sign-in does not connect and capture
    // stays off.
    ASSERT_TRUE(Testing::waitUntil([&] { return container().authService()->state().needsSignIn(); }));
    EXPECT_EQ(capture()->state(), OptionsCaptureManager::State::idle());

    // Sign-out drops every broker service.
    container().updateSupabaseClient(std::nullopt);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(container().authService(), nullptr);
    EXPECT_EQ(container().optionChainService(), nullptr);
    EXPECT_FALSE(connection->userID());
}

TEST_F(SchwabServiceContainerTest, AReconnectResumesTheStreamAndRestartsAFailedCapture) {
    // The broker first asks for a new sign-in: nothing streams, capture waits.
    switchTo(QStringLiteral("ada@example.com"), Answer::error(401, R"({"reauthenticationRequired":true})"));
    auto* auth = container().authService();
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->state().needsSignIn(); }));
    auto* streaming = container().streamingService();
    auto subscribing = streaming->subscribeEquity(QStringLiteral("QQQ"));
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == StreamKind::waitingForSchwab; }));

    // States other than "connected" change nothing.
    for (const auto& state : {ConnectionState::reconnectRequired("expired"), ConnectionState::unavailable("later"),
                              ConnectionState::checking(), ConnectionState::notConnected()}) {
        run(container().handleConnectionState(state));
        EXPECT_EQ(capture()->state(), OptionsCaptureManager::State::idle()) << state.debugText();
    }

    // A capture that failed (the broker refused the chain) is started again
    // by the next connection, with the manager's own symbol.
    schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(R"({"errors":[]})", 500); };
    run(capture()->start(QStringLiteral("iwm"), capture()->capturePolicy()));
    ASSERT_EQ(capture()->state().kind, OptionsCaptureManager::State::Kind::error);
    schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(chainBody()); };

    // The user signs in to the broker again: the container resumes the
    // waiting stream with its remembered symbol and restarts capture.
    schwab.sessionAnswers = {brokerSession()};
    auto checking = auth->checkConnection();
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->isConnected(); }));
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == StreamKind::connected; }));
    EXPECT_TRUE(streaming->equityKeys().contains(QStringLiteral("QQQ")));
    ASSERT_TRUE(Testing::waitUntil([&] { return capture()->state() == OptionsCaptureManager::State::running(); }))
        << capture()->state().message.toStdString();
    EXPECT_EQ(capture()->captureSymbol(), QStringLiteral("IWM"));
    EXPECT_TRUE(streaming->equityKeys().contains(QStringLiteral("IWM")));

    // "connected" again while capture runs leaves it alone.
    const auto sessionsBefore = sessions().size();
    run(container().handleConnectionState(auth->state()));
    EXPECT_EQ(capture()->state(), OptionsCaptureManager::State::running());
    EXPECT_EQ(sessions().size(), sessionsBefore);
}

TEST_F(SchwabServiceContainerTest, TheSimulationStackRunsOverTheSharedStoreAndOutlivesUsers) {
    auto service = container().liveSimService();
    ASSERT_NE(service, nullptr);
    ASSERT_NE(openedStore, nullptr);
    EXPECT_EQ(container().liveSimSessionStore(), openedStore);
    ASSERT_NE(container().liveSimRecorder(), nullptr);
    ASSERT_NE(container().liveSimReplayService(), nullptr);
    // The service writes through the container's recorder into the shared store.
    EXPECT_EQ(service->recorder(), container().liveSimRecorder());
    EXPECT_EQ(service->sessionStore(), std::static_pointer_cast<LiveSimKit::LiveSimSessionStore>(openedStore));

    // Users come and go; the stack stays the same.
    switchTo(QStringLiteral("ada@example.com"), Answer::error(404));
    container().updateSupabaseClient(std::nullopt);
    EXPECT_EQ(container().liveSimService(), service);
    EXPECT_EQ(container().liveSimSessionStore(), openedStore);

    // A forward session while nobody is signed in: the live market data has
    // no broker services, so the session ends at once and is stored ended.
    LiveSimKit::LiveSimSession session;
    session.id = SignalKit::RandomUuidSource::shared()->next();
    session.mode = LiveSimKit::LiveSimMode::forward;
    session.symbols = {"SPY"};
    auto events = service->events(session);
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto stored = openedStore->fetchSession(session.id);
        return stored && *stored && (*stored)->endedAt.has_value();
    }));
    const auto stored = openedStore->fetchSession(session.id);
    EXPECT_NE((*stored)->status, LiveSimKit::LiveSimStatus::running);
}

TEST_F(SchwabServiceContainerWithoutSimulationTest, AStoreThatWillNotOpenLeavesOnlyTheSimulationAbsent) {
    EXPECT_EQ(failedOpens, 1);
    EXPECT_EQ(container().liveSimSessionStore(), nullptr);
    EXPECT_EQ(container().liveSimRecorder(), nullptr);
    EXPECT_EQ(container().liveSimReplayService(), nullptr);
    EXPECT_EQ(container().liveSimService(), nullptr);
    // Everything else is there.
    EXPECT_NE(capture(), nullptr);
    switchTo(QStringLiteral("ada@example.com"), brokerSession());
    EXPECT_NE(container().streamingService(), nullptr);
    EXPECT_NE(container().optionChainService(), nullptr);
    EXPECT_NE(container().accountService(), nullptr);
}

TEST(SchwabResponseLogMessageTest, KeepsTheFirstThousandCharactersOfTheBody) {
    const QString dash = QStringLiteral(" \u2014 ");
    const std::string thousand(1000, 'a');
    struct Case {
        std::string body;
        QString message;
    };
    const std::vector<Case> cases = {
        {"{}", QStringLiteral("[getAccounts] 200") + dash + QStringLiteral("{}")},
        {thousand, QStringLiteral("[getAccounts] 200") + dash + QString(1000, QLatin1Char('a'))},
        {thousand + "b",
         QStringLiteral("[getAccounts] 200") + dash + QString(1000, QLatin1Char('a')) + QStringLiteral("... [truncated]")},
        // Characters, not bytes: 1000 two-byte letters pass whole.
        {[] {
             std::string text;
             for (int i = 0; i < 1000; ++i) {
                 text += "\u00E9";
             }
             return text;
         }(),
         QStringLiteral("[getAccounts] 200") + dash + QString(1000, QChar(0x00E9))},
        // A body that looks like a format pattern is kept as it is.
        {"%1 %2", QStringLiteral("[getAccounts] 200") + dash + QStringLiteral("%1 %2")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Corvak::schwabResponseLogMessage("getAccounts", 200, c.body), c.message) << c.body.substr(0, 20);
    }
}

TEST_F(SchwabServiceContainerTest, ALoggedResponseReachesTheInAppLogAtDebugLevel) {
    schwab.accountNumbers = Json::array({Json{{"accountNumber", "1234"}, {"hashValue", "HASH"}}});
    // A client built with response logging on (the application builds none).
    auto client = factory().makeTraderClient(
        []() -> QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> { co_return std::string("broker-token"); },
        true);
    ASSERT_TRUE(client.has_value());
    auto answer = run(client->getAccountNumbers());
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(Testing::waitUntil([&] { return !debugLog.logs().isEmpty(); }));
    const auto& entry = debugLog.logs().last();
    EXPECT_EQ(entry.level, Corvak::DebugLogEntry::LogLevel::debug);
    EXPECT_EQ(entry.category, QStringLiteral("SchwabAPI"));
    EXPECT_TRUE(entry.message.startsWith(QStringLiteral("[getAccountNumbers] 200 \u2014 ["))) << entry.message.toStdString();
}

} // namespace
