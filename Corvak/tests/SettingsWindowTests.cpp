// Corvak's Settings window over the settings framework: opened from the
// application menu, with Corvak's pages, search, the developer pages behind
// F12, and the local form of the Sign-In page without a back end.
#include "Corvak/DebugLog/DebugConsoleSheetContent.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/SettingsWindow.h"
#include "Corvak/Updates/FeedUpdater.h"

#include "PeloxComponents/ComponentRegistry/ComponentRegistration.h"
#include "PeloxComponents/Kit/Themed/Containers/ScrollWheelGuard.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "SettingsKit/Content/SettingsPageRow.h"
#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Content/SidebarSettingsStyle.h"
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Pages/AboutSettingsPage.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "SettingsKit/Parts/InAppWebView.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "PeloxWidgetTheme/WidgetAppearancePreference.h"

#include "platform/AppInfo/PropertyList.h"

#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace Corvak {
namespace {

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        CorvakApp::Options options;
        options.testHost = false;
        options.backendFactory = {};
        options.propertyList = AppInfo::PropertyList(QJsonObject{}, {});
        app = std::make_unique<CorvakApp>(std::move(options));
        mainWindow = std::make_unique<MainWindow>(*app);
        mainWindow->show();
        SettingsKit::SettingsConfiguration::shared().setShowDeveloperSettings(false);
    }
    void TearDown() override {
        if (window) {
            window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SettingsKit::SettingsConfiguration::shared().setShowDeveloperSettings(false);
    }

    SettingsKit::SidebarContainer* sidebar() const {
        return qobject_cast<SettingsKit::SidebarContainer*>(window->settingsView()->containerWidget());
    }
    QStringList sidebarPages() const {
        QStringList titles;
        for (auto* row : sidebar()->findChildren<SettingsKit::SettingsPageRow*>("sidebarNavigationLink")) {
            if (row->isVisible()) {
                titles.append(row->tag().title);
            }
        }
        return titles;
    }
    void openPage(const QString& title) {
        window->showPage({title, QUuid::createUuid()});
        ASSERT_TRUE(sidebar()->selectedGroup().has_value());
        ASSERT_EQ(sidebar()->selectedGroup()->title, title);
    }

    Testing::TemporarySettings settings;
    std::unique_ptr<CorvakApp> app;
    std::unique_ptr<MainWindow> mainWindow;
    QPointer<SettingsWindow> window;
};

TEST_F(SettingsWindowTest, TheMenuEntryOpensOneSettingsWindowWithCorvaksPages) {
    QAction* open = mainWindow->openSettingsAction();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    open->trigger();
    window = mainWindow->findChild<SettingsWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "settings");
    // 800 by 940, lower where the screen has no room for it.
    EXPECT_EQ(window->width(), 800);
    EXPECT_GE(window->height(), 600);
    EXPECT_LE(window->height(), 940);
    EXPECT_LE(window->frameGeometry().height(), std::max(window->screen()->availableGeometry().height(), 600));
    open->trigger();
    EXPECT_EQ(mainWindow->findChildren<SettingsWindow*>().size(), 1);
    ASSERT_NE(window->settingsView(), nullptr);
    EXPECT_TRUE(::Testing::waitUntil([&] { return sidebarPages().contains("Updates"); }));
    // Who is signed in has its own name, apart from the Account group above it.
    EXPECT_TRUE(sidebarPages().contains("Sign-In"));
    EXPECT_FALSE(sidebarPages().contains("Account"));
    EXPECT_FALSE(sidebarPages().contains("Developer"));
}

TEST_F(SettingsWindowTest, TheConfiguredSupportAddressAndLegalPagesReachTheSettingsWindow) {
    mainWindow.reset();
    CorvakApp::Options options;
    options.testHost = false;
    options.backendFactory = {};
    options.propertyList = AppInfo::PropertyList(QJsonObject{{"SupportEmail", "help@desk.example.org"},
                                                             {"PrivacyPolicyURL", "https://desk.example.org/privacy"},
                                                             {"TermsOfServiceURL", "https://desk.example.org/terms"}},
                                                 {});
    app = std::make_unique<CorvakApp>(std::move(options));
    mainWindow = std::make_unique<MainWindow>(*app);
    mainWindow->show();
    window = SettingsWindow::open(mainWindow.get());
    ASSERT_TRUE(::Testing::waitUntil([&] { return sidebarPages().contains("Help & Support"); }))
        << sidebarPages().join(", ").toStdString();
    EXPECT_TRUE(sidebarPages().contains("Privacy Policy"));
    EXPECT_TRUE(sidebarPages().contains("Terms of Service"));
    EXPECT_NE(sidebar()->findChild<QWidget*>("sendFeedbackRow"), nullptr);
    openPage("Help & Support");
    QLabel* address = nullptr;
    ASSERT_TRUE(::Testing::waitUntil([&] {
        address = sidebar()->detailPage()->findChild<QLabel*>("supportEmail");
        return address != nullptr;
    }));
    EXPECT_TRUE(address->text().contains(QStringLiteral(">help@desk.example.org<"))) << address->text().toStdString();
    openPage("About");
    EXPECT_TRUE(::Testing::waitUntil([&] {
        return sidebar()->detailPage()->findChild<QWidget*>(QStringLiteral("aboutLink-%1").arg(
                   static_cast<int>(SettingsKit::AboutLinkKind::support))) != nullptr;
    })) << "the About page's support row";
    const auto& configuration = SettingsKit::SettingsConfiguration::shared();
    EXPECT_EQ(configuration.resolvedTermsOfServiceURL(), QUrl(QStringLiteral("https://desk.example.org/terms")));
    EXPECT_EQ(configuration.privacyPolicyURL(), QUrl(QStringLiteral("https://desk.example.org/privacy")));
}

TEST_F(SettingsWindowTest, TheLegalPagesGiveTheirDocumentThePagesHeight) {
    mainWindow.reset();
    CorvakApp::Options options;
    options.testHost = false;
    options.backendFactory = {};
    // Addresses nobody answers: the layout does not wait for the document.
    options.propertyList = AppInfo::PropertyList(QJsonObject{{"PrivacyPolicyURL", "http://127.0.0.1:9/privacy"},
                                                             {"TermsOfServiceURL", "http://127.0.0.1:9/terms"}},
                                                 {});
    app = std::make_unique<CorvakApp>(std::move(options));
    mainWindow = std::make_unique<MainWindow>(*app);
    mainWindow->show();
    window = SettingsWindow::open(mainWindow.get());
    // A laptop's screen: the window is 800 wide and about 700 high.
    window->resize(800, 700);
    ASSERT_TRUE(::Testing::waitUntil([&] { return sidebarPages().contains("Privacy Policy"); }));
    for (const auto& [title, name] : {std::pair{"Privacy Policy", "privacyPolicyPage"},
                                      std::pair{"Terms of Service", "termsOfServicePage"}}) {
        SCOPED_TRACE(title);
        openPage(QString::fromLatin1(title));
        auto* detail = sidebar()->detailPage();
        ASSERT_NE(detail, nullptr);
        auto* scroll = detail->findChild<QScrollArea*>("settingsDetailScroll");
        ASSERT_NE(scroll, nullptr);
        QWidget* document = nullptr;
        ASSERT_TRUE(::Testing::waitUntil([&] {
            auto* page = detail->findChild<QWidget*>(QString::fromLatin1(name));
            document = page ? page->findChild<SettingsKit::InAppWebView*>() : nullptr;
            return document != nullptr && document->isVisible();
        }));
        EXPECT_TRUE(::Testing::waitUntil([&] { return document->height() > scroll->viewport()->height() * 8 / 10; }))
            << "the document is " << document->height() << " of the page's " << scroll->viewport()->height()
            << " pixels";
    }
}

TEST_F(SettingsWindowTest, TheWheelOverAControlScrollsTheSettingsPageAndLeavesTheValue) {
    PeloxComponents::Kit::ScrollWheelGuard::install();
    window = SettingsWindow::open(mainWindow.get());
    window->resize(800, 420);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(::Testing::waitUntil([&] { return sidebarPages().contains("Display"); }));
    // Every page with a combo box or a slider (not a scroll bar) on it.
    int turned = 0;
    for (const auto& title : sidebarPages()) {
        openPage(title);
        auto* detail = sidebar()->detailPage();
        ASSERT_NE(detail, nullptr);
        QCoreApplication::processEvents();
        QWidget* control = nullptr;
        for (auto* candidate : detail->findChildren<QWidget*>()) {
            const bool guarded = qobject_cast<QComboBox*>(candidate) ||
                                 (qobject_cast<QAbstractSlider*>(candidate) && !qobject_cast<QScrollBar*>(candidate));
            if (guarded && candidate->isVisibleTo(detail) && candidate->isEnabled()) {
                control = candidate;
                break;
            }
        }
        if (control == nullptr) {
            continue;
        }
        SCOPED_TRACE(title.toStdString() + ": " + control->metaObject()->className() + " " +
                     control->objectName().toStdString());
        auto* page = detail->findChild<QScrollArea*>("settingsDetailScroll");
        ASSERT_NE(page, nullptr);
        // The control in view, with room below it to scroll into.
        page->verticalScrollBar()->setValue(0);
        page->ensureWidgetVisible(control, 0, 0);
        QCoreApplication::processEvents();
        QList<QScrollBar*> bars;
        for (QWidget* up = control->parentWidget(); up != nullptr && up != window; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QAbstractScrollArea*>(up);
                area && area->verticalScrollBar()->value() < area->verticalScrollBar()->maximum()) {
                bars.append(area->verticalScrollBar());
            }
        }
        if (bars.isEmpty()) {
            continue; // the page fits the window
        }
        QList<int> before;
        for (auto* bar : bars) {
            before.append(bar->value());
        }
        window->setFocus();
        control->clearFocus();
        const auto value = [&] {
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                return combo->currentIndex();
            }
            return qobject_cast<QAbstractSlider*>(control)->value();
        };
        const int shown = value();
        const QPointF local = QRectF(control->rect()).center();
        QWheelEvent wheel(local, control->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
        EXPECT_EQ(value(), shown);
        bool moved = false;
        for (int i = 0; i < bars.size(); ++i) {
            moved = moved || bars[i]->value() > before[i];
        }
        EXPECT_TRUE(moved) << "the page did not move";
        ++turned;
    }
    EXPECT_GT(turned, 0) << "no settings page had a control to turn the wheel over";
}

TEST_F(SettingsWindowTest, EverySettingsPageAndEveryDeveloperSurfaceOpensFromTheWindow) {
    window = SettingsWindow::open(mainWindow.get());
    window->activateWindow();
    QTest::keyClick(sidebar()->searchField(), Qt::Key_F12);
    ASSERT_TRUE(::Testing::waitUntil([&] { return sidebarPages().contains("Developer"); }));
    // The framework's pages no built-in list places stand in their groups.
    const auto pages = sidebarPages();
    EXPECT_EQ(pages.indexOf("Account Overview"), pages.indexOf("Profile") + 1) << pages.join(", ").toStdString();
    EXPECT_EQ(pages.indexOf("Notification Preferences"), pages.indexOf("Notifications") + 1);
    EXPECT_GT(pages.indexOf("Embedding Model"), pages.indexOf("Developer"));
    const std::pair<const char*, const char*> placed[] = {{"Account Overview", "profileSettingsPage"},
                                                          {"Notification Preferences", "appNotificationPreferencesPage"},
                                                          {"Embedding Model", "embeddingModelSettingsPage"}};
    for (const auto& [title, content] : placed) {
        SCOPED_TRACE(title);
        openPage(QString::fromLatin1(title));
        EXPECT_TRUE(::Testing::waitUntil([&] { return sidebar()->detailPage()->findChild<QWidget*>(content) != nullptr; }));
    }
    for (const auto& title : pages) {
        SCOPED_TRACE(title.toStdString());
        openPage(title);
        auto* detail = sidebar()->detailPage();
        ASSERT_NE(detail, nullptr);
        auto* heading = detail->findChild<PeloxComponents::ThemedText*>("settingsDetailTitle");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), title);
        auto* scroll = detail->findChild<QScrollArea*>("settingsDetailScroll");
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            << "the page shows its content";
    }
    // Each surface of the Developer page opens in its window.
    openPage("Developer");
    QList<SettingsKit::SettingsActionRow*> rows;
    ASSERT_TRUE(::Testing::waitUntil([&] {
        rows = sidebar()->detailPage()->findChildren<SettingsKit::SettingsActionRow*>();
        rows.removeIf([](auto* row) { return !row->objectName().startsWith(QStringLiteral("developerSurface-")); });
        return !rows.isEmpty();
    }));
    EXPECT_EQ(rows.size(), static_cast<qsizetype>(SettingsKit::developerSurfaces().size()));
    for (auto* row : rows) {
        SCOPED_TRACE(row->objectName().toStdString());
        row->trigger();
        auto* surface = sidebar()->detailPage()->findChild<QDialog*>("developerSurfaceWindow");
        ASSERT_NE(surface, nullptr);
        EXPECT_FALSE(surface->findChildren<QWidget*>().isEmpty());
        surface->close();
        delete surface;
    }
    QTest::keyClick(sidebar()->searchField(), Qt::Key_F12);
}

TEST_F(SettingsWindowTest, TheDisplayPagesScalesAndSwitchesActOnTheApp) {
    auto& store = SettingsKit::Settings::shared();
    auto& manager = PeloxComponents::ThemeManager::shared();
    const auto saved = store.preferences().appearance;
    store.update([](SettingsKit::SettingsData& data) {
        data.appearance.fontScale = 1.2;
        data.appearance.interfaceScale = SettingsKit::InterfaceScale::small;
        data.appearance.enableAnimations = false;
    });
    EXPECT_NEAR(manager.fontScale(), 1.2 * 0.9, 1e-9);
    EXPECT_TRUE(manager.reduceMotion());
    EXPECT_FALSE(manager.reduceTransparency());
    store.update([&saved](SettingsKit::SettingsData& data) { data.appearance = saved; });
    EXPECT_FALSE(manager.reduceMotion());
}

TEST_F(SettingsWindowTest, WithoutATermsAddressTheTermsPageIsNotListed) {
    // The fixture's configuration names no legal documents and no support address.
    window = SettingsWindow::open(mainWindow.get());
    ASSERT_TRUE(::Testing::waitUntil([&] { return sidebarPages().contains("About"); }));
    EXPECT_FALSE(sidebarPages().contains("Terms of Service")) << "no platform vendor's licence in its place";
    EXPECT_FALSE(sidebarPages().contains("Privacy Policy"));
    EXPECT_TRUE(sidebarPages().contains("Help & Support")) << "the built-in support address";
    EXPECT_FALSE(SettingsKit::SettingsConfiguration::shared().resolvedTermsOfServiceURL().has_value());
}

TEST_F(SettingsWindowTest, WithoutABackEndTheSignInPageShowsTheLocalForm) {
    window = SettingsWindow::open(mainWindow.get());
    openPage("Sign-In");
    EXPECT_TRUE(::Testing::waitUntil(
        [&] { return sidebar()->detailPage()->findChild<QWidget*>("localAccount") != nullptr; }));
}

TEST_F(SettingsWindowTest, BetaTestingClosesTheSupportGroupAndOpensThePlanList) {
    window = SettingsWindow::open(mainWindow.get());
    ASSERT_TRUE(::Testing::waitUntil([&] { return sidebarPages().contains("Beta Testing"); }));
    const auto pages = sidebarPages();
    EXPECT_EQ(pages.indexOf("Beta Testing"), pages.indexOf("About") + 1) << pages.join(", ").toStdString();
    openPage("Beta Testing");
    EXPECT_TRUE(::Testing::waitUntil(
        [&] { return sidebar()->detailPage()->findChild<QWidget*>("qaPlanList") != nullptr; }));
}

TEST_F(SettingsWindowTest, TheUpdatesPageSaysWhenAFeedWouldBeRefused) {
    window = SettingsWindow::open(mainWindow.get());
    openPage("Updates");
    const auto key = QString::fromLatin1(FeedUpdater::feedSettingKey);
    QLineEdit* feed = nullptr;
    ASSERT_TRUE(::Testing::waitUntil([&] {
        feed = sidebar()->detailPage()->findChild<QLineEdit*>(QStringLiteral("moduleSetting:") + key);
        return feed != nullptr;
    }));
    auto* refusal = sidebar()->detailPage()->findChild<QLabel*>(QStringLiteral("moduleSettingMessages:") + key);
    ASSERT_NE(refusal, nullptr);
    EXPECT_FALSE(refusal->isVisible());
    feed->setText(QStringLiteral("http://updates.example.com/update.json"));
    emit feed->editingFinished();
    EXPECT_TRUE(refusal->isVisible());
    EXPECT_TRUE(refusal->text().startsWith(QStringLiteral("The update feed address uses http")));
    EXPECT_EQ(QSettings().value(key).toString(), feed->text());
    feed->setText(QStringLiteral("feed.json"));
    EXPECT_TRUE(refusal->text().startsWith(QStringLiteral("Must be a web address")));
    feed->setText(QStringLiteral("https://updates.example.com/update.json"));
    emit feed->editingFinished();
    EXPECT_FALSE(refusal->isVisible());
    EXPECT_EQ(QSettings().value(key).toString(), feed->text());
}

TEST_F(SettingsWindowTest, TheWidgetsPageSetsTheDashboardCardsDepthAndBorder) {
    window = SettingsWindow::open(mainWindow.get());
    ASSERT_TRUE(::Testing::waitUntil([&] { return sidebarPages().contains("Widgets"); }));
    const auto pages = sidebarPages();
    EXPECT_EQ(pages.indexOf("Widgets"), pages.indexOf("Display") + 1) << pages.join(", ").toStdString();
    openPage("Widgets");
    const auto depthKey = PeloxWidgetTheme::WidgetAppearancePreference::depthKey();
    QWidget* depth = nullptr;
    ASSERT_TRUE(::Testing::waitUntil([&] {
        depth = sidebar()->detailPage()->findChild<QWidget*>(QStringLiteral("moduleSetting:") + depthKey);
        return depth != nullptr;
    }));
    auto* raised = depth->findChild<QToolButton*>("moduleSettingOption:raised");
    auto* flat = depth->findChild<QToolButton*>("moduleSettingOption:flat");
    ASSERT_TRUE(raised && flat);
    EXPECT_TRUE(raised->isChecked()) << "nothing stored shows the default";
    QSignalSpy told(&PeloxWidgetTheme::WidgetAppearancePreference::notifier(),
                    &PeloxWidgetTheme::WidgetAppearancePreference::changed);
    flat->click();
    EXPECT_EQ(PeloxWidgetTheme::WidgetAppearancePreference::storedDepth(), PeloxDesignSystem::WidgetDepth::flat);
    EXPECT_EQ(told.count(), 1) << "the widget themes are told at once";
    auto* border = sidebar()->detailPage()->findChild<QComboBox*>(
        QStringLiteral("moduleSetting:") + PeloxWidgetTheme::WidgetAppearancePreference::borderKey());
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->currentData().toString(), "hairline");
    const int accent = border->findData(QStringLiteral("accent"));
    ASSERT_GE(accent, 0);
    border->setCurrentIndex(accent);
    emit border->activated(accent);
    EXPECT_EQ(PeloxWidgetTheme::WidgetAppearancePreference::storedBorder(), PeloxDesignSystem::WidgetBorder::accent);
}

TEST_F(SettingsWindowTest, SearchingListsHitsAndChoosingOneOpensItsPage) {
    window = SettingsWindow::open(mainWindow.get());
    QTest::keyClicks(sidebar()->searchField(), "upd");
    QList<SettingsKit::SettingsPageRow*> hits;
    ASSERT_TRUE(::Testing::waitUntil([&] {
        hits = sidebar()->findChildren<SettingsKit::SettingsPageRow*>("searchResultGroup");
        return hits.size() == 1 && hits[0]->isVisible();
    }));
    QTest::mouseClick(hits[0], Qt::LeftButton);
    EXPECT_EQ(sidebar()->selectedGroup()->title, "Updates");
    QTest::keyClicks(sidebar()->searchField(), "zzz");
    EXPECT_TRUE(::Testing::waitUntil([&] { return sidebar()->findChild<QWidget*>("settingsNoResults") != nullptr; }));
}

TEST_F(SettingsWindowTest, F12ShowsTheDeveloperPagesAndHidesThemAgain) {
    window = SettingsWindow::open(mainWindow.get());
    window->activateWindow();
    QTest::keyClick(sidebar()->searchField(), Qt::Key_F12);
    ASSERT_TRUE(SettingsKit::SettingsConfiguration::shared().showDeveloperSettings());
    ASSERT_TRUE(::Testing::waitUntil([&] { return sidebarPages().contains("Developer"); })) << sidebarPages().join(",").toStdString();
    openPage("Developer");
    EXPECT_TRUE(::Testing::waitUntil(
        [&] { return sidebar()->detailPage()->findChild<QWidget*>("settingsDetailTitle") != nullptr; }));
    // The debug console is one of the developer page's surfaces, with the settings galleries.
    SettingsKit::SettingsActionRow* console = nullptr;
    ASSERT_TRUE(::Testing::waitUntil([&] {
        console = sidebar()->detailPage()->findChild<SettingsKit::SettingsActionRow*>("developerSurface-corvak.debugConsole");
        return console != nullptr;
    }));
    EXPECT_NE(sidebar()->detailPage()->findChild<QWidget*>("developerSurface-settings.parts"), nullptr);
    console->trigger();
    auto* surface = sidebar()->detailPage()->findChild<QDialog*>("developerSurfaceWindow");
    ASSERT_NE(surface, nullptr);
    EXPECT_NE(surface->findChild<DebugConsoleSheetContent*>(), nullptr);
    surface->close();
    QTest::keyClick(sidebar()->searchField(), Qt::Key_F12);
    EXPECT_TRUE(::Testing::waitUntil([&] { return !sidebarPages().contains("Developer"); }));
    // The page it showed is gone; the first page takes its place.
    EXPECT_NE(sidebar()->selectedGroup()->title, "Developer");
}

TEST_F(SettingsWindowTest, TheDeveloperPageOpensTheComponentKitGalleries) {
    window = SettingsWindow::open(mainWindow.get());
    window->activateWindow();
    QTest::keyClick(sidebar()->searchField(), Qt::Key_F12);
    ASSERT_TRUE(::Testing::waitUntil([&] { return sidebarPages().contains("Developer"); }));
    openPage("Developer");
    const std::pair<const char*, const char*> surfaces[] = {
        {"developerSurface-corvak.componentKit", "kit.gallery"},
        {"developerSurface-corvak.kitContainersFeedback", "kit.feedbackGallery"},
        {"developerSurface-corvak.designSystemShowcase", "showcase.page"},
        {"developerSurface-corvak.themedControls", "themed-controls-gallery"},
        {"developerSurface-corvak.themedPreviews", "themedPreviewBrowser"},
        {"developerSurface-corvak.dashboardCards", "cardCatalogue"},
        {"developerSurface-corvak.patternComponents", "patternComponentsGallery"},
        {"developerSurface-corvak.patternWidgets", "patternWidgetsGallery"},
        {"developerSurface-corvak.patternWidgets", "interactiveWidgetsGallery"},
        {"developerSurface-corvak.patternScreens", "patternScreensGallery"},
        {"developerSurface-corvak.reportGallery", "reportGallery"},
        {"developerSurface-corvak.kitBackdrops", "backdropGallery"},
        {"developerSurface-corvak.kitBackdrops", "backdropThemedCard"},
        {"developerSurface-corvak.termTips", "termTipGallery"},
        {"developerSurface-corvak.termTips", "termTip-delta"},
        {"developerSurface-corvak.componentRegistry", "componentRegistryPage"},
        {"developerSurface-corvak.designStyles", "designStylesGallery"},
        {"developerSurface-corvak.sampleDashboard", "sampleDashboardCustomize"},
        {"developerSurface-corvak.sampleDashboard", "sampleDashboardAuditPanel"},
        {"developerSurface-corvak.signInFlows", "signInFlowsGallery"},
        {"developerSurface-corvak.signInFlows", "defaultAuthRoot"},
        {"developerSurface-corvak.signInFlows", "signInFlows.onboarding"},
        {"developerSurface-corvak.signInFlows", "signInFlows.emailTemplate"},
        {"developerSurface-corvak.signInFlows", "signInFlows.resetTemplate"},
        {"developerSurface-corvak.signInFlows", "signInFlows.permissionsTemplate"},
        {"developerSurface-corvak.signInFlows", "signInFlows.onboardingAnswer"},
        {"developerSurface-corvak.signInFlows", "signInFlows.compactFlow"},
        {"developerSurface-corvak.signInFlows", "signInFlows.profileHeader"},
        {"developerSurface-corvak.signInFlows", "signInFlows.launchView"},
        {"developerSurface-corvak.signInFlows", "signInFlows.googlePanel"},
        {"developerSurface-corvak.decodeSchwabReply", "decodeReplyPage"},
        {"developerSurface-corvak.meanReversionIndicators", "meanReversionIndicatorsPage"},
        {"developerSurface-corvak.thisComputer", "thisComputerPage"},
        {"developerSurface-corvak.signInPackage", "signInPackage.package"},
        {"developerSurface-corvak.signInPackage", "signInPackage.apiKeys"},
        {"developerSurface-corvak.signInPackage", "signInPackage.preferences"},
        {"developerSurface-corvak.signInPackage", "signInPackage.profile"},
        {"developerSurface-corvak.signInPackage", "signInPackage.client"},
        {"developerSurface-corvak.signInPackage", "signInPackage.explanations"}};
    for (const auto& [row, content] : surfaces) {
        SCOPED_TRACE(row);
        SettingsKit::SettingsActionRow* gallery = nullptr;
        ASSERT_TRUE(::Testing::waitUntil([&] {
            gallery = sidebar()->detailPage()->findChild<SettingsKit::SettingsActionRow*>(row);
            return gallery != nullptr;
        }));
        gallery->trigger();
        auto* surface = sidebar()->detailPage()->findChild<QDialog*>("developerSurfaceWindow");
        ASSERT_NE(surface, nullptr);
        EXPECT_NE(surface->findChild<QWidget*>(content), nullptr);
        if (QLatin1String(row) == QLatin1String("developerSurface-corvak.componentRegistry")) {
            // The page's registry holds every built-in record.
            auto* list = surface->findChild<QListWidget*>("registryList");
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->count(), PeloxComponents::ComponentRegistration::builtInMetadata().size());
        }
        surface->close();
        delete surface;
    }
    QTest::keyClick(sidebar()->searchField(), Qt::Key_F12);
}

TEST_F(SettingsWindowTest, TheDeveloperPageOpensTheOutline) {
    window = SettingsWindow::open(mainWindow.get());
    window->activateWindow();
    QTest::keyClick(sidebar()->searchField(), Qt::Key_F12);
    ASSERT_TRUE(::Testing::waitUntil([&] { return sidebarPages().contains("Developer"); }));
    openPage("Developer");
    SettingsKit::SettingsActionRow* outline = nullptr;
    ASSERT_TRUE(::Testing::waitUntil([&] {
        outline = sidebar()->detailPage()->findChild<SettingsKit::SettingsActionRow*>("developerSurface-corvak.outline");
        return outline != nullptr;
    }));
    outline->trigger();
    auto* surface = sidebar()->detailPage()->findChild<QDialog*>("developerSurfaceWindow");
    ASSERT_NE(surface, nullptr);
    EXPECT_NE(surface->findChild<QWidget*>("outlineShowcase"), nullptr);
    EXPECT_NE(surface->findChild<QWidget*>("outlineInspector"), nullptr);
    EXPECT_NE(surface->findChild<QWidget*>("outlineQueryPage"), nullptr);
    surface->close();
    QTest::keyClick(sidebar()->searchField(), Qt::Key_F12);
}

} // namespace
} // namespace Corvak
