// The night view's wiring against the store over the real back-end client
// and the fake back end: its feed, filters, candidate cards and strategy.
#include "AutoResearchViewFixture.h"

#include "Corvak/AutoResearch/AutoResearchCandidateCard.h"
#include "testing/DefaultLocale.h"
#include "testing/FakeBackend/AutoResearchFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

namespace {

using namespace AutoResearchViewTesting;

// Drives the night view as a user would and checks what it shows and emits. Each test builds a
// view on the shared fixture's store and finished night, shows it and waits until it settles,
// because rows arrive through the event loop. Widgets are then found by object name, so those
// names are part of what the tests rely on. Clicks and typing either change the feed, which is
// awaited with a time limit, or emit the request for an attempt's page.
TEST_F(AutoResearchViews, TheNightViewLoadsItsFirstPageAndLoadMoreAppendsTheRest) {
    Corvak::AutoResearchNightView view(store, fixture.finishedNight);
    view.resize(1000, 800);
    view.show();
    waitUntilSettled(view);
    auto numbers = feedNumbers(view);
    // The feed must show exactly what the store has loaded, and the next check makes sure that
    // this is not yet everything; otherwise there would be nothing left to page in.
    EXPECT_EQ(numbers.size(), store->attempts().size());
    EXPECT_LT(numbers.size(), std::size_t(fixture.finishedAttempts));
    EXPECT_EQ(numbers.front(), fixture.finishedAttempts);
    // Sorted when read from the back means that the feed runs from the newest attempt down.
    EXPECT_TRUE(std::is_sorted(numbers.rbegin(), numbers.rend()));

    auto* more = shownButton(view, QStringLiteral("autoResearchLoadMore"));
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->isEnabled());
    // Reads the feed anew at each call, so it serves both as the condition to wait for and as the
    // final check.
    const auto allShown = [&] { return feedNumbers(view).size() == std::size_t(fixture.finishedAttempts); };
    more->click();
    // The result is not used here; the assertion below repeats the check so that a timeout reports
    // the store's count and error.
    Testing::waitUntil(allShown, 10s);
    ASSERT_TRUE(allShown()) << store->attempts().size() << store->error().value_or(QString()).toStdString();
    numbers = feedNumbers(view);
    EXPECT_EQ(numbers.back(), 1);
    // Every attempt is loaded: the paging row goes away.
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.findChild<QPushButton*>(QStringLiteral("autoResearchLoadMore")); }));

    // The kept attempts stand in their own section, in ascending order.
    auto* keeps = view.findChild<QWidget*>(QStringLiteral("autoResearchKeeps"));
    // The row lookups that follow start from this section, because the feed names its rows the
    // same way. Attempt 10 was kept and 11 was not.
    ASSERT_TRUE(keeps);
    EXPECT_TRUE(keeps->findChild<QWidget*>(QStringLiteral("autoResearchAttemptRow-10")));
    EXPECT_FALSE(keeps->findChild<QWidget*>(QStringLiteral("autoResearchAttemptRow-11")));
}

TEST_F(AutoResearchViews, TheDecisionPickerAndSearchNarrowTheFeed) {
    Corvak::AutoResearchNightView view(store, fixture.finishedNight);
    view.show();
    waitUntilSettled(view);

    auto* keep = shownButton(view, QStringLiteral("autoResearchDecision-Keep"));
    ASSERT_TRUE(keep);
    keep->click();
    // Kept attempts are those whose number divides by ten, so a night of 200 would have 20. Count
    // and numbers are tested together, since the old page may still be showing while the filtered
    // one loads.
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto numbers = feedNumbers(view);
        return numbers.size() == std::size_t(fixture.finishedAttempts / 10) &&
               std::all_of(numbers.begin(), numbers.end(), [](auto number) { return number % 10 == 0; });
    }, 10s)) << store->attempts().size() << store->decisionFilter().has_value() << store->isLoadingAttempts()
             << feedNumbers(view).size() << store->error().value_or(QString()).toStdString();

    // A search that matches nothing loaded says so under the empty list.
    auto* search = view.findChild<QLineEdit*>(QStringLiteral("autoResearchSearch"));
    ASSERT_TRUE(search);
    // The decision filter stays on while the text is typed, so the search narrows the kept
    // attempts further.
    QTest::keyClicks(search, QStringLiteral("no attempt says this"));
    ASSERT_TRUE(Testing::waitUntil([&] { return feedNumbers(view).empty(); }));
    auto* message = view.findChild<QLabel*>(QStringLiteral("autoResearchAttemptsMessage"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), QStringLiteral("No loaded attempt matches the search."));
}

TEST_F(AutoResearchViews, ChoosingAnAttemptRowAsksForItsPage) {
    Corvak::AutoResearchNightView view(store, fixture.finishedNight);
    view.show();
    waitUntilSettled(view);
    QString tag;
    // Attempt numbers start at 1, so a remaining 0 shows that no request was emitted.
    std::int64_t chosen = 0;
    QObject::connect(&view, &Corvak::AutoResearchNightView::attemptRequested, [&](const QString& night, std::int64_t number) {
        tag = night;
        chosen = number;
    });
    // Searching inside the feed avoids picking up a row of the same name from the section of kept
    // attempts.
    auto* feed = view.findChild<QWidget*>(QStringLiteral("autoResearchAttemptsFeed"));
    // The second newest attempt is near the top of the feed, so its row is there without loading
    // more.
    auto* row = feed->findChild<QWidget*>(QStringLiteral("autoResearchAttemptRow-%1").arg(fixture.finishedAttempts - 1));
    ASSERT_TRUE(row);
    // Clicks four pixels from the right edge, so the row has to respond across its width and not
    // only on its text.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
    // Read straight after the click without a wait: the view has to emit the request while it
    // handles the click.
    EXPECT_EQ(tag, fixture.finishedNight);
    EXPECT_EQ(chosen, fixture.finishedAttempts - 1);
}

TEST_F(AutoResearchViews, CandidateCardsShowTheirNumbersGatesAndOpenTheirAttempt) {
    // The cards' spoken names read their amounts in United States English.
    const Testing::DefaultLocale english;
    // Created after the locale object, and so destroyed before it: the view lives entirely under
    // the English locale.
    Corvak::AutoResearchNightView view(store, fixture.finishedNight);
    view.resize(1200, 900);
    view.show();
    waitUntilSettled(view);
    // The card's existence is not enough. Its spoken name must already hold the decision and the
    // dollar amount before the checks below compare it.
    ASSERT_TRUE(Testing::waitUntil([&] {
        auto* card = view.findChild<Corvak::AutoResearchCandidateCard*>(QStringLiteral("autoResearchCandidate-200"));
        return card && card->accessibleName().contains(QStringLiteral(", Keep. Net per trade $"));
    }, 10s));
    auto* card = view.findChild<Corvak::AutoResearchCandidateCard*>(QStringLiteral("autoResearchCandidate-200"));
    // The expected label is worked out from the fixture's own parameters for attempt 200 instead
    // of being written out, so a change of those parameters needs no change here.
    const auto label = Testing::autoResearchCandidateLabel(200, Testing::autoResearchAttemptParams(fixture.finishedNight, 200));
    EXPECT_TRUE(card->accessibleName().startsWith(QString::fromStdString(label) + QStringLiteral(", attempt 200, ")));
    EXPECT_TRUE(card->accessibleName().endsWith(QStringLiteral("Gates: Guards passed, Stress passed, Raw quotes passed, "
                                                              "Cross-evaluator passed, Sealed window not attempted, "
                                                              "Paper trading not attempted.")));
    EXPECT_TRUE(card->findChild<QWidget*>(QStringLiteral("autoResearchTrendArrow")));
    EXPECT_EQ(card->findChildren<QWidget*>(QStringLiteral("autoResearchCandidateValue")).size(), 5);
    // The pattern matches by the start of the name, so it counts the gate widgets whatever gate
    // each one stands for.
    EXPECT_EQ(card->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^autoResearchGate-"))).size(), 6);
    // Only this night's candidates have cards, each with its notes below.
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("autoResearchCandidate-40")));
    // Two of the three seeded candidates belong to this night.
    EXPECT_EQ(view.findChildren<QLabel*>(QStringLiteral("autoResearchCandidateNotes")).size(), 2);

    std::int64_t chosen = 0;
    QObject::connect(&view, &Corvak::AutoResearchNightView::attemptRequested,
                     [&](const QString&, std::int64_t number) { chosen = number; });
    card->click();
    EXPECT_EQ(chosen, 200);
}

TEST_F(AutoResearchViews, TheStrategySectionShowsTheBestAttemptsParamsAndTheSource) {
    Corvak::AutoResearchNightView view(store, fixture.finishedNight);
    view.resize(1200, 900);
    view.show();
    waitUntilSettled(view);
    // The parameters are awaited on their own after the view has settled, and the section's labels
    // are read only once they are there.
    ASSERT_TRUE(Testing::waitUntil([&] { return view.findChild<QWidget*>(QStringLiteral("autoResearchParams")); }, 10s));
    auto* strategy = view.findChild<QWidget*>(QStringLiteral("autoResearchStrategy"));
    ASSERT_TRUE(strategy);
    auto* count = strategy->findChild<QLabel*>(QStringLiteral("autoResearchParamsHeaderDetail"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), QStringLiteral("3 parameters"));
    auto* source = strategy->findChild<QScrollArea*>(QStringLiteral("autoResearchStrategySource"));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->accessibleName(), QStringLiteral("Strategy source"));
    auto* lines = strategy->findChild<QLabel*>(QStringLiteral("autoResearchSourceHeaderDetail"));
    ASSERT_TRUE(lines);
    // Only the ending is compared, so the demonstration source can grow or shrink without breaking
    // the test.
    EXPECT_TRUE(lines->text().endsWith(QStringLiteral(" lines")));
    // The verdict reason's pipe table is drawn as a table.
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("autoResearchProseTable")));
}

} // namespace
