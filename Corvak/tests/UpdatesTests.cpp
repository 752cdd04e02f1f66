/*
 * Checks the update path from a feed's JSON to what the user sees. A FeedUpdater fetches from a
 * loopback server, compares versions and reports through signals and a presenter.
 * CorvakUpdateController passes a found version to ReleaseShipper, whose changes a WhatsNewButton
 * reflects in its tooltip. The remaining tests cover the link, the window and the changelog view
 * that make up the What's New screen. Results arrive asynchronously, so tests attach their spies
 * first, start the work, and then wait for a condition before reading state.
 */
#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Updates/CorvakUpdateController.h"
#include "Corvak/Updates/FeedUpdater.h"
#include "Corvak/Updates/ReleaseShipper.h"
#include "Corvak/Updates/VersionNumber.h"
#include "Corvak/Updates/WhatsNewButton.h"
#include "Corvak/WhatsNew/CorvakWhatsNewView.h"
#include "Corvak/WhatsNew/WhatsNewWindow.h"
#include "UpdatesUI/UpdatesView.h"

#include "testing/LoopbackHttpServer.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"
#include "testing/WebEngineSandbox.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWebEngineView>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Corvak;

namespace {

// Parts compare as numbers, so 2.10 is above 2.9 although it sorts lower as text. A missing part
// counts as zero, which makes 2.3 equal to 2.3.0.
TEST(VersionNumber, ComparesDottedWholeNumbers) {
    struct Case {
        const char* a;
        const char* b;
        // Holds the sign of a compared with b, or nullopt when either text is not a dotted whole
        // number. Callers must therefore tell "equal" (0) from "not comparable".
        std::optional<int> order;
    };
    const Case cases[] = {
        {"2.3.1", "2.3.0", 1}, {"2.3", "2.3.0", 0},  {"2.10", "2.9", 1},   {"1.0.0", "1.0.1", -1},
        {"2.3-beta", "2.3", std::nullopt}, {"", "1", std::nullopt}, {"v2", "1", std::nullopt}, {"1..2", "1", std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(VersionNumber::compare(QString::fromLatin1(testCase.a), QString::fromLatin1(testCase.b)), testCase.order)
            << testCase.a << " vs " << testCase.b;
    }
}

// Keeps what the updater presents in separate lists, so a test can assert both what was shown and
// that nothing else was. The second argument of presentUpdate is not recorded.
class RecordingPresenter : public UpdatePresenter {
public:
    QList<UpdateItem> updates;
    QStringList upToDate;
    QStringList errors;
    void presentUpdate(const UpdateItem& item, const QString&) override { updates << item; }
    void presentUpToDate(const QString& version) override { upToDate << version; }
    void presentError(const QString& message) override { errors << message; }
};

// The updaters keep a pointer to the presenter and use the network manager, so a test must let
// them die before the fixture does. Holding them as locals of the test body ensures this.
class FeedUpdaterTest : public ::testing::Test {
protected:
    // The feed address is captured by value because the provider lambda outlives this call. Every
    // updater made here runs as version 1.2.0, the baseline for the expected results below.
    std::unique_ptr<FeedUpdater> updaterFor(const QString& path) {
        const auto feed = server.url(path);
        return std::make_unique<FeedUpdater>(network, [feed] { return feed; }, QStringLiteral("1.2.0"), &presenter);
    }
    // The body goes out unchecked, so a test can also serve text that does not parse. Register the
    // route before starting a check on its path.
    void serve(const QString& path, int status, const QByteArray& body) {
        server.route("GET", path).respond(Testing::HttpResponse::json(body, status));
    }

    // Declared first and so destroyed last: the server outlives the network manager that talks to
    // it.
    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;
    RecordingPresenter presenter;
};

TEST_F(FeedUpdaterTest, ReportsANewerVersionWithItsNotesAndDownloadPage) {
    serve(QStringLiteral("/feed.json"), 200,
          R"({"version":"1.3.0","notes":"Faster charts.","downloadURL":"https://example.com/corvak-1.3.0.deb"})");
    auto updater = updaterFor(QStringLiteral("/feed.json"));
    // Both spies must exist before the check starts, because a QSignalSpy records only what is
    // emitted after its construction.
    QSignalSpy found(updater.get(), &Updater::foundValidUpdate);
    QSignalSpy finished(updater.get(), &FeedUpdater::checkFinished);
    ASSERT_TRUE(updater->canCheckForUpdates());
    updater->checkForUpdates();
    EXPECT_FALSE(updater->canCheckForUpdates()); // one check at a time
    // checkFinished is the point to wait for: by then the update signal, the presenter call and
    // the return to a ready state must all have happened, as the following lines assert.
    ASSERT_TRUE(Testing::waitUntil([&] { return finished.count() == 1; }));
    ASSERT_EQ(found.count(), 1);
    const UpdateItem expected{QStringLiteral("1.3.0"), QStringLiteral("Faster charts."),
                              QUrl(QStringLiteral("https://example.com/corvak-1.3.0.deb"))};
    // The first emission's first argument is unpacked from its QVariant and compared as a whole
    // item: version, notes and address.
    EXPECT_EQ(found.first().first().value<UpdateItem>(), expected);
    EXPECT_EQ(presenter.updates, QList<UpdateItem>{expected});
    EXPECT_TRUE(updater->canCheckForUpdates());
    EXPECT_EQ(server.requestsTo(QStringLiteral("/feed.json")).size(), 1);
}

// Calls fetch() directly to see its Outcome, which holds either an optional update or an error
// sentence. An empty optional means the feed was read but offers nothing newer, which is not an
// error.
TEST_F(FeedUpdaterTest, OutcomesOfEveryFeedHaveASentence) {
    struct Case {
        int status;
        QByteArray body;
        std::optional<QString> newer; // the version found
        QString errorStart;           // empty: no error
    };
    // Against the running 1.2.0, feeds naming 1.2.0 and 1.1 yield no update and 2.0 yields one.
    // The row with version 1.0 still expects an error, so the download address is judged even when
    // the version is too old to be offered.
    const Case cases[] = {
        {200, R"({"version":"1.2.0","downloadURL":"https://example.com/x"})", std::nullopt, {}},
        {200, R"({"version":"1.1","downloadURL":"https://example.com/x"})", std::nullopt, {}},
        {200, R"({"version":"2.0","downloadURL":"https://example.com/x"})", QStringLiteral("2.0"), {}},
        {500, R"({})", std::nullopt, QStringLiteral("The update feed answered with HTTP status 500.")},
        {200, R"({"version":"2.0"})", std::nullopt, QStringLiteral("The update feed could not be read:")},
        {200, R"(not json)", std::nullopt, QStringLiteral("The update feed could not be read:")},
        {200, R"({"version":"two","downloadURL":"https://example.com/x"})", std::nullopt,
         QStringLiteral("The update feed names the version \"two\", which is not a version number.")},
        {200, R"({"version":"2.0","downloadURL":"file:///etc/passwd"})", std::nullopt,
         QStringLiteral("The update feed's download address is not a web address.")},
        // The download page follows the feed's own rule: https anywhere, plain http only on this computer.
        {200, R"({"version":"2.0","downloadURL":"http://downloads.example.com/corvak-2.0.deb"})", std::nullopt,
         QStringLiteral("The update feed's download address uses http to downloads.example.com")},
        {200, R"({"version":"1.0","downloadURL":"HTTP://downloads.example.com/corvak-1.0.deb"})", std::nullopt,
         QStringLiteral("The update feed's download address uses http to downloads.example.com")},
        {200, R"({"version":"2.0","downloadURL":"http://127.0.0.1:8080/corvak-2.0.deb"})", QStringLiteral("2.0"), {}},
        {200, R"({"version":"2.0","downloadURL":"http://localhost/corvak-2.0.deb"})", QStringLiteral("2.0"), {}},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        // A path for each case keeps one case's route from answering another's request.
        const auto path = QStringLiteral("/feed-%1.json").arg(index++);
        serve(path, testCase.status, testCase.body);
        auto updater = updaterFor(path);
        std::optional<FeedUpdater::Outcome> outcome;
        // The coroutine reaches outcome and updater through the lambda's captures, which live in
        // the lambda object and not in the coroutine frame. The lambda therefore needs a name that
        // lasts until the coroutine ends; calling a temporary would leave the captures dangling
        // after the first suspension.
        auto run = [&]() -> QCoro::Task<> { outcome = co_await updater->fetch(); };
        auto task = run();
        ASSERT_TRUE(Testing::waitUntil([&] { return outcome.has_value(); })) << testCase.body.toStdString();
        if (testCase.errorStart.isEmpty()) {
            // get_if gives null when the outcome is an error, so the assertion stops the test
            // before found is dereferenced. The streamed std::get<QString> is evaluated only when
            // that assertion fails, when the variant does hold the text.
            const auto* found = std::get_if<std::optional<UpdateItem>>(&*outcome);
            ASSERT_NE(found, nullptr) << std::get<QString>(*outcome).toStdString();
            // This has_value is that of the inner optional: whether an update was found, not
            // whether the fetch ended.
            EXPECT_EQ(found->has_value(), testCase.newer.has_value());
            if (testCase.newer) {
                EXPECT_EQ((*found)->displayVersion, *testCase.newer);
            }
        } else {
            // Only the start of the sentence is compared, since some errors go on with details
            // after the fixed part.
            ASSERT_TRUE(std::holds_alternative<QString>(*outcome)) << testCase.body.toStdString();
            EXPECT_TRUE(std::get<QString>(*outcome).startsWith(testCase.errorStart))
                << std::get<QString>(*outcome).toStdString();
        }
    }
}

// Both updaters share one presenter, so its lists show which of the two checks spoke.
TEST_F(FeedUpdaterTest, UserStartedChecksPresentUpToDateAndFailures) {
    serve(QStringLiteral("/same.json"), 200, R"({"version":"1.2.0","downloadURL":"https://example.com/x"})");
    serve(QStringLiteral("/broken.json"), 503, "{}");
    auto same = updaterFor(QStringLiteral("/same.json"));
    auto broken = updaterFor(QStringLiteral("/broken.json"));
    QSignalSpy sameDone(same.get(), &FeedUpdater::checkFinished);
    QSignalSpy brokenDone(broken.get(), &FeedUpdater::checkFinished);
    same->checkForUpdates();
    broken->start(); // a quiet background check presents nothing
    // Waiting for both checks matters: the emptiness of errors below would prove nothing while the
    // failing check was still under way.
    ASSERT_TRUE(Testing::waitUntil([&] { return sameDone.count() == 1 && brokenDone.count() == 1; }));
    EXPECT_EQ(presenter.upToDate, QStringList{QStringLiteral("1.2.0")});
    EXPECT_TRUE(presenter.errors.isEmpty());
    broken->checkForUpdates();
    // The spy's count is cumulative: one from the quiet check and one from this one.
    ASSERT_TRUE(Testing::waitUntil([&] { return brokenDone.count() == 2; }));
    // Exactly one sentence after two failures shows that it came from the check the user started.
    EXPECT_EQ(presenter.errors, QStringList{QStringLiteral("The update feed answered with HTTP status 503.")});
}

// An empty address and a file address both count as no feed to check.
TEST_F(FeedUpdaterTest, NoCheckWithoutAWebFeed) {
    for (const auto& address : {QUrl(), QUrl(QStringLiteral("file:///tmp/feed.json"))}) {
        FeedUpdater updater(network, [address] { return address; }, QStringLiteral("1.0"), &presenter);
        QSignalSpy changes(&updater, &Updater::canCheckForUpdatesChanged);
        updater.start();
        EXPECT_FALSE(updater.canCheckForUpdates());
        // Called although checking is unavailable, since a caller may not have looked at
        // canCheckForUpdates first.
        updater.checkForUpdates();
    }
    EXPECT_EQ(server.requestCount(), 0);
}

// A plain http feed on another host still counts as configured, so the check may be started and
// then ends in an explanation. Compare the empty and file addresses above, where checking is
// unavailable from the outset.
TEST_F(FeedUpdaterTest, AClearTextFeedOfAnotherComputerIsRefusedLoggedAndPresented) {
    const QUrl feed(QStringLiteral("http://updates.example.com/corvak/update.json"));
    FeedUpdater updater(network, [feed] { return feed; }, QStringLiteral("1.0"), &presenter);
    QSignalSpy finished(&updater, &FeedUpdater::checkFinished);
    auto& log = DebugLogManager::shared();
    // The log is shared by the whole process, so entries from earlier tests must go before the
    // last entry can be attributed to this check.
    log.clearLogs();

    ASSERT_TRUE(updater.canCheckForUpdates()) << "a configured feed, so the user can ask and learn why not";
    updater.checkForUpdates();

    ASSERT_TRUE(Testing::waitUntil([&] { return finished.count() == 1; }));
    ASSERT_EQ(presenter.errors.size(), 1);
    EXPECT_TRUE(presenter.errors.first().startsWith(
        QStringLiteral("The update feed address uses http to updates.example.com")))
        << presenter.errors.first().toStdString();
    // The log entry gets its own wait, so the test does not rely on it being there as soon as
    // checkFinished arrives.
    ASSERT_TRUE(Testing::waitUntil([&] { return !log.logs().isEmpty(); }));
    EXPECT_EQ(log.logs().last().message, presenter.errors.first());
    EXPECT_EQ(log.logs().last().category, QStringLiteral("Updates"));
}

TEST_F(FeedUpdaterTest, TheControllerRecordsAFoundUpdateForTheWhatsNewButton) {
    serve(QStringLiteral("/feed.json"), 200, R"({"version":"2.3.1","downloadURL":"https://example.com/x"})");
    // Declared before the button and the controller, which both refer to it, so that it is
    // destroyed after them.
    ReleaseShipper releases;
    WhatsNewButton button({}, nullptr, &releases);
    EXPECT_EQ(button.toolTip(), QStringLiteral("What's New — see the latest updates"));
    const auto feed = server.url(QStringLiteral("/feed.json"));
    // The controller takes ownership of the updater. No check is requested in this test, so the
    // one that finds 2.3.1 is started by the controller's own set-up.
    CorvakUpdateController controller(
        std::make_unique<FeedUpdater>(network, [feed] { return feed; }, QStringLiteral("2.0"), &presenter), releases);
    EXPECT_FALSE(controller.canCheckForUpdates()); // until the updater's first report is read
    // Both conditions are awaited together because the found update and the end of the check need
    // not become visible at the same moment.
    ASSERT_TRUE(Testing::waitUntil([&] { return releases.updateAvailable() && controller.canCheckForUpdates(); }));
    EXPECT_EQ(releases.pendingVersion(), QStringLiteral("2.3.1"));
    // The feed has no notes field, and this tests for a missing value, not for an empty text.
    EXPECT_FALSE(releases.pendingReleaseNotes());
    EXPECT_EQ(button.toolTip(), QStringLiteral("Corvak 2.3.1 is available"));
    EXPECT_TRUE(presenter.updates.isEmpty()); // the start-up check was quiet
}

// Each setter emits changed only when the stored value differs, so repeated reports of one update
// do not make observers refresh again.
TEST(ReleaseShipper, TellsObserversOnlyOfRealChanges) {
    ReleaseShipper releases;
    EXPECT_FALSE(releases.updateAvailable());
    EXPECT_FALSE(releases.pendingVersion());
    EXPECT_FALSE(releases.pendingReleaseNotes());
    QSignalSpy changes(&releases, &ReleaseShipper::changed);

    releases.setUpdateAvailable(true);
    releases.setUpdateAvailable(true);
    EXPECT_EQ(changes.count(), 1);
    releases.setPendingVersion(QStringLiteral("2.0"));
    releases.setPendingVersion(QStringLiteral("2.0"));
    EXPECT_EQ(changes.count(), 2);
    // None and an empty text are different values.
    releases.setPendingReleaseNotes(QString());
    EXPECT_EQ(changes.count(), 3);
    releases.setPendingReleaseNotes(std::nullopt);
    EXPECT_EQ(changes.count(), 4);

    // A later report replaces version and notes; availability stays, silently.
    changes.clear();
    releases.recordUpdate(QStringLiteral("2.1"), QStringLiteral("Faster charts."));
    // The version goes from 2.0 to 2.1 and the notes from none to a text, one signal each; a third
    // would mean that the unchanged availability was announced too.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(releases.updateAvailable());
    EXPECT_EQ(releases.pendingVersion(), QStringLiteral("2.1"));
    EXPECT_EQ(releases.pendingReleaseNotes(), QStringLiteral("Faster charts."));
}

// The button takes its state from the ReleaseShipper, so recording an update is enough to change
// it, even without notes.
TEST(WhatsNewButton, FollowsTheReleaseStateAndOpensTheWindow) {
    ReleaseShipper releases;
    int opened = 0;
    WhatsNewButton button([&] { ++opened; }, nullptr, &releases);
    EXPECT_EQ(button.label(), QStringLiteral("What's New"));
    EXPECT_FALSE(button.updateAvailable());
    button.click();
    EXPECT_EQ(opened, 1);
    releases.recordUpdate(QStringLiteral("3.0"), std::nullopt);
    EXPECT_TRUE(button.updateAvailable());
    EXPECT_EQ(button.toolTip(), QStringLiteral("Corvak 3.0 is available"));
}

TEST(WhatsNewWindow, OnlyItsOwnLinkOpensIt) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"corvak://open/whatsNew", true},
        {"Corvak://Open/whatsNew", true}, // schemes and hosts are case-insensitive
        {"corvak://open/whatsNew?from=menu", true},
        {"corvak://open/whatsnew", false},
        {"corvak://open/whatsNew/more", false},
        {"corvak://open/experimentLog", false},
        {"corvak://whatsNew", false},
        {"https://open/whatsNew", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WhatsNewWindow::isLink(QUrl(QString::fromLatin1(c.url))), c.opens) << c.url;
    }
    // Ties the two functions together: a change to the link that isLink does not follow fails
    // here.
    EXPECT_TRUE(WhatsNewWindow::isLink(WhatsNewWindow::link()));
}

// Escape and the platform's Close keys close the window, from wherever the
// focus is inside it, the page included.
TEST(WhatsNewWindow, EscapeAndCtrlWCloseIt) {
    Testing::runWebEngineWithoutSandbox();
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        // The QPointer turns null when the window is deleted, which is how this test sees that a
        // key closed it. Hiding the window would not be enough.
        QPointer<WhatsNewWindow> window = WhatsNewWindow::open();
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        // Key handling depends on focus, so the window must be active before a focus widget is
        // chosen.
        ASSERT_TRUE(Testing::waitUntil([&] { return QApplication::activeWindow() == window; }));
        // The page's own widget takes the keys when it has the focus.
        if (auto* page = window->findChild<QWebEngineView*>()) {
            page->setFocus();
        }
        QWidget* target = window->focusWidget() ? window->focusWidget() : window.data();
        QTest::keySequence(target, keys);
        EXPECT_TRUE(Testing::waitUntil([&] { return !window; })) << keys.toString().toStdString();
        // Reached with a live window only after a failed expectation. open() hands back an
        // existing window, so one left over would spoil the next key's run.
        if (window) {
            delete window.data();
        }
    }
}

TEST(CorvakWhatsNewView, ShowsTheBundledChangelogOnTheUpdatesPage) {
    Testing::runWebEngineWithoutSandbox();
    CorvakWhatsNewView view;
    ASSERT_FALSE(view.failure()) << view.failure()->toStdString();
    ASSERT_NE(view.updates(), nullptr);
    // Looks the page up by object name as well as type, so renaming the object breaks this test.
    EXPECT_NE(view.findChild<UpdatesUI::UpdatesView*>(QStringLiteral("updatesView")), nullptr);
}

TEST(CorvakWhatsNewView, AMissingOrBrokenChangelogExplainsItself) {
    Testing::TemporaryFolder folder;
    // The bytes 0xff and 0xfe cannot occur in UTF-8, so the file exists but is not readable text.
    // The space after \xfe ends the hex escape; without it the "b" of "broken" would be taken as
    // another hex digit. The length 9 is two bytes plus the seven of " broken".
    ASSERT_TRUE(folder.writeFile(QStringLiteral("bad.md"), QByteArray("\xff\xfe broken", 9)));
    for (const auto& path : {folder.filePath(QStringLiteral("missing.md")), folder.filePath(QStringLiteral("bad.md"))}) {
        CorvakWhatsNewView view(path);
        ASSERT_TRUE(view.failure());
        EXPECT_EQ(view.updates(), nullptr);
        auto* title = view.findChild<QLabel*>(QStringLiteral("unavailableTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QStringLiteral("Release History Unavailable"));
        auto* description = view.findChild<QLabel*>(QStringLiteral("unavailableDescription"));
        ASSERT_NE(description, nullptr);
        // The label must show the same sentence that failure() returns, so the user and the caller
        // get one explanation.
        EXPECT_EQ(description->text(), *view.failure());
    }
}

TEST(WhatsNewWindow, OpeningTwiceShowsOneWindow) {
    Testing::runWebEngineWithoutSandbox();
    auto* first = WhatsNewWindow::open();
    auto* second = WhatsNewWindow::open();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("What's New in Corvak"));
    EXPECT_EQ(first->size(), QSize(820, 700));
    first->close();
    // Waits for the closed window to be gone, so that a later open() in the same process starts
    // anew. The pointers first and second must not be used after this.
    ASSERT_TRUE(Testing::waitUntil([] { return WhatsNewWindow::current() == nullptr; }));
}

} // namespace
