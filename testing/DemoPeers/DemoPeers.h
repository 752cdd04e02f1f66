// The fake peers of the demonstration mode and of the screen renderer, all on
// 127.0.0.1 with ports the system chose:
// - the hosted back end (FakeBackend) holding the demo user (DemoUser, one id
//   and address on every run) with a profile (a super administrator, so
//   every section and the admin console open, with the console's tables:
//   users, system log, feature flags, counted tables and the page catalogue)
//   and answering the Schwab token functions: connected, with a sign-in that
//   lasts a week, until the app disconnects (and again after a new code
//   exchange), or in the state a caller sets (setSchwabState, for the screens
//   of the other states), and the five auto-research tables, whose running
//   night scores a new attempt every twenty ticks;
// - the broker (FakeSchwab) serving a synthetic market (SyntheticMarket), a
//   demo brokerage account with positions, orders and transactions, and a
//   streamer whose level-one quotes for the subscribed symbols tick every
//   second (and a heartbeat every ten), conflated as the broker's are: a full
//   first item per symbol, then only the fields that moved;
// - Robinhood (FakeRobinhood) with the demo account of DemoRobinhood, priced
//   from the same synthetic market, its authorize page approving every
//   sign-in at once;
// - a chat-completions API (DemoChatCompletions) that answers the theme
//   generator with a theme made from its prompt, for a key made per run.
//
// environment() names every setting a demonstration app needs, each host
// among them pointing at these peers, and the demo user's credentials. The
// password is random per run unless given, so no built-in password exists.
//
// Lives on the thread that made it; needs its event loop to answer.
#pragma once

#include "testing/DemoPeers/DemoChatCompletions.h"
#include "testing/FakeBackend/AutoResearchFixture.h"
#include "testing/FakeBackend/DemoUser.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/FakeSchwab/FakeSchwab.h"
#include "testing/FakeSchwab/SyntheticMarket.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <chrono>
#include <memory>

namespace Clock {
class TimeSource;
}

namespace Testing {

class DemoPeers : public QObject {
    Q_OBJECT
public:
    struct Options {
        // The system clock when none.
        const Clock::TimeSource* clock = nullptr;
        std::uint64_t seed = 20240614;
        // Random when empty.
        QString password;
        // How often streamed quotes tick; zero streams nothing by itself.
        std::chrono::milliseconds tickInterval{1000};
        // The role whose user the app signs in as; empty or "super_admin": the demo user.
        QString role;
    };

    // What the back end's Schwab session function answers.
    enum class SchwabState {
        connected,         // 200, the sign-in ending in a week
        endingSoon,        // 200, the sign-in ending in 20 hours
        notConnected,      // 404
        reconnectRequired, // 401 with "reauthenticationRequired"
        unavailable,       // 503
    };

    static constexpr const char* demoEmail = DemoUser::email;
    static constexpr const char* demoAccountNumber = "91234567";
    static constexpr const char* demoAccountHash = "DEMO4F0A1C2D4E5B";
    // A second, cash account of long-term holdings.
    static constexpr const char* demoCashAccountNumber = "91230088";
    static constexpr const char* demoCashAccountHash = "DEMO7C1E2A3B9D0F";

    explicit DemoPeers(Options options, QObject* parent = nullptr);
    explicit DemoPeers(QObject* parent = nullptr) : DemoPeers(Options{}, parent) {}
    ~DemoPeers() override;

    FakeBackend& backend() { return *m_backend; }
    FakeSchwab& schwab() { return *m_schwab; }
    FakeRobinhood& robinhood() { return *m_robinhood; }
    DemoChatCompletions& chatCompletions() { return *m_chatCompletions; }
    SyntheticMarket& market() { return *m_market; }
    const Clock::TimeSource& clock() const { return *m_clock; }

    // The user environment() signs in: the demo user, or the role user of Options::role.
    QString email() const;
    // A signed-in user of each role besides the demo user's super
    // administrator, with the demo password: "admin", "moderator",
    // "advertiser" and "user" (whose overrides take the Updates settings page
    // and the Auto Research section away). Empty for another role.
    QString roleUserEmail(const QString& role) const;
    QStringList roleUserRoles() const { return m_roleUsers.keys(); }
    QString password() const { return m_password; }
    QUuid userId() const { return m_userId; }
    SchwabState schwabState() const { return m_schwabState; }
    void setSchwabState(SchwabState state) { m_schwabState = state; }

    // The settings of a demonstration app, as environment variables.
    QProcessEnvironment environment() const;
    // environment() as "KEY=VALUE" lines.
    QByteArray environmentText() const;

    // Streams one round of level-one quotes for the subscribed symbols now
    // (FakeSchwab::streamLevelOne; the subscriptions are the fake's own,
    // FakeSchwab::subscribedKeys).
    void tick();

private:
    void installBackend();
    void installRoleUsers();
    void installSchwabFunctions();
    void installAccount();
    void installCashAccount();

    const Clock::TimeSource* m_clock;
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<FakeSchwab> m_schwab;
    std::unique_ptr<FakeRobinhood> m_robinhood;
    std::unique_ptr<DemoChatCompletions> m_chatCompletions;
    std::shared_ptr<SyntheticMarket> m_market;
    QString m_password;
    QUuid m_userId;
    QString m_role;
    QMap<QString, QString> m_roleUsers;
    SchwabState m_schwabState = SchwabState::connected;
    int m_ticks = 0;
    QTimer m_ticker;
    QTimer m_researchTicker;
    // The research nights as of the peers' clock: last night and tonight.
    AutoResearchFixture m_research = AutoResearchFixture::asOf(m_clock->now());
    int m_researchAttempts = m_research.runningAttempts;
};

} // namespace Testing
