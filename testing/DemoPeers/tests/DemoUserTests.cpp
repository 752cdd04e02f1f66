// The demo user is one person wherever the demonstration shows it: the user
// the app signs in as, its profile, and the row the admin screens list over a
// back end of their own carry one id and one address, on every run, and its
// colleagues' addresses are at its domain.
#include "testing/DemoPeers/DemoPeers.h"

#include "testing/FakeBackend/AdminConsoleFixture.h"
#include "testing/FakeBackend/DemoUser.h"
#include "testing/FakeBackend/FakeBackend.h"

#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;

std::string shownId(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper().toStdString();
}

// The profile rows of `backend` under `id`.
QList<Coding::Json> profilesOf(const Testing::FakeBackend& backend, const QUuid& id) {
    QList<Coding::Json> found;
    for (const auto& row : backend.rows(QStringLiteral("profiles"))) {
        if (row.value("id", std::string()) == shownId(id)) found.append(row);
    }
    return found;
}

TEST(DemoUser, IsOneUserWithOneIdAndOneAddressEverywhere) {
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'749'830'400'000)};
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.clock = &clock, .tickInterval = 0ms});
    Testing::DemoPeers again(Testing::DemoPeers::Options{.clock = &clock, .tickInterval = 0ms});
    EXPECT_EQ(peers.userId(), again.userId()) << "the same id on every run";
    EXPECT_EQ(peers.userId(), Testing::DemoUser::id);
    EXPECT_EQ(peers.email(), QString::fromLatin1(Testing::DemoUser::email));

    const auto user = peers.backend().user(peers.userId());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->email, peers.email());
    EXPECT_EQ(user->userMetadata.value("full_name", std::string()), Testing::DemoUser::fullName);

    // The back end of the admin screens holds the same company.
    Testing::FakeBackend screens(clock);
    screens.createTable(QStringLiteral("profiles"));
    Testing::seedDemoAdminCompany(screens, clock.now());
    const auto demoProfiles = profilesOf(peers.backend(), peers.userId());
    const auto screenProfiles = profilesOf(screens, Testing::DemoUser::id);
    ASSERT_EQ(demoProfiles.size(), 1);
    ASSERT_EQ(screenProfiles.size(), 1);
    EXPECT_EQ(demoProfiles.front(), screenProfiles.front());
    EXPECT_EQ(demoProfiles.front().value("email", std::string()), peers.email().toStdString());
    EXPECT_EQ(demoProfiles.front().value("system_role", std::string()), "super_admin");

    int named = 0;
    const auto domain = peers.email().section(QLatin1Char('@'), 1);
    for (const auto* backend : {&peers.backend(), &screens}) {
        for (const auto& row : backend->rows(QStringLiteral("profiles"))) {
            const auto email = QString::fromStdString(row.value("email", std::string()));
            SCOPED_TRACE(email.toStdString());
            EXPECT_EQ(email.section(QLatin1Char('@'), 1), domain);
            named += row.value("username", std::string()) == Testing::DemoUser::username;
        }
    }
    EXPECT_EQ(named, 2) << "one demo user in each back end";
}

} // namespace
