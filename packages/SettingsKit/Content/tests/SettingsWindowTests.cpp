// The framework's Settings window: its id and size limits, the menu entry,
// the profile source made once and handed to the pages and the shared
// configuration.
#include "ContentFixture.h"

#include "SettingsKit/Content/SettingsWindow.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "SharedInterfaces/tests/FakeProfileProvider.h"

#include <QAction>
#include <QLabel>

namespace SettingsKit::Testing {
namespace {

// Checks the life of a settings window from construction to deletion. The constructor fixes the
// id, size and limits, but the page content and the profile source are made only at the first
// show, and later shows reuse them. From then on the source is visible to the pages through the
// widget tree and to the rest of the program through the shared configuration, until the window is
// deleted. The menu action is tested apart from the window, with a callback in its place.
TEST_F(ContentTest, TheWindowHasItsIdSizeAndLimits) {
    SettingsWindow window(QStringLiteral("settings"), {}, pageView("Body"));
    EXPECT_EQ(window.objectName(), "settings");
    EXPECT_EQ(window.windowTitle(), "Settings");
    EXPECT_EQ(window.size(), QSize(800, 940));
    EXPECT_EQ(window.minimumSize(), QSize(800, 600));
    EXPECT_EQ(window.maximumWidth(), 900);
    EXPECT_EQ(window.content(), nullptr);
    window.show();
    ASSERT_NE(window.content(), nullptr);
    EXPECT_EQ(window.content()->objectName(), "page:Body");
}

TEST_F(ContentTest, TheWorkspaceFormIsLargerAndGrowsWithoutBound) {
    SettingsWindow window(QStringLiteral("settings-workspace"), {}, pageView("Body"), nullptr,
                          SettingsWindow::Form::workspace);
    EXPECT_EQ(window.objectName(), "settings-workspace");
    EXPECT_EQ(window.size(), QSize(900, 780));
    EXPECT_EQ(window.minimumSize(), QSize(580, 620));
    // QWIDGETSIZE_MAX is Qt's value for a widget without a maximum size, so this form has no upper
    // limit, unlike the 900 wide default form.
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(ContentTest, TheMenuEntryReadsSettingsWithAnEllipsisAndCtrlComma) {
    QObject owner;
    int opened = 0;
    // The action is given an owner and a callback only, so the caller decides what opening means;
    // here it just counts.
    QAction* action = openSettingsWindowAction(&owner, [&opened] { ++opened; });
    EXPECT_EQ(action->text(), QString::fromUtf8("Settings\u2026"));
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    action->trigger();
    EXPECT_EQ(opened, 1);
}

TEST_F(ContentTest, TheProfileSourceIsMadeOnceAndReachesPagesAndTheConfiguration) {
    int made = 0;
    std::shared_ptr<SharedInterfaces::ProfileDataProvider> seen;
    auto provider = std::make_shared<SharedInterfacesTests::FakeProfileProvider>();
    QWidget outer;
    // The outer widget gets a different provider from the window's own, so the checks below can
    // tell which of the two a lookup found.
    SharedInterfaces::setProfileDataProvider(&outer, std::make_shared<SharedInterfacesTests::FakeProfileProvider>());
    {
        auto* window = new SettingsWindow(
            QStringLiteral("settings"),
            [&] {
                ++made;
                return provider;
            },
            SharedInterfaces::AnyView([&seen](QWidget* parent) -> QWidget* {
                // Runs while the page is being built, so it records what a page would find by
                // looking up from its parent at that moment.
                seen = SharedInterfaces::profileDataProvider(parent);
                return new QLabel(parent);
            }),
            &outer);
        // Before the first show, an outer window's source is hidden.
        EXPECT_EQ(SharedInterfaces::profileDataProvider(window), nullptr);
        window->show();
        window->hide();
        window->show();
        // Hiding and showing again must not call the factory a second time, or pages already built
        // would hold a different source from later ones.
        EXPECT_EQ(made, 1);
        EXPECT_EQ(seen, provider);
        // The configuration hands out a plain pointer and does not extend the provider's life by
        // it, which is why the window has to withdraw it when it goes.
        EXPECT_EQ(SettingsConfiguration::shared().profileProvider(), provider.get());
        // Deleted by hand, before its parent would do it, so that the next check sees the state
        // after closing.
        delete window;
    }
    // A closed window leaves no dangling source in the shared configuration.
    EXPECT_EQ(SettingsConfiguration::shared().profileProvider(), nullptr);

    // Without a way to make one, an outer source passes through.
    auto* plain = new SettingsWindow(QStringLiteral("settings"), {}, pageView("Body"), &outer);
    // An empty factory means that the window has nothing of its own to offer, so the lookup goes
    // on to the parent.
    EXPECT_EQ(SharedInterfaces::profileDataProvider(plain), SharedInterfaces::profileDataProvider(&outer));
    delete plain;
}

} // namespace
} // namespace SettingsKit::Testing
