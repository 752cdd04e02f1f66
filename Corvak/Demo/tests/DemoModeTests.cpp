// The demonstration mode: the settings the demo peers hand over reach only
// loopback and pass the app's own check, a host elsewhere is refused, the
// demonstration's folders are its own, and the app's real clients, signed in
// as the demo user, link a Google account and read a chain, candles and
// streamed quotes from the peers.
#include "Corvak/Account/AccountInfo.h"
#include "Corvak/Account/AccountTransactionRow.h"
#include "Corvak/Account/BackendSession.h"
#include "Corvak/AlgorithmStudio/WorkspaceSettingsStore.h"
#include "Corvak/Demo/DemoMode.h"
#include "Corvak/Demo/DemoSignIn.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabHistoricalDataProvider.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Shell/AppConfiguration.h"
#include "Corvak/Shell/CorvakApp.h"
#include "PeloxAuth/GoogleTokenModel.h"
#include "PeloxAuth/UserLinkingService.h"
#include "TradeForensicsKit/TradeForensicsDataService.h"
#include "SchwabKit/LevelOneFields.h"
#include "trader-api/Components/Schemas/Account.h"
#include "trader-api/Components/Schemas/Transaction.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "signals/time/MarketCalendar.h"
#include "signals/time/MarketTimeZone.h"
#include "testing/DemoPeers/DemoPeers.h"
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

#include <algorithm>
#include <map>
#include <optional>
#include <set>

// Readable QString values in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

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

// What the account dashboard shows of the demo accounts adds up: each
// account's portfolio value, and the sum over all of them, is its cash plus
// the market value of its positions.
TEST(DemoModeTest, TheDemoAccountsValuesAreTheirCashAndPositions) {
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    std::vector<SchwabTraderAPI::Components::Schemas::Account> accounts;
    for (const auto& json : peers.schwab().accounts) {
        const auto account =
            Coding::decodeJson<SchwabTraderAPI::Components::Schemas::Account>(json, SchwabTraderAPI::decoderOptions());
        ASSERT_TRUE(account.has_value());
        accounts.push_back(*account);
    }
    ASSERT_EQ(accounts.size(), 2u);
    auto addsUp = [](const AccountInfo& info) {
        double positions = 0;
        for (const auto& position : info.positions) {
            positions += position.marketValue;
        }
        EXPECT_GT(positions, 0);
        EXPECT_NEAR(info.liquidationValue, info.cashBalance + positions, 0.01) << info.accountNumber.toStdString();
    };
    for (const auto& account : accounts) {
        addsUp(AccountInfo(account));
    }
    addsUp(AccountInfo::allAccounts(accounts));
}

// What the transactions inspector shows of each demo transaction adds up:
// its execution value and its fees make its net amount, and a trade's fees
// are charged (read from each fee item's cost, as the broker writes it).
TEST(DemoModeTest, TheDemoTransactionsExecutionAndFeesMakeTheirNet) {
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    int trades = 0;
    for (const auto& rows : peers.schwab().transactions) {
        for (const auto& json : rows) {
            const auto transaction = Coding::decodeJson<SchwabTraderAPI::Components::Schemas::Transaction>(
                json, SchwabTraderAPI::decoderOptions());
            ASSERT_TRUE(transaction.has_value());
            const AccountTransactionRow row(*transaction);
            SCOPED_TRACE(row.id.toStdString());
            double execution = 0;
            for (const auto& item : row.executions) {
                execution += item.cost;
            }
            double fees = 0;
            for (const auto& fee : row.fees) {
                fees += fee.amount;
            }
            if (row.executions.empty()) {
                continue;
            }
            EXPECT_NEAR(execution + fees, row.netAmount, 0.005);
            EXPECT_EQ(row.netAmountText, AccountFormat::signedCurrencyText(execution + fees));
            if (!row.fees.empty()) {
                ++trades;
                EXPECT_LT(fees, 0) << "fees are charged";
                EXPECT_EQ(row.totalFeesText, AccountFormat::signedCurrencyText(fees));
            }
        }
    }
    EXPECT_GT(trades, 0);
}

TEST(DemoModeTest, ThePeersSettingsReachOnlyLoopbackAndConfigureEveryService) {
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    const auto list = demoList(peers);
    EXPECT_EQ(DemoMode::nonLoopbackHosts(list), QStringList());
    EXPECT_TRUE(AppConfiguration(list).isSupabaseConfigured());
    EXPECT_TRUE(SchwabOAuthConfig::fromInfoDictionary(list).has_value());
    EXPECT_EQ(SchwabOAuthConfig::apiOrigin(list), peers.schwab().apiOrigin());
    // The legal pages the Settings window lists are the peers' own.
    const AppConfiguration configuration(list);
    ASSERT_TRUE(configuration.privacyPolicyURL && configuration.termsOfServiceURL);
    EXPECT_TRUE(configuration.privacyPolicyURL->path().endsWith(QStringLiteral("/legal/privacy.html")));
    EXPECT_TRUE(peers.backend().object(QStringLiteral("legal"), QStringLiteral("privacy.html")).has_value());
    EXPECT_TRUE(peers.backend().object(QStringLiteral("legal"), QStringLiteral("terms.html")).has_value());
    EXPECT_FALSE(configuration.supportEmail.isEmpty());
    const auto user = DemoMode::credentials(peers.environment());
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->email, peers.email());
    EXPECT_EQ(user->password.size(), 32) << "a random password per run";
    EXPECT_NE(user->password, Testing::DemoPeers(Testing::DemoPeers::Options{.tickInterval = 0ms}).password());
}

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
        const auto id = user->id.toString(QUuid::WithoutBraces).toUpper().toStdString();
        bool profileHasRole = false;
        for (const auto& row : peers.backend().rows(QStringLiteral("profiles"))) {
            profileHasRole |= row.value("id", std::string()) == id && row.value("system_role", std::string()) == c.role;
        }
        EXPECT_TRUE(profileHasRole);
        int revoked = 0;
        for (const auto& row : peers.backend().rows(QStringLiteral("user_permission_overrides"))) {
            revoked += row.value("user_id", std::string()) == id && row.value("mode", std::string()) == "REVOKE";
        }
        EXPECT_EQ(revoked > 0, c.revokedPages);
    }
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    EXPECT_EQ(peers.email(), QString::fromLatin1(Testing::DemoPeers::demoEmail)) << "the super administrator by default";
    EXPECT_TRUE(peers.roleUserEmail(QStringLiteral("super_admin")).isEmpty());
}

TEST(DemoModeTest, AHostElsewhereIsRefused) {
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    struct Case {
        const char* key;
        const char* value;
        bool allowed;
    };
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
    for (const auto& c : cases) {
        auto environment = peers.environment();
        if (*c.value) {
            environment.insert(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        } else {
            environment.remove(QString::fromLatin1(c.key));
        }
        const auto problems = DemoMode::nonLoopbackHosts(listWith(environment));
        EXPECT_EQ(problems.isEmpty(), c.allowed) << c.key << " = " << c.value;
        if (!c.allowed) {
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
        EXPECT_EQ(callback ? callback->toString(QUrl::FullyEncoded) : QString(), QString::fromLatin1(c.callback))
            << c.page;
    }
}

TEST(DemoModeTest, TheDemonstrationUsesFoldersOfItsOwn) {
    const auto folders = DemoMode::folderVariables(QStringLiteral("/tmp/corvak-demo-x"));
    QStringList names;
    QSet<QString> paths;
    for (const auto& [name, path] : folders) {
        names << name;
        paths.insert(path);
        EXPECT_TRUE(path.startsWith(QStringLiteral("/tmp/corvak-demo-x/"))) << path.toStdString();
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_DATA_HOME"),
                                  QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("XDG_STATE_HOME")}));
    EXPECT_EQ(paths.size(), 4) << "one folder each";

    // Qt's stores follow the variables: data and settings land under the
    // demonstration's folder (outside the test mode the test main turns on).
    QStandardPaths::setTestModeEnabled(false);
    QTemporaryDir base;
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
    const QByteArray saved = qgetenv(researchCheckoutVariable);
    struct Case {
        std::optional<QString> variable; // none: unset
        bool kept;
    };
    const Case cases[] = {
        {std::nullopt, false},
        {QString(), false},
        {given.filePath(QStringLiteral("missing")), false},
        {given.path(), true},
    };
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
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    return files;
}

TEST(DemoModeTest, ADemonstrationRunLeavesTheUsersFoldersAlone) {
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    Testing::TemporaryFolder home;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(peers.environment());
    // The user's own folders, which must stay empty.
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const auto& [name, path] : DemoMode::folderVariables(home.filePath(QStringLiteral("user")))) {
        environment.insert(name, path);
    }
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
    const bool opened = Testing::waitUntil([&] {
        output += QString::fromLocal8Bit(demo.readAllStandardOutput());
        const auto at = output.indexOf(QStringLiteral("folders under "));
        if (at >= 0 && folder.isEmpty()) {
            folder = output.mid(at + 14).section(QLatin1Char('\n'), 0, 0).trimmed();
        }
        return !folder.isEmpty() && filesUnder(folder).join(QLatin1Char(' ')).contains(QStringLiteral("CorvakData")) &&
               askedForSchwab() && peers.robinhood().codeGrantCount() == 1 && peers.robinhood().listRequestCount() > 0;
    }, 20s);
    const auto userFiles = filesUnder(home.path());
    demo.terminate();
    demo.waitForFinished(5000);
    ASSERT_TRUE(opened) << output.toStdString() << demo.readAllStandardError().toStdString();
    EXPECT_TRUE(userFiles.isEmpty()) << userFiles.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the demonstration's folder goes with it";

    // A host elsewhere stops the demonstration before it starts.
    environment.insert(QStringLiteral("SCHWAB_API_ORIGIN"), QStringLiteral("https://api.schwabapi.com"));
    QProcess refused;
    refused.setProcessEnvironment(environment);
    refused.start(QStringLiteral(CORVAK_EXECUTABLE), {QStringLiteral("--demo")});
    ASSERT_TRUE(refused.waitForFinished(20000));
    EXPECT_EQ(refused.exitCode(), 2);
    EXPECT_TRUE(refused.readAllStandardError().contains("SCHWAB_API_ORIGIN"));
}

// Friday 14 June 2024, 12:00 in New York.
const Clock::Instant midSession = *Coding::parseIso8601("2024-06-14T16:00:00Z", Coding::FractionalSeconds::forbidden);

TEST(DemoModeTest, TheAccountsRoundTripsTradeAtDifferentTimesInsideTheRegularSession) {
    Clock::ManualClock clock{midSession};
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.clock = &clock, .tickInterval = 0ms});
    const auto& transactions = peers.schwab().transactions.value(QString::fromLatin1(Testing::DemoPeers::demoAccountHash));
    ASSERT_FALSE(transactions.isEmpty());
    const auto newYork = SignalKit::MarketTimeZone::newYork();
    std::set<long long> closingMinutes;
    for (const auto& transaction : transactions) {
        if (transaction.value("type", std::string()) != "TRADE") {
            continue;
        }
        // The broker writes its zone as "+0000".
        auto text = transaction.value("time", std::string());
        ASSERT_TRUE(text.ends_with("+0000")) << text;
        text.replace(text.size() - 5, 5, "Z");
        const auto at = Coding::parseIso8601(text, Coding::FractionalSeconds::forbidden);
        ASSERT_TRUE(at) << text;
        const auto local = newYork.toLocal(*at);
        const auto minute = std::chrono::duration_cast<std::chrono::minutes>(local - std::chrono::floor<std::chrono::days>(local)).count();
        EXPECT_GE(minute, 9 * 60 + 30) << text;
        EXPECT_LT(minute, 16 * 60) << text;
        const auto& items = transaction.at("transferItems");
        if (!items.empty() && items.at(0).value("positionEffect", std::string()) == "CLOSING") {
            closingMinutes.insert(minute);
        }
    }
    // Positions that all closed at one minute of the day would read as a fixture.
    EXPECT_GT(closingMinutes.size(), 4u);
}

// The demo's option round trips pair as Trade Forensics pairs them, each one
// matched (an option held to its expiration closes when the broker removes
// it, with no sale at $0.00), and the broker's round-trip count is what its
// own orders show: the day trades of the last five trading days.
TEST(DemoModeTest, TheDemoRoundTripsAllPairAndTheBrokerCountsItsRecentDayTrades) {
    // Friday 13 June 2025, 12:00 in New York, the screens' day.
    Clock::ManualClock clock{*Coding::parseIso8601("2025-06-13T16:00:00Z", Coding::FractionalSeconds::forbidden)};
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.clock = &clock, .tickInterval = 0ms});
    const auto hash = QString::fromLatin1(Testing::DemoPeers::demoAccountHash);
    auto array = Coding::Json::array();
    int removals = 0;
    for (const auto& transaction : peers.schwab().transactions.value(hash)) {
        array.push_back(transaction);
        removals += transaction.value("type", std::string()) == "RECEIVE_AND_DELIVER";
    }
    EXPECT_GT(removals, 0) << "some of the demo's options expire without a bid";
    const auto blob = array.dump();
    const std::vector<TradeForensicsKit::CachedHistoryRecord> records{
        {hash.toStdString(), "***4567", std::string_view(blob)}};
    using Service = TradeForensicsKit::TradeForensicsDataService;
    const auto buckets = Service::buildPositionBuckets(Service::projectOptionTradeRows(records).rows);
    EXPECT_EQ(buckets.size(), 8u);
    for (const auto& bucket : buckets) {
        EXPECT_EQ(bucket.status, TradeForensicsKit::TradeForensicsPositionBucketStatus::paired) << bucket.symbol;
    }

    // Day trades from the orders: a contract bought and sold on one New York day.
    const SignalKit::MarketCalendar newYork;
    std::set<std::chrono::year_month_day> window;
    auto day = newYork.day(clock.now());
    for (int i = 0; i < 5; ++i, day = SignalKit::MarketCalendar::previousTradingDay(day)) {
        window.insert(day);
    }
    std::map<std::pair<std::string, std::string>, std::set<std::string>> instructions;
    for (const auto& order : peers.schwab().orders.value(hash)) {
        auto text = order.value("enteredTime", std::string());
        text.replace(text.size() - 5, 5, "Z");
        const auto entered = newYork.day(*Coding::parseIso8601(text, Coding::FractionalSeconds::forbidden));
        if (!window.contains(entered)) {
            continue;
        }
        const auto& leg = order.at("orderLegCollection").at(0);
        instructions[{SignalKit::MarketCalendar::dayKeyString(entered), leg.at("instrument").value("symbol", "")}].insert(
            leg.value("instruction", ""));
    }
    int dayTrades = 0;
    for (const auto& [key, seen] : instructions) {
        dayTrades += seen.contains("BUY_TO_OPEN") && seen.contains("SELL_TO_CLOSE");
    }
    EXPECT_GT(dayTrades, 0);
    std::optional<int> reported;
    for (const auto& account : peers.schwab().accounts) {
        const auto& securities = account.at("securitiesAccount");
        if (securities.value("accountNumber", "") == Testing::DemoPeers::demoAccountNumber) {
            reported = securities.value("roundTrips", -1);
        }
    }
    EXPECT_EQ(reported, dayTrades);
}

TEST(DemoModeTest, TheAppsClientsReadTheSyntheticMarketAsTheDemoUser) {
    Testing::TemporarySettings settings;
    Clock::ManualClock clock{midSession};
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.clock = &clock, .tickInterval = 0ms});

    CorvakApp::Options options;
    options.testHost = false;
    options.demo = true;
    options.propertyList = demoList(peers);
    BackendSession::Options session;
    session.secretStore = std::make_shared<OAuth::MemorySecretStore>();
    session.clock = &clock;
    session.schwab.desktopNotifications = false;
    CorvakApp* running = nullptr;
    session.schwab.openBrowser = DemoMode::schwabSignInOpener([&running](const QUrl& callback) {
        running->openURL(callback);
    });
    options.backendFactory = BackendSession::factory(session);
    CorvakApp app(std::move(options));
    running = &app;
    ASSERT_EQ(app.backendMode(), CorvakApp::BackendMode::ready) << app.backendError().toStdString();
    MainWindow window(app);
    EXPECT_EQ(window.windowTitle(), DemoMode::windowTitle());
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("demoBanner")), nullptr);

    DemoSignIn signIn(*app.backend()->session, *DemoMode::credentials(peers.environment()));
    ASSERT_TRUE(Testing::waitUntil([&] { return app.backend()->session->isAuthenticated(); }))
        << app.backend()->session->errorText().toStdString();

    // A linked Google account goes to the owner's row of its own table, and
    // no profile row, which administrators read, carries a token.
    const auto userId = app.backend()->session->currentUserID();
    ASSERT_TRUE(userId.has_value());
    auto& linking = PeloxAuth::UserLinkingService::shared();
    PeloxAuth::GoogleTokenModel google;
    google.accessToken = QStringLiteral("demo-google-access");
    google.refreshToken = QStringLiteral("demo-google-refresh");
    google.expiry = clock.now() + 1h;
    const auto linked = Concurrency::waitFor(linking.storeGoogleCredentials(*userId, google), 5000ms);
    ASSERT_TRUE(linked.has_value() && linked->has_value())
        << (linked ? linked->error().description().toStdString() : "timed out");
    EXPECT_EQ(peers.backend().rows(QStringLiteral("google_credentials")).size(), 1);
    for (const auto& row : peers.backend().rows(QStringLiteral("profiles"))) {
        EXPECT_FALSE(row.contains("google_access_token") || row.contains("google_refresh_token")) << row.dump();
    }
    const auto stored = Concurrency::waitFor(linking.fetchGoogleCredentials(*userId), 5000ms);
    ASSERT_TRUE(stored.has_value() && stored->has_value() && stored->value().has_value());
    EXPECT_EQ(stored->value()->refreshToken, google.refreshToken);
    const auto unlinked = Concurrency::waitFor(linking.unlinkGoogleAccount(*userId), 5000ms);
    ASSERT_TRUE(unlinked.has_value() && unlinked->has_value());
    EXPECT_TRUE(peers.backend().rows(QStringLiteral("google_credentials")).isEmpty());

    auto* connection = app.backend()->schwab.get();
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return connection->authService() && connection->authService()->isConnected(); }));

    // Disconnected, Schwab connects again without a browser.
    auto* auth = connection->authService();
    Concurrency::waitFor(auth->disconnect(), 5000ms);
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->state().kind() == SchwabKit::SchwabConnectionState::Case::notConnected; }));
    auto signingIn = auth->signIn(connection->browserSession());
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->isConnected(); })) << auth->signInError().value_or(QString()).toStdString();

    // A chain around the price, through the app's chain service.
    auto chain = Concurrency::waitFor(connection->optionChains()->fetchOptionChain(
                                          QStringLiteral("SPY"), SchwabKit::OptionContractType::all, 10, true),
                                      5000ms);
    ASSERT_TRUE(chain.has_value());
    ASSERT_TRUE(chain->has_value()) << (*chain).error().text();
    const auto& response = **chain;
    ASSERT_TRUE(response.underlyingPrice.has_value());
    EXPECT_NEAR(*response.underlyingPrice, peers.market().lastPrice("SPY", clock.now()), 0.01);
    ASSERT_TRUE(response.callExpDateMap.has_value());
    ASSERT_TRUE(response.putExpDateMap.has_value());
    EXPECT_FALSE(response.callExpDateMap->empty());
    EXPECT_FALSE(response.putExpDateMap->empty());

    // Minute candles of the morning, through the app's market-data source.
    PriceHistoryRequest request;
    request.symbol = QStringLiteral("NVDA");
    request.frequencyMinutes = 5;
    request.startDate = midSession - 3h;
    request.endDate = midSession;
    auto candles = Concurrency::waitFor(connection->historicalData()->fetchPriceHistory(request), 5000ms);
    ASSERT_TRUE(candles.has_value());
    ASSERT_TRUE(candles->has_value()) << (*candles).error().text();
    ASSERT_TRUE((*candles)->candles.has_value());
    EXPECT_EQ((*candles)->candles->size(), 30u) << "09:30 to 12:00 in five-minute bars";

    // Level-one quotes stream for the selected symbol and move as the clock does.
    auto* streaming = connection->streaming();
    ASSERT_NE(streaming, nullptr);
    auto started = streaming->startOrUpdateSession(QStringLiteral("SPY"));
    std::set<double> seen;
    ASSERT_TRUE(Testing::waitUntil([&] {
        peers.tick();
        clock.advance(1s);
        if (const auto last = streaming->underlyingLast()) {
            seen.insert(*last);
        }
        return seen.size() >= 3;
    }, 10s));

    // Three screens stream option quotes at once, as the options picker, Price
    // Action and the straddle do: the demo's broker sends each key's first item
    // whole and then only what changed, and every held quote stays whole.
    const auto firstContracts = [](const SchwabKit::SchwabExpirationMap& map, std::size_t count) {
        QStringList symbols;
        for (const auto& [expiry, strikes] : map) {
            for (const auto& [strike, contracts] : strikes) {
                for (const auto& contract : contracts) {
                    if (contract.symbol && symbols.size() < static_cast<qsizetype>(count)) {
                        symbols << QString::fromStdString(*contract.symbol);
                    }
                }
            }
        }
        return symbols;
    };
    const auto calls = firstContracts(*response.callExpDateMap, 2);
    const auto puts = firstContracts(*response.putExpDateMap, 1);
    ASSERT_EQ(calls.size(), 2);
    ASSERT_EQ(puts.size(), 1);
    QObject picker;
    QObject priceAction;
    auto straddle = std::make_unique<QObject>();
    Concurrency::waitFor(streaming->subscribeOptionSymbols(calls, &picker), 5000ms);
    Concurrency::waitFor(streaming->subscribeOptionSymbols(puts, &priceAction), 5000ms);
    Concurrency::waitFor(streaming->subscribeOptionSymbols({calls[0], puts[0]}, straddle.get()), 5000ms);
    const QStringList all = calls + puts;
    const auto whole = [&](const QString& symbol) {
        const auto& options = streaming->currentSnapshot().options;
        const auto found = options.find(symbol.toStdString());
        return found != options.end() && found->second.bid && found->second.ask && found->second.mark &&
               found->second.delta && found->second.strike;
    };
    ASSERT_TRUE(Testing::waitUntil([&] {
        peers.tick();
        clock.advance(1s);
        return std::all_of(all.begin(), all.end(), [&](const QString& symbol) { return streaming->isStreaming(symbol); });
    }, 10s));
    const auto optionService = QString::fromLatin1(SchwabKit::LevelOne::optionService);
    EXPECT_EQ(peers.schwab().subscribedKeys(optionService), QSet<QString>(all.begin(), all.end()));
    // Every update of the snapshot is looked at while the quotes move.
    QStringList halfQuotes;
    std::set<double> marks;
    const auto watch = QObject::connect(streaming, &SchwabStreamingService::snapshotChanged, [&] {
        for (const auto& symbol : all) {
            if (streaming->isStreaming(symbol) && !whole(symbol)) {
                halfQuotes << symbol;
            }
        }
        const auto& options = streaming->currentSnapshot().options;
        if (const auto found = options.find(calls[0].toStdString()); found != options.end() && found->second.mark) {
            marks.insert(*found->second.mark);
        }
    });
    ASSERT_TRUE(Testing::waitUntil([&] {
        peers.tick();
        clock.advance(1s);
        return marks.size() >= 4;
    }, 10s)) << "the quotes move";
    QObject::disconnect(watch);
    EXPECT_TRUE(halfQuotes.isEmpty()) << halfQuotes.join(QStringLiteral(", ")).toStdString();

    // The straddle lets go of its own contracts only: the others hold them on.
    straddle.reset();
    EXPECT_EQ(streaming->optionKeys(), QSet<QString>(all.begin(), all.end()));
    Concurrency::waitFor(streaming->releaseOptionSymbols(&priceAction), 5000ms);
    ASSERT_TRUE(Testing::waitUntil([&] {
        peers.tick();
        return peers.schwab().subscribedKeys(optionService) == QSet<QString>(calls.begin(), calls.end());
    }, 10s));
    EXPECT_FALSE(streaming->isStreaming(puts[0]));

    // The peers stop, as their process does when it is suspended: no
    // heartbeat and no quote while the clock goes on. Within 30 s every quote
    // is stale, as of its last item.
    const auto lastSeen = streaming->lastUpdate(calls[0]);
    ASSERT_TRUE(lastSeen.has_value());
    // The answer to the UNSUBS above is the last frame; let it in first.
    Testing::waitUntil([] { return false; }, 100ms);
    for (int second = 1; second < 30; ++second) {
        clock.advance(1s);
        Testing::waitUntil([] { return false; }, 5ms);
    }
    EXPECT_TRUE(streaming->state().isLoggedIn()) << "29 s without a frame";
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == StreamerConnectionState::Kind::disconnected; }));
    EXPECT_FALSE(streaming->isStreaming(calls[0]));
    EXPECT_FALSE(streaming->isStreaming(QStringLiteral("SPY")));
    EXPECT_EQ(streaming->lastUpdate(calls[0]), lastSeen);
    // They go on: the connection comes back and the quotes stream live again.
    ASSERT_TRUE(Testing::waitUntil([&] {
        peers.tick();
        clock.advance(1s);
        return streaming->isStreaming(calls[0]) && streaming->isStreaming(QStringLiteral("SPY"));
    }, 10s));
}

} // namespace
