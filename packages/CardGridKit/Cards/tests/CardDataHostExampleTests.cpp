// The data-host examples load the account a second after they are shown and
// again a second after each refresh (the last one, when several come within
// the second), never showing the failure view; the store counts the
// refreshes and saves nothing.
#include "CardGridKit/Cards/AccountCard.h"
#include "CardGridKit/Cards/CardDataHostExample.h"
#include "CardGridKit/Views/CardDataHost.h"

#include "platform/Clock/ManualClock.h"
#include "testing/WaitUntil.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using CardGridCards::CardDataHostExample;
using CardGridViews::CardLoadPhase;

template <typename Example>
void checkLoadRefreshCycle(const char* contentName) {
    Clock::ManualClock clock;
    Example example(clock);
    example.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&example));
    auto* host = example.host();
    ASSERT_TRUE(Testing::waitUntil([&] { return host->phase() == CardLoadPhase::loading; }));
    clock.advance(999ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(host->phase(), CardLoadPhase::loading);
    EXPECT_FALSE(example.account());
    clock.advance(1ms);
    ASSERT_TRUE(Testing::waitUntil([&] { return host->phase() == CardLoadPhase::loaded; }));
    EXPECT_EQ(example.account(), CardGridCards::AccountCardData::sample());
    EXPECT_EQ(host->currentView()->objectName(), QString::fromLatin1(contentName));

    // Three presses within the second: one load, a second after the last.
    auto* refresh = example.template findChild<QPushButton*>(QStringLiteral("exampleRefresh"));
    ASSERT_NE(refresh, nullptr);
    refresh->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return host->phase() == CardLoadPhase::loading; }));
    clock.advance(400ms);
    refresh->click();
    clock.advance(400ms);
    refresh->click();
    QCoreApplication::processEvents();
    clock.advance(900ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(host->phase(), CardLoadPhase::loading);
    clock.advance(100ms);
    ASSERT_TRUE(Testing::waitUntil([&] { return host->phase() == CardLoadPhase::loaded; }));
    EXPECT_FALSE(host->error().has_value());
    EXPECT_EQ(example.store()->perCardRefresh().at(CardGridCards::accountCardId), 3);
    EXPECT_EQ(example.store()->screenId(), "card-data-host-example");
}

TEST(CardDataHostExamples, SummaryInTheChromeLoadsAndReloads) {
    checkLoadRefreshCycle<CardGridCards::AccountCardDataHostExample>("accountSummary");
}

TEST(CardDataHostExamples, WholeCardLoadsAndReloads) {
    checkLoadRefreshCycle<CardGridCards::WholeCardDataHostExample>("accountCard");
}

} // namespace
