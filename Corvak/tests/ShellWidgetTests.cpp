#include "Corvak/Persistence/CorvakStorage.h"
#include "Corvak/Persistence/PersistenceController.h"
#include "Corvak/Persistence/StoreRecoveryView.h"
#include "Corvak/Shell/PersistenceStoreStatus.h"
#include "platform/Clock/ManualClock.h"
#include "testing/TemporaryFolder.h"
#include "Corvak/FeatureGuide/FeatureGuideView.h"
#include "Corvak/MeanReversion/MeanReversionDashboardView.h"
#include "Corvak/MeanReversion/MeanReversionSettingsView.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Schwab/SchwabSetup.h"
#include "Corvak/MainWindow.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/FeatureSectionPicker.h"
#include "Corvak/Shell/MainShellView.h"
#include "Corvak/Shell/MainWindowContent.h"
#include "Corvak/Shell/SectionRootView.h"
#include "Corvak/Shell/SettingsWindow.h"
#include "Corvak/Shell/SignInGateView.h"
#include "Corvak/Shell/WindowRoot.h"
#include "Corvak/TradeForensics/TradeForensicsWorkspaceView.h"
#include "Corvak/Updates/FeedUpdater.h"

#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"
#include "testing/VisibleWidgets.h"
#include "testing/WaitUntil.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace Corvak;

namespace {

CorvakApp::Options optionsWith(QJsonObject list = {}) {
    CorvakApp::Options options;
    options.testHost = false;
    options.backendFactory = {};
    options.propertyList = AppInfo::PropertyList(std::move(list), {});
    return options;
}

QJsonObject backEndEnabled() {
    return {{"EnableSupabase", "YES"}, {"SUPABASE_HOST", "db.example.com"}};
}

void clickSection(MainShellView& shell, AppSection section) {
    auto* tree = shell.sidebar();
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        for (int child = 0; child < tree->topLevelItem(top)->childCount(); ++child) {
            auto* item = tree->topLevelItem(top)->child(child);
            if (item->text(0) == AppSections::title(section)) {
                tree->setCurrentItem(item);
                return;
            }
        }
    }
    FAIL() << "no sidebar row for " << AppSections::rawValue(section).toStdString();
}

AppSection shownSection(MainShellView& shell) {
    auto* root = qobject_cast<SectionRootView*>(shell.currentDetail());
    return root ? root->section() : AppSection::optionsPicker;
}

class ShellWindowTest : public ::testing::Test {
protected:
    Testing::TemporarySettings settings;
};

TEST_F(ShellWindowTest, SectionsBackForwardAndLinksDriveTheWindow) {
    CorvakApp app(optionsWith());
    MainWindow window(app);
    window.show();
    EXPECT_EQ(window.size(), QSize(1240, 780));
    EXPECT_EQ(window.content().state(), MainWindowContent::State::noBackend);
    auto* root = window.content().windowRoot();
    ASSERT_NE(root, nullptr);
    auto& shell = root->shell();
    EXPECT_EQ(shell.sidebarRows(AppSectionGroup::research).size(), 7);
    EXPECT_EQ(shell.sidebarRows(AppSectionGroup::trading).size(), 3);
    EXPECT_EQ(shell.sidebarRows(AppSectionGroup::reference).size(), 2);
    EXPECT_FALSE(shell.backAction()->isEnabled());
    EXPECT_FALSE(shell.forwardAction()->isEnabled());

    clickSection(shell, AppSection::priceAction);
    clickSection(shell, AppSection::account);
    EXPECT_EQ(root->navigation().selectedSection(), AppSection::account);
    EXPECT_EQ(shownSection(shell), AppSection::account);
    EXPECT_TRUE(shell.backAction()->isEnabled());
    EXPECT_FALSE(shell.forwardAction()->isEnabled());

    shell.backAction()->trigger();
    EXPECT_EQ(shownSection(shell), AppSection::priceAction);
    EXPECT_EQ(shell.sidebar()->currentItem()->text(0), QStringLiteral("Price Action"));
    EXPECT_TRUE(shell.forwardAction()->isEnabled());
    shell.forwardAction()->trigger();
    EXPECT_EQ(shownSection(shell), AppSection::account);

    // Section state survives a switch away and back.
    auto holder = std::make_shared<PriceActionViewModel>();
    root->featureState().setPriceAction(holder);
    clickSection(shell, AppSection::priceAction);
    clickSection(shell, AppSection::termLibrary);
    clickSection(shell, AppSection::priceAction);
    EXPECT_EQ(root->featureState().priceAction(), holder);

    app.openURL(QUrl(QStringLiteral("corvak://open/straddleStrangle")));
    EXPECT_EQ(shownSection(shell), AppSection::straddleStrangle);
    app.openURL(QUrl(QStringLiteral("corvak://open/features"))); // reserved, access denied: ignored
    EXPECT_EQ(shownSection(shell), AppSection::straddleStrangle);
    EXPECT_EQ(QSettings().value(WindowRoot::settingsKey(QStringLiteral("main"))).toString(),
              QStringLiteral("straddleStrangle"));
}

TEST_F(ShellWindowTest, TheSidebarKeepsItsWidthFromSectionToSection) {
    CorvakApp app(optionsWith());
    MainWindow window(app);
    window.show();
    auto& shell = window.content().windowRoot()->shell();
    const AppSection sections[] = {AppSection::optionsPicker, AppSection::liveSimulation, AppSection::priceAction,
                                   AppSection::straddleStrangle, AppSection::meanReversion, AppSection::account,
                                   AppSection::robinhood, AppSection::tradeForensics, AppSection::algorithmStudio,
                                   AppSection::experimentLog, AppSection::algorithmLibrary, AppSection::termLibrary};
    // At first, then after the user drags it wider, then narrower than allowed.
    struct Case {
        std::optional<int> dragged;
        int width;
    };
    const Case cases[] = {{std::nullopt, MainShellView::sidebarIdealWidth}, {256, 256}, {120, MainShellView::sidebarMinimumWidth}};
    for (const Case& sample : cases) {
        if (sample.dragged) shell.setSidebarWidth(*sample.dragged);
        for (const AppSection section : sections) {
            SCOPED_TRACE(AppSections::rawValue(section).toStdString());
            clickSection(shell, section);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            EXPECT_EQ(shell.sidebarWidth(), sample.width);
        }
    }
}

TEST_F(ShellWindowTest, WithoutSchwabEachTradingSectionSaysSoOnce) {
    // A first start: no back end and no Schwab keys.
    CorvakApp app(optionsWith());
    MainWindow window(app);
    window.show();
    auto* root = window.content().windowRoot();
    ASSERT_NE(root, nullptr);
    const auto expected = schwabSetupText(SchwabSetup::of(app.propertyList()));
    for (const auto section : {AppSection::optionsPicker, AppSection::liveSimulation, AppSection::priceAction,
                               AppSection::straddleStrangle, AppSection::meanReversion, AppSection::account}) {
        const auto name = AppSections::rawValue(section).toStdString();
        clickSection(root->shell(), section);
        ASSERT_EQ(shownSection(root->shell()), section) << name;
        const auto shownNotices = [&] {
            return Testing::visibleWidgets<SchwabNotConfiguredView>(root->shell().currentDetail());
        };
        ASSERT_TRUE(Testing::waitUntil([&] { return !shownNotices().isEmpty(); })) << name;
        ASSERT_EQ(shownNotices().size(), 1) << name;
        EXPECT_EQ(shownNotices().front()->descriptionText(), expected) << name;
    }
}

TEST_F(ShellWindowTest, SidebarRowsShowTheirSectionSymbols) {
    CorvakApp app(optionsWith());
    MainWindow window(app);
    auto* root = window.content().windowRoot();
    ASSERT_NE(root, nullptr);
    auto* tree = root->shell().sidebar();
    int rows = 0;
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        for (int child = 0; child < tree->topLevelItem(top)->childCount(); ++child) {
            const QTreeWidgetItem* item = tree->topLevelItem(top)->child(child);
            const auto section = std::find_if(AppSections::allCases.begin(), AppSections::allCases.end(),
                                              [&](AppSection s) { return AppSections::title(s) == item->text(0); });
            ASSERT_NE(section, AppSections::allCases.end()) << item->text(0).toStdString();
            EXPECT_EQ(item->icon(0).name(), AppSections::systemImage(*section));
            EXPECT_FALSE(item->icon(0).pixmap(QSize(16, 16)).isNull());
            ++rows;
        }
    }
    EXPECT_GT(rows, 0);
}

TEST_F(ShellWindowTest, AWindowReopensOnItsLastSectionWithoutHistory) {
    QSettings().setValue(WindowRoot::settingsKey(QStringLiteral("main")), QStringLiteral("termLibrary"));
    CorvakApp app(optionsWith());
    {
        MainWindow window(app);
        window.show();
        auto* root = window.content().windowRoot();
        EXPECT_EQ(root->navigation().selectedSection(), AppSection::termLibrary);
        EXPECT_FALSE(root->shell().backAction()->isEnabled());
        clickSection(root->shell(), AppSection::account);
    }
    MainWindow reopened(app);
    reopened.show();
    EXPECT_EQ(reopened.content().windowRoot()->navigation().selectedSection(), AppSection::account);

    // A window of its own keeps its own section.
    MainWindow other(app, QStringLiteral("second"));
    other.show();
    EXPECT_EQ(other.content().windowRoot()->navigation().selectedSection(), AppSection::algorithmStudio);
}

TEST_F(ShellWindowTest, StoredNamesThatAreNoSectionOrAreReservedAreNotRestored) {
    for (const auto* stored : {"Term Library", "features"}) {
        QSettings().setValue(WindowRoot::settingsKey(QStringLiteral("main")), QString::fromLatin1(stored));
        CorvakApp app(optionsWith());
        MainWindow window(app);
        window.show();
        EXPECT_EQ(window.content().windowRoot()->navigation().selectedSection(), AppSection::algorithmStudio) << stored;
    }
}

TEST_F(ShellWindowTest, ReservedLinksWaitForTheAccessAnswer) {
    AdminAccess current = AdminAccess::checking;
    AdminAccessValue access([&current] { return current; });
    WindowRoot root(&access, QStringLiteral("main"), {});
    root.show();
    root.openSectionLink(QUrl(QStringLiteral("corvak://open/autoResearch")));
    root.openSectionLink(QUrl(QStringLiteral("corvak://open/features"))); // replaces the first
    EXPECT_EQ(root.linkAwaitingAccess(), QUrl(QStringLiteral("corvak://open/features")));
    root.openSectionLink(QUrl(QStringLiteral("corvak://open/account"))); // ordinary: at once
    EXPECT_EQ(root.navigation().selectedSection(), AppSection::account);

    current = AdminAccess::granted;
    access.refresh();
    EXPECT_EQ(root.navigation().selectedSection(), AppSection::features);
    EXPECT_FALSE(root.linkAwaitingAccess());
    EXPECT_EQ(root.shell().sidebarRows(AppSectionGroup::reference).size(), 3);

    current = AdminAccess::denied;
    access.refresh();
    EXPECT_EQ(root.navigation().selectedSection(), AppSection::algorithmStudio);
    for (const auto& entry : root.navigation().history().backStack) {
        EXPECT_FALSE(AppSections::requiresSuperAdmin(entry.section));
    }
}

TEST(MainWindowContent, PrecedenceOfTheFiveStates) {
    using State = MainWindowContent::State;
    EXPECT_EQ(MainWindowContent::decide(true, false, true, true), State::testHost);
    EXPECT_EQ(MainWindowContent::decide(false, false, true, true), State::storeFailed);
    EXPECT_EQ(MainWindowContent::decide(false, true, false, false), State::noBackend);
    EXPECT_EQ(MainWindowContent::decide(false, true, true, false), State::backendBroken);
    EXPECT_EQ(MainWindowContent::decide(false, true, true, true), State::gated);
}

TEST_F(ShellWindowTest, ATestHostShowsOnlyItsText) {
    auto options = optionsWith();
    options.testHost = true;
    CorvakApp app(options);
    EXPECT_EQ(app.persistence(), nullptr);
    MainWindowContent content(app, QStringLiteral("main"), {});
    EXPECT_EQ(content.state(), MainWindowContent::State::testHost);
    EXPECT_NE(content.findChild<QLabel*>(QStringLiteral("testHostText")), nullptr);
}

class FailingStore : public StoreStatus {
public:
    bool ready = false;
    bool isReady() const override { return ready; }
    QWidget* makeRecoveryView(QWidget* parent) override {
        auto* view = new QLabel(QStringLiteral("recovery"), parent);
        view->setObjectName(QStringLiteral("recovery"));
        return view;
    }
    void open() {
        ready = true;
        emit stateChanged();
    }
};

TEST_F(ShellWindowTest, AFailedStoreShowsRecoveryUntilItOpens) {
    auto options = optionsWith();
    FailingStore* store = nullptr;
    options.makeStore = [&store] {
        auto made = std::make_unique<FailingStore>();
        store = made.get();
        return made;
    };
    CorvakApp app(options);
    MainWindowContent content(app, QStringLiteral("main"), {});
    EXPECT_EQ(content.state(), MainWindowContent::State::storeFailed);
    EXPECT_NE(content.findChild<QLabel*>(QStringLiteral("recovery")), nullptr);
    EXPECT_EQ(content.windowRoot(), nullptr);
    store->open();
    EXPECT_EQ(content.state(), MainWindowContent::State::noBackend);
    EXPECT_NE(content.windowRoot(), nullptr);
}

TEST_F(ShellWindowTest, AnUnusableBackEndShowsItsSentenceInsteadOfABlankWindow) {
    struct Case {
        BackendFactory::Function factory;
        QString sentence;
    };
    const Case cases[] = {
        {{}, QString::fromUtf8(BackendFactory::missingClientMessage)},
        {[](const AppConfiguration&) { return BackendFactory::Result(QStringLiteral("The back-end address does not parse.")); },
         QStringLiteral("The back-end address does not parse.")},
    };
    for (const auto& testCase : cases) {
        auto options = optionsWith(backEndEnabled());
        options.backendFactory = testCase.factory;
        CorvakApp app(options);
        MainWindowContent content(app, QStringLiteral("main"), {});
        EXPECT_EQ(content.state(), MainWindowContent::State::backendBroken);
        auto* text = content.findChild<QLabel*>(QStringLiteral("backendErrorText"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), testCase.sentence);
    }
}

class FakeSession : public SessionOwner {
public:
    bool authenticated = false;
    bool loading = true;
    std::optional<QUuid> user;
    QString error;
    QUuid nextUser = QUuid::createUuid();
    QList<QUrl> callbacks;

    bool isAuthenticated() const override { return authenticated; }
    bool isLoading() const override { return loading; }
    std::optional<QUuid> currentUserID() const override { return user; }
    QString errorText() const override { return error; }
    void signIn(const QString& email, const QString& password) override {
        if (password != QStringLiteral("right")) {
            error = QStringLiteral("Invalid login credentials for %1.").arg(email);
        } else {
            error.clear();
            authenticated = true;
            user = nextUser;
        }
        emit changed();
    }
    void signOut() override {
        authenticated = false;
        user.reset();
        emit changed();
    }
    void finishLoading() {
        loading = false;
        emit changed();
    }
    QCoro::Task<bool> handleAuthCallback(QUrl url) override {
        callbacks << url;
        co_return true;
    }
};

TEST_F(ShellWindowTest, TheGateSignsInShowsTheWindowAndAnswersTheAdminQuestion) {
    auto session = std::make_shared<FakeSession>();
    QList<std::optional<QUuid>> handedOver;
    QList<std::optional<QUuid>> profiles;
    auto options = optionsWith(backEndEnabled());
    options.backendFactory = [&](const AppConfiguration&) {
        BackendServices services;
        services.session = session;
        services.isSuperAdmin = [](QUuid) -> QCoro::Task<bool> { co_return true; };
        services.loadProfile = [&profiles](std::optional<QUuid> user, Concurrency::CancellationToken) -> QCoro::Task<> {
            profiles << user;
            co_return;
        };
        services.handOver = {[&handedOver](std::optional<QUuid> user, Concurrency::CancellationToken) -> QCoro::Task<> {
            handedOver << user;
            co_return;
        }};
        return BackendFactory::Result(std::move(services));
    };
    CorvakApp app(options);
    MainWindow window(app);
    window.show();
    ASSERT_EQ(window.content().state(), MainWindowContent::State::gated);
    auto* gate = window.content().findChild<SignInGateView*>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->windowRoot(), nullptr);
    EXPECT_TRUE(gate->findChild<QProgressBar*>()->isVisible()); // loading

    session->finishLoading();
    auto* email = gate->findChild<QLineEdit*>(QStringLiteral("email"));
    auto* password = gate->findChild<QLineEdit*>(QStringLiteral("password"));
    auto* signIn = gate->findChild<QPushButton*>(QStringLiteral("signIn"));
    EXPECT_TRUE(email->isVisible());
    EXPECT_FALSE(signIn->isEnabled());
    email->setText(QStringLiteral("ann@example.com"));
    password->setText(QStringLiteral("wrong"));
    signIn->click();
    EXPECT_EQ(gate->findChild<QLabel*>(QStringLiteral("signInError"))->text(),
              QStringLiteral("Invalid login credentials for ann@example.com."));
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_EQ(gate->windowRoot(), nullptr);

    password->setText(QStringLiteral("right"));
    signIn->click();
    ASSERT_NE(gate->windowRoot(), nullptr);
    EXPECT_TRUE(app.appState().isAuthenticated());
    ASSERT_TRUE(Testing::waitUntil([&] { return gate->access().value() == AdminAccess::granted; }));
    EXPECT_EQ(gate->windowRoot()->shell().sidebarRows(AppSectionGroup::reference).size(), 3);
    ASSERT_TRUE(Testing::waitUntil([&] { return !handedOver.isEmpty() && handedOver.last() == session->nextUser; }));
    EXPECT_EQ(profiles.last(), session->nextUser);

    // The auth callback reaches the session owner.
    app.openURL(QUrl(QStringLiteral("corvak://auth-callback#access_token=t")));
    EXPECT_EQ(session->callbacks.size(), 1);

    session->signOut();
    EXPECT_EQ(gate->windowRoot(), nullptr);
    EXPECT_FALSE(app.appState().isAuthenticated());
    ASSERT_TRUE(Testing::waitUntil([&] { return handedOver.last() == std::nullopt; }));
    EXPECT_EQ(gate->access().value(), AdminAccess::denied);
}

TEST(SectionRootView, ReservedSectionsShowProgressContentOrNotice) {
    SectionRootView checking(AppSection::autoResearch, AdminAccess::checking);
    EXPECT_NE(checking.findChild<QWidget*>(QStringLiteral("superAdminChecking")), nullptr);
    EXPECT_EQ(checking.navigationTitle(), QStringLiteral("AutoResearch"));

    SectionRootView denied(AppSection::features, AdminAccess::denied);
    auto* description = denied.findChild<QLabel*>(QStringLiteral("superAdminDescription"));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->text(), QStringLiteral("Features is available to Corvak super admins."));
    EXPECT_EQ(denied.findChild<FeatureGuideView*>(), nullptr);

    SectionRootView granted(AppSection::features, AdminAccess::granted);
    EXPECT_NE(granted.findChild<FeatureGuideView*>(), nullptr);

    // Ordinary sections show their content whatever the administrator access.
    SectionRootView ordinary(AppSection::tradeForensics, AdminAccess::denied);
    EXPECT_NE(ordinary.findChild<TradeForensicsWorkspaceView*>(), nullptr);

    // Without a Schwab connection the Mean Reversion section says Schwab isn't set up.
    SectionRootView meanReversion(AppSection::meanReversion, AdminAccess::denied);
    EXPECT_NE(meanReversion.findChild<SchwabNotConfiguredView*>(), nullptr);
    EXPECT_EQ(meanReversion.findChild<MeanReversionDashboardView*>(), nullptr);
}

TEST(FeatureGuideView, LoadsTheBundledGuideAndSendsWebLinksToTheBrowser) {
    QList<QUrl> opened;
    FeatureGuideView view(QString::fromLatin1(FeatureGuideView::defaultGuidePath),
                          OpenWebLinksInBrowser([&opened](const QUrl& url) { opened << url; }));
    view.show();
    EXPECT_EQ(view.loadState(), FeatureGuideView::LoadState::loaded);
    EXPECT_TRUE(view.page()->toPlainText().contains(QStringLiteral("Corvak feature guide")));
    const auto before = view.page()->toHtml();
    emit view.page()->anchorClicked(QUrl(QStringLiteral("https://corvak.app/")));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://corvak.app/"))});
    EXPECT_EQ(view.page()->toHtml(), before);
    emit view.page()->anchorClicked(QUrl(QStringLiteral("#trading")));
    EXPECT_EQ(opened.size(), 1); // anchors stay in the page
    view.loadGuide();
    EXPECT_EQ(view.loadState(), FeatureGuideView::LoadState::loaded);
}

TEST(FeatureGuideView, MissingOrUnreadableGuidesExplainThemselves) {
    Testing::TemporaryFolder folder;
    ASSERT_TRUE(folder.writeFile(QStringLiteral("guide.html"), QByteArray("<p>\xc3\x28</p>", 9)));
    FeatureGuideView missing(folder.filePath(QStringLiteral("none.html")), OpenWebLinksInBrowser(OpenWebLinksInBrowser::Opener{}));
    missing.loadGuide();
    EXPECT_EQ(missing.loadState(), FeatureGuideView::LoadState::missing);
    EXPECT_EQ(missing.findChild<QLabel*>(QStringLiteral("noticeTitle"))->text(), QStringLiteral("Feature guide not found"));

    FeatureGuideView broken(folder.filePath(QStringLiteral("guide.html")), OpenWebLinksInBrowser(OpenWebLinksInBrowser::Opener{}));
    broken.loadGuide();
    EXPECT_EQ(broken.loadState(), FeatureGuideView::LoadState::failed);
    EXPECT_EQ(broken.findChild<QLabel*>(QStringLiteral("noticeTitle"))->text(),
              QStringLiteral("The feature guide couldn't be opened"));
}

TEST(FeatureSectionPicker, SixValuesAreSegmentedSevenAreAMenu) {
    const QStringList six{"a", "b", "c", "d", "e", "f"};
    FeatureSectionPicker segmented(QStringLiteral("View"), six);
    EXPECT_FALSE(segmented.isMenu());
    FeatureSectionPicker menu(QStringLiteral("View"), six + QStringList{"g"});
    EXPECT_TRUE(menu.isMenu());
    QSignalSpy changes(&segmented, &FeatureSectionPicker::selectionChanged);
    segmented.findChildren<QPushButton*>().at(2)->click();
    EXPECT_EQ(segmented.selectedIndex(), 2);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(ShellWindowTest, TheMenusCarryTheCommandsAndNoNewWindowItem) {
    CorvakApp app(optionsWith());
    MainWindow window(app);
    QStringList titles;
    for (auto* action : window.menuBar()->findChildren<QAction*>()) {
        titles << action->text();
    }
    for (const auto* expected : {"About Corvak", "Check for Updates…", "What's New in Corvak", "Settings…"}) {
        EXPECT_TRUE(titles.contains(QString::fromUtf8(expected))) << expected;
    }
    for (const auto& title : titles) {
        EXPECT_FALSE(title.contains(QStringLiteral("New Window")));
    }
    window.show();
    window.toggleSidebarAction()->trigger();
    EXPECT_FALSE(window.content().windowRoot()->shell().sidebar()->isVisible());
}

} // namespace

namespace {

// The window with the real persistence controller: a store file that is not a
// database shows the recovery screen; backing it up and starting fresh brings
// the window root without a relaunch.
TEST_F(ShellWindowTest, TheMainStoreThatCannotOpenShowsRecoveryUntilStartedFresh) {
    Testing::TemporaryFolder folder;
    Clock::ManualClock clock(Clock::fromEpochMilliseconds(1'770'109'507'000));
    CorvakStorage::Options storageOptions;
    storageOptions.applicationSupport = folder.path();
    storageOptions.bundleIdentifier = QStringLiteral("com.peloxapps.corvak");
    storageOptions.clock = &clock;
    storageOptions.diagnostics = [](const QString&) {};
    CorvakStorage storage(std::move(storageOptions));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("com.peloxapps.corvak/CorvakData.store"),
                                 QByteArray("not a database ").repeated(100)));

    PersistenceController* controller = nullptr;
    auto options = optionsWith();
    options.makeStore = [&] {
        controller = new PersistenceController(storage);
        return std::make_unique<PersistenceStoreStatus>(controller);
    };
    CorvakApp app(options);
    MainWindowContent content(app, QStringLiteral("main"), {});
    ASSERT_EQ(content.state(), MainWindowContent::State::storeFailed);
    EXPECT_NE(content.findChild<StoreRecoveryView*>(), nullptr);
    EXPECT_EQ(content.windowRoot(), nullptr);

    controller->backUpAndStartFresh();
    ASSERT_TRUE(controller->isReady()) << controller->recoveryError().toStdString();
    EXPECT_EQ(content.state(), MainWindowContent::State::noBackend);
    EXPECT_NE(content.windowRoot(), nullptr);
}

} // namespace
