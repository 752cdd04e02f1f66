/*
 * Drives the account menu and the extra application-menu entries through signed-out and signed-in
 * states and compares what they show with exact lists. The fixture builds the commands over a
 * small application menu, and a test hands them an auth manager through the shared menu state,
 * after which both menus are read back as texts. Triggered entries are observed from outside: as
 * posted notifications, as calls of the settings callback, or as requests reaching the fake back
 * end. Each test lets the manager finish loading before assigning it, so an unfinished start is
 * not mistaken for being signed out.
 */
#include "AuthFixture.h"

#include "PeloxAuth/AuthCommands.h"
#include "PeloxAuth/NotificationCenter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

using namespace AuthTesting;

// Separators become "---", so one list comparison checks wording, order and grouping together.
QStringList texts(const QList<QAction*>& actions) {
    QStringList out;
    for (const auto* action : actions) {
        out << (action->isSeparator() ? QStringLiteral("---") : action->text());
    }
    return out;
}

class AccountMenuTest : public AuthTest {
protected:
    void SetUp() override {
        // The base fills the settings that makeManager() later needs. About and Quit must exist
        // before the commands are built, because the tests check that the auth entries land
        // between them.
        AuthTest::SetUp();
        application = menuBar.addMenu(QStringLiteral("Corvak"));
        about = application->addAction(QStringLiteral("About Corvak"));
        application->addAction(QStringLiteral("Quit Corvak"));
        commands = std::make_unique<PeloxAuth::AuthCommands>(menuBar, *application, about, [this] { ++settingsOpened; }, state);
    }

    // Members are destroyed in reverse order, so the commands go before the state and the menus
    // they were given. The manager belongs to the base class and outlives the state that points to
    // it.
    QMenuBar menuBar;
    QMenu* application = nullptr;
    QAction* about = nullptr;
    PeloxAuth::AuthMenuState state;
    std::unique_ptr<PeloxAuth::AuthCommands> commands;
    int settingsOpened = 0;
};

TEST_F(AccountMenuTest, SignedOutOrWithoutASessionOwnerTheMenusOfferSignInOnly) {
    const QStringList signedOut{QStringLiteral("Not signed in"), QStringLiteral("---"), QStringLiteral("Sign In...")};
    EXPECT_EQ(texts(commands->accountMenu()->actions()), signedOut);
    EXPECT_EQ(texts(application->actions()), (QStringList{QStringLiteral("About Corvak"), QStringLiteral("Quit Corvak")}));

    makeManager();
    ASSERT_TRUE(settle());
    state.setAuthManager(manager.get());
    EXPECT_EQ(texts(commands->accountMenu()->actions()), signedOut) << "assigned but signed out";

    int signIns = 0;
    // The center is shared by the whole process, so the commands serve as context object and the
    // connection ends with them. The comparison adds 1 for showSignIn and 0 for other names.
    QObject::connect(&PeloxAuth::NotificationCenter::defaultCenter(), &PeloxAuth::NotificationCenter::posted,
                     commands.get(), [&](const QString& name) { signIns += name == PeloxAuth::Notifications::showSignIn; });
    commands->accountMenu()->actions().last()->trigger();
    EXPECT_EQ(signIns, 1);
}

TEST_F(AccountMenuTest, SignedInTheMenusShowTheUserAndSignOutEverywhere) {
    makeManager();
    ASSERT_TRUE(settle());
    state.setAuthManager(manager.get());
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw"));
    ASSERT_TRUE(run(manager->signIn(QStringLiteral("ada@example.com"), QStringLiteral("pw"))).has_value());
    // The state change is awaited separately from the sign-in result, since the menus follow the
    // manager's state.
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); }));

    EXPECT_EQ(texts(application->actions()),
              (QStringList{QStringLiteral("About Corvak"), QStringLiteral("Sign Out"), QStringLiteral("---"),
                           QStringLiteral("Signed in as: ada@example.com"), QStringLiteral("Quit Corvak")}));
    EXPECT_EQ(application->actions()[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
    EXPECT_EQ(texts(commands->accountMenu()->actions()),
              (QStringList{QStringLiteral("ada@example.com"), QStringLiteral("---"), QStringLiteral("View Profile"),
                           QStringLiteral("Account Settings..."), QStringLiteral("---"), QStringLiteral("Sign Out")}));

    int profiles = 0;
    QObject::connect(&PeloxAuth::NotificationCenter::defaultCenter(), &PeloxAuth::NotificationCenter::posted,
                     commands.get(), [&](const QString& name) { profiles += name == PeloxAuth::Notifications::showProfile; });
    // Counting separators, index 0 is the address, 1 a separator, 2 View Profile and 3 Account
    // Settings.
    commands->accountMenu()->actions()[2]->trigger();
    commands->accountMenu()->actions()[3]->trigger();
    EXPECT_EQ(profiles, 1);
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_TRUE(commands->accountMenu()->actions()[3]->shortcut().isEmpty())
        << "Ctrl+, is the application's own Settings entry";
    EXPECT_TRUE(manager->isAuthenticated()) << "viewing the profile changes nothing";

    commands->accountMenu()->actions().last()->trigger();
    ASSERT_TRUE(Testing::waitUntil([&] { return !manager->isAuthenticated(); }));
    // The logout request is awaited on its own, because the local state may change before the back
    // end has seen it.
    ASSERT_TRUE(Testing::waitUntil([&] { return fake.http().requestsTo(QStringLiteral("/auth/v1/logout")).size() == 1; }));
    const auto logouts = fake.http().requestsTo(QStringLiteral("/auth/v1/logout"));
    // The global scope ends the user's sessions on other devices too, not just this one.
    EXPECT_EQ(logouts.first().queryValue(QStringLiteral("scope")), QStringLiteral("global"));
    EXPECT_EQ(texts(application->actions()), (QStringList{QStringLiteral("About Corvak"), QStringLiteral("Quit Corvak")}));
    EXPECT_EQ(commands->accountMenu()->actions().first()->text(), QStringLiteral("Not signed in"));
}

} // namespace
