// The connection views over a real sign-in service, driven into each state
// through the fake back end's session function.
#include "SchwabTestSupport.h"

#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Schwab/SchwabSetup.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

using namespace SchwabTesting;
using Corvak::SchwabConnectionGate;
using Corvak::SchwabRequirement;
using Showing = SchwabConnectionGate::Showing;
using Answer = Testing::FakeSchwab::FunctionAnswer;

// Puts the Schwab connection views in front of a real sign-in service and checks what they show as
// its state changes. The fixture signs in the back-end client and builds the service; answer()
// scripts the session function's reply and refreshes the service, after which a test reads the
// views. Some views are built before the state changes, so they must follow the service by
// themselves. All views in a test share that one service, which is how a sign-in or an error
// raised in one place appears in another. The tests without a service cover missing setup and date
// wording.
class SchwabViewTest : public SchwabTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        signIn(*backendClient);
        auth = makeAuthService();
    }

    // Drives the service into the state the answer gives.
    void answer(Answer next) {
        // Replaces the list instead of appending, so an answer left from an earlier state cannot
        // be served to this refresh.
        schwab.sessionAnswers = {std::move(next)};
        if (!started) {
            // The client is handed over with the first answer, not in SetUp, so a test can still
            // see the checking state before it calls answer().
            auth->updateSupabaseClient(backendClient.get());
            started = true;
        }
        run(auth->refreshSession());
    }

    std::unique_ptr<Corvak::SchwabAuthService> auth;
    // The callback accepts the URL without opening anything, so a sign-in started by a test stays
    // pending until the test cancels it.
    Corvak::BrowserAuthenticationSession browser{clock, [](const QUrl&) { return true; }};
    bool started = false;
};

TEST_F(SchwabViewTest, TheGateShowsWhatEachStateAndRequirementCallFor) {
    struct Case {
        const char* name;
        std::optional<Answer> answer; // none: checking
        Showing required;
        Showing liveDataOnly;
    };
    // Checking has to stay first: it has no answer to drive it, and once answer() has run for
    // another case the service no longer is in that state. A 503 keeps a required feature's
    // content under a banner, while the two states that need a sign-in replace it with the connect
    // view.
    const Case cases[] = {
        {"checking", std::nullopt, Showing::progress, Showing::contentWithBanner},
        {"connected", Answer::session(QStringLiteral("t"), testStart + 3600s), Showing::contentWithBanner,
         Showing::contentWithBanner},
        {"unavailable", Answer::error(503), Showing::contentWithBanner, Showing::contentWithBanner},
        {"reconnect required", Answer::error(401, R"({"reauthenticationRequired":true})"), Showing::connectView,
         Showing::contentWithBanner},
        {"not connected", Answer::error(404), Showing::connectView, Showing::contentWithBanner},
    };
    for (const auto& c : cases) {
        if (c.answer) {
            answer(*c.answer);
        }
        // Both gates are built anew after the state is set, so this checks the state a gate reads
        // when it is made, not how it follows a later change.
        SchwabConnectionGate required(QStringLiteral("Options Picker"), SchwabRequirement::required, new QWidget,
                                      auth.get(), &browser, &clock);
        SchwabConnectionGate live(QStringLiteral("Options Picker"), SchwabRequirement::liveDataOnly, new QWidget,
                                  auth.get(), &browser, &clock);
        EXPECT_EQ(required.showing(), c.required) << c.name;
        EXPECT_EQ(live.showing(), c.liveDataOnly) << c.name;
    }
}

// A null service stands for an application without Schwab setup. The required gate blocks its
// feature, while the live-data gate shows plain content and has no banner at all, hence the null
// check.
TEST_F(SchwabViewTest, WithoutAServiceOnlyRequiredFeaturesAreBlocked) {
    auto* content = new QWidget;
    SchwabConnectionGate required(QStringLiteral("Account"), SchwabRequirement::required, new QWidget, nullptr, nullptr);
    SchwabConnectionGate live(QStringLiteral("Account"), SchwabRequirement::liveDataOnly, content, nullptr, nullptr);
    EXPECT_EQ(required.showing(), Showing::notConfigured);
    EXPECT_EQ(live.showing(), Showing::content);
    EXPECT_EQ(live.banner(), nullptr);
}

TEST(SchwabNotConfiguredView, FollowsTheSetupOfItsWindow) {
    QWidget window;
    Corvak::SchwabSetup setup{true, false, false, QStringLiteral("~/.config/Corvak/Info.json")};
    // Set before the view exists, so the first expectation covers reading the setup at
    // construction. The expected text comes from schwabSetupText(), which leaves the wording
    // itself out of this test.
    Corvak::setSchwabSetup(&window, setup);
    auto* view = new Corvak::SchwabNotConfiguredView(&window);
    EXPECT_EQ(view->descriptionText(), Corvak::schwabSetupText(setup));
    setup = {false, false, true, QStringLiteral("~/.config/Corvak/Info.json")};
    // The view already exists here and nothing refreshes it by hand, so the new text proves that
    // it hears of the change.
    Corvak::setSchwabSetup(&window, setup);
    EXPECT_EQ(view->descriptionText(), Corvak::schwabSetupText(setup));
    // Moved into another window, it reads that window's setup.
    QWidget other;
    const Corvak::SchwabSetup otherSetup{true, true, true, QStringLiteral("/srv/corvak/Info.json")};
    Corvak::setSchwabSetup(&other, otherSetup);
    // Reparenting also moves ownership: Qt now deletes the view with the second window, which is
    // destroyed before the first.
    view->setParent(&other);
    EXPECT_EQ(view->descriptionText(), Corvak::schwabSetupText(otherSetup));
}

TEST_F(SchwabViewTest, TheBannerNamesEachStatesAction) {
    Corvak::SchwabConnectionBanner banner(auth.get(), QStringLiteral("Price Action"), &browser, &clock);
    EXPECT_TRUE(banner.text().isEmpty()); // checking

    answer(Answer::error(404));
    EXPECT_EQ(banner.text(), QStringLiteral("Connect Schwab to see live data in Price Action."));
    EXPECT_EQ(banner.controlTitle(), QStringLiteral("Connect"));

    answer(Answer::error(401, R"({"reauthenticationRequired":true})"));
    EXPECT_EQ(banner.text(), QStringLiteral("Schwab ended this week's connection. Sign in again for live data."));
    EXPECT_EQ(banner.controlTitle(), QStringLiteral("Sign In Again"));

    // The message in the error body becomes the banner text as it stands.
    answer(Answer::error(503, R"({"message":"Schwab is down."})"));
    EXPECT_EQ(banner.text(), QStringLiteral("Schwab is down."));
    EXPECT_EQ(banner.controlTitle(), QStringLiteral("Retry"));
    // The banner is never shown on screen, so isVisible() would be false whatever its state;
    // isHidden() tells whether the button itself was hidden.
    EXPECT_FALSE(banner.retryButton()->isHidden());

    // The reminder row: strictly less than 48 hours ahead, also when past.
    answer(Answer::session(QStringLiteral("t"), clock.now() + 3600s, clock.now() + 48h));
    EXPECT_TRUE(banner.text().isEmpty());
    answer(Answer::session(QStringLiteral("t"), clock.now() + 3600s, clock.now() + 47h));
    EXPECT_EQ(banner.text(), QStringLiteral("Your Schwab connection ends tomorrow. Reconnect to start a new seven days."));
    EXPECT_EQ(banner.controlTitle(), QStringLiteral("Reconnect"));
    // The connection had 47 hours left, so 50 hours later it ended 3 hours ago. No new answer
    // arrives, so refresh() is what makes the banner read the clock again.
    clock.advance(50h);
    banner.refresh();
    EXPECT_EQ(banner.text(), QStringLiteral("Your Schwab connection ends 3 hours ago. Reconnect to start a new seven days."));
}

TEST_F(SchwabViewTest, ConnectButtonsFollowTheSignIn) {
    answer(Answer::error(404));
    Corvak::SchwabConnectView view(auth.get(), QStringLiteral("Straddles"), &browser);
    EXPECT_EQ(view.titleText(), QStringLiteral("Connect Schwab"));
    EXPECT_EQ(view.buttonTitle(), QStringLiteral("Sign In to Schwab"));
    EXPECT_EQ(view.descriptionText(), QStringLiteral("Straddles uses live quotes and account data from Schwab. Sign in once "
                                                     "and the connection works on all your devices."));
    // The same view is kept across the change, so title, button and description must all switch
    // from connecting to reconnecting.
    answer(Answer::error(401, R"({"reauthenticationRequired":true})"));
    EXPECT_EQ(view.titleText(), QStringLiteral("Reconnect Schwab"));
    EXPECT_EQ(view.buttonTitle(), QStringLiteral("Sign In Again"));
    EXPECT_EQ(view.descriptionText(),
              QStringLiteral("Schwab ends app connections every seven days. Sign in again to keep using Straddles."));

    Corvak::SchwabConnectButton one(auth.get(), QStringLiteral("Connect"), &browser);
    Corvak::SchwabConnectButton two(auth.get(), QStringLiteral("Connect"), &browser);
    one.button()->click();
    // Checked without waiting: the click has to mark the service as signing in at once, or a
    // second button could still be pressed.
    ASSERT_TRUE(auth->isSigningIn());
    EXPECT_FALSE(two.button()->isEnabled()); // every connect button waits
    EXPECT_FALSE(two.busyIndicator()->isHidden());
    EXPECT_FALSE(one.cancelButton()->isHidden());
    one.cancelButton()->click();
    // The end of a cancelled sign-in is waited for, since it need not have happened when click()
    // returns.
    ASSERT_TRUE(Testing::waitUntil([&] { return !auth->isSigningIn(); }));
    EXPECT_TRUE(two.button()->isEnabled());
    // Cancelling is the user's choice and leaves no error behind.
    EXPECT_TRUE(two.errorLabel()->isHidden());

    // The error is set on the service, not on a button, so a button that took no part in the
    // failure shows it too.
    auth->setSignInError(QStringLiteral("Couldn't disconnect Schwab: Try later."));
    EXPECT_EQ(two.errorLabel()->text(), QStringLiteral("Couldn't disconnect Schwab: Try later."));
    EXPECT_FALSE(two.errorLabel()->isHidden());
}

TEST_F(SchwabViewTest, TheStatusViewOffersOneActionAndConfirmsDisconnects) {
    Corvak::SchwabConnectionStatusView status(auth.get(), &browser, &clock);
    EXPECT_EQ(status.statusText(), QStringLiteral("Checking…"));
    EXPECT_EQ(status.actionTitle(), QStringLiteral("Retry"));

    answer(Answer::error(404));
    EXPECT_EQ(status.statusText(), QStringLiteral("Not connected"));
    EXPECT_EQ(status.actionTitle(), QStringLiteral("Connect"));

    answer(Answer::session(QStringLiteral("t"), clock.now() + 3600s, clock.now() + 3 * 24h));
    EXPECT_EQ(status.statusText(), QStringLiteral("Connected · ends in 3 days"));
    EXPECT_EQ(status.actionTitle(), QStringLiteral("Disconnect"));
    // Accounts that did not load are not shown under a line that reads "Connected".
    status.setLoadFailure(QStringLiteral("Connection refused"));
    EXPECT_EQ(status.statusText(), QStringLiteral("Signed in · accounts didn't load"));
    EXPECT_EQ(status.actionTitle(), QStringLiteral("Disconnect"));
    status.setLoadFailure({});
    EXPECT_EQ(status.statusText(), QStringLiteral("Connected · ends in 3 days"));

    bool asked = false;
    // The callback stands in for the confirmation dialog. It records that the view reports itself
    // as confirming while the question is open; returning false must end that state and send
    // nothing to the back end.
    status.requestDisconnect([&] {
        asked = status.isConfirmingDisconnect();
        return false;
    });
    EXPECT_TRUE(asked);
    EXPECT_FALSE(status.isConfirmingDisconnect());
    EXPECT_EQ(schwab.disconnectCalls, 0);
    EXPECT_TRUE(auth->isConnected());

    status.requestDisconnect([] { return true; });
    // Waits for both the call and the state, because the back end can have counted the request
    // before the service has handled its reply.
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.disconnectCalls == 1 && !auth->isConnected(); }));
    EXPECT_EQ(status.statusText(), QStringLiteral("Not connected"));
}

// The current time is passed in, so the results do not depend on the real clock. The day phrases
// fit whole days with the rest cut off: 47 hours ahead is one day, so tomorrow, and 30 hours back
// is one day, so yesterday.
TEST(RelativeDatePhrase, ReadsLikeSpeech) {
    const auto now = testStart;
    EXPECT_EQ(Corvak::relativeDatePhrase(now + 24h, now), QStringLiteral("tomorrow"));
    EXPECT_EQ(Corvak::relativeDatePhrase(now + 47h, now), QStringLiteral("tomorrow"));
    EXPECT_EQ(Corvak::relativeDatePhrase(now + 72h, now), QStringLiteral("in 3 days"));
    EXPECT_EQ(Corvak::relativeDatePhrase(now + 5h, now), QStringLiteral("in 5 hours"));
    EXPECT_EQ(Corvak::relativeDatePhrase(now - 2h, now), QStringLiteral("2 hours ago"));
    EXPECT_EQ(Corvak::relativeDatePhrase(now - 30h, now), QStringLiteral("yesterday"));
    EXPECT_EQ(Corvak::relativeDatePhrase(now + 1min, now), QStringLiteral("in 1 minute"));
}

} // namespace
