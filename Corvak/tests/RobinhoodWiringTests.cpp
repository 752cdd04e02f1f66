// The Robinhood connection in the running app, against the fake Robinhood:
// the hosts it takes from the configuration, the local user it gets without a
// back end, the status row and section of every window, the sign-in from the
// row through the loopback listener, and the "corvak://robinhood/callback"
// links the router hands it.
#include "Corvak/Demo/DemoMode.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Navigation/AppSection.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodConnection.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodConnectionViews.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/SessionHandOver.h"
#include "Corvak/Shell/WindowRoot.h"

#include "platform/Clock/ManualClock.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Corvak;

namespace {

// A fixed start keeps the tests from depending on the machine's time. The app and the fake
// Robinhood share the clock that begins here.
const Clock::Instant testStart = Clock::fromEpochMilliseconds(1'767'225'600'000);

class RobinhoodWiringTest : public ::testing::Test {
protected:
    RobinhoodWiringTest() {
        robinhood.tools = {Testing::FakeRobinhood::tool(QStringLiteral("get_accounts"))};
    }

    // All three hosts lead to the fake. A key left out would fall back to its default, as the
    // agent host does in the first test, and the app would then aim at the real service.
    QJsonObject hosts() const {
        return {{"ROBINHOOD_AGENT_HOST", robinhood.origin()},
                {"ROBINHOOD_WEB_HOST", robinhood.origin()},
                {"ROBINHOOD_API_HOST", robinhood.origin()}};
    }

    CorvakApp::Options options(QJsonObject list) {
        CorvakApp::Options options;
        // This has to be false for the app to make a connection at all; the test host case below
        // turns it on and gets none.
        options.testHost = false;
        // Without a factory there is no back end to sign in to, so the app hands over its local
        // user instead.
        options.backendFactory = {};
        options.propertyList = AppInfo::PropertyList(std::move(list), {});
        // The app gets plain pointers to the clock and to the browser context, both owned by the
        // fixture. Each test's app is a local variable and so is gone before them.
        options.robinhood.clock = &clock;
        options.robinhood.secrets = secrets;
        options.robinhood.archiveFolder = folder.filePath(QStringLiteral("store")).toStdString();
        options.robinhood.exportsDataFolder = folder.filePath(QStringLiteral("data")).toStdString();
        options.robinhood.automaticallyRetries = false;
        // The fake's authorize page approves at once and sends the "browser" to the app's listener.
        options.robinhood.openBrowser = DemoMode::loopbackSignInOpener(&browserContext);
        return options;
    }

    // The order of these members matters: the fake is built from the clock, so the clock has to
    // come first and is destroyed after it.
    Testing::TemporarySettings settings;
    Testing::TemporaryFolder folder;
    Clock::ManualClock clock{testStart};
    Testing::FakeRobinhood robinhood{clock};
    std::shared_ptr<OAuth::MemorySecretStore> secrets = std::make_shared<OAuth::MemorySecretStore>();
    QObject browserContext;
};

TEST_F(RobinhoodWiringTest, TheHostsComeFromTheConfigurationAndNeverInClearTextToAnotherComputer) {
    struct Case {
        const char* key;
        const char* value;
        const char* agentHost; // empty: refused
    };
    const Case cases[] = {
        {"", "", "https://agent.robinhood.com"},
        {"ROBINHOOD_AGENT_HOST", "http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
        {"ROBINHOOD_AGENT_HOST", "https://agent.example.com", "https://agent.example.com"},
        {"ROBINHOOD_AGENT_HOST", "http://agent.example.com", ""},
        {"ROBINHOOD_API_HOST", "http://10.0.0.2", ""},
    };
    for (const auto& c : cases) {
        QJsonObject list;
        if (*c.key) list.insert(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        const auto found = RobinhoodConnection::endpoints(AppInfo::PropertyList(list, {}));
        // A refusal has to name the setting at fault, so that the user knows which one to correct.
        // The loop then moves on, since a refused result holds no endpoints to read.
        if (!*c.agentHost) {
            ASSERT_FALSE(found.has_value()) << c.key << " = " << c.value;
            EXPECT_TRUE(found.error().contains(QString::fromLatin1(c.key))) << found.error().toStdString();
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.key << " = " << c.value << ": " << found.error().toStdString();
        EXPECT_EQ(found->agentHost, QString::fromLatin1(c.agentHost)) << c.key << " = " << c.value;
    }

    // A refused address leaves the app without a connection, and the window without a row.
    CorvakApp app(options({{"ROBINHOOD_API_HOST", "http://10.0.0.2"}}));
    // The app starts all the same and keeps the reason as text, so code that uses robinhood() has
    // to expect a null pointer.
    EXPECT_EQ(app.robinhood(), nullptr);
    EXPECT_TRUE(app.robinhoodError().contains(QStringLiteral("ROBINHOOD_API_HOST")));
    MainWindow window(app);
    window.show();
    EXPECT_EQ(window.findChild<RobinhoodConnectionStatusView*>(), nullptr);
}

TEST_F(RobinhoodWiringTest, ATestHostHasNoConnection) {
    auto testHost = options(hosts());
    // The hosts are the ones the next test connects with, so the flag alone accounts for the
    // missing connection.
    testHost.testHost = true;
    CorvakApp app(std::move(testHost));
    EXPECT_EQ(app.robinhood(), nullptr);
}

TEST_F(RobinhoodWiringTest, TheLocalUserConnectsFromTheWindowsStatusRow) {
    CorvakApp app(options(hosts()));
    ASSERT_NE(app.robinhood(), nullptr);
    // The service belongs to the app's connection. The window is declared after the app and is
    // therefore destroyed before it.
    auto& service = app.robinhood()->service();
    MainWindow window(app);
    window.show();
    // The hand-over need not be complete when the window is shown, so the test waits for both the
    // user and the settled state before it looks at the row.
    ASSERT_TRUE(Testing::waitUntil([&] {
        return service.userID() == SessionHandOver::localUserID() &&
               service.state().kind == RobinhoodConnectionState::Kind::notConnected;
    })) << "without a back end the local user is handed over";

    auto* root = window.findChild<WindowRoot*>();
    ASSERT_NE(root, nullptr);
    const auto* environment = robinhoodWorkspaceEnvironment(root);
    ASSERT_NE(environment, nullptr);
    // The service is the app's own, the same object for the window as for the app, whereas the
    // feature state belongs to the window.
    EXPECT_EQ(environment->service, &service);
    EXPECT_EQ(environment->featureState, &root->featureState()) << "the window's own feature-state store keeps its export";

    auto* row = window.findChild<RobinhoodConnectionStatusView*>(QStringLiteral("robinhoodConnectionStatus"));
    ASSERT_NE(row, nullptr);
    // The row rebuilds on every change of state; the newest content is the one shown.
    const auto newest = [row]<typename T>(const char* name, T*) {
        // The pointer argument only lets T be deduced and is not read, which is why callers pass a
        // typed null. With no match the result is null.
        const auto found = row->findChildren<T*>(QString::fromLatin1(name));
        return found.isEmpty() ? nullptr : found.last();
    };
    // A missing line counts as "not yet", which lets waitUntil() poll this while the row is being
    // rebuilt.
    const auto statusIs = [&](const QString& text) {
        auto* line = newest("robinhoodStatusLine", static_cast<QLabel*>(nullptr));
        return line && line->text() == text;
    };
    // The button is looked up only after the text has settled; one found earlier could belong to
    // content that a rebuild has since replaced.
    ASSERT_TRUE(Testing::waitUntil([&] { return statusIs(QStringLiteral("Not connected")); }));
    auto* connect = newest("robinhoodSignIn", static_cast<QPushButton*>(nullptr));
    ASSERT_NE(connect, nullptr);
    connect->click();
    // Being connected is not enough: the sign-in must have finished too, so that the counts below
    // are read when nothing is under way. On a timeout the message shows the sign-in error.
    ASSERT_TRUE(Testing::waitUntil([&] { return service.state().isConnected() && !service.isSigningIn(); }))
        << service.signInError().value_or(QString()).toStdString();
    // One click leads to one registered redirect and one code exchange, so a sign-in that ran
    // twice would show here.
    EXPECT_EQ(robinhood.codeGrantCount(), 1);
    EXPECT_EQ(robinhood.registeredRedirects().size(), 1);
    // Only the start of the address is compared, because the listener's port is not fixed by the
    // test.
    EXPECT_TRUE(robinhood.registeredRedirects().value(0).startsWith(QStringLiteral("http://127.0.0.1:")))
        << "the sign-in returns to the loopback listener";
    ASSERT_TRUE(Testing::waitUntil([&] { return statusIs(QStringLiteral("Connected")); }));

    // The section shows the connection's screens, not the window-without-Robinhood panel.
    root->navigation().setSelectedSection(AppSection::robinhood);
    ASSERT_TRUE(Testing::waitUntil([&] { return window.findChild<RobinhoodConnectionScreen*>() != nullptr; }));
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("robinhoodUnavailableHere")), nullptr);
}

TEST_F(RobinhoodWiringTest, ACallbackLinkWithoutASignInReportsTheExpiredLink) {
    CorvakApp app(options(hosts()));
    ASSERT_NE(app.robinhood(), nullptr);
    auto& service = app.robinhood()->service();
    MainWindow window(app);
    window.show();
    // The link is opened only once the connection has settled as not connected, so the error that
    // follows comes from the missing sign-in and not from an app still starting.
    ASSERT_TRUE(Testing::waitUntil([&] { return service.state().kind == RobinhoodConnectionState::Kind::notConnected; }));
    app.openURL(QUrl(QStringLiteral("corvak://robinhood/callback?code=c&state=s")));
    ASSERT_TRUE(Testing::waitUntil([&] { return service.signInError().has_value(); }));
    EXPECT_EQ(*service.signInError(), QStringLiteral("That Robinhood sign-in link has expired. Use Connect in Robinhood to sign in."));
    // The code in the link is not exchanged: with no sign-in waiting for it, the fake sees no
    // request for a grant.
    EXPECT_EQ(robinhood.codeGrantCount(), 0);
}

} // namespace
