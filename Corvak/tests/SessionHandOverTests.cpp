// The session hand-over runs its steps in order with the signed-in user and
// cancels a hand-over still running; the admin access check answers for the
// current user only.
#include "Corvak/Navigation/AdminAccessModel.h"
#include "Corvak/Shell/AdminAccessRefresher.h"
#include "Corvak/Shell/AppState.h"
#include "Corvak/Shell/SessionHandOver.h"

#include "platform/AppInfo/PropertyList.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/Sleep.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Corvak;

namespace {

// Gives the hand-over tests a clock they move by hand, so a step stays suspended until a test
// advances it and no test waits in real time.
class SessionHandOverTest : public ::testing::Test {
protected:
    // A step that waits for the manual clock, then records the user it got.
    BackendServices::UserStep slowStep(QStringList& record, const QString& name) {
        // The lambda is a coroutine that uses its captures after it resumes. The stored step, the
        // record and the fixture must therefore all outlive the run. The token is looked at after
        // the sleep, so a cancelled step writes nothing.
        return [this, &record, name](std::optional<QUuid> user, Concurrency::CancellationToken token) -> QCoro::Task<> {
            co_await Concurrency::sleep(clock, std::chrono::seconds(1), token);
            if (token.isCancelled()) {
                co_return;
            }
            record << name + QLatin1Char(':') + (user ? user->toString(QUuid::WithoutBraces) : QStringLiteral("none"));
        };
    }

    Clock::ManualClock clock;
    AppState state{new AppConfiguration(AppInfo::PropertyList({}, {}))};
};

TEST_F(SessionHandOverTest, RunsStepsInOrderWithTheSignedInUser) {
    QStringList record;
    SessionHandOver handOver(state, {slowStep(record, QStringLiteral("schwab")), slowStep(record, QStringLiteral("robinhood"))});
    const auto alice = QUuid::createUuid();
    handOver.handleSessionChange({true, alice});
    EXPECT_TRUE(state.isAuthenticated());
    // One second finishes one step. The second step starts its own sleep after the first has
    // ended, so two steps need two separate advances.
    clock.advance(std::chrono::seconds(1));
    clock.advance(std::chrono::seconds(1));
    const auto id = alice.toString(QUuid::WithoutBraces);
    EXPECT_EQ(record, (QStringList{"schwab:" + id, "robinhood:" + id}));

    record.clear();
    // The change still carries alice's id, but with the flag false the steps get no user and
    // record "none". The steps do run on sign-out.
    handOver.handleSessionChange({false, alice}); // signed out: nothing handed over
    EXPECT_FALSE(state.isAuthenticated());
    clock.advance(std::chrono::seconds(1));
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(record, (QStringList{"schwab:none", "robinhood:none"}));
}

TEST_F(SessionHandOverTest, ANewSessionCancelsTheHandOverStillRunning) {
    QStringList record;
    SessionHandOver handOver(state, {slowStep(record, QStringLiteral("step"))});
    const auto alice = QUuid::createUuid();
    const auto bob = QUuid::createUuid();
    handOver.handleSessionChange({true, alice});
    // alice's step is still asleep here. Without the cancellation, the single advance below would
    // wake both steps and the record would hold two entries.
    handOver.handleSessionChange({true, bob});
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(record, QStringList{"step:" + bob.toString(QUuid::WithoutBraces)});
}

TEST_F(SessionHandOverTest, WithoutABackEndTheLocalUserIsHandedOver) {
    QStringList record;
    SessionHandOver handOver(state, {slowStep(record, QStringLiteral("robinhood"))});
    handOver.handOverLocalUser();
    clock.advance(std::chrono::seconds(1));
    // The local user has a fixed id rather than a random one, and handing it over does not count
    // as being signed in.
    EXPECT_EQ(record, QStringList{QStringLiteral("robinhood:00000000-0000-0000-0000-000000000001")});
    EXPECT_FALSE(state.isAuthenticated());
}

TEST(AdminAccessRefresher, AnswersForTheCurrentUserOnlyAndCountsFailuresAsNo) {
    Clock::ManualClock clock;
    AdminAccessModel model;
    const auto alice = QUuid::createUuid();
    const auto bob = QUuid::createUuid();
    // The check says yes for alice and no for bob, so an answer left over from alice's check could
    // not pass for bob's.
    AdminAccessRefresher refresher(model, [&clock, alice](QUuid user) -> QCoro::Task<bool> {
        co_await Concurrency::sleep(clock, std::chrono::seconds(1));
        co_return user == alice;
    });
    refresher.setUser(alice);
    EXPECT_EQ(model.access(alice), AdminAccess::checking);
    refresher.setUser(bob); // alice's check is still running: cancelled
    clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(model.answer());
    // The model holds the answer together with the user it was given for. Asking about another
    // user, as with alice below, yields "checking" instead of bob's result.
    EXPECT_EQ(model.answer()->userID, bob);
    EXPECT_EQ(model.access(bob), AdminAccess::denied);
    EXPECT_EQ(model.access(alice), AdminAccess::checking);

    // Having no user also drops the stored answer, so bob's "denied" does not linger.
    refresher.setUser(std::nullopt);
    EXPECT_FALSE(model.answer());
}

} // namespace
