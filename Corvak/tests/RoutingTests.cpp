#include "Corvak/Routing/SingleInstance.h"
#include "Corvak/Routing/UrlRouter.h"
#include "Corvak/WhatsNew/WhatsNewWindow.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/Sleep.h"
#include "testing/ExperimentLogCheckout/ExperimentLogCheckout.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Corvak;
using Route = UrlRouter::Route;

namespace {

TEST(UrlRouter, RoutesTheSignInCallbacksByTheTable) {
    struct Case {
        const char* url;
        const char* redirect;
        Route route;
    };
    const Case cases[] = {
        {"corvak://auth-callback", "", Route::authCallback},
        {"corvak://auth-callback/any/path?code=1#x", "", Route::authCallback},
        {"corvak://login/done?code=1", "corvak://login", Route::authCallback},
        {"corvak://login/done?code=1", "", Route::ignored},
        {"corvak://schwab/callback?code=1&state=s", "", Route::schwabCallback},
        {"corvak://schwab/callback/", "", Route::ignored},
        {"corvak://schwab", "", Route::ignored},
        {"corvak://robinhood/callback?code=2", "", Route::robinhoodCallback},
        {"Corvak://auth-callback", "", Route::authCallback}, // schemes are case-insensitive
        {"corvak://Auth-Callback", "", Route::authCallback},  // and so are hosts
        {"https://auth-callback", "", Route::ignored},
        {"corvak://open/termLibrary", "", Route::ignored},
        {"/no/scheme", "", Route::ignored},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(UrlRouter::route(QUrl(QString::fromLatin1(testCase.url)), QString::fromLatin1(testCase.redirect)),
                  testCase.route)
            << testCase.url;
    }
}

TEST(UrlRouter, NeverLogsQueriesFragmentsOrUserInfo) {
    EXPECT_EQ(UrlRouter::redactedForLog(QUrl(QStringLiteral("corvak://me:pw@auth-callback/x?access_token=t#r=1"))),
              QStringLiteral("corvak://auth-callback/x"));
}

class FakeSchwab : public SchwabSignInTarget {
public:
    std::optional<QString> pending;
    std::optional<QString> failure;
    QList<QPair<QUrl, QString>> completions;
    QStringList errors;

    std::optional<QString> pendingOAuthState() const override { return pending; }
    QCoro::Task<std::optional<QString>> completeSignIn(QUrl url, QString state) override {
        completions.append({url, state});
        co_return failure;
    }
    void setSignInError(const QString& text) override { errors << text; }
};

class FakeRobinhood : public RobinhoodRedirectTarget {
public:
    QList<QUrl> redirects;
    QCoro::Task<> handleRedirect(QUrl url) override {
        redirects << url;
        co_return;
    }
};

class FakeAuth : public AuthCallbackTarget {
public:
    QList<QUrl> callbacks;
    QCoro::Task<bool> handleAuthCallback(QUrl url) override {
        callbacks << url;
        co_return true;
    }
};

TEST(UrlRouter, HandsCallbacksToTheirTargetsWithTheQueryIntact) {
    UrlRouter router;
    FakeSchwab schwab;
    FakeRobinhood robinhood;
    FakeAuth auth;
    router.setSchwabSignInTarget(&schwab);
    router.setRobinhoodRedirectTarget(&robinhood);
    router.setAuthCallbackTarget(&auth);

    const QUrl robinhoodLink(QStringLiteral("corvak://robinhood/callback?code=abc&state=xyz"));
    router.handleOpenURL(robinhoodLink);
    EXPECT_EQ(robinhood.redirects, QList<QUrl>{robinhoodLink});

    router.handleOpenURL(QUrl(QStringLiteral("corvak://auth-callback#access_token=t")));
    EXPECT_EQ(auth.callbacks.size(), 1);

    // No sign-in pending: the expired-link sentence.
    router.handleOpenURL(QUrl(QStringLiteral("corvak://schwab/callback?code=1")));
    EXPECT_EQ(schwab.errors, QStringList{QString::fromUtf8(UrlRouter::expiredSchwabLinkMessage)});
    EXPECT_TRUE(schwab.completions.isEmpty());

    schwab.errors.clear();
    schwab.pending = QStringLiteral("state-1");
    schwab.failure = QStringLiteral("The sign-in was refused.");
    router.handleOpenURL(QUrl(QStringLiteral("corvak://schwab/callback?code=2")));
    ASSERT_EQ(schwab.completions.size(), 1);
    EXPECT_EQ(schwab.completions.first().second, QStringLiteral("state-1"));
    EXPECT_EQ(schwab.errors, QStringList{QStringLiteral("The sign-in was refused.")});

    // Open-section links are left to the window roots.
    EXPECT_EQ(router.handleOpenURL(QUrl(QStringLiteral("corvak://open/account"))), Route::ignored);
}

// A sign-in target that is a QObject, as the app's are, whose code exchange
// answers only once the clock moves.
class SlowSchwab : public QObject, public SchwabSignInTarget {
public:
    SlowSchwab(const Clock::TimeSource& clock, QStringList& errors) : m_clock(clock), m_errors(errors) {}

    std::optional<QString> pendingOAuthState() const override { return QStringLiteral("state-1"); }
    QCoro::Task<std::optional<QString>> completeSignIn(QUrl, QString) override {
        // Nothing of this object is used after the wait.
        const Clock::TimeSource* clock = &m_clock;
        const bool waited = co_await Concurrency::sleep(*clock, std::chrono::seconds(1));
        static_cast<void>(waited);
        co_return QStringLiteral("The sign-in was refused.");
    }
    void setSignInError(const QString& text) override { m_errors << text; }

private:
    const Clock::TimeSource& m_clock;
    QStringList& m_errors;
};

TEST(UrlRouter, NeverTouchesATargetDestroyedWhileItsExchangeRuns) {
    Clock::ManualClock clock;
    QStringList errors;
    UrlRouter router;
    auto* target = new SlowSchwab(clock, errors);
    router.setSchwabSignInTarget(target);
    const QUrl callback(QStringLiteral("corvak://schwab/callback?state=state-1&code=1"));

    router.handleOpenURL(callback);
    clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(Testing::waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("The sign-in was refused.")});

    errors.clear();
    router.handleOpenURL(callback);
    delete target; // while the exchange waits
    clock.advance(std::chrono::seconds(1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(errors.isEmpty());

    // From now on the destroyed target counts as missing.
    EXPECT_EQ(router.handleOpenURL(callback), Route::schwabCallback);
    clock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(errors.isEmpty());
}

TEST(UrlRouter, DropsCallbacksWithoutATarget) {
    UrlRouter router;
    EXPECT_EQ(router.handleOpenURL(QUrl(QStringLiteral("corvak://schwab/callback"))), Route::schwabCallback);
}

TEST(SingleInstance, ASecondInstanceHandsItsLinksToTheFirst) {
    Testing::TemporaryFolder folder;
    const auto path = folder.filePath(QStringLiteral("instance"));
    SingleInstance first(path);
    ASSERT_TRUE(first.claim() && first.listen()) << first.errorString().toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u); // readable by the user alone

    QSignalSpy received(&first, &SingleInstance::linksReceived);
    // The blocking hand-over runs on a worker; the listener answers here.
    const QList<QUrl> links{QUrl(QStringLiteral("corvak://open/termLibrary")),
                            QUrl(QStringLiteral("https://example.com/not-ours"))};
    std::atomic<int> handedOver{-1};
    std::thread second([&] {
        SingleInstance other(path);
        handedOver = other.handOver(links) ? 1 : 0;
    });
    ASSERT_TRUE(Testing::waitUntil([&] { return handedOver != -1; }));
    second.join();
    EXPECT_EQ(handedOver, 1);
    ASSERT_EQ(received.count(), 1);
    // Only links of our own scheme are taken from a peer.
    EXPECT_EQ(received.first().first().value<QList<QUrl>>(), QList<QUrl>{links.first()});
}

TEST(SingleInstance, NobodyListeningMeansThisLaunchBecomesTheInstance) {
    Testing::TemporaryFolder folder;
    const auto path = folder.filePath(QStringLiteral("instance"));
    SingleInstance launch(path);
    EXPECT_FALSE(launch.handOver({}, std::chrono::milliseconds(200)));
    // A socket file left by a crashed instance does not block listening: with
    // the lock free, nobody can be using it.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("instance"), "stale"));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("instance.lock"), "999999\n"));
    EXPECT_TRUE(launch.claim()) << launch.errorString().toStdString();
    EXPECT_TRUE(launch.listen()) << launch.errorString().toStdString();
    EXPECT_EQ(launch.holderProcessId(), static_cast<long>(QCoreApplication::applicationPid()));
}

// An instance that holds the lock but does not answer (paused, busy or still
// starting) keeps its place: a later launch neither removes its socket nor
// listens, however long it waits.
TEST(SingleInstance, ALaunchNeverTakesOverFromAnInstanceThatDoesNotAnswer) {
    Testing::TemporaryFolder folder;
    const auto path = folder.filePath(QStringLiteral("instance"));
    SingleInstance first(path);
    ASSERT_TRUE(first.claim() && first.listen()) << first.errorString().toStdString();
    QSignalSpy received(&first, &SingleInstance::linksReceived);
    const QList<QUrl> links{QUrl(QStringLiteral("corvak://open/termLibrary"))};
    {
        // This thread's loop does not run while the later launch waits, so the
        // first answers nothing.
        SingleInstance later(path);
        EXPECT_FALSE(later.claim());
        EXPECT_FALSE(later.isClaimed());
        EXPECT_EQ(later.holderProcessId(), static_cast<long>(QCoreApplication::applicationPid()));
        EXPECT_FALSE(later.handOver(links, std::chrono::milliseconds(300)));
        EXPECT_FALSE(later.listen());
        EXPECT_FALSE(later.isListening());
    }
    // The first still listens on its own socket and takes the next hand-over.
    EXPECT_TRUE(first.isListening());
    EXPECT_TRUE(QFileInfo(path).exists());
    std::atomic<int> handedOver{-1};
    std::thread next([&] {
        SingleInstance other(path);
        handedOver = other.handOver(links) ? 1 : 0;
    });
    ASSERT_TRUE(Testing::waitUntil([&] { return handedOver != -1; }));
    next.join();
    EXPECT_EQ(handedOver, 1);
    EXPECT_TRUE(Testing::waitUntil([&] { return received.count() >= 1; }));
    EXPECT_EQ(received.last().first().value<QList<QUrl>>(), links);
}

// Makes `path` a folder of another user, as one that someone else made first
// in the shared temporary directory. Without the right to give a folder away,
// a folder open to everyone stands for it: neither is this user's private one.
bool makeFolderOfAnotherUser(const QString& path) {
    const auto name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0) {
        return false;
    }
    return ::chown(name.constData(), 65534, 65534) == 0 || ::chmod(name.constData(), 0777) == 0;
}

// Where the instance socket and its lock go: the first of the runtime folder,
// "corvak-<uid>" of the temporary directory and the data folder that is the
// user's private folder. A temporary folder that someone else made first, or
// a link or file in its place, never is.
TEST(SingleInstance, TheSocketGoesInTheFirstPrivateFolderAndElseInTheDataFolder) {
    enum class Place { runtime, temporary, data, none };
    struct Folders {
        QString runtime;
        QString temporary;
        QString data;
        QString inTemporary;
    };
    struct Case {
        const char* name;
        std::function<bool(const Folders&)> arrange;
        bool runtimeSet;
        Place expected;
    };
    const auto nothing = [](const Folders&) { return true; };
    const auto privateFolder = [](const QString& path) { return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0; };
    const Case cases[] = {
        {"a private runtime folder", nothing, true, Place::runtime},
        {"no runtime folder: corvak-<uid> is made", nothing, false, Place::temporary},
        {"a runtime folder open to others",
         [](const Folders& f) { return ::chmod(QFile::encodeName(f.runtime).constData(), 0755) == 0; }, true,
         Place::temporary},
        {"corvak-<uid> made first by another user",
         [](const Folders& f) { return makeFolderOfAnotherUser(f.inTemporary); }, false, Place::data},
        {"corvak-<uid> open to everyone",
         [](const Folders& f) {
             return ::mkdir(QFile::encodeName(f.inTemporary).constData(), 0777) == 0 &&
                    ::chmod(QFile::encodeName(f.inTemporary).constData(), 0777) == 0;
         },
         false, Place::data},
        {"corvak-<uid> a link to a private folder",
         [&](const Folders& f) {
             const auto target = f.temporary + QStringLiteral("-elsewhere");
             return privateFolder(target) && QFile::link(target, f.inTemporary);
         },
         false, Place::data},
        {"corvak-<uid> a file", [](const Folders& f) { return QFile(f.inTemporary).open(QIODevice::WriteOnly); }, false,
         Place::data},
        {"neither temporary nor data folder private",
         [](const Folders& f) {
             return makeFolderOfAnotherUser(f.inTemporary) &&
                    ::chmod(QFile::encodeName(f.data).constData(), 0755) == 0;
         },
         false, Place::none},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Testing::TemporaryFolder root;
        const Folders folders{root.filePath(QStringLiteral("runtime")), root.filePath(QStringLiteral("tmp")),
                              root.filePath(QStringLiteral("data")),
                              root.filePath(QStringLiteral("tmp/corvak-%1").arg(::getuid()))};
        for (const auto& folder : {folders.runtime, folders.temporary, folders.data}) {
            ASSERT_TRUE(privateFolder(folder)) << folder.toStdString();
        }
        ::chmod(QFile::encodeName(folders.temporary).constData(), 01777);
        ASSERT_TRUE(each.arrange(folders));
        const auto path =
            SingleInstance::serverPathIn(each.runtimeSet ? folders.runtime : QString(), folders.temporary, folders.data);
        const QString expected[] = {folders.runtime + QStringLiteral("/corvak-instance"),
                                    folders.inTemporary + QStringLiteral("/corvak-instance"),
                                    folders.data + QStringLiteral("/corvak-instance"), QString()};
        EXPECT_EQ(path.toStdString(), expected[static_cast<int>(each.expected)].toStdString());
        if (each.expected == Place::temporary) {
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(folders.inTemporary).constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
        }
        if (path.isEmpty()) {
            continue;
        }
        // One launch at a time holds the lock beside the socket, wherever it is.
        SingleInstance first(path);
        ASSERT_TRUE(first.claim() && first.listen()) << first.errorString().toStdString();
        SingleInstance later(path);
        EXPECT_FALSE(later.claim());
    }
}

TEST(SingleInstance, OnlyCorvakLinksAreTakenFromTheCommandLine) {
    const auto links = SingleInstance::linksFromArguments(
        {QStringLiteral("--verbose"), QStringLiteral("corvak://open/account"), QStringLiteral("file:///etc/passwd")});
    EXPECT_EQ(links, QList<QUrl>{QUrl(QStringLiteral("corvak://open/account"))});
}

// Real launches of the application, each in the same private folders. A
// launch builds the whole window (and the section a link opens) on a machine
// that may be running many other tests, so its steps get long bounds.
class Launches : public ::testing::Test {
protected:
    static constexpr std::chrono::seconds appStep{30};

    void SetUp() override {
        for (const auto* folder : {"runtime", "config", "data", "cache"}) {
            ASSERT_TRUE(QDir(home.path()).mkpath(QString::fromLatin1(folder)));
        }
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("HOME"), home.path());
    }

    void TearDown() override {
        if (first.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(first.processId()), SIGCONT);
            first.kill();
            first.waitForFinished(5000);
        }
    }

    QString runtime() const { return home.filePath(QStringLiteral("runtime")); }
    QString socketPath() const { return home.filePath(QStringLiteral("runtime/corvak-instance")); }

    void start(QProcess& process, const QStringList& arguments = {}) {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(CORVAK_EXECUTABLE), arguments);
    }

    // Starts the first launch and waits until it is the running instance.
    bool startFirst() {
        start(first);
        return Testing::waitUntil([&] { return firstSaid("[SingleInstance] Listening"); }, appStep);
    }

    // All the first launch has written so far.
    const QByteArray& outputOfFirst() {
        firstOutput += first.readAll();
        return firstOutput;
    }

    bool firstSaid(const char* text) { return outputOfFirst().contains(text); }

    // A later launch that hands over `link`; its exit code, or nothing when it ran on.
    std::optional<int> launchWith(const QString& link, QByteArray& output) {
        QProcess launch;
        start(launch, {link});
        const bool ended = launch.waitForFinished(static_cast<int>(std::chrono::milliseconds(appStep).count()));
        output = launch.readAll();
        if (!ended) {
            launch.kill();
            launch.waitForFinished(5000);
            return std::nullopt;
        }
        return launch.exitStatus() == QProcess::NormalExit ? std::optional(launch.exitCode()) : std::nullopt;
    }

    // Starts the first launch, pauses it and checks that a later launch ends
    // rather than run beside it, and that the first takes a link once it goes
    // on; `socket` is where the first listens.
    void expectNoLaunchRunsBesideTheFirst(const QString& socket) {
        ASSERT_TRUE(startFirst()) << firstOutput.toStdString();
        EXPECT_TRUE(QFileInfo::exists(socket));
        ASSERT_EQ(::kill(static_cast<pid_t>(first.processId()), SIGSTOP), 0);

        QByteArray output;
        const auto ended = launchWith(QStringLiteral("corvak://open/account"), output);
        ::kill(static_cast<pid_t>(first.processId()), SIGCONT);
        ASSERT_TRUE(ended.has_value()) << "the later launch ran on beside the first:\n" << output.toStdString();
        EXPECT_NE(*ended, 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("Corvak is already running (process %1) but did not answer")
                                        .arg(first.processId())
                                        .toUtf8()))
            << output.toStdString();
        EXPECT_FALSE(output.contains("[SingleInstance] Listening")) << output.toStdString();
        EXPECT_TRUE(QFileInfo::exists(socket));

        EXPECT_EQ(launchWith(QStringLiteral("corvak://open/termLibrary"), output), 0) << output.toStdString();
        EXPECT_TRUE(Testing::waitUntil(
            [&] { return firstSaid("[SingleInstance] Received corvak://open/termLibrary"); }, appStep))
            << firstOutput.toStdString();
    }

    Testing::TemporaryFolder home;
    QProcessEnvironment environment;
    QProcess first;
    QByteArray firstOutput;
};

TEST_F(Launches, TheSecondLaunchHandsItsLinkToTheRunningAppAndExits) {
    ASSERT_TRUE(startFirst()) << firstOutput.toStdString();

    QByteArray output;
    EXPECT_EQ(launchWith(QStringLiteral("corvak://open/termLibrary?code=secret-code"), output), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("Handed 1 link(s)")) << output.toStdString();

    // The first launch took the link, without logging its query, and opened the section.
    ASSERT_TRUE(Testing::waitUntil([&] { return firstSaid("[SingleInstance] Received corvak://open/termLibrary"); },
                                   appStep))
        << firstOutput.toStdString();
    EXPECT_FALSE(firstOutput.contains("secret-code"));
    const auto settingsFile = home.filePath(QStringLiteral("config/Corvak/Corvak.conf"));
    EXPECT_TRUE(Testing::waitUntil([&] {
        return QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("windows/main/selectedSection")) ==
               QStringLiteral("termLibrary");
    }, appStep)) << outputOfFirst().toStdString();
}

// A running app that does not answer (here: stopped with SIGSTOP) keeps its
// place; the later launch ends instead of running beside it, and the app
// takes links again once it goes on.
TEST_F(Launches, ALaunchNeverRunsBesideAnAppThatDoesNotAnswer) {
    expectNoLaunchRunsBesideTheFirst(socketPath());
}

// Without a runtime folder, and with "corvak-<uid>" of the temporary directory
// made first by another user, the lock and the socket go to the store folder:
// still one app at a time.
TEST_F(Launches, WithoutAPrivateRuntimeOrTemporaryFolderTheLockIsInTheDataFolder) {
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const auto temporary = home.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temporary));
    ASSERT_TRUE(makeFolderOfAnotherUser(QDir(temporary).filePath(QStringLiteral("corvak-%1").arg(::getuid()))));
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    expectNoLaunchRunsBesideTheFirst(home.filePath(QStringLiteral("data/com.peloxapps.Corvak/corvak-instance")));
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("data/com.peloxapps.Corvak/corvak-instance.lock"))));
}

// A killed app leaves its socket file behind but no lock: the next launch
// becomes the running app.
TEST_F(Launches, AfterAKillTheNextLaunchBecomesTheRunningApp) {
    ASSERT_TRUE(startFirst()) << firstOutput.toStdString();
    first.kill();
    ASSERT_TRUE(first.waitForFinished(20000));
    ASSERT_TRUE(QFileInfo::exists(socketPath()));
    firstOutput.clear();
    ASSERT_TRUE(startFirst()) << firstOutput.toStdString();
    QByteArray output;
    EXPECT_EQ(launchWith(QStringLiteral("corvak://open/termLibrary"), output), 0) << output.toStdString();
}

// A logout (SIGHUP, then SIGTERM) or a `kill` ends the app through its quit
// path, as a quit from the menu does: it exits normally and removes its socket.
TEST_F(Launches, TerminationSignalsEndTheAppThroughItsQuitPath) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signal));
        firstOutput.clear();
        ASSERT_TRUE(startFirst()) << firstOutput.toStdString();
        ASSERT_TRUE(QFileInfo::exists(socketPath()));
        ASSERT_EQ(::kill(static_cast<pid_t>(first.processId()), signal), 0);
        ASSERT_TRUE(first.waitForFinished(20000));
        EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(socketPath()));
    }
}

// Run as root with nothing in its environment turning the web engine's
// sandbox off (the engine refuses its sandbox for root), the app turns it off
// itself, says so, and shows its web pages: the Experiment Log of a checkout
// and What's New, each opened by its link at launch. The app lives on.
TEST_F(Launches, AsRootTheAppShowsItsWebPagesAndLivesOn) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "the engine keeps its sandbox for other users";
    }
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    const auto checkout = home.filePath(QStringLiteral("Corvak_Algorithms"));
    ASSERT_TRUE(Testing::ExperimentLogCheckout::write(checkout));
    environment.insert(QStringLiteral("CORVAK_RESEARCH_CHECKOUT"), checkout);

    start(first, {QStringLiteral("corvak://open/experimentLog"), WhatsNewWindow::link().toString()});
    EXPECT_TRUE(Testing::waitUntil(
        [&] {
            return firstSaid("[WebHost] experimentLogPage shows its page") &&
                   firstSaid("[WebHost] updatesWebView shows its page");
        },
        appStep))
        << outputOfFirst().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running) << outputOfFirst().toStdString();
    EXPECT_TRUE(firstSaid("[WebHost] Running as root: the web engine's sandbox is off")) << firstOutput.toStdString();
    EXPECT_FALSE(firstSaid("Running as root without --no-sandbox is not supported")) << firstOutput.toStdString();
}

} // namespace
