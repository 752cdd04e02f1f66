// The Settings window as a signed-in user reaches it, against the fake back
// end: its shortcut beside the Account menu's entry, and the pages the
// user's role and overrides allow.
#include "Corvak/Account/BackendSession.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/MainWindowContent.h"
#include "Corvak/Shell/SettingsWindow.h"
#include "Corvak/Shell/SignInFlowSurface.h"
#include "Corvak/Shell/MainShellView.h"
#include "Corvak/Shell/PagePermissions.h"
#include "Corvak/Shell/WindowRoot.h"
#include "Corvak/Shell/SignInGateView.h"
#include "Corvak/UserAdmin/CorvakAccess.h"
#include "Corvak/tests/BackendAppOptions.h"

#include "PeloxAuthChrome/CachedAsyncImage.h"
#include "PeloxAuthChrome/GoogleAccountStatusCard.h"
#include "PeloxAuthChrome/LaunchView.h"
#include "PeloxAuthDesktop/SplitAuthView.h"
#include "PeloxAuthScreens/AuthAlertRow.h"
#include "PeloxAuthScreens/EmailVerificationView.h"
#include "PeloxAuthDesktop/ThemedAuthComponents.h"
#include "PeloxAuthOnboarding/MacOnboardingView.h"
#include "PeloxAuthScreens/PeloxAuthTemplates.h"
#include "PeloxAuthScreens/PeloxTemplatePrimitives.h"
#include "SettingsKit/Content/SettingsPageRow.h"
#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "SettingsKit/Permissions/PermissionService.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Backend/Realtime.h"
#include "platform/Clock/ManualClock.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/FakeBackend/AdminUsersFixture.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QMessageBox>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Corvak;

namespace {

// The clock starts at midnight UTC on 1 January 2026, later than the granted_at date that revoke()
// writes.
const Clock::Instant accessTestStart = Clock::fromEpochMilliseconds(1'767'225'600'000);

// Each test gets its own fake back end with two accounts, ada as a plain user and maya as an
// administrator, and builds the app over it with options(). Data seeded here or at the start of a
// test is in place before the app signs anyone in.
class SettingsAccessTest : public ::testing::Test {
protected:
    SettingsAccessTest() {
        userID = fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("right"));
        adminID = fake.addUser(QStringLiteral("maya@example.com"), QStringLiteral("right"));
        Testing::AdminProfileSeed ada{userID, QStringLiteral("ada"), QStringLiteral("Ada"), QStringLiteral("King"),
                                      QStringLiteral("ada@example.com")};
        Testing::AdminProfileSeed maya{adminID, QStringLiteral("maya"), QStringLiteral("Maya"),
                                       QStringLiteral("Hartley"), QStringLiteral("maya@example.com")};
        // The administrator is marked twice in the profile, by the role name and by the flag. ada
        // keeps the seed's defaults for both.
        maya.systemRole = QStringLiteral("admin");
        maya.isAdmin = true;
        QList<Coding::Json> pages;
        // The served catalogue is built from the app's own page definitions, so the keys the tests
        // revoke or change are the keys the app asks about.
        for (const auto& page : CorvakAccess::pageDefinitions()) {
            pages << Testing::permissionDefinitionRow(page.key, page.displayName, page.section);
        }
        Testing::serveAdminUsers(fake, {Testing::adminProfileRow(ada), Testing::adminProfileRow(maya)}, pages);
    }

    // Takes one page away from a user, as an administrator's override would.
    void revoke(const QUuid& user, const char* key) {
        // Rows are matched by id, and each call makes a new id, so revoking two pages leaves two
        // rows. Call it before the app starts if the first sync is to contain the override.
        fake.upsertRow(QStringLiteral("user_permission_overrides"),
                       Coding::Json{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                                    {"user_id", user.toString(QUuid::WithoutBraces).toUpper().toStdString()},
                                    {"permission_key", key},
                                    {"mode", "REVOKE"},
                                    {"granted_by", nullptr},
                                    {"granted_at", "2025-11-02T14:30:00.000Z"},
                                    {"expires_at", nullptr}},
                       {QStringLiteral("id")});
    }

    // The page titles the Settings window's sidebar lists now.
    static QStringList listedPages(SettingsWindow* window) {
        QStringList titles;
        // A missing window or view counts as an empty list, so callers can poll this from
        // waitUntil() before the view exists.
        if (window == nullptr || window->settingsView() == nullptr) {
            return titles;
        }
        for (auto* row : window->findChildren<SettingsKit::SettingsPageRow*>("sidebarNavigationLink")) {
            // A row may exist and still be hidden, so only visible rows count as listed.
            if (row->isVisible()) {
                titles.append(row->tag().title);
            }
        }
        return titles;
    }

    // The app works against the fixture's back end, secret store and clock, and its archive path
    // lies in a temporary folder. These members must outlive the app, which holds because each
    // test creates the app as a local variable.
    CorvakApp::Options options() {
        return CorvakTests::backendAppOptions(fake, store, clock, robinhoodFolder.filePath(QStringLiteral("archive")), {{"SUPABASE_HOST", "127.0.0.1"}});
    }

    // Signs the user in through the session owner and waits for the window's content.
    bool signIn(CorvakApp& app, MainWindow& window, const QString& email = QStringLiteral("ada@example.com")) {
        // Returns false if the window has no sign-in gate or the session never finishes loading,
        // so callers wrap the call in ASSERT_TRUE.
        auto* gate = window.content().findChild<SignInGateView*>();
        if (gate == nullptr || !Testing::waitUntil([&] { return !app.backend()->session->isLoading(); })) {
            return false;
        }
        app.backend()->session->signIn(email, QStringLiteral("right"));
        // The gate has a window root once the signed-in content is built. The pages may still
        // change after that, because permissions are synced separately and tests wait for them on
        // their own.
        return Testing::waitUntil([&] { return gate->windowRoot() != nullptr; });
    }

    Testing::TemporarySettings settings;
    Testing::TemporaryFolder robinhoodFolder;
    // The clock is declared before the back end that is constructed with it, so it is created
    // first and destroyed last. Keep this order.
    Clock::ManualClock clock{accessTestStart};
    Testing::FakeBackend fake{clock};
    std::shared_ptr<OAuth::MemorySecretStore> store = std::make_shared<OAuth::MemorySecretStore>();
    QUuid userID;
    QUuid adminID;
};

TEST_F(SettingsAccessTest, CtrlCommaOpensTheSettingsWindowBesideTheAccountMenu) {
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    ASSERT_TRUE(signIn(app, window));
    auto* account = window.menuBar()->findChild<QMenu*>(QStringLiteral("accountMenu"));
    ASSERT_NE(account, nullptr);
    QAction* accountSettings = nullptr;
    // The entry is polled for because the menu may be filled some time after sign-in() has
    // returned.
    ASSERT_TRUE(Testing::waitUntil([&] {
        for (auto* action : account->actions()) {
            if (action->text() == QStringLiteral("Account Settings...")) {
                accountSettings = action;
            }
        }
        return accountSettings != nullptr;
    })) << "the signed-in Account menu lists its settings entry";
    // Qt treats a shortcut that two enabled actions share as ambiguous and triggers neither, so
    // the menu entry must not carry the key as well.
    EXPECT_TRUE(accountSettings->shortcut().isEmpty()) << "one action owns Ctrl+,";

    // Qt delivers window shortcuts to the active window, so the key press has to wait for
    // activation.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    SettingsWindow* settingsWindow = nullptr;
    // The settings window is searched for among the main window's children on each poll, since it
    // may not exist right after the key press.
    EXPECT_TRUE(Testing::waitUntil([&] {
        settingsWindow = window.findChild<SettingsWindow*>();
        return settingsWindow != nullptr && settingsWindow->isVisible();
    })) << "Ctrl+, in the main window shows the Settings window";
}

TEST_F(SettingsAccessTest, TheSettingsWindowListsOnlyThePagesTheSignedInUserMayUse) {
    // Both overrides are stored before the app starts, so the first permission sync already
    // contains them. One takes away a settings page, the other a section of the main window.
    revoke(userID, "settings.updates");
    revoke(userID, "section.termLibrary");
    CorvakApp app(options());
    ASSERT_NE(app.pagePermissions(), nullptr);
    MainWindow window(app);
    window.show();
    ASSERT_TRUE(signIn(app, window));
    auto& service = app.pagePermissions()->service();
    // The user id alone would not show that the permissions have arrived. The sync time is needed
    // too before the results below mean anything.
    ASSERT_TRUE(Testing::waitUntil([&] { return service.currentUserId() == userID && service.lastSyncedAt(); }))
        << "the bridge starts the service for the signed-in user";
    EXPECT_EQ(service.currentRole(), QStringLiteral("user"));
    auto* gate = window.content().findChild<SignInGateView*>();
    ASSERT_TRUE(Testing::waitUntil([&] {
        return !gate->windowRoot()->shell().sidebarRows(AppSectionGroup::reference).contains(AppSection::termLibrary);
    })) << "the main window's sidebar drops the section the user may not open";
    // Another section of the same group is still there, so the one that vanished was removed by
    // its override and not because the whole group is empty.
    EXPECT_TRUE(gate->windowRoot()->shell().sidebarRows(AppSectionGroup::reference).contains(AppSection::algorithmLibrary));
    gate->windowRoot()->openSectionLink(AppSections::openLink(AppSection::termLibrary));
    EXPECT_NE(gate->windowRoot()->navigation().selectedSection(), AppSection::termLibrary) << "nor does a link open it";
    // The same kind of link does open a permitted section. This shows that the refusal above came
    // from the permission and not from a link that never works.
    gate->windowRoot()->openSectionLink(AppSections::openLink(AppSection::algorithmLibrary));
    EXPECT_EQ(gate->windowRoot()->navigation().selectedSection(), AppSection::algorithmLibrary);
    auto* settingsWindow = SettingsWindow::open(&window);
    // Waits for a page the user may see before checking for absent ones. On a list that is still
    // empty, the checks for missing pages would pass without proving anything.
    ASSERT_TRUE(Testing::waitUntil([&] { return listedPages(settingsWindow).contains("Sign-In"); }))
        << listedPages(settingsWindow).join(", ").toStdString();
    EXPECT_FALSE(listedPages(settingsWindow).contains("Updates")) << "the user's override takes the page away";
    EXPECT_TRUE(listedPages(settingsWindow).contains("Themes"));
    EXPECT_FALSE(listedPages(settingsWindow).contains("Users")) << "a plain user manages nobody";

    // The administrator's change reaches the open window through the change channels.
    auto& realtime = dynamic_cast<BackendSession&>(*app.backend()->session).client().realtime();
    // Both channels must have joined before the row is changed. A change published earlier could
    // be missed, and the open window would then never update.
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto channels = realtime.channels();
        return channels.size() == 2 && std::all_of(channels.begin(), channels.end(), [](auto* channel) {
                   return channel->state() == Backend::RealtimeChannel::State::joined;
               });
    })) << "the user's and the global channel";
    // Taken before the change, so the comparison below shows that a new refresh ran and that the
    // list did not change for some other reason.
    const int refreshes = service.refreshesStarted();
    // The row is matched by its key, so it replaces the seeded definition of the page. The last
    // argument, false, switches the page off.
    fake.upsertRow(QStringLiteral("permissions"),
                   Testing::permissionDefinitionRow(QStringLiteral("settings.themes"), QStringLiteral("Themes"),
                                                    QStringLiteral("Settings"), false),
                   {QStringLiteral("key")});
    EXPECT_TRUE(Testing::waitUntil([&] { return !listedPages(settingsWindow).contains("Themes"); }))
        << "a page switched off for everyone leaves the list";
    EXPECT_GT(service.refreshesStarted(), refreshes);

    // Sign-out resets the service; the next user gets their own pages.
    app.backend()->session->signOut();
    // The service learns of the sign-out through the session, so the test waits for the user id to
    // be cleared before it looks at the permissions.
    ASSERT_TRUE(Testing::waitUntil([&] { return !service.currentUserId().has_value(); }));
    EXPECT_TRUE(service.effectivePermissions().isEmpty());
    settingsWindow->close();
}

TEST_F(SettingsAccessTest, AnAdministratorSeesUserManagementOnlyOnTheBackEndsAnswer) {
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    // The back end cannot say what the administrator may do.
    fake.failTable(QStringLiteral("user_permission_overrides"), 503, QStringLiteral("503"),
                   QStringLiteral("unavailable"));
    // The failure is set up before this sign-in, so the first sync for maya already runs into it.
    ASSERT_TRUE(signIn(app, window, QStringLiteral("maya@example.com")));
    const auto permissions = app.pagePermissions();
    auto& service = permissions->service();
    // With the overrides table failing, the sync ends in an error, so the test waits for
    // lastError() here instead of lastSyncedAt().
    ASSERT_TRUE(Testing::waitUntil([&] { return service.currentUserId() == adminID && service.lastError(); }));
    const auto provider = app.backend()->profileProvider;
    ASSERT_TRUE(Testing::waitUntil([&] { return provider->isAdmin(); })) << "the profile says administrator";
    // The profile already says administrator at this point, and the page is still refused. The
    // right to manage users has to come from a sync that succeeded.
    EXPECT_FALSE(permissions->hasPermission(QStringLiteral("admin.manage_users")));
    EXPECT_TRUE(permissions->hasPermission(QStringLiteral("settings.account"))) << "the default role's pages meanwhile";
    auto* settingsWindow = SettingsWindow::open(&window);
    ASSERT_TRUE(Testing::waitUntil([&] { return listedPages(settingsWindow).contains("Sign-In"); }));
    EXPECT_FALSE(listedPages(settingsWindow).contains("Users"));

    // Once it answers, the administrator's page is there.
    fake.clearFailure(QStringLiteral("user_permission_overrides"));
    settingsWindow->close();
    // Carries out deletions queued with deleteLater() now, so a settings window that closing has
    // marked for deletion is gone before the next sign-in and open().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.backend()->session->signOut();
    // Waits until the old user is gone. maya signs in again below, so without this wait the check
    // for her id could be met by the session that is ending.
    ASSERT_TRUE(Testing::waitUntil([&] { return !service.currentUserId().has_value(); }));
    ASSERT_TRUE(signIn(app, window, QStringLiteral("maya@example.com")));
    // The fresh sign-in leads to a new sync, and with the failure cleared it now ends with a sync
    // time.
    ASSERT_TRUE(Testing::waitUntil([&] { return service.currentUserId() == adminID && service.lastSyncedAt(); }));
    EXPECT_TRUE(permissions->hasPermission(QStringLiteral("admin.manage_users")));
    settingsWindow = SettingsWindow::open(&window);
    EXPECT_TRUE(Testing::waitUntil([&] { return listedPages(settingsWindow).contains("Users"); }))
        << listedPages(settingsWindow).join(", ").toStdString();
    settingsWindow->close();
}

TEST_F(SettingsAccessTest, AnEmptyPageCatalogueIsFilledWithCorvaksPages) {
    // Starts the catalogue table over without rows, in place of the one the fixture filled. The
    // unique key is set again so that a page key can occur once.
    fake.createTable(QStringLiteral("permissions"));
    fake.addUniqueKey(QStringLiteral("permissions"), {QStringLiteral("key")});
    // Only a super administrator writes the catalogue; anyone else's app uses its pages unstored.
    const auto sueID = fake.addUser(QStringLiteral("sue@example.com"), QStringLiteral("right"));
    Testing::AdminProfileSeed sue{sueID, QStringLiteral("sue"), QStringLiteral("Sue"), QStringLiteral("Super"),
                                  QStringLiteral("sue@example.com")};
    // Role name and flag are set together, as for maya in the fixture.
    sue.systemRole = QStringLiteral("super_admin");
    sue.isSuperAdmin = true;
    // The fixture has already served the profiles, so this one is added as a further row before
    // the app starts.
    fake.upsertRow(QStringLiteral("profiles"), Testing::adminProfileRow(sue), {QStringLiteral("id")});
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    ASSERT_TRUE(signIn(app, window));
    // The sync has to be finished before the table is looked at. Otherwise it would be empty
    // simply because the app had not got that far.
    ASSERT_TRUE(Testing::waitUntil([&] { return app.pagePermissions()->service().lastSyncedAt().has_value(); }));
    EXPECT_TRUE(fake.rows(QStringLiteral("permissions")).isEmpty()) << "a plain user's app cannot store the catalogue";
    app.backend()->session->signOut();
    ASSERT_TRUE(Testing::waitUntil([&] { return !app.pagePermissions()->service().currentUserId().has_value(); }));
    ASSERT_TRUE(signIn(app, window, QStringLiteral("sue@example.com")));
    ASSERT_TRUE(Testing::waitUntil([&] { return app.pagePermissions()->service().currentUserId() == sueID; }));
    // The catalogue is written some time after the user id is known, so the rows are waited for
    // separately.
    ASSERT_TRUE(Testing::waitUntil([&] { return !fake.rows(QStringLiteral("permissions")).isEmpty(); }));
    QStringList stored;
    for (const auto& row : fake.rows(QStringLiteral("permissions"))) {
        stored << QString::fromStdString(row.value("key", std::string()));
    }
    QStringList catalogue;
    for (const auto& page : CorvakAccess::pageDefinitions()) {
        catalogue << page.key;
    }
    // Both lists are sorted because the order of the stored rows does not matter. They stay lists
    // rather than sets, so a page stored twice would still fail the comparison.
    stored.sort();
    catalogue.sort();
    EXPECT_EQ(stored, catalogue) << "page management lists the app's own pages";
}

// The developer page of the package's sign-in flows runs them over a preview
// session of its own: the right password for the signed-in user, typed into
// the page, reaches no back end and leaves the app's session as it was.
TEST_F(SettingsAccessTest, TheSignInFlowsPageNeverTouchesTheAppsSession) {
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    ASSERT_TRUE(signIn(app, window));
    // The session is kept by reference, so the checks at the end read its state after the preview
    // has run, and signedIn holds the value from before.
    const auto& session = *app.backend()->session;
    const auto signedIn = session.currentUserID();
    ASSERT_EQ(signedIn, userID);

    installSignInFlowSurface();
    // The page is found by its id in the list of developer surfaces, so the installation above
    // must come first.
    const auto& surfaces = SettingsKit::developerSurfaces();
    const auto found = std::find_if(surfaces.begin(), surfaces.end(),
                                    [](const auto& surface) { return surface.id == QStringLiteral("corvak.signInFlows"); });
    ASSERT_NE(found, surfaces.end());
    // The page is made with this widget as its host. Keep the host alive for as long as the page
    // is used.
    QWidget host;
    QWidget* page = found->make(&host);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->findChild<QWidget*>(QStringLiteral("signInFlows.welcome")), nullptr);
    ASSERT_NE(page->findChild<QWidget*>(QStringLiteral("signInFlows.onboarding")), nullptr);
    auto* split = page->findChild<QWidget*>(QStringLiteral("signInFlows.split"))->findChild<PeloxAuthDesktop::SplitAuthView*>();
    ASSERT_NE(split, nullptr);

    // A fatal gtest check leaves just the function it stands in. Inside this lambda a missing
    // field is recorded as a failure and the typing is skipped, but the test itself goes on.
    const auto type = [&](const char* name, const QString& text) {
        auto* field = split->findChild<PeloxAuthDesktop::MacEntryField*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        field->setText(text);
    };
    type("split.signIn.email", QStringLiteral("ada@example.com"));
    // This is ada's real password on the fake back end. If the page were wired to the app's
    // session, the sign-in would succeed and the wait for an error below would fail.
    type("split.signIn.password", QStringLiteral("right"));
    auto* submit = split->findChild<QAbstractButton*>(QStringLiteral("split.signIn.submit"));
    ASSERT_NE(submit, nullptr);
    submit->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return split->state().signInError().has_value(); }))
        << "the preview's back end is a closed port, so the sign-in fails";
    EXPECT_FALSE(split->state().signInLoading());

    // The email template signs in through the same kind of preview session.
    auto* email = page->findChild<PeloxAuth::PeloxEmailAuthTemplate*>();
    ASSERT_NE(email, nullptr);
    for (const auto& [name, text] : {std::pair{"template.email", "ada@example.com"}, std::pair{"template.password", "right"}}) {
        auto* field = email->findChild<PeloxAuth::PeloxTemplateTextField*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        field->input()->setText(QString::fromLatin1(text));
    }
    // submit() is called directly, not through a button, so the test first checks that the two
    // filled fields are enough for the form.
    ASSERT_TRUE(email->canSubmit());
    email->submit();
    // Not working is also true before an attempt has begun. The error message is what shows that
    // one was made and has ended.
    ASSERT_TRUE(Testing::waitUntil([&] { return !email->isWorking() && email->errorMessage().has_value(); }));

    EXPECT_TRUE(session.isAuthenticated());
    EXPECT_EQ(session.currentUserID(), signedIn);

    // The onboarding card also opens in a window of its own, which skipping closes.
    auto* open = page->findChild<QAbstractButton*>(QStringLiteral("signInFlows.openOnboardingWindow"));
    ASSERT_NE(open, nullptr);
    open->click();
    // A QPointer turns null when its widget is destroyed, so it can still be asked after the
    // window has closed.
    QPointer<QWidget> onboarding;
    // The window is separate from the page, so it is looked for by object name among the
    // application's top-level widgets and not below page.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("pelox-onboarding") && top->isVisible()) {
            onboarding = top;
        }
    }
    ASSERT_NE(onboarding, nullptr);
    auto* card = onboarding->findChild<PeloxAuthOnboarding::MacOnboardingView*>();
    ASSERT_NE(card, nullptr);
    card->leftButton()->click();
    // The window may be hidden or deleted when it closes, and either counts. The null test comes
    // first so that a deleted window is not touched.
    EXPECT_TRUE(Testing::waitUntil([&] { return onboarding.isNull() || !onboarding->isVisible(); }));
}

// The page's compact flow, profile header, launch view and Google account
// views are wired to the preview session: the compact sign-in fails at the
// closed port, its verification step opens and goes back, the header loads
// the loopback picture, Replay runs the launch again, and every Google state
// comes from the link model. The app's session stays as it was throughout.
TEST_F(SettingsAccessTest, TheSignInFlowsPageFurtherTabsUseThePreviewSession) {
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    ASSERT_TRUE(signIn(app, window));
    const auto& session = *app.backend()->session;
    const auto signedIn = session.currentUserID();
    // A count taken after sign-in, so mails sent up to now do not matter and just an increase
    // would fail the check at the end.
    const auto mailsBefore = fake.mails().size();

    installSignInFlowSurface();
    const auto& surfaces = SettingsKit::developerSurfaces();
    const auto found = std::find_if(surfaces.begin(), surfaces.end(),
                                    [](const auto& surface) { return surface.id == QStringLiteral("corvak.signInFlows"); });
    ASSERT_NE(found, surfaces.end());
    QWidget host;
    // This test needs the page to be a tab widget itself. The cast gives null for any other type,
    // and the next line stops the test then.
    auto* tabs = qobject_cast<QTabWidget*>(found->make(&host));
    ASSERT_NE(tabs, nullptr);
    // The host must be shown, because isVisible() is false for widgets below a hidden parent and
    // the waits below depend on it.
    host.show();
    // Finds a tab by its page's object name, so the order of the tabs may change. It also makes
    // the tab current, since widgets on a tab that is not shown do not count as visible. An
    // unknown name gives null.
    const auto showTab = [&](const char* name) -> QWidget* {
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->widget(index)->objectName() == QString::fromLatin1(name)) {
                tabs->setCurrentIndex(index);
                return tabs->widget(index);
            }
        }
        return nullptr;
    };

    // Compact flow: a sign-in with the user's right password fails at the preview's closed port.
    QWidget* compact = showTab("signInFlows.compact");
    ASSERT_NE(compact, nullptr);
    auto* email = compact->findChild<QLineEdit*>(QStringLiteral("compact.email"));
    auto* password = compact->findChild<QLineEdit*>(QStringLiteral("compact.password"));
    ASSERT_NE(email, nullptr);
    ASSERT_NE(password, nullptr);
    email->setText(QStringLiteral("ada@example.com"));
    password->setText(QStringLiteral("right"));
    auto* submit = compact->findChild<QAbstractButton*>(QStringLiteral("compact.submit"));
    ASSERT_NE(submit, nullptr);
    // A click on a disabled button does nothing, so the test makes sure the two filled fields have
    // enabled it.
    ASSERT_TRUE(submit->isEnabled());
    submit->click();
    // The alert is looked up again on each poll, because it need not exist before the attempt has
    // failed.
    ASSERT_TRUE(Testing::waitUntil([&] {
        auto* alert = compact->findChild<PeloxAuth::AuthAlertRow*>(QStringLiteral("compact.alert"));
        return alert && !alert->message().isEmpty();
    }));
    auto* verify = compact->findChild<QAbstractButton*>(QStringLiteral("compact.verify"));
    ASSERT_NE(verify, nullptr);
    verify->click();
    PeloxAuth::EmailVerificationView* verification = nullptr;
    ASSERT_TRUE(Testing::waitUntil([&] {
        verification = compact->findChild<PeloxAuth::EmailVerificationView*>(QStringLiteral("compact.verification"));
        return verification && verification->isVisible();
    }));
    verification->resend();
    // The result of the resend can be read once the view is idle again. Both sides are checked
    // then: nothing marked as sent, and an error shown.
    ASSERT_TRUE(Testing::waitUntil([&] { return !verification->isWorking(); }));
    EXPECT_FALSE(verification->didResend()) << "the closed port sends no mail";
    EXPECT_FALSE(verification->errorMessage().isEmpty());
    auto* back = verification->findChild<QAbstractButton*>(QStringLiteral("auth.back"));
    ASSERT_NE(back, nullptr);
    back->click();
    // Going back must show the sign-in step with the address still filled in. The field is
    // searched for anew, as the pointer from the first visit may no longer be valid.
    ASSERT_TRUE(Testing::waitUntil([&] {
        auto* field = compact->findChild<QLineEdit*>(QStringLiteral("compact.email"));
        return field && field->isVisible() && field->text() == QStringLiteral("ada@example.com");
    }));
    // The reset step asks the same closed port, which answers with a failure.
    QAbstractButton* forgot = nullptr;
    ASSERT_TRUE(Testing::waitUntil([&] {
        forgot = compact->findChild<QAbstractButton*>(QStringLiteral("compact.forgot"));
        return forgot && forgot->isVisible();
    }));
    forgot->click();
    QAbstractButton* reset = nullptr;
    // The sign-in step and the reset step use the same name for their submit button. The missing
    // password field tells them apart, so the click below cannot press the sign-in button by
    // mistake.
    ASSERT_TRUE(Testing::waitUntil([&] {
        reset = compact->findChild<QAbstractButton*>(QStringLiteral("compact.submit"));
        return reset && reset->isVisible() && !compact->findChild<QLineEdit*>(QStringLiteral("compact.password"));
    }));
    reset->click();
    ASSERT_TRUE(Testing::waitUntil([&] {
        auto* alert = compact->findChild<PeloxAuth::AuthAlertRow*>(QStringLiteral("compact.alert"));
        return alert && !alert->message().isEmpty();
    }));

    // Profile header: the preview user's picture comes from the loopback service.
    QWidget* profile = showTab("signInFlows.profileHeader");
    ASSERT_NE(profile, nullptr);
    auto* picture = profile->findChild<PeloxAuthChrome::CachedAsyncImage*>(QStringLiteral("profileHeader.picture"));
    ASSERT_NE(picture, nullptr);
    // The url is optional, so its presence is checked before it is dereferenced on the next line.
    ASSERT_TRUE(picture->url().has_value());
    EXPECT_EQ(picture->url()->host(), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(Testing::waitUntil(
        [&] { return picture->state() == PeloxAuthChrome::CachedAsyncImage::State::loaded; }));
    auto* name = profile->findChild<QLabel*>(QStringLiteral("profileHeader.name"));
    ASSERT_NE(name, nullptr);
    // The app's own user is seeded as Ada King. The different surname shows that the header takes
    // its name from the preview user.
    EXPECT_EQ(name->text(), QStringLiteral("Ada Lovelace"));

    // Launch: the view runs and Replay starts it again.
    QWidget* launchPage = showTab("signInFlows.launch");
    ASSERT_NE(launchPage, nullptr);
    auto* launch = launchPage->findChild<PeloxAuthChrome::LaunchView*>(QStringLiteral("signInFlows.launchView"));
    ASSERT_NE(launch, nullptr);
    auto* replay = launchPage->findChild<QAbstractButton*>(QStringLiteral("signInFlows.replayLaunch"));
    ASSERT_NE(replay, nullptr);
    // The first run must be over before Replay is pressed, or isRunning() would be true without a
    // restart. The wait gets an explicit limit of ten seconds.
    ASSERT_TRUE(Testing::waitUntil([&] { return !launch->isRunning(); }, std::chrono::seconds(10)));
    replay->click();
    // Checked directly after the click without a wait, so Replay has to start the launch within
    // the click itself.
    EXPECT_TRUE(launch->isRunning());

    // Google account: connected, refused and signed-out states from the link model.
    QWidget* google = showTab("signInFlows.google");
    ASSERT_NE(google, nullptr);
    auto* status = google->findChild<QLabel*>(QStringLiteral("google.status"));
    auto* detail = google->findChild<QLabel*>(QStringLiteral("google.detail"));
    ASSERT_NE(status, nullptr);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("Not connected"));
    // As with the typing helper in the test before, a missing button is recorded as a failure but
    // does not end the test.
    const auto press = [&](const char* button) {
        auto* pressed = google->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(pressed, nullptr) << button;
        pressed->click();
    };
    press("google.stateConnected");
    // The detail text is filled in later than the click, so it is waited for. Once it is there,
    // the status is compared by its beginning, since the account's name follows.
    ASSERT_TRUE(Testing::waitUntil([&] { return !detail->text().isEmpty(); }));
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Connected as ")));
    // The refresh service records the fresh token; its write to the preview
    // user's row fails at the closed port and is ignored.
    press("google.refreshNow");
    ASSERT_TRUE(Testing::waitUntil([&] { return detail->text().startsWith(QStringLiteral("Refreshed.")); }))
        << detail->text().toStdString();
    press("google.stateExpired");
    // A text with "valid until" would describe a token that still holds, so the wait asks for a
    // detail that is filled in and does not say that.
    ASSERT_TRUE(Testing::waitUntil([&] { return detail->text() != QString() && !detail->text().contains("valid until"); }))
        << "an expired token is renewed at the closed port, which refuses";
    press("google.stateSignedOut");
    // Signing out is checked without a wait, so the status has to be back to its starting text as
    // soon as the click returns.
    EXPECT_EQ(status->text(), QStringLiteral("Not connected"));
    press("google.connectButton");
    ASSERT_TRUE(Testing::waitUntil([&] { return !detail->text().isEmpty(); }))
        << "the preview's Google sign-in has no client, so connecting fails at once";
    // Connecting may leave a message box open as a top-level window. Any such box is closed here
    // so that it does not stay around for the tests that follow.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            box->close();
        }
    }

    // Checked after the last tab has been used, so one look covers the compact flow, the header,
    // the launch view and the Google states together.
    EXPECT_TRUE(session.isAuthenticated());
    EXPECT_EQ(session.currentUserID(), signedIn);
    EXPECT_EQ(fake.mails().size(), mailsBefore) << "no resend or reset reached the app's back end";
}

} // namespace
