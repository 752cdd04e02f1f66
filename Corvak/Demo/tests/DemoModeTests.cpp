// The demonstration mode's configuration: the settings the demo peers hand
// over reach only loopback and pass the app's own check, each role has a user
// who signs in with the demo password, a host elsewhere is refused, the Schwab
// sign-in ends only at the fake broker's page, and the demonstration's folders
// are its own. What the app reads of the demo peers' accounts and market is in
// DemoMarketTests.cpp.
#include "Corvak/AlgorithmStudio/WorkspaceSettingsStore.h"
#include "Corvak/Demo/DemoMode.h"
#include "Corvak/Schwab/SchwabOAuthConfig.h"
#include "Corvak/Shell/AppConfiguration.h"
#include "platform/AppInfo/PropertyList.h"

#include "testing/DemoPeers/DemoPeers.h"
#include "testing/QStringPrinter.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Corvak;
using namespace std::chrono_literals;

// The compiled-in defaults under the given settings, without the user's overlay.
AppInfo::PropertyList listWith(const QProcessEnvironment& environment) {
    return AppInfo::PropertyList::load(QStringLiteral(":/Info.json"), QString(), environment);
}

AppInfo::PropertyList demoList(const Testing::DemoPeers& peers) {
    return listWith(peers.environment());
}

TEST(DemoModeTest, ThePeersSettingsReachOnlyLoopbackAndConfigureEveryService) {
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    const auto list = demoList(peers);
    // Comparing with an empty list, instead of asking isEmpty(), puts the offending settings into
    // the failure message.
    EXPECT_EQ(DemoMode::nonLoopbackHosts(list), QStringList());
    EXPECT_TRUE(AppConfiguration(list).isSupabaseConfigured());
    EXPECT_TRUE(SchwabOAuthConfig::fromInfoDictionary(list).has_value());
    EXPECT_EQ(SchwabOAuthConfig::apiOrigin(list), peers.schwab().apiOrigin());
    // The legal pages the Settings window lists are the peers' own.
    const AppConfiguration configuration(list);
    // Both addresses are optionals that are dereferenced below, so a missing one has to end the
    // test here.
    ASSERT_TRUE(configuration.privacyPolicyURL && configuration.termsOfServiceURL);
    EXPECT_TRUE(configuration.privacyPolicyURL->path().endsWith(QStringLiteral("/legal/privacy.html")));
    // Looks the pages up directly in the fake back end's storage, which shows that they exist
    // there without fetching the addresses.
    EXPECT_TRUE(peers.backend().object(QStringLiteral("legal"), QStringLiteral("privacy.html")).has_value());
    EXPECT_TRUE(peers.backend().object(QStringLiteral("legal"), QStringLiteral("terms.html")).has_value());
    EXPECT_FALSE(configuration.supportEmail.isEmpty());
    const auto user = DemoMode::credentials(peers.environment());
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->email, peers.email());
    EXPECT_EQ(user->password.size(), 32) << "a random password per run";
    // A fixed password of 32 characters would pass the length check, so a second set of peers is
    // made to show that its password differs.
    EXPECT_NE(user->password, Testing::DemoPeers(Testing::DemoPeers::Options{.tickInterval = 0ms}).password());
}

// The role is an option the peers are constructed with, so each case builds its own set. It then
// follows one user through three places: the credentials handed to the app, the back end's user
// record, and the rows that refer to that user by id.
TEST(DemoModeTest, EachRoleHasAUserWhoSignsInWithTheDemoPassword) {
    const struct {
        const char* role;
        bool revokedPages;
    } cases[] = {{"admin", false}, {"moderator", false}, {"advertiser", false}, {"user", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        const auto role = QString::fromLatin1(c.role);
        Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms, .role = role});
        const auto email = peers.roleUserEmail(role);
        ASSERT_FALSE(email.isEmpty());
        EXPECT_EQ(DemoMode::credentials(peers.environment())->email, email) << "the app signs in as the role's user";
        const auto user = peers.backend().userByEmail(email);
        ASSERT_TRUE(user.has_value());
        EXPECT_EQ(user->password, peers.password());
        // The rows hold ids as upper-case text without braces while QUuid prints lower case, so
        // the id is converted before it is compared.
        const auto id = user->id.toString(QUuid::WithoutBraces).toUpper().toStdString();
        bool profileHasRole = false;
        for (const auto& row : peers.backend().rows(QStringLiteral("profiles"))) {
            // Id and role must match in the same row. The defaults given to value() let a row
            // without one of the keys count as no match instead of throwing.
            profileHasRole |= row.value("id", std::string()) == id && row.value("system_role", std::string()) == c.role;
        }
        EXPECT_TRUE(profileHasRole);
        int revoked = 0;
        for (const auto& row : peers.backend().rows(QStringLiteral("user_permission_overrides"))) {
            // The whole condition is a bool, so each REVOKE row of this user adds 1 and other rows
            // add 0.
            revoked += row.value("user_id", std::string()) == id && row.value("mode", std::string()) == "REVOKE";
        }
        // Checked in both directions: the plain user must have at least one revoked permission,
        // and the other three roles must have none.
        EXPECT_EQ(revoked > 0, c.revokedPages);
    }
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    EXPECT_EQ(peers.email(), QString::fromLatin1(Testing::DemoPeers::demoEmail)) << "the super administrator by default";
    // The super administrator is the default user and not one of the role users, so asking for it
    // by role gives an empty address.
    EXPECT_TRUE(peers.roleUserEmail(QStringLiteral("super_admin")).isEmpty());
}

// Each case changes one setting in an environment that otherwise passes. A refused case must
// therefore report exactly one problem, and that problem must begin with the changed key.
TEST(DemoModeTest, AHostElsewhereIsRefused) {
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    struct Case {
        const char* key;
        const char* value;
        bool allowed;
    };
    // The fifth case starts like a loopback address but is a name under example.com, so a check of
    // the leading text alone would let it through. The bracketed case covers loopback in IPv6.
    const Case cases[] = {
        {"SCHWAB_API_ORIGIN", "", false}, // unset means the broker's own host
        {"SCHWAB_API_ORIGIN", "https://api.schwabapi.com", false},
        {"SCHWAB_API_ORIGIN", "http://localhost:8080", true},
        {"SCHWAB_API_ORIGIN", "http://[::1]:8080", true},
        {"SCHWAB_API_ORIGIN", "http://127.0.0.1.example.com", false},
        {"SUPABASE_URL", "https://project.supabase.co", false},
        {"GOOGLE_TOKEN_ENDPOINT", "https://oauth2.googleapis.com/token", false},
        {"UpdateFeedURL", "https://example.com/corvak/update.json", false},
        {"UpdateFeedURL", "http://127.0.0.1:9/update.json", true},
        {"PrivacyPolicyURL", "", false}, // unset means the bundled public address
        {"PrivacyPolicyURL", "https://corvak.app/legal/privacy", false},
        {"TermsOfServiceURL", "https://corvak.app/legal/terms", false},
        {"TermsOfServiceURL", "http://127.0.0.1:9/terms.html", true},
        {"ROBINHOOD_AGENT_HOST", "", false}, // unset means the broker's own host
        {"ROBINHOOD_WEB_HOST", "https://robinhood.com", false},
        {"ROBINHOOD_API_HOST", "http://localhost:8443/", true},
    };
    // For example, GOOGLE_TOKEN_ENDPOINT at oauth2.googleapis.com leaves the other hosts on
    // loopback, so the list holds one entry that starts with GOOGLE_TOKEN_ENDPOINT.
    for (const auto& c : cases) {
        auto environment = peers.environment();
        // An empty value in the table stands for an unset variable: the peers' setting is removed,
        // so the compiled-in default is what gets checked.
        if (*c.value) {
            environment.insert(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        } else {
            environment.remove(QString::fromLatin1(c.key));
        }
        const auto problems = DemoMode::nonLoopbackHosts(listWith(environment));
        EXPECT_EQ(problems.isEmpty(), c.allowed) << c.key << " = " << c.value;
        if (!c.allowed) {
            // Asserted because the next line indexes the first entry.
            ASSERT_EQ(problems.size(), 1);
            EXPECT_TRUE(problems[0].startsWith(QString::fromLatin1(c.key))) << problems[0].toStdString();
        }
    }
    EXPECT_FALSE(DemoMode::credentials(QProcessEnvironment()).has_value());
}

TEST(DemoModeTest, TheSchwabSignInEndsAtOnceOnlyAtTheFakeBrokersPage) {
    struct Case {
        const char* page;
        const char* callback; // empty: no callback
    };
    const Case cases[] = {
        {"http://127.0.0.1:4100/v1/oauth/authorize?response_type=code&client_id=corvak-demo&"
         "redirect_uri=corvak%3A//schwab/callback&state=s%2B1",
         "corvak://schwab/callback?code=demo-authorization-code&state=s%2B1"},
        {"https://api.schwabapi.com/v1/oauth/authorize?redirect_uri=corvak%3A//schwab/callback&state=s", ""},
        {"http://127.0.0.1:4100/v1/oauth/authorize?redirect_uri=https%3A//example.com/cb&state=s", ""},
        {"http://127.0.0.1:4100/v1/oauth/authorize?state=s", ""},
    };
    for (const auto& c : cases) {
        const auto callback = DemoMode::schwabSignInCallback(QUrl(QString::fromLatin1(c.page)));
        // No callback compares as an empty string, matching the table. FullyEncoded keeps %2B
        // visible, so a state that lost its escaping would fail here.
        EXPECT_EQ(callback ? callback->toString(QUrl::FullyEncoded) : QString(), QString::fromLatin1(c.callback))
            << c.page;
    }
}

TEST(DemoModeTest, TheDemonstrationUsesFoldersOfItsOwn) {
    // This first part only inspects the names and paths computed for a made-up base. The second
    // part applies them to a real temporary folder.
    const auto folders = DemoMode::folderVariables(QStringLiteral("/tmp/corvak-demo-x"));
    QStringList names;
    QSet<QString> paths;
    for (const auto& [name, path] : folders) {
        names << name;
        paths.insert(path);
        // The slash at the end makes sure the path lies below the base and is not a sibling whose
        // name merely begins the same way.
        EXPECT_TRUE(path.startsWith(QStringLiteral("/tmp/corvak-demo-x/"))) << path.toStdString();
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_DATA_HOME"),
                                  QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("XDG_STATE_HOME")}));
    // The set drops duplicates, so a size of four shows that no two variables share a folder.
    EXPECT_EQ(paths.size(), 4) << "one folder each";

    // Qt's stores follow the variables: data and settings land under the
    // demonstration's folder (outside the test mode the test main turns on).
    QStandardPaths::setTestModeEnabled(false);
    QTemporaryDir base;
    // useFolders changes the environment of the whole test process, so the earlier values are kept
    // here and put back below for the tests that follow.
    QList<QPair<QByteArray, QByteArray>> saved;
    for (const auto& [name, path] : folders) {
        saved.append({name.toLatin1(), qgetenv(name.toLatin1().constData())});
    }
    ASSERT_TRUE(DemoMode::useFolders(base.path()));
    for (const auto& [name, path] : DemoMode::folderVariables(base.path())) {
        EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();
    }
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(base.path()));
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).startsWith(base.path()));
    EXPECT_TRUE(AppInfo::PropertyList::userOverlayPath().startsWith(base.path()));
    QStandardPaths::setTestModeEnabled(true);
    for (const auto& [name, value] : saved) {
        // qgetenv gives an empty array for an unset variable as well as for an empty one. The XDG
        // rules treat both alike, so unsetting serves either case.
        if (value.isEmpty()) {
            qunsetenv(name.constData());
        } else {
            qputenv(name.constData(), value);
        }
    }
    EXPECT_TRUE(DemoMode::isRequested({QStringLiteral("--demo")}));
    EXPECT_FALSE(DemoMode::isRequested({QStringLiteral("corvak://open/account")}));
}

TEST(DemoModeTest, WithoutItsCheckoutTheDemonstrationGetsAnEmptyOneOfItsOwn) {
    Testing::TemporarySettings settings;
    Testing::TemporaryFolder demo;
    Testing::TemporaryFolder given;
    // A null array means the variable was unset, which differs from set but empty. The restore at
    // the end relies on that by testing isNull().
    const QByteArray saved = qgetenv(researchCheckoutVariable);
    struct Case {
        std::optional<QString> variable; // none: unset
        bool kept;
    };
    // Only a folder that exists is kept. Unset, empty and missing all lead to the replacement
    // checkout.
    const Case cases[] = {
        {std::nullopt, false},
        {QString(), false},
        {given.filePath(QStringLiteral("missing")), false},
        {given.path(), true},
    };
    // The variable is set or unset afresh in every round, because it outlives the round before.
    // The rounds also share one demo folder, so a later call must succeed beside whatever an
    // earlier one created there.
    for (const auto& c : cases) {
        const std::string label = c.variable ? c.variable->toStdString() : std::string("(unset)");
        if (c.variable) {
            qputenv(researchCheckoutVariable, c.variable->toUtf8());
        } else {
            qunsetenv(researchCheckoutVariable);
        }
        ASSERT_TRUE(DemoMode::useResearchCheckout(demo.path())) << label;
        // What the algorithm studio, the Experiment Log and trade forensics read.
        const auto workspace = loadWorkspaceSettings();
        const auto checkout = QString::fromStdString(workspace.algorithmsRepositoryPath);
        if (c.kept) {
            EXPECT_EQ(checkout, given.path()) << label;
        } else {
            EXPECT_TRUE(checkout.startsWith(demo.path() + QLatin1Char('/'))) << label << ": " << checkout.toStdString();
            EXPECT_TRUE(QFileInfo(checkout).isDir()) << label;
            EXPECT_TRUE(QDir(checkout).isEmpty()) << label;
        }
        // The working directory has to follow the checkout, whether it was kept or replaced.
        EXPECT_EQ(workspace.defaultWorkingDirectoryPath, workspace.algorithmsRepositoryPath) << label;
    }
    if (saved.isNull()) {
        qunsetenv(researchCheckoutVariable);
    } else {
        qputenv(researchCheckoutVariable, saved);
    }
}

// Every file below a folder, relative to it.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    // Hidden is needed to count dot files, which are typical of a home folder. Directories are not
    // listed, so a folder without files adds nothing.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    return files;
}

// Starts the real executable as a child process against peers that live in this one, so what the
// child asks of them can be read here directly. One run must work and clean up after itself, and a
// second with a foreign host must refuse to start.
TEST(DemoModeTest, ADemonstrationRunLeavesTheUsersFoldersAlone) {
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    Testing::TemporaryFolder home;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(peers.environment());
    // The user's own folders, which must stay empty.
    environment.insert(QStringLiteral("HOME"), home.path());
    // Overrides any XDG folders inherited from the system environment, so that a file written to
    // the user's folders would land under home, where it is counted.
    for (const auto& [name, path] : DemoMode::folderVariables(home.filePath(QStringLiteral("user")))) {
        environment.insert(name, path);
    }
    // Lets the app run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("XCTestConfigurationFilePath"));

    QProcess demo;
    demo.setProcessEnvironment(environment);
    demo.start(QStringLiteral(CORVAK_EXECUTABLE), {QStringLiteral("--demo")});
    ASSERT_TRUE(demo.waitForStarted());
    QString output;
    QString folder;
    // The demonstration says where its folders are, opens its main store
    // there, signs the demo user in, asks for the Schwab session and
    // connects Robinhood at the fake one (a code exchange, then the catalogue).
    const auto askedForSchwab = [&] {
        for (const auto& call : peers.backend().functionCalls()) {
            if (call.name == QStringLiteral("schwab-auth-session")) {
                return true;
            }
        }
        return false;
    };
    // The conditions are reached at different moments, so all of them are tested again on each
    // pass until they hold together or 20 seconds are over.
    const bool opened = Testing::waitUntil([&] {
        // Each read drains what has arrived so far, so the output is accumulated: the announcement
        // may come in a later read, and the whole text is printed on failure.
        output += QString::fromLocal8Bit(demo.readAllStandardOutput());
        const auto at = output.indexOf(QStringLiteral("folders under "));
        if (at >= 0 && folder.isEmpty()) {
            // 14 is the length of "folders under ", so a line ending in "folders under /tmp/x"
            // gives /tmp/x. The folder is taken once and then kept.
            folder = output.mid(at + 14).section(QLatin1Char('\n'), 0, 0).trimmed();
        }
        return !folder.isEmpty() && filesUnder(folder).join(QLatin1Char(' ')).contains(QStringLiteral("CorvakData")) &&
               askedForSchwab() && peers.robinhood().codeGrantCount() == 1 && peers.robinhood().listRequestCount() > 0;
    }, 20s);
    const auto userFiles = filesUnder(home.path());
    // Ended before the assertion on opened, which returns from the test on failure. On Unix
    // terminate() sends SIGTERM, which the app can handle, whereas a kill would leave it no chance
    // to remove its folder.
    demo.terminate();
    demo.waitForFinished(5000);
    ASSERT_TRUE(opened) << output.toStdString() << demo.readAllStandardError().toStdString();
    EXPECT_TRUE(userFiles.isEmpty()) << userFiles.join(QLatin1Char(' ')).toStdString();
    // Valid only after the wait above, since the folder is in use while the process runs.
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the demonstration's folder goes with it";

    // A host elsewhere stops the demonstration before it starts.
    environment.insert(QStringLiteral("SCHWAB_API_ORIGIN"), QStringLiteral("https://api.schwabapi.com"));
    QProcess refused;
    refused.setProcessEnvironment(environment);
    refused.start(QStringLiteral(CORVAK_EXECUTABLE), {QStringLiteral("--demo")});
    // A demonstration that started in spite of the foreign host would keep running and fail this
    // wait.
    ASSERT_TRUE(refused.waitForFinished(20000));
    EXPECT_EQ(refused.exitCode(), 2);
    // The message has to name the setting at fault, so the exit code alone is not enough.
    EXPECT_TRUE(refused.readAllStandardError().contains("SCHWAB_API_ORIGIN"));
}

} // namespace
