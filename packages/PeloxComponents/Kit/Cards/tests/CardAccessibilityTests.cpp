// What assistive technology meets on each card: its content as the
// accessible name, and the model's identifier as the object name (for
// automation), never read out. The stats card's count runs on the injected
// clock, and a card handed another view model counts that one.
#include "PeloxComponents/Kit/Cards/Card.h"
#include "PeloxComponents/Kit/Cards/InteractiveCard.h"
#include "PeloxComponents/Kit/Cards/OverlayCard.h"
#include "PeloxComponents/Kit/Cards/ProgressCard.h"
#include "PeloxComponents/Kit/Cards/StatsCard.h"
#include "PeloxComponents/Kit/Cards/WisdomCard.h"

#include "platform/Clock/ManualClock.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using namespace PeloxComponents::Kit;
using namespace std::chrono_literals;

TEST(CardAccessibility, TheNameIsTheContentAndTheIdentifierIsTheObjectName) {
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> build;
        QString objectName;
        QString accessibleName;
    };
    const QString percent = QLocale().toString(42);
    const Case cases[] = {
        {"stats card without identifier",
         [](QWidget* host) {
             return new StatsCard(new StatsCardViewModel({QStringLiteral("1234"), QStringLiteral("Trades reviewed"),
                                                          QStringLiteral("+12%"), QStringLiteral("chart.bar.fill")},
                                                         host),
                                  std::nullopt, host);
         },
         QStringLiteral("StatsCard"), QStringLiteral("1234, Trades reviewed, +12%")},
        {"stats card with identifier and empty trend",
         [](QWidget* host) {
             return new StatsCard(new StatsCardViewModel({QStringLiteral("$12,400"), QStringLiteral("Premium"), QString(),
                                                          std::nullopt, QStringLiteral("premiumStat")},
                                                         host),
                                  std::nullopt, host);
         },
         QStringLiteral("premiumStat"), QStringLiteral("$12,400, Premium")},
        {"progress card",
         [](QWidget* host) {
             return new ProgressCard(new ProgressCardViewModel(ProgressCardModel::make(
                                         QStringLiteral("Back-test"), 0.42, QStringLiteral("42 of 100 sessions")),
                                                               host),
                                     std::nullopt, host);
         },
         QStringLiteral("ProgressCard"), QStringLiteral("Back-test, 42 of 100 sessions, ") + percent + " percent"},
        {"wisdom card with identifier",
         [](QWidget* host) {
             return new WisdomCard(new WisdomCardViewModel({QStringLiteral("Plan the trade."), QStringLiteral("A. Trader"),
                                                            std::nullopt, QStringLiteral("quoteOfTheDay")},
                                                           host),
                                   std::nullopt, host);
         },
         QStringLiteral("quoteOfTheDay"), QStringLiteral("Plan the trade., — A. Trader")},
        {"wisdom card without author",
         [](QWidget* host) {
             return new WisdomCard(new WisdomCardViewModel({QStringLiteral("Cut losses.")}, host), std::nullopt, host);
         },
         QStringLiteral("WisdomCard"), QStringLiteral("Cut losses.")},
        {"card",
         [](QWidget* host) {
             return new Card(new CardViewModel({QStringLiteral("Positions"), QStringLiteral("3 open"),
                                                QStringLiteral("positionsCard")},
                                               false, host),
                             new QWidget, std::nullopt, host);
         },
         QStringLiteral("positionsCard"), QStringLiteral("Positions, 3 open")},
        {"interactive card",
         [](QWidget* host) {
             return new InteractiveCard(new InteractiveCardViewModel({QStringLiteral("Sync now"), std::nullopt,
                                                                      QStringLiteral("Last sync 5 min ago"),
                                                                      QStringLiteral("syncCard")},
                                                                     false, {}, host),
                                        std::nullopt, host);
         },
         QStringLiteral("syncCard"), QStringLiteral("Sync now, Last sync 5 min ago")},
        {"overlay card",
         [](QWidget* host) {
             return new OverlayCard(new OverlayCardViewModel({QStringLiteral("Chart"), std::nullopt,
                                                              OverlayCardModel::OverlayPosition::bottom,
                                                              QStringLiteral("chartOverlay")},
                                                             false, true, host),
                                    new QWidget, std::nullopt, host);
         },
         QStringLiteral("chartOverlay"), QStringLiteral("Chart")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget host;
        QWidget* card = c.build(&host);
        EXPECT_EQ(card->objectName(), c.objectName);
        EXPECT_EQ(card->accessibleName(), c.accessibleName);
    }
}

// The count's steps land on the view model's clock: none before 0.3 s, then
// one every 0.04 s up to the value at 1.1 s.
TEST(StatsCardCount, RunsOnTheInjectedClock) {
    Clock::ManualClock clock;
    StatsCardViewModel viewModel({QStringLiteral("1234"), QStringLiteral("Users")}, clock);
    viewModel.handleAppear();
    struct Step {
        std::chrono::milliseconds at;
        const char* shown;
    };
    const Step steps[] = {{0ms, "1234"}, {299ms, "1234"}, {300ms, "0"},     {339ms, "0"},
                          {340ms, "61"}, {380ms, "123"},  {1060ms, "1172"}, {1100ms, "1234"}};
    const auto start = clock.now();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at.count());
        clock.set(start + step.at);
        EXPECT_EQ(viewModel.animatedValue(), QString::fromLatin1(step.shown));
    }
    EXPECT_EQ(viewModel.runningCounts(), 0);

    // A second count while one runs: both land by their due times.
    viewModel.animateValue();
    clock.advance(500ms);  // the first count's step 5
    EXPECT_EQ(viewModel.animatedValue(), QStringLiteral("308"));
    viewModel.animateValue();
    EXPECT_EQ(viewModel.runningCounts(), 2);
    clock.advance(100ms);  // the first count's step 7; the second has none yet
    EXPECT_EQ(viewModel.animatedValue(), QStringLiteral("431"));
    clock.advance(210ms);  // the first count's step 12 at 780 ms, then the second's 0 at 800 ms
    EXPECT_EQ(viewModel.animatedValue(), QStringLiteral("0"));
    clock.advance(10s);
    EXPECT_EQ(viewModel.animatedValue(), QStringLiteral("1234"));
    EXPECT_EQ(viewModel.runningCounts(), 0);
}

// Handing the card another view model whose value differs counts the new
// one; the old one's pending steps change only the old one.
TEST(StatsCardCount, ACardHandedANewViewModelCountsIt) {
    Clock::ManualClock clock;
    QWidget host;
    auto* first = new StatsCardViewModel({QStringLiteral("50"), QStringLiteral("Runs")}, clock, &host);
    auto* card = new StatsCard(first, std::nullopt, &host);
    first->handleAppear();
    clock.advance(300ms);
    EXPECT_EQ(first->animatedValue(), QStringLiteral("0"));

    auto* same = new StatsCardViewModel({QStringLiteral("50"), QStringLiteral("Other label")}, clock, &host);
    card->setViewModel(same);
    EXPECT_EQ(card->viewModel(), same);
    EXPECT_EQ(same->runningCounts(), 0) << "the value did not change";
    EXPECT_EQ(card->accessibleName(), QStringLiteral("50, Other label"));

    auto* next = new StatsCardViewModel({QStringLiteral("-50"), QStringLiteral("Net delta")}, clock, &host);
    card->setViewModel(next);
    EXPECT_EQ(next->runningCounts(), 1);
    EXPECT_EQ(card->accessibleName(), QStringLiteral("-50, Net delta"));
    clock.advance(340ms);
    EXPECT_EQ(next->animatedValue(), QStringLiteral("-2"));
    EXPECT_EQ(card->look().value, QStringLiteral("-2"));
    clock.advance(1s);
    EXPECT_EQ(next->animatedValue(), QStringLiteral("-50"));
    EXPECT_EQ(first->animatedValue(), QStringLiteral("50")) << "the old count ran on its own view model";
    EXPECT_EQ(same->animatedValue(), QStringLiteral("50"));
}

} // namespace
