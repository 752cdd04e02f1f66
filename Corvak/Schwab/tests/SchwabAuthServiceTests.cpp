// The Schwab connection against the fake back end's Schwab functions, on the
// injected clock: sign-in, token sharing, the state mapping, retries, the
// reminder and changes of back-end user.
#include "SchwabTestSupport.h"

#include "Corvak/Routing/UrlRouter.h"
#include "Corvak/Schwab/SchwabPreferencesError.h"
#include "platform/OpenAPIRuntime/ClientError.h"
#include "testing/PrivateBus.h"
#include "testing/TemporaryFolder.h"

#include "SettingsKit/Document/Settings.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QUrlQuery>

#include <ctime>

namespace {

using namespace SchwabTesting;
using Corvak::SchwabAuthService;
using SchwabKit::SchwabAuthError;
using SchwabKit::SchwabConnectionState;
using Answer = Testing::FakeSchwab::FunctionAnswer;

class SchwabAuthServiceTest : public SchwabTest {
protected:
    Corvak::ReconnectReminderCenter reminders{clock, false};
};

TEST_F(SchwabAuthServiceTest, ServesTheCachedTokenUntilSixtySecondsAreLeft) {
    auto auth = connectedAuthService();
    ASSERT_EQ(schwab.sessionCalls, 1);

    clock.advance(3600s - 61s);
    EXPECT_EQ(run(auth->accessTokenResult()), QStringLiteral("broker-token"));
    EXPECT_EQ(schwab.sessionCalls, 1);

    schwab.sessionAnswers = {Answer::session(QStringLiteral("second"), clock.now() + 3600s)};
    clock.advance(1s);
    EXPECT_EQ(run(auth->accessTokenResult()), QStringLiteral("second"));
    EXPECT_EQ(schwab.sessionCalls, 2);
}

TEST_F(SchwabAuthServiceTest, TenConcurrentCallersShareOneSessionRequest) {
    signIn(*backendClient);
    auto slow = Answer::session(QStringLiteral("shared"), clock.now() + 3600s);
    slow.delay = 150ms;
    schwab.sessionAnswers = {slow};
    auto auth = makeAuthService();
    auth->updateSupabaseClient(backendClient.get());

    std::vector<std::optional<SchwabAuthService::TokenResult>> results(10);
    auto ask = [](SchwabAuthService* service, std::optional<SchwabAuthService::TokenResult>* out) -> QCoro::Task<> {
        auto token = co_await service->accessTokenResult();
        out->emplace(std::move(token));
    };
    for (auto& result : results) {
        auto running = ask(auth.get(), &result);
    }
    ASSERT_TRUE(Testing::waitUntil([&] {
        return std::all_of(results.begin(), results.end(), [](const auto& r) { return r.has_value(); });
    }));
    for (const auto& result : results) {
        ASSERT_TRUE(result->has_value());
        EXPECT_EQ(**result, QStringLiteral("shared"));
    }
    EXPECT_EQ(schwab.sessionCalls, 1);
}

TEST_F(SchwabAuthServiceTest, MapsEverySessionAnswerToAStateAndAnError) {
    struct Case {
        const char* name;
        Answer answer;
        SchwabConnectionState state;
        std::optional<SchwabAuthError> error;
        bool retryPending;
    };
    const auto refresh = testStart + 7 * 24h;
    const Case cases[] = {
        {"200", Answer::session(QStringLiteral("t"), testStart + 3600s, refresh),
         SchwabConnectionState::connected(refresh), std::nullopt, false},
        {"401 with the flag", Answer::error(401, R"({"reauthenticationRequired":true})"),
         SchwabConnectionState::reconnectRequired("Schwab asks you to sign in again."),
         SchwabAuthError::reauthenticationRequired("Schwab asks you to sign in again."), false},
        {"401 with the flag and a message", Answer::error(401, R"({"reauthenticationRequired":true,"message":"Sign in."})"),
         SchwabConnectionState::reconnectRequired("Sign in."), SchwabAuthError::reauthenticationRequired("Sign in."), false},
        {"401 without a body", Answer::error(401),
         SchwabConnectionState::unavailable("Schwab is temporarily unavailable."),
         SchwabAuthError::temporarilyUnavailable("Schwab is temporarily unavailable."), true},
        {"404", Answer::error(404, R"({"error":"not_found"})"), SchwabConnectionState::notConnected(),
         SchwabAuthError::notConnected(), false},
        {"503 with a message", Answer::error(503, R"({"message":"Schwab is down for maintenance."})"),
         SchwabConnectionState::unavailable("Schwab is down for maintenance."),
         SchwabAuthError::temporarilyUnavailable("Schwab is down for maintenance."), true},
        {"500 with HTML", Answer::error(500, "<html>oops</html>"),
         SchwabConnectionState::unavailable("Schwab is temporarily unavailable."),
         SchwabAuthError::temporarilyUnavailable("Schwab is temporarily unavailable."), true},
        {"relay failure", Answer::relay(), SchwabConnectionState::unavailable("Schwab is temporarily unavailable."),
         SchwabAuthError::temporarilyUnavailable("Schwab is temporarily unavailable."), true},
        {"403, the account deactivated",
         Answer::error(403, R"({"error":"account_deactivated","message":"An administrator has deactivated this Corvak )"
                            R"(account, so it can't connect Schwab."})"),
         SchwabConnectionState::unavailable("An administrator has deactivated this Corvak account, so it can't connect "
                                            "Schwab."),
         SchwabAuthError::temporarilyUnavailable("An administrator has deactivated this Corvak account, so it can't "
                                                 "connect Schwab."),
         false},
    };
    signIn(*backendClient);
    for (const auto& c : cases) {
        schwab.sessionAnswers = {c.answer};
        auto auth = makeAuthService(&reminders);
        auth->updateSupabaseClient(backendClient.get());
        const auto result = run(auth->refreshSession());
        EXPECT_EQ(auth->state(), c.state) << c.name << ": " << auth->state().debugText();
        if (c.error) {
            ASSERT_FALSE(result.has_value()) << c.name;
            EXPECT_TRUE(result.error().kind == Corvak::SchwabAuthFailure::Kind::auth) << c.name;
            EXPECT_EQ(result.error().auth, *c.error) << c.name;
            EXPECT_FALSE(auth->validCachedAccessToken().has_value()) << c.name;
        } else {
            EXPECT_TRUE(result.has_value()) << c.name;
        }
        EXPECT_EQ(auth->hasPendingRetry(), c.retryPending) << c.name;
    }
}

TEST_F(SchwabAuthServiceTest, RetriesWithADoublingDelayUpToTwoMinutes) {
    signIn(*backendClient);
    schwab.sessionAnswers = {Answer::error(503, R"({"message":"Down."})")};
    auto auth = makeAuthService();
    auth->updateSupabaseClient(backendClient.get());
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.sessionCalls == 1 && auth->hasPendingRetry(); }));
    EXPECT_EQ(auth->state(), SchwabConnectionState::unavailable("Down."));

    int calls = 1;
    for (const auto wait : {5s, 10s, 20s, 40s, 80s, 120s, 120s}) {
        clock.advance(wait - 1s);
        Testing::waitUntil([] { return false; }, 20ms);
        EXPECT_EQ(schwab.sessionCalls, calls) << "too early for the wait of " << wait.count() << " s";
        clock.advance(1s);
        ++calls;
        EXPECT_TRUE(Testing::waitUntil([&] { return schwab.sessionCalls == calls && auth->hasPendingRetry(); }))
            << "no retry after " << wait.count() << " s";
    }

    // A stored session ends the retries and resets the delay.
    schwab.sessionAnswers = {Answer::session(QStringLiteral("back"), clock.now() + 3600s)};
    clock.advance(120s);
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->isConnected(); }));
    EXPECT_FALSE(auth->hasPendingRetry());
    EXPECT_EQ(auth->retryDelay(), SchwabAuthService::initialRetryDelay);
}

TEST_F(SchwabAuthServiceTest, AnUnreachableBackEndStillServesAnUnexpiredToken) {
    auto auth = connectedAuthService();
    clock.advance(3600s - 30s);
    backend.http().stop();
    const auto before = auth->state();
    EXPECT_EQ(run(auth->accessTokenResult()), QStringLiteral("broker-token"));
    EXPECT_EQ(auth->state(), before);

    clock.advance(31s);
    const auto expired = run(auth->accessTokenResult());
    ASSERT_FALSE(expired.has_value());
    EXPECT_EQ(expired.error().auth, SchwabAuthError::temporarilyUnavailable(
                                        "Can't reach Corvak's server. Your Schwab connection is still saved."));
    EXPECT_EQ(auth->state().kind(), SchwabConnectionState::Case::unavailable);
    EXPECT_TRUE(auth->hasPendingRetry());
}

TEST_F(SchwabAuthServiceTest, AnUndecodableSessionCountsAsUnreachable) {
    signIn(*backendClient);
    schwab.sessionAnswers = {Answer::error(200, R"({"connected":true,"accessToken":"t","expiresAt":"2025-01-31 14:05:09"})")};
    auto auth = makeAuthService();
    auth->updateSupabaseClient(backendClient.get());
    const auto result = run(auth->refreshSession());
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(auth->state(),
              SchwabConnectionState::unavailable("Can't reach Corvak's server. Your Schwab connection is still saved."));
}

TEST_F(SchwabAuthServiceTest, SchedulesTheReminderADayBeforeTheConnectionEnds) {
    signIn(*backendClient);
    const auto refresh = testStart + 7 * 24h + 30s;
    schwab.sessionAnswers = {Answer::session(QStringLiteral("t"), testStart + 3600s, refresh)};
    auto auth = makeAuthService(&reminders);
    auth->updateSupabaseClient(backendClient.get());
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->isConnected(); }));
    const auto pending = reminders.pending(QString::fromLatin1(SchwabAuthService::reminderIdentifier));
    ASSERT_TRUE(pending.has_value());
    EXPECT_EQ(pending->title, QStringLiteral("Reconnect Schwab"));
    EXPECT_EQ(pending->body, QStringLiteral("Your Schwab connection ends tomorrow. Open Corvak and reconnect to keep live "
                                            "data flowing."));
    EXPECT_EQ(pending->fireAt, testStart + 6 * 24h); // the seconds dropped

    QSignalSpy delivered(&reminders, &Corvak::ReconnectReminderCenter::reminderDelivered);
    clock.advance(6 * 24h - 1s);
    EXPECT_EQ(delivered.count(), 0);
    clock.advance(1s);
    EXPECT_EQ(delivered.count(), 1);

    // A refresh expiry less than a day ahead registers nothing new; a demand
    // to sign in again removes a pending reminder.
    auth->resetSession();
    schwab.sessionAnswers = {Answer::session(QStringLiteral("t"), clock.now() + 3600s, clock.now() + 20h)};
    run(auth->refreshSession());
    EXPECT_FALSE(reminders.isPending(QString::fromLatin1(SchwabAuthService::reminderIdentifier)));
    schwab.sessionAnswers = {Answer::session(QStringLiteral("t"), clock.now() + 3600s, clock.now() + 72h)};
    run(auth->refreshSession());
    EXPECT_TRUE(reminders.isPending(QString::fromLatin1(SchwabAuthService::reminderIdentifier)));
    schwab.sessionAnswers = {Answer::error(401, R"({"reauthenticationRequired":true})")};
    run(auth->refreshSession());
    EXPECT_FALSE(reminders.isPending(QString::fromLatin1(SchwabAuthService::reminderIdentifier)));
}

TEST_F(SchwabAuthServiceTest, AChangeOfUserDropsTheRequestInFlight) {
    signIn(*backendClient);
    auto slow = Answer::session(QStringLiteral("old user's"), clock.now() + 3600s);
    slow.delay = 200ms;
    schwab.sessionAnswers = {slow};
    auto auth = makeAuthService();
    auth->updateSupabaseClient(backendClient.get());
    std::optional<SchwabAuthService::TokenResult> result;
    auto ask = [](SchwabAuthService* service, std::optional<SchwabAuthService::TokenResult>* out) -> QCoro::Task<> {
        auto token = co_await service->accessTokenResult();
        out->emplace(std::move(token));
    };
    auto running = ask(auth.get(), &result);
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.sessionCalls >= 1; }));

    // Signed out: a client without a user.
    auto made = Backend::BackendClient::make(backendOptions());
    ASSERT_TRUE(made.has_value());
    auto signedOut = std::move(*made);
    ASSERT_TRUE(Concurrency::waitFor(signedOut->auth().waitUntilLoaded()));
    const auto generation = auth->generation();
    auth->updateSupabaseClient(signedOut.get());
    EXPECT_EQ(auth->generation(), generation + 1);
    ASSERT_TRUE(Testing::waitUntil([&] { return result.has_value(); }));
    ASSERT_FALSE(result->has_value());
    EXPECT_EQ(result->error().kind, Corvak::SchwabAuthFailure::Kind::cancelled);
    Testing::waitUntil([] { return false; }, 300ms);
    // The late answer stored nothing; the state changes at the next check.
    EXPECT_FALSE(auth->validCachedAccessToken().has_value());
    EXPECT_EQ(auth->state(), SchwabConnectionState::checking());
    run(auth->checkConnection());
    EXPECT_EQ(auth->state(), SchwabConnectionState::checking());
}

class BrowserSignInTest : public SchwabAuthServiceTest {
protected:
    void SetUp() override {
        SchwabAuthServiceTest::SetUp();
        signIn(*backendClient);
        auth = makeAuthService();
        auth->updateSupabaseClient(backendClient.get());
        schwab.sessionAnswers = {Answer::error(404)};
        Testing::waitUntil([&] { return auth->state() == SchwabConnectionState::notConnected(); });
    }

    std::unique_ptr<SchwabAuthService> auth;
    QList<QUrl> opened;
    Corvak::BrowserAuthenticationSession browser{clock, [this](const QUrl& url) {
                                                     opened << url;
                                                     return true;
                                                 }};
};

TEST_F(BrowserSignInTest, CompletesThroughTheRoutersCallbackAndExchangesTheCode) {
    schwab.exchangeAnswers = {Answer::session(QStringLiteral("fresh"), clock.now() + 1800s, clock.now() + 7 * 24h)};
    auto signingIn = auth->signIn(browser);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(auth->isSigningIn());
    const auto url = opened.first();
    EXPECT_EQ(url.path(), QStringLiteral("/v1/oauth/authorize"));
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], qMakePair(QStringLiteral("response_type"), QStringLiteral("code")));
    EXPECT_EQ(items[1], qMakePair(QStringLiteral("client_id"), QStringLiteral("client-id")));
    EXPECT_EQ(items[2], qMakePair(QStringLiteral("redirect_uri"), QStringLiteral("corvak://schwab/callback")));
    const auto state = items[3].second;
    EXPECT_EQ(state, auth->pendingOAuthState());
    EXPECT_EQ(state, state.toLower());
    EXPECT_EQ(state.size(), 36);

    Corvak::UrlRouter router;
    router.setSchwabSignInTarget(auth.get());
    router.handleOpenURL(QUrl(QStringLiteral("corvak://schwab/callback?state=") + state + QStringLiteral("&code=abc%2Fdef")));
    ASSERT_TRUE(Testing::waitUntil([&] { return !auth->isSigningIn(); }));
    EXPECT_TRUE(auth->isConnected());
    EXPECT_EQ(auth->state().reconnectByDate(), clock.now() + 7 * 24h);
    EXPECT_FALSE(auth->signInError().has_value());
    EXPECT_FALSE(auth->pendingOAuthState().has_value());
    ASSERT_EQ(schwab.exchangeBodies.size(), 1);
    EXPECT_EQ(schwab.exchangeBodies[0]["code"], "abc/def");
    EXPECT_EQ(schwab.exchangeBodies[0]["redirectURI"], "corvak://schwab/callback");
    EXPECT_EQ(run(auth->accessTokenResult()), QStringLiteral("fresh"));
}

TEST_F(BrowserSignInTest, NeverStaysSigningIn) {
    // Cancel: no message.
    auto first = auth->signIn(browser);
    auth->cancelSignIn();
    ASSERT_TRUE(Testing::waitUntil([&] { return !auth->isSigningIn(); }));
    EXPECT_FALSE(auth->signInError().has_value());
    EXPECT_FALSE(auth->pendingOAuthState().has_value());

    // The browser never comes back: the time-out ends it with a sentence.
    auto second = auth->signIn(browser);
    clock.advance(Corvak::BrowserAuthenticationSession::defaultTimeout);
    ASSERT_TRUE(Testing::waitUntil([&] { return !auth->isSigningIn(); }));
    EXPECT_EQ(auth->signInError(),
              QStringLiteral("The sign-in page didn't come back in time. Use Connect Schwab to try again."));
    EXPECT_EQ(schwab.exchangeCalls, 0);
}

TEST_F(BrowserSignInTest, ReportsRefusedCallbacksAndExchanges) {
    auto signingIn = auth->signIn(browser);
    browser.deliverCallback(QUrl(QStringLiteral("corvak://schwab/callback?state=other&code=x")));
    ASSERT_TRUE(Testing::waitUntil([&] { return !auth->isSigningIn(); }));
    EXPECT_EQ(auth->signInError(), QStringLiteral("Schwab sign-in didn't finish: The sign-in response didn't match this "
                                                  "request. Please try again."));
    EXPECT_EQ(auth->state(), SchwabConnectionState::notConnected());

    schwab.exchangeAnswers = {Answer::error(400, "<html>bad</html>")};
    auto again = auth->signIn(browser);
    const auto state = *auth->pendingOAuthState();
    browser.deliverCallback(QUrl(QStringLiteral("corvak://schwab/callback?state=") + state + QStringLiteral("&code=x")));
    ASSERT_TRUE(Testing::waitUntil([&] { return !auth->isSigningIn(); }));
    EXPECT_EQ(auth->signInError(), QStringLiteral("Corvak couldn't finish connecting to Schwab: Please try again."));

    schwab.exchangeAnswers = {Answer::error(400, R"({"message":"That code was used."})")};
    auto third = auth->signIn(browser);
    browser.deliverCallback(QUrl(QStringLiteral("corvak://schwab/callback?state=") + *auth->pendingOAuthState() +
                                 QStringLiteral("&code=x")));
    ASSERT_TRUE(Testing::waitUntil([&] { return !auth->isSigningIn(); }));
    EXPECT_EQ(auth->signInError(), QStringLiteral("Corvak couldn't finish connecting to Schwab: That code was used."));
    EXPECT_EQ(auth->state(), SchwabConnectionState::notConnected());
}

TEST_F(BrowserSignInTest, AChangeOfUserEndsASignInStartedForThePreviousOne) {
    auto signingIn = auth->signIn(browser);
    ASSERT_TRUE(auth->isSigningIn());
    auto made = Backend::BackendClient::make(backendOptions());
    ASSERT_TRUE(made.has_value());
    auto signedOut = std::move(*made);
    ASSERT_TRUE(Concurrency::waitFor(signedOut->auth().waitUntilLoaded()));
    auth->updateSupabaseClient(signedOut.get());
    ASSERT_TRUE(Testing::waitUntil([&] { return !auth->isSigningIn(); }));
    EXPECT_FALSE(browser.isWaiting());
    EXPECT_FALSE(browser.deliverCallback(QUrl(QStringLiteral("corvak://schwab/callback?state=x&code=y"))));
    EXPECT_EQ(schwab.exchangeCalls, 0);
}

TEST_F(BrowserSignInTest, ARouterCallbackWithoutASignInHasExpired) {
    Corvak::UrlRouter router;
    router.setSchwabSignInTarget(auth.get());
    router.handleOpenURL(QUrl(QStringLiteral("corvak://schwab/callback?state=x&code=y")));
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->signInError().has_value(); }));
    EXPECT_EQ(auth->signInError(), QStringLiteral("That Schwab sign-in link has expired. Use Connect Schwab in Corvak to "
                                                  "sign in."));
    EXPECT_EQ(schwab.exchangeCalls, 0);
}

TEST_F(SchwabAuthServiceTest, SignInWithoutABackEndUserOnlySaysSo) {
    auto auth = makeAuthService();
    QList<QUrl> opened;
    Corvak::BrowserAuthenticationSession browser(clock, [&](const QUrl& url) {
        opened << url;
        return true;
    });
    run(auth->signIn(browser));
    EXPECT_EQ(auth->signInError(), QStringLiteral("Waiting for your Corvak sign-in."));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(auth->isSigningIn());
}

TEST_F(SchwabAuthServiceTest, DisconnectKeepsTheConnectionWhenTheBackEndRefuses) {
    auto auth = connectedAuthService();
    schwab.disconnectAnswer = Answer::error(500, R"({"message":"Try later."})");
    run(auth->disconnect());
    EXPECT_TRUE(auth->isConnected());
    EXPECT_EQ(auth->signInError(), QStringLiteral("Couldn't disconnect Schwab: Try later."));
    EXPECT_TRUE(auth->validCachedAccessToken().has_value());

    schwab.disconnectAnswer = Answer::error(200, "{}");
    run(auth->disconnect());
    EXPECT_EQ(auth->state(), SchwabConnectionState::notConnected());
    EXPECT_FALSE(auth->validCachedAccessToken().has_value());
    EXPECT_EQ(schwab.disconnectCalls, 2);
}

TEST_F(SchwabAuthServiceTest, AnEqualStateNotifiesNobody) {
    auto auth = makeAuthService();
    QSignalSpy changes(auth.get(), &SchwabAuthService::stateChanged);
    run(auth->checkConnection()); // no back-end user: checking again
    EXPECT_EQ(auth->state(), SchwabConnectionState::checking());
    EXPECT_EQ(changes.count(), 0);
}

// A stand-in for the desktop's notification service.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList titles;

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&, const QStringList&,
                const QVariantMap&, int) {
        titles << summary;
        return 1;
    }
};

TEST(ReconnectReminderCenter, AlsoNotifiesTheDesktopWhereANotificationServiceRuns) {
    // The stand-in owns the service's name on a bus of this test's own, so reminders
    // of other tests running beside this one never reach it.
    Testing::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    auto serviceBus = bus.connect();
    NotificationService service;
    ASSERT_TRUE(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                          QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    Clock::ManualClock clock(testStart);
    Corvak::ReconnectReminderCenter center(clock, bus.connect());
    center.schedule({QStringLiteral("schwab.reconnect.reminder"), QStringLiteral("Reconnect Schwab"), QStringLiteral("body"),
                     testStart + 90s});
    clock.advance(60s);
    EXPECT_TRUE(Testing::waitUntil([&] { return !service.titles.isEmpty(); }));
    EXPECT_EQ(service.titles, QStringList{QStringLiteral("Reconnect Schwab")});
}

// A local date and time, as quiet hours read the clock.
Clock::Instant localTime(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return Clock::Instant{std::chrono::seconds{std::mktime(&local)}};
}

// The reminder obeys the notification settings as they are when it is due:
// quiet hours hold it until they end, notifications off keep it back.
TEST(ReconnectReminderCenter, QuietHoursHoldTheReminderBackAndNotificationsOffWithholdIt) {
    Testing::TemporaryFolder folder;
    Clock::ManualClock clock(localTime(2026, 3, 4, 21, 0));
    SettingsKit::Settings store(folder.filePath(QStringLiteral("settings")), clock);
    store.update([](SettingsKit::SettingsData& d) {
        d.notifications.quietHoursEnabled = true;
        d.notifications.quietHoursStart = SettingsKit::quietHoursDefault(22, 0);
        d.notifications.quietHoursEnd = SettingsKit::quietHoursDefault(7, 0);
    });
    Corvak::ReconnectReminderCenter center(clock, false);
    center.setNotificationRule(Corvak::notificationRuleOf(store));
    QSignalSpy delivered(&center, &Corvak::ReconnectReminderCenter::reminderDelivered);
    QSignalSpy withheld(&center, &Corvak::ReconnectReminderCenter::reminderWithheld);
    const QString id = QString::fromLatin1(SchwabAuthService::reminderIdentifier);
    center.schedule({id, QStringLiteral("Reconnect Schwab"), QStringLiteral("body"), localTime(2026, 3, 4, 23, 0)});

    clock.set(localTime(2026, 3, 4, 23, 0));
    clock.set(localTime(2026, 3, 5, 6, 59));
    EXPECT_EQ(delivered.count(), 0);
    EXPECT_TRUE(center.isPending(id));
    clock.set(localTime(2026, 3, 5, 7, 0));
    EXPECT_TRUE(Testing::waitUntil([&] { return delivered.count() == 1; }));
    EXPECT_FALSE(center.isPending(id));

    // Turned off while it waits: it is not shown.
    center.schedule({id, QStringLiteral("Reconnect Schwab"), QStringLiteral("body"), localTime(2026, 3, 5, 12, 0)});
    store.update([](SettingsKit::SettingsData& d) { d.notifications.pushEnabled = false; });
    clock.set(localTime(2026, 3, 5, 12, 0));
    EXPECT_TRUE(Testing::waitUntil([&] { return withheld.count() == 1; }));
    EXPECT_EQ(delivered.count(), 1);
    EXPECT_FALSE(center.isPending(id));
}

TEST(SchwabOAuthConfig, RefusesMissingOrUnexpandedValues) {
    const auto config = [](const char* id, const char* callback) {
        QJsonObject values;
        values.insert(QStringLiteral("SCHWAB_CLIENT_ID"), QString::fromLatin1(id));
        values.insert(QStringLiteral("SCHWAB_CALLBACK_URL"), QString::fromLatin1(callback));
        return Corvak::SchwabOAuthConfig::fromInfoDictionary(AppInfo::PropertyList(values, {}, {}));
    };
    EXPECT_TRUE(config("id", "corvak://schwab/callback").has_value());
    EXPECT_FALSE(config("", "corvak://schwab/callback").has_value());
    EXPECT_FALSE(config("$(SCHWAB_CLIENT_ID)", "corvak://schwab/callback").has_value());
    EXPECT_FALSE(config("id", "$(SCHWAB_CALLBACK_URL)").has_value());
    EXPECT_FALSE(config("id", "not a url").has_value());
    EXPECT_EQ(Corvak::SchwabAuthService::makeFromInfoDictionary(AppInfo::PropertyList({}, {}, {}), {}), nullptr);
}

TEST(SchwabAuthFailure, FindsALostAuthorizationUnderWrappings) {
    const auto lost = Corvak::toError(Corvak::SchwabAuthFailure::from(SchwabAuthError::notConnected()));
    EXPECT_TRUE(Corvak::isSchwabReconnectRequired(lost));
    OpenAPIRuntime::ClientError client;
    client.underlyingError = lost;
    const auto wrapped = Corvak::toError(Corvak::SchwabPreferencesError::networkError(OpenAPIRuntime::asError(client)));
    EXPECT_TRUE(Corvak::isSchwabReconnectRequired(wrapped));
    EXPECT_FALSE(Corvak::isSchwabReconnectRequired(
        Corvak::toError(Corvak::SchwabAuthFailure::from(SchwabAuthError::temporarilyUnavailable("x")))));
    EXPECT_FALSE(Corvak::isSchwabReconnectRequired(Corvak::toError(Corvak::SchwabPreferencesError::unauthorized())));
}

} // namespace

#include "SchwabAuthServiceTests.moc"
