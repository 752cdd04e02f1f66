// The Settings window as a signed-in user reaches it, against the fake back
// end: its shortcut beside the Account menu's entry, and the pages the
// user's role and overrides allow.
#include "Corvak/Account/BackendSession.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/MainWindowContent.h"
#include "Corvak/Shell/SettingsWindow.h"
#include "Corvak/Shell/SignInGateView.h"

#include "platform/Clock/ManualClock.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Corvak;

namespace {

const Clock::Instant accessTestStart = Clock::fromEpochMilliseconds(1'767'225'600'000);

class SettingsAccessTest : public ::testing::Test {
protected:
    SettingsAccessTest() {
        userID = fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("right"));
        fake.createTable(QStringLiteral("profiles"),
                         {Coding::Json{{"id", userID.toString(QUuid::WithoutBraces).toStdString()},
                                       {"email", "ada@example.com"},
                                       {"first_name", "Ada"},
                                       {"last_name", "King"},
                                       {"system_role", "user"}}});
    }

    CorvakApp::Options options() {
        QJsonObject list{{"EnableSupabase", "YES"},
                         {"SUPABASE_HOST", "127.0.0.1"},
                         {"SUPABASE_URL", fake.url().toString()},
                         {"SUPABASE_ANON_KEY", fake.anonKey()},
                         {"CFBundleIdentifier", "com.corvak.tests"}};
        CorvakApp::Options options;
        options.testHost = false;
        options.propertyList = AppInfo::PropertyList(list, {});
        BackendSession::Options session;
        session.secretStore = store;
        session.clock = &clock;
        Backend::RealtimeOptions realtime;
        realtime.url = fake.realtimeUrl();
        session.realtime = realtime;
        options.backendFactory = BackendSession::factory(session);
        options.robinhood.secrets = store;
        options.robinhood.clock = &clock;
        options.robinhood.archiveFolder = robinhoodFolder.filePath(QStringLiteral("archive")).toStdString();
        return options;
    }

    // Signs the user in through the session owner and waits for the window's content.
    bool signIn(CorvakApp& app, MainWindow& window) {
        auto* gate = window.content().findChild<SignInGateView*>();
        if (gate == nullptr || !Testing::waitUntil([&] { return !app.backend()->session->isLoading(); })) {
            return false;
        }
        app.backend()->session->signIn(QStringLiteral("ada@example.com"), QStringLiteral("right"));
        return Testing::waitUntil([&] { return gate->windowRoot() != nullptr; });
    }

    Testing::TemporarySettings settings;
    Testing::TemporaryFolder robinhoodFolder;
    Clock::ManualClock clock{accessTestStart};
    Testing::FakeBackend fake{clock};
    std::shared_ptr<OAuth::MemorySecretStore> store = std::make_shared<OAuth::MemorySecretStore>();
    QUuid userID;
};

TEST_F(SettingsAccessTest, CtrlCommaOpensTheSettingsWindowBesideTheAccountMenu) {
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    ASSERT_TRUE(signIn(app, window));
    auto* account = window.menuBar()->findChild<QMenu*>(QStringLiteral("accountMenu"));
    ASSERT_NE(account, nullptr);
    QAction* accountSettings = nullptr;
    ASSERT_TRUE(Testing::waitUntil([&] {
        for (auto* action : account->actions()) {
            if (action->text() == QStringLiteral("Account Settings...")) {
                accountSettings = action;
            }
        }
        return accountSettings != nullptr;
    })) << "the signed-in Account menu lists its settings entry";
    EXPECT_TRUE(accountSettings->shortcut().isEmpty()) << "one action owns Ctrl+,";

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    SettingsWindow* settingsWindow = nullptr;
    EXPECT_TRUE(Testing::waitUntil([&] {
        settingsWindow = window.findChild<SettingsWindow*>();
        return settingsWindow != nullptr && settingsWindow->isVisible();
    })) << "Ctrl+, in the main window shows the Settings window";
}

} // namespace
