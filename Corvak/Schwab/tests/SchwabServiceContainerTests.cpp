// The trading services' container against the fake back end and the fake
// broker, with a real capture database: services per back-end user, what a
// change of user resets, and what a (re)connection of the broker sign-in
// resumes and starts.
#include "SchwabServiceContainerFixture.h"

namespace {

using namespace SchwabServiceContainerTesting;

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

} // namespace
