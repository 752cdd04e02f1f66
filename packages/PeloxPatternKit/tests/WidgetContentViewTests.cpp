// Wiring of the widget board and the content templates: the board places its
// children by brick (a narrow board one card a row), the summary's open and
// refresh actions, the quote and spotlight buttons, the note editor's
// write-through and focus, launcher tiles and the person widget's contact
// links.
#include "PeloxPatternKit/Widgets/LauncherWidget.h"
#include "PeloxPatternKit/Widgets/NoteWidget.h"
#include "PeloxPatternKit/Widgets/PersonWidget.h"
#include "PeloxPatternKit/Widgets/QuoteWidget.h"
#include "PeloxPatternKit/Widgets/SpotlightWidget.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"
#include "PeloxPatternKit/Widgets/WidgetAllClear.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"

#include "SharedInterfaces/Environment.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace PeloxPatternKit {
namespace {

// Tests build a widget with new and pass it to show(), which hands it to the host window. The host
// then owns it and deletes it when the fixture goes, so a test needs no cleanup of its own.
// Widgets shown one after another in the same test lie on top of each other at the origin and stay
// alive together.
class WidgetContentViewTest : public ::testing::Test {
protected:
    // Returns the pointer it was given, so a test can create, show and keep a widget in one
    // expression with its concrete type.
    template <typename W>
    W* show(W* widget, QSize size = {399, 176}) {
        // Changing the parent hides a Qt widget, which is why it is shown again explicitly further
        // down, even when the host is already visible.
        widget->setParent(&host);
        widget->setGeometry(QRect(QPoint(0, 0), size));
        host.resize(1300, 900);
        host.show();
        host.activateWindow();
        // Keyboard focus needs an active window, and the note test depends on it. This is an
        // EXPECT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
        widget->show();
        // Delivers the pending layout and show events, so that callers can read final geometry
        // straight away.
        QCoreApplication::processEvents();
        return widget;
    }

    // Searches the whole subtree by object name and returns null when nothing matches, which the
    // tests use to prove that a control is absent. The default type suits clicks; a control that
    // need not be a button is looked up as QWidget.
    template <typename T = QAbstractButton>
    static T* find(QWidget* root, const char* name) {
        return root->findChild<T*>(QString::fromLatin1(name));
    }

    QWidget host;
};

// The board has six columns with gaps of 14, so at 1222 a column is (1222 - 5 * 14) / 6 = 192
// wide. A regular card spans two columns (2 * 192 + 14 = 398) and a medium one four (4 * 192 + 3 *
// 14 = 810), which together fill the first row.
TEST_F(WidgetContentViewTest, BoardPlacesChildrenByTheirBricks) {
    auto* board = new WidgetBoard;
    std::vector<QWidget*> children;
    for (WidgetBrick brick : {WidgetBrick::regular, WidgetBrick::medium, WidgetBrick::sixth, WidgetBrick::fullRow}) {
        children.push_back(new QWidget);
        board->addWidget(children.back(), brick);
    }
    children.push_back(new QWidget);  // unmarked: regular
    board->addWidget(children.back());
    // The hint is read before the board is shown, so it cannot depend on a size the board was
    // given. The 366 is the full row's height: two rows of 176 and the gap between them.
    EXPECT_EQ(board->sizeHint(), QSize(1222, 176 + 14 + 176 + 14 + 366 + 14 + 176));
    show(board, {1222, 1000});
    EXPECT_EQ(children[0]->geometry(), QRect(0, 0, 398, 176));
    EXPECT_EQ(children[1]->geometry(), QRect(412, 0, 810, 176));
    EXPECT_EQ(children[2]->geometry(), QRect(0, 190, 192, 176));
    // The full row does not fit beside the sixth, so it starts a new row at 190 + 176 + 14 = 380
    // and leaves the rest of the sixth's row empty.
    EXPECT_EQ(children[3]->geometry(), QRect(0, 380, 1222, 366));
    EXPECT_EQ(children[4]->geometry(), QRect(0, 760, 398, 176));
    // The last card starts at 760 and is 176 high, which gives 936, the same total as the hint
    // above. The extra height up to 1000 is not shared out among the cards.
    EXPECT_EQ(board->heightForWidth(1222), 936);
}

// Below the limit the board has two columns, so a regular card fills the row and a medium one,
// four columns wide on the full board, is cut down to the two there are.
TEST_F(WidgetContentViewTest, ANarrowBoardGivesEachCardAWholeRow) {
    auto* board = new WidgetBoard;
    board->boardLayout()->setNarrowColumns(2, 800);
    auto* summary = new QWidget;
    auto* split = new QWidget;
    board->addWidget(summary, WidgetBrick::medium);
    board->addWidget(split, WidgetBrick::regular);
    // The limit itself belongs to the wide side: 799 still gives two columns, 800 gives six.
    EXPECT_EQ(board->boardLayout()->columnsAt(799), 2);
    EXPECT_EQ(board->boardLayout()->columnsAt(800), 6);
    show(board, {500, 600});
    EXPECT_EQ(summary->geometry(), QRect(0, 0, 500, 176));
    EXPECT_EQ(split->geometry(), QRect(0, 190, 500, 176));
    // Two rows of 176 and one gap of 14.
    EXPECT_EQ(board->heightForWidth(500), 366);
    // Wide enough, the two share a row again.
    board->resize(1222, 600);
    QCoreApplication::processEvents();
    // 810 + 14 + 398 is exactly 1222, so both cards fit in one row and the height drops back to
    // 176.
    EXPECT_EQ(summary->geometry(), QRect(0, 0, 810, 176));
    EXPECT_EQ(board->heightForWidth(1222), 176);
}

// A click on the card body opens it only if there is an open action and no refresh action. The
// counters are shared by the cards of this test, so later checks also prove that a click did not
// reach the wrong action.
TEST_F(WidgetContentViewTest, SummaryOpensOnlyWithoutARefreshAction) {
    const std::vector<WidgetStatItem> stats{{"Net P&L", "+$1,284"}, {"Win rate", "61%"}, {"Trades", "14"}};
    int opened = 0;
    int refreshed = 0;
    auto* openable = show(new SummaryWidget(stats, std::nullopt, std::nullopt, QStringLiteral("Since the open"),
                                            WidgetBrick::regular, false, nullptr, [&] { ++opened; }));
    EXPECT_TRUE(openable->isOpenable());
    QTest::mouseClick(openable, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(opened, 1);
    // The name follows the spoken sentence of the stats; the text "Since the open" is not part of
    // it.
    EXPECT_EQ(openable->accessibleName(), QStringLiteral("+$1,284 Net P&L, 61% Win rate, 14 Trades"));

    auto* both = show(new SummaryWidget(stats, QStringLiteral("SPY 0DTE"), QStringLiteral("10:30"), std::nullopt,
                                        WidgetBrick::regular, false, [&] { ++refreshed; }, [&] { ++opened; }));
    EXPECT_FALSE(both->isOpenable());
    QTest::mouseClick(both, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseClick(find(both, "summaryRefresh"), Qt::LeftButton);
    // Still 1 from the first card: the click on the body of this one did nothing, although it was
    // given an open action.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(refreshed, 1);

    auto* refreshing = show(new SummaryWidget(stats, std::nullopt, std::nullopt, std::nullopt, WidgetBrick::regular,
                                              true, [&] { ++refreshed; }));
    // While refreshing, the button is replaced by an indicator, so a second refresh cannot be
    // started from the card.
    EXPECT_EQ(find(refreshing, "summaryRefresh"), nullptr);
    EXPECT_NE(find<QWidget>(refreshing, "summaryRefreshing"), nullptr);
    // The sixth has no refresh control at all.
    auto* sixth = show(new SummaryWidget(stats, std::nullopt, std::nullopt, std::nullopt, WidgetBrick::sixth, false,
                                         [&] { ++refreshed; }),
                       {192, 176});
    EXPECT_EQ(find(sixth, "summaryRefresh"), nullptr);
}

TEST_F(WidgetContentViewTest, SummaryFiguresTooWideForTheirCardShrinkRatherThanLoseTheLastOne) {
    // Two four-digit strikes beside the contract count in a regular card as
    // wide as the straddle board makes it: the count and its label must
    // still read whole.
    const std::vector<WidgetStatItem> stats{
        {"Call strike", "$5,310.5"}, {"Put strike", "$5,310.5"}, {"Contracts", "100"}};
    for (const int width : {280, 300, 330}) {
        auto* card = show(new SummaryWidget(stats, std::nullopt, std::nullopt, QStringLiteral("Straddle"),
                                            WidgetBrick::regular),
                          {width, 176});
        // Forces the layout to run now, as the label widths are read right after.
        card->layout()->activate();
        QCoreApplication::processEvents();
        int figures = 0;
        for (auto* label : card->findChildren<WidgetLabel*>()) {
            // Asks the label which lines it gives at its present width; an ellipsis among them
            // means that text was cut.
            const QString shown = label->linesFor(label->width()).lines.join(QLatin1Char(' '));
            EXPECT_FALSE(shown.contains(QChar(0x2026))) << width << ": " << label->text().toStdString() << " shows "
                                                        << shown.toStdString();
            // A label can keep its full text and still stick out of the card, so its right edge is
            // checked in card coordinates.
            EXPECT_LE(label->mapTo(card, QPoint(label->width(), 0)).x(), card->width()) << label->text().toStdString();
            figures += label->text() == QStringLiteral("100") ? 1 : 0;
        }
        // Without this count, a card that dropped the third figure would pass, as no label would
        // be left to show an ellipsis.
        EXPECT_EQ(figures, 1);
        // Deleting the card also removes it from the host, so it is not deleted twice and the next
        // width starts with an empty window.
        delete card;
    }
}

// A tightly tracked figure whose advance fits its column reads whole: the
// liquidity card of an option pick ("12.5%", "8.2K", "142.8K") at every width
// a regular card takes on the boards of 1240 and 1280 point windows.
TEST_F(WidgetContentViewTest, AFigureThatFitsItsColumnIsNeverCut) {
    const std::vector<std::vector<WidgetStatItem>> figureSets{
        {{"Spread", "12.5%"}, {"Volume", "8.2K"}, {"Open interest", "142.8K"}},
        {{"Spread", "3.5%"}, {"Volume", "8.2K"}, {"Open interest", "142.8K"}},
        {{"Volume now", "8.2M"}, {"Average", "10.4M"}},
    };
    for (const auto& stats : figureSets) {
        // 36 widths for each of the three sets. The small step matters because a rounding error
        // may cut a figure at one width and not at its neighbours.
        for (int width = 270; width <= 340; width += 2) {
            auto* card = show(new SummaryWidget(stats, std::nullopt, std::nullopt, QStringLiteral("Tight spread"),
                                                WidgetBrick::regular),
                              {width, 176});
            card->layout()->activate();
            QCoreApplication::processEvents();
            for (auto* label : card->findChildren<WidgetLabel*>()) {
                const QString shown = label->linesFor(label->width()).lines.join(QLatin1Char(' '));
                EXPECT_FALSE(shown.contains(QChar(0x2026)))
                    << width << ": " << label->text().toStdString() << " shows " << shown.toStdString();
            }
            delete card;
        }
    }
}

// The quote card keeps its next button when there is no quote, whereas the spotlight without
// content loses its shuffle button even though a shuffle action is passed.
TEST_F(WidgetContentViewTest, QuoteAndSpotlightButtons) {
    int next = 0;
    auto* quote = show(new QuoteWidget(std::nullopt, QStringLiteral("Desk rule"), WidgetBrick::medium, [&] { ++next; }),
                       {812, 176});
    EXPECT_NE(find<QWidget>(quote, "quoteEmpty"), nullptr);
    QTest::mouseClick(find(quote, "quoteNext"), Qt::LeftButton);
    EXPECT_EQ(next, 1);
    // No text means no role was chosen, which is told apart from the smallest role.
    EXPECT_EQ(quote->quoteRole(), std::nullopt);
    auto* fitted = show(new QuoteWidget(QStringLiteral("Plan the trade."), std::nullopt, WidgetBrick::regular));
    // Fifteen characters are within the 60 that may start at display, and the text fits the card
    // at that role, so no smaller one is tried.
    EXPECT_EQ(fitted->quoteRole(), PeloxDesignSystem::DesignTypographyRole::display);

    int shuffled = 0;
    int opened = 0;
    auto* spotlight = show(new SpotlightWidget(QStringLiteral("SPX iron fly"), QStringLiteral("Sell the 5,400 straddle"),
                                               {QStringLiteral("0DTE"), QStringLiteral("Theta"), QStringLiteral("Index")},
                                               QStringLiteral("Added Monday"), WidgetBrick::regular,
                                               [&] { ++shuffled; }, [&] { ++opened; }));
    QTest::mouseClick(find(spotlight, "spotlightShuffle"), Qt::LeftButton);
    QTest::mouseClick(find(spotlight, "spotlightOpen"), Qt::LeftButton);
    EXPECT_EQ(shuffled, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(find(spotlight, "spotlightOpen")->accessibleName(), QStringLiteral("Open SPX iron fly"));
    // Three tags were passed, but a regular card takes two.
    EXPECT_EQ(spotlight->findChildren<WidgetTagChip*>().size(), 2);

    auto* empty = show(new SpotlightWidget(std::nullopt, std::nullopt, {}, std::nullopt, WidgetBrick::regular,
                                           [&] { ++shuffled; }));
    EXPECT_NE(find<WidgetAllClear>(empty, "widgetAllClear"), nullptr);
    EXPECT_EQ(find(empty, "spotlightShuffle"), nullptr);
}

TEST_F(WidgetContentViewTest, NoteWritesThroughAndNewNoteFocusesTheEditor) {
    QString stored = QStringLiteral("Watch the 5,400 level");
    // Declared before the widget is built because the new-note action below captures it by
    // reference. The action runs on a click, by which time the pointer is set.
    NoteWidget* note = nullptr;
    note = show(new NoteWidget(stored, [&](const QString& text) { stored = text; }, QStringLiteral("Jot a trade idea"),
                               QStringLiteral("Not saved"), true, WidgetBrick::regular,
                               [&] {
                                   stored.clear();
                                   note->setText(stored);
                               }));
    // The typed character goes in at the cursor, so the cursor has to be at the end for the
    // expected text to come out.
    note->editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(note->editor(), QStringLiteral("!"));
    EXPECT_EQ(stored, QStringLiteral("Watch the 5,400 level!"));
    QTest::mouseClick(find(note, "noteNew"), Qt::LeftButton);
    EXPECT_EQ(stored, QString());
    EXPECT_EQ(note->text(), QString());
    // The button does more than run its action: it also puts the focus in the editor, so that
    // typing can go on at once.
    EXPECT_TRUE(note->isEditing());
    EXPECT_EQ(find(note, "noteOpenAll"), nullptr);
}

TEST_F(WidgetContentViewTest, LauncherTilesRunTheirActionsAndPadTheLastRow) {
    QStringList ran;
    std::vector<WidgetLaunchItem> items;
    for (const char* id : {"picker", "scanner", "studio", "forensics", "log"}) {
        // The id is captured by value because the loop variable is gone when a tile is clicked; it
        // points to a string literal, which outlives the test. The id also serves as the title,
        // hence the lower-case tooltip below.
        items.push_back({QString::fromLatin1(id), QString::fromLatin1(id), QStringLiteral("chart.bar"),
                         std::nullopt, [&ran, id] { ran << QString::fromLatin1(id); }});
    }
    items[1].detail = QStringLiteral("Unusual volume");
    auto* launcher = show(new LauncherWidget(items, WidgetBrick::regular));
    // Five items in two columns leave one padding cell, and that cell is not a launch tile.
    EXPECT_EQ(launcher->findChildren<WidgetLaunchTile*>().size(), 5);
    auto* scanner = find(launcher, "launchTile-scanner");
    QTest::mouseClick(scanner, Qt::LeftButton);
    // Comparing the whole list also shows that no other tile ran and that this one ran once.
    EXPECT_EQ(ran, QStringList{QStringLiteral("scanner")});
    EXPECT_EQ(scanner->toolTip(), QStringLiteral("scanner: Unusual volume"));
    // Three rows of two: the last tile is as wide as the ones above it.
    EXPECT_EQ(find(launcher, "launchTile-log")->width(), find(launcher, "launchTile-picker")->width());
}

TEST_F(WidgetContentViewTest, PersonHandsOnlyContactLinksToTheDesktop) {
    QList<QUrl> opened;
    // The opener is replaced on the host, and the person widget picks it up as its child. Links
    // are recorded here instead of reaching the desktop.
    SharedInterfaces::setEnvironment<OpenUrlKey>(&host, [&](const QUrl& url) { opened << url; });
    PersonWidget::Contact contact{QStringLiteral("Dana Reyes"), QStringLiteral("DR"), {}, 3,
                                  QStringLiteral("Call on Tuesday"), 7, QStringLiteral("Due Friday"),
                                  QUrl(QStringLiteral("tel:+12125550100")),
                                  QUrl(QStringLiteral("https://example.com/chat")),
                                  QUrl(QStringLiteral("mailto:dana@example.com"))};
    int logged = 0;
    auto* person = show(new PersonWidget(contact, WidgetBrick::regular, [&] { ++logged; }));
    QTest::mouseClick(find(person, "personCall"), Qt::LeftButton);
    // The message link is an https address, so its button is disabled and this click must add
    // nothing to the list.
    QTest::mouseClick(find(person, "personMessage"), Qt::LeftButton);
    QTest::mouseClick(find(person, "personEmail"), Qt::LeftButton);
    QTest::mouseClick(find(person, "personLog"), Qt::LeftButton);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("tel:+12125550100")), QUrl(QStringLiteral("mailto:dana@example.com"))}));
    EXPECT_FALSE(find(person, "personMessage")->isEnabled());
    EXPECT_EQ(logged, 1);
    EXPECT_NE(find<QWidget>(person, "personCadence"), nullptr);
    EXPECT_EQ(person->accessibleName(), QStringLiteral("Dana Reyes, Call on Tuesday. Due Friday"));

    // The same contact is reused with two values removed. The cadence bar goes with the next
    // check-in, although the day count and the cadence of 7 are still there.
    contact.phone.reset();
    contact.nextCheckIn.reset();
    auto* bare = show(new PersonWidget(contact, WidgetBrick::regular));
    // A contact button without a link stays in place but disabled, while the log button is left
    // out entirely when no log action is passed.
    EXPECT_FALSE(find(bare, "personCall")->isEnabled());
    EXPECT_EQ(find<QWidget>(bare, "personCadence"), nullptr);
    EXPECT_EQ(find(bare, "personLog"), nullptr);
}

} // namespace
} // namespace PeloxPatternKit
