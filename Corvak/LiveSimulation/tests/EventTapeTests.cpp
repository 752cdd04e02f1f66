// The event tape: its rows against a studio's tape (newest first, trimmed,
// kept in step as events arrive or a new run starts), and its selection
// through clicks, sent back to the studio's state holder.
#include "Corvak/LiveSimulation/EventTapeModel.h"
#include "Corvak/LiveSimulation/EventTapeView.h"
#include "LiveSimulationTestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>


namespace {

using Corvak::EventTapeModel;
using Corvak::EventTapeView;
using LiveSimulationTesting::StudioHarness;

LiveSimKit::SimEvent note(std::int64_t seq) {
    static SignalKit::SequentialUuidSource ids(1000);
    LiveSimKit::SimEvent event;
    event.id = ids.next();
    event.kind = LiveSimKit::SimEventKind::annotation;
    event.seq = seq;
    event.symbol = "SPY";
    event.timestamp = LiveSimulationTesting::newYork(3, 10, 9, 30) + std::chrono::seconds(seq);
    event.message = "Note " + std::to_string(seq);
    return event;
}

std::deque<LiveSimKit::SimEvent> tape(std::int64_t first, std::int64_t last) {
    std::deque<LiveSimKit::SimEvent> events;
    for (auto seq = first; seq <= last; ++seq) {
        events.push_back(note(seq));
    }
    return events;
}

std::vector<std::int64_t> rowSeqs(const EventTapeModel& model) {
    std::vector<std::int64_t> seqs;
    for (int row = 0; row < model.rowCount(); ++row) {
        seqs.push_back(model.event(row).seq);
    }
    return seqs;
}

TEST(EventTapeModelTest, TheTimeIsNewYorkTimeOfDayWithItsSecondsInTheUsersLocale) {
    // The tape sits beside the chart and the trade log, which read bars in
    // New York time; whatever the computer's zone (Kolkata in the one-process
    // pass), the tape reads the same clock and says which.
    using namespace std::chrono_literals;
    using LiveSimulationTesting::newYork;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        QLocale locale;
        Clock::Instant at;
        QString shown;
    } cases[] = {
        {english, newYork(3, 10, 9, 31) + 5s, QStringLiteral("9:31:05 AM ET")},
        {english, newYork(3, 10, 15, 59) + 59s, QStringLiteral("3:59:59 PM ET")},
        {QLocale(QLocale::German, QLocale::Germany), newYork(3, 10, 9, 31) + 5s, QStringLiteral("09:31:05 ET")},
        {QLocale::c(), newYork(3, 10, 16, 0), QStringLiteral("4:00:00 PM ET")},
        // Winter time: 20:59 UTC on 7 January is 3:59 PM in New York.
        {english, newYork(1, 7, 15, 59), QStringLiteral("3:59:00 PM ET")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Corvak::EventTapeModel::timeText(c.at, c.locale), c.shown) << c.locale.name().toStdString();
    }
}

TEST(EventTapeModelTest, NewestFirstTrimmedToFiveHundred) {
    EventTapeModel model;
    QSignalSpy resets(&model, &EventTapeModel::modelReset);
    QSignalSpy inserts(&model, &EventTapeModel::rowsInserted);
    auto events = tape(1, 3);
    model.sync(events);
    EXPECT_EQ(rowSeqs(model), (std::vector<std::int64_t>{3, 2, 1}));

    // Arrivals after the newest row are inserted one by one, not reset.
    events.push_back(note(4));
    events.push_back(note(5));
    model.sync(events);
    EXPECT_EQ(rowSeqs(model), (std::vector<std::int64_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 2);

    for (std::int64_t seq = 6; seq <= 520; ++seq) {
        model.append(note(seq));
    }
    ASSERT_EQ(model.rowCount(), EventTapeModel::maxRows);
    EXPECT_EQ(model.event(0).seq, 520);
    EXPECT_EQ(model.event(EventTapeModel::maxRows - 1).seq, 21);

    // A tape that no longer holds the newest row is a new run: start over.
    model.sync(tape(1, 2));
    EXPECT_EQ(rowSeqs(model), (std::vector<std::int64_t>{2, 1}));
    // A studio tape longer than the limit shows its newest 500.
    model.clear();
    model.sync(tape(1, 600));
    EXPECT_EQ(model.rowCount(), EventTapeModel::maxRows);
    EXPECT_EQ(model.event(EventTapeModel::maxRows - 1).seq, 101);
}

TEST(EventTapeModelTest, ASelectedEventTrimmedAwayLeavesNoRowOpen) {
    EventTapeModel model;
    auto events = tape(1, 2);
    model.sync(events);
    model.setSelectedEventID(events.front().id);
    EXPECT_TRUE(model.isExpanded(1));
    for (std::int64_t seq = 3; seq <= 502; ++seq) {
        model.append(note(seq));
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_FALSE(model.isExpanded(row)) << row;
    }
    EXPECT_EQ(model.selectedEventID(), events.front().id);
}

QString countText(EventTapeView& view) { return view.findChild<QLabel*>(QStringLiteral("eventTapeCount"))->text(); }

QString currentPage(EventTapeView& view) {
    return view.findChild<QStackedWidget*>()->currentWidget()->objectName();
}

void click(EventTapeView& view, int row) {
    auto* list = view.list();
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    ASSERT_TRUE(rect.isValid()) << row;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

TEST(EventTapeViewTest, EmptyTapeShowsThePlaceholderAndItsCount) {
    EventTapeView view;
    EXPECT_EQ(currentPage(view), QStringLiteral("eventTapeEmpty"));
    EXPECT_EQ(countText(view), QStringLiteral("0 events"));
    view.setEvents(tape(1, 1));
    EXPECT_EQ(currentPage(view), QStringLiteral("eventTapeList"));
    EXPECT_EQ(countText(view), QStringLiteral("1 event"));
}

TEST(EventTapeViewTest, OpeningARowSelectsItsEventInTheStudioAndClosesTheOther) {
    StudioHarness harness;
    auto studio = harness.studio();
    const auto events = tape(1, 3);
    for (const auto& event : events) {
        studio->handleEvent(event);
    }
    EventTapeView view;
    view.resize(420, 600);
    view.bind(studio.get());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy selected(&view, &EventTapeView::eventSelected);
    QSignalSpy cleared(&view, &EventTapeView::selectionCleared);

    // The run's first event selected itself; its row (the oldest, last) is open.
    EXPECT_EQ(countText(view), QStringLiteral("3 events"));
    EXPECT_TRUE(view.model()->isExpanded(2));
    const int closedHeight = view.list()->visualRect(view.model()->index(0, 0)).height();

    click(view, 0);
    EXPECT_EQ(studio->events().selectedEventID(), events[2].id);
    EXPECT_TRUE(view.model()->isExpanded(0));
    EXPECT_FALSE(view.model()->isExpanded(2));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.front().front().value<SignalKit::Uuid>(), events[2].id);
    // The open row makes room for its table.
    EXPECT_GT(view.list()->visualRect(view.model()->index(0, 0)).height(), closedHeight);

    // Closing the open row clears the selection and reports no selection.
    click(view, 0);
    EXPECT_EQ(studio->events().selectedEventID(), std::nullopt);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(cleared.count(), 1);

    // The keyboard opens the current row too.
    view.list()->setCurrentIndex(view.model()->index(1, 0));
    QTest::keyClick(view.list(), Qt::Key_Space);
    EXPECT_EQ(studio->events().selectedEventID(), events[1].id);
    EXPECT_EQ(selected.count(), 2);

    // An event that arrives later goes on top; the studio's choice is followed.
    auto later = note(4);
    studio->handleEvent(later);
    EXPECT_EQ(view.model()->event(0).id, later.id);
    studio->selectEvent(events[0].id);
    EXPECT_TRUE(view.model()->isExpanded(3));
    EXPECT_FALSE(view.model()->isExpanded(2));
}

TEST(EventTapeViewTest, TheTapeListsTheTradingEventsUntilShowAllIsChosen) {
    StudioHarness harness;
    auto studio = harness.studio();
    auto tick = note(1);
    tick.kind = LiveSimKit::SimEventKind::snapshot;
    auto metrics = note(2);
    metrics.kind = LiveSimKit::SimEventKind::metricsUpdated;
    const auto trade = note(3);
    for (const auto& event : {tick, metrics, trade}) {
        studio->handleEvent(event);
    }
    EventTapeView view;
    view.bind(studio.get());
    ASSERT_EQ(view.model()->rowCount(), 1);
    EXPECT_EQ(view.model()->event(0).id, trade.id);
    EXPECT_EQ(countText(view), QStringLiteral("1 trading event \u00b7 3 in all"));

    auto* showAll = view.findChild<QAbstractButton*>(QStringLiteral("eventTapeShowAll"));
    ASSERT_TRUE(showAll);
    showAll->click();
    EXPECT_TRUE(view.showsAllEvents());
    EXPECT_EQ(view.model()->rowCount(), 3);
    EXPECT_EQ(countText(view), QStringLiteral("3 events"));
    showAll->click();
    EXPECT_EQ(view.model()->rowCount(), 1);
}

} // namespace
