#include "testing/DemoPeers/DemoPeers.h"

#include "testing/FakeBackend/AdminConsoleFixture.h"
#include "testing/DemoPeers/DemoRobinhood.h"

#include "testing/FakeBackend/AdminUsersFixture.h"
#include "testing/FakeBackend/AutoResearchFixture.h"
#include "testing/FakeBackend/DemoUser.h"
#include "testing/FakeBackend/QATestingFixture.h"

#include "SchwabKit/LevelOneFields.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Coding/Iso8601.h"
#include "signals/time/MarketTimeZone.h"

#include <QRandomGenerator>

#include <cmath>

namespace Testing {

namespace {

using Json = Coding::Json;
using namespace std::chrono;

// How long one Schwab session of the demo lasts before the app renews it.
constexpr auto accessTokenLifetime = minutes(30);
// How long the demo's Schwab sign-in stays valid: a week, like the broker's,
// or less than a day for the reconnect reminder.
constexpr Clock::Duration connectedLifetime = days(7);
constexpr Clock::Duration endingSoonLifetime = hours(20);
constexpr int heartbeatEveryTicks = 10;
// The running research night scores an attempt every this many ticks.
constexpr int researchEveryTicks = 20;

QString randomPassword() {
    // 128 random bits as hex: a fresh secret per run, known only to the two processes.
    QString text;
    for (int i = 0; i < 4; ++i) {
        text += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    }
    return text;
}

} // namespace

DemoPeers::DemoPeers(Options options, QObject* parent)
    : QObject(parent),
      m_clock(options.clock ? options.clock : &static_cast<const Clock::TimeSource&>(Clock::SystemClock::shared())),
      m_backend(std::make_unique<FakeBackend>(*m_clock)), m_schwab(std::make_unique<FakeSchwab>()),
      m_robinhood(std::make_unique<FakeRobinhood>(*m_clock)),
      m_chatCompletions(std::make_unique<DemoChatCompletions>(*m_clock, randomPassword())),
      m_market(std::make_shared<SyntheticMarket>(options.seed)),
      m_password(options.password.isEmpty() ? randomPassword() : options.password), m_role(options.role) {
    installBackend();
    installSchwabFunctions();
    m_schwab->serveSyntheticMarket(m_market, *m_clock);
    installAccount();
    DemoRobinhood::install(*m_robinhood, *m_market, *m_clock);
    if (options.tickInterval.count() > 0) {
        m_ticker.setInterval(options.tickInterval);
        connect(&m_ticker, &QTimer::timeout, this, &DemoPeers::tick);
        m_ticker.start();
        // The running research night scores a new attempt now and then, as a
        // change on the realtime channels.
        m_researchTicker.setInterval(options.tickInterval * researchEveryTicks);
        connect(&m_researchTicker, &QTimer::timeout, this, [this] {
            scoreAutoResearchAttempt(*m_backend, m_research.runningNight, ++m_researchAttempts);
        });
        m_researchTicker.start();
    }
}

DemoPeers::~DemoPeers() = default;

void DemoPeers::installBackend() {
    m_backend->accessTokenLifetimeSeconds = 12 * 3600;
    // The demo user's one identity (DemoUser), its profile among its company's below.
    m_userId = DemoUser::id;
    m_backend->addUser(m_userId, QString::fromLatin1(demoEmail), m_password, Json{{"full_name", DemoUser::fullName}});
    const auto now = Coding::formatIso8601(m_clock->now(), true).value_or(std::string());
    m_backend->createTable(QStringLiteral("profiles"));
    // A linked Google account lives in its owner's own row of this table,
    // never on the profile; the schema gives the table its columns and rules.
    m_backend->createTable(QStringLiteral("google_credentials"));
    // Other users, the page catalogue and the admin console's tables, so the
    // demo user's admin screens show data.
    seedDemoAdminCompany(*m_backend, m_clock->now());
    installRoleUsers();
    // The research loop's results, so the Auto Research section reads real tables.
    seedAutoResearchTables(*m_backend, m_research);
    // The beta-test tables, with the demo user's runs of Corvak's plans.
    serveQATesting(*m_backend);
    seedQATestingDemo(*m_backend, m_userId.toString(QUuid::WithoutBraces), QString::fromStdString(now));
    m_backend->createBucket(QStringLiteral("ticker-logos"));
    m_backend->createBucket(QStringLiteral("avatars"));
    // The legal pages the Settings window opens, on loopback like every host of the demonstration.
    m_backend->createBucket(QStringLiteral("legal"));
    m_backend->putObject(QStringLiteral("legal"), QStringLiteral("privacy.html"),
                         QByteArrayLiteral("<html><body><h1>Corvak Privacy Policy</h1><p>This demonstration keeps its "
                                           "data on this computer and deletes it when the demonstration ends.</p>"
                                           "</body></html>"),
                         "text/html");
    m_backend->putObject(QStringLiteral("legal"), QStringLiteral("terms.html"),
                         QByteArrayLiteral("<html><body><h1>Corvak Terms of Service</h1><p>The demonstration shows "
                                           "synthetic market data; nothing in it is an offer or advice.</p>"
                                           "</body></html>"),
                         "text/html");
}

QString DemoPeers::email() const {
    const auto chosen = roleUserEmail(m_role);
    return chosen.isEmpty() ? QString::fromLatin1(demoEmail) : chosen;
}

QString DemoPeers::roleUserEmail(const QString& role) const {
    return m_roleUsers.value(role);
}

// The first active profile of each role other than the super administrator's
// can sign in with the demo password, so the demonstration shows what each
// role sees. The plain user has two pages taken away by overrides.
void DemoPeers::installRoleUsers() {
    const QStringList roles{QStringLiteral("admin"), QStringLiteral("moderator"), QStringLiteral("advertiser"),
                            QStringLiteral("user")};
    for (const auto& row : m_backend->rows(QStringLiteral("profiles"))) {
        const auto role = QString::fromStdString(row.value("system_role", std::string()));
        const auto mail = QString::fromStdString(row.value("email", std::string()));
        if (!roles.contains(role) || m_roleUsers.contains(role) || mail.isEmpty() || !row.value("is_active", false)) {
            continue;
        }
        const QUuid id(QString::fromStdString(row.value("id", std::string())));
        m_backend->addUser(id, mail, m_password);
        m_roleUsers.insert(role, mail);
        if (role != QLatin1String("user")) {
            continue;
        }
        for (const char* key : {"settings.updates", "section.autoResearch"}) {
            m_backend->upsertRow(QStringLiteral("user_permission_overrides"),
                                 Json{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                                      {"user_id", id.toString(QUuid::WithoutBraces).toUpper().toStdString()},
                                      {"permission_key", key},
                                      {"mode", "REVOKE"},
                                      {"granted_by", m_userId.toString(QUuid::WithoutBraces).toUpper().toStdString()},
                                      {"granted_at", "2025-11-03T09:15:00.000Z"},
                                      {"expires_at", nullptr}},
                                 {QStringLiteral("id")});
        }
    }
}

void DemoPeers::installSchwabFunctions() {
    m_schwab->installFunctions(*m_backend);
    // Fresh sessions on every ask, so a demo that runs for hours stays connected.
    const auto session = [this](auto refreshLifetime) {
        const auto now = m_clock->now();
        const auto answer = FakeSchwab::FunctionAnswer::session(QStringLiteral("demo-access-token"),
                                                                now + accessTokenLifetime, now + refreshLifetime);
        return HttpResponse::json(answer.body);
    };
    m_backend->setFunction(QStringLiteral("schwab-auth-session"), [this, session](const RecordedRequest&) {
        switch (m_schwabState) {
        case SchwabState::connected:
            return session(connectedLifetime);
        case SchwabState::endingSoon:
            return session(endingSoonLifetime);
        case SchwabState::notConnected:
            return HttpResponse::json(R"({"error":"not_connected","message":"Schwab is not connected."})", 404);
        case SchwabState::reconnectRequired:
            return HttpResponse::json(R"({"error":"reauthentication_required","message":"Sign in to Schwab again.",)"
                                      R"("reauthenticationRequired":true})",
                                      401);
        case SchwabState::unavailable:
            break;
        }
        return HttpResponse::json(R"({"error":"unavailable","message":"Schwab is not answering."})", 503);
    });
    m_backend->setFunction(QStringLiteral("schwab-auth-exchange"), [this, session](const RecordedRequest&) {
        m_schwabState = SchwabState::connected;
        return session(connectedLifetime);
    });
    m_backend->setFunction(QStringLiteral("schwab-auth-disconnect"), [this](const RecordedRequest&) {
        m_schwabState = SchwabState::notConnected;
        return HttpResponse::json("{}");
    });
}


QProcessEnvironment DemoPeers::environment() const {
    const auto backendUrl = m_backend->url().toString();
    const auto origin = m_schwab->apiOrigin();
    const QList<QPair<QString, QString>> settings{
        {QStringLiteral("EnableSupabase"), QStringLiteral("YES")},
        {QStringLiteral("SUPABASE_PROTOCOL"), QStringLiteral("http")},
        {QStringLiteral("SUPABASE_HOST"), m_backend->url().authority()},
        {QStringLiteral("SUPABASE_URL"), backendUrl},
        {QStringLiteral("SUPABASE_ANON_KEY"), m_backend->anonKey()},
        {QStringLiteral("SCHWAB_CLIENT_ID"), QStringLiteral("corvak-demo")},
        {QStringLiteral("SCHWAB_CALLBACK_URL"), QStringLiteral("corvak://schwab/callback")},
        {QStringLiteral("SCHWAB_API_ORIGIN"), origin},
        {QStringLiteral("ROBINHOOD_AGENT_HOST"), m_robinhood->origin()},
        {QStringLiteral("ROBINHOOD_WEB_HOST"), m_robinhood->origin()},
        {QStringLiteral("ROBINHOOD_API_HOST"), m_robinhood->origin()},
        // The Google sign-in is switched off, but its hosts point here all the same.
        {QStringLiteral("GOOGLE_AUTHORIZATION_ENDPOINT"), backendUrl + QStringLiteral("/auth/v1/authorize")},
        {QStringLiteral("GOOGLE_TOKEN_ENDPOINT"), backendUrl + QStringLiteral("/auth/v1/token")},
        {QStringLiteral("GOOGLE_SCOPE_HOST"), backendUrl},
        {QStringLiteral("UpdateFeedURL"), QString()},
        {QStringLiteral("SupportEmail"), QStringLiteral("support@corvak.invalid")},
        {QStringLiteral("PrivacyPolicyURL"), backendUrl + QStringLiteral("/storage/v1/object/public/legal/privacy.html")},
        {QStringLiteral("TermsOfServiceURL"), backendUrl + QStringLiteral("/storage/v1/object/public/legal/terms.html")},
        // The theme generator's chat-completions API, and the key it takes.
        {QStringLiteral("THEME_GENERATION_CHAT_COMPLETIONS_URL"), m_chatCompletions->baseUrl().toString()},
        {QStringLiteral("CORVAK_DEMO_CHAT_COMPLETIONS_KEY"), m_chatCompletions->key()},
        {QStringLiteral("CORVAK_DEMO_EMAIL"), email()},
        {QStringLiteral("CORVAK_DEMO_PASSWORD"), m_password},
    };
    QProcessEnvironment environment;
    for (const auto& [key, value] : settings) {
        environment.insert(key, value);
    }
    return environment;
}

QByteArray DemoPeers::environmentText() const {
    QByteArray text;
    for (const auto& line : environment().toStringList()) {
        text += line.toUtf8() + '\n';
    }
    return text;
}

void DemoPeers::tick() {
    if (m_schwab->streamer().openConnectionCount() == 0) {
        return;
    }
    const auto now = m_clock->now();
    if (++m_ticks % heartbeatEveryTicks == 1) {
        m_schwab->sendHeartbeat(Clock::toEpochMilliseconds(now));
    }
    const auto equityService = QString::fromLatin1(SchwabKit::LevelOne::equityService);
    const auto optionService = QString::fromLatin1(SchwabKit::LevelOne::optionService);
    QList<Json> equities;
    for (const auto& symbol : m_schwab->subscribedKeys(equityService)) {
        if (SyntheticMarket::isValidSymbol(symbol.toStdString())) {
            equities.append(m_market->levelOneEquityItem(symbol.toStdString(), now));
        }
    }
    QList<Json> options;
    for (const auto& symbol : m_schwab->subscribedKeys(optionService)) {
        if (auto item = m_market->levelOneOptionItem(symbol.toStdString(), now)) {
            options.append(std::move(*item));
        }
    }
    m_schwab->streamLevelOne(equityService, equities);
    m_schwab->streamLevelOne(optionService, options);
}

} // namespace Testing

#include "moc_DemoPeers.cpp"
