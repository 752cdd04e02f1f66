// The grid view's wiring: cells follow the store, the edit overlay calls the
// store, and drag and drop reorders through the store's drag state.
#include "CardGridKit/Views/CardGridEditOverlay.h"
#include "CardGridKit/Views/CardGridView.h"
#include "CardGridKit/Views/CardPackingLayout.h"
#include "CardGridKit/Views/CardPickerSheet.h"
#include "CardGridKit/Views/SampleDashboard.h"
#include "ViewTestSupport.h"

#include "testing/WaitUntil.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace CardGridViewsTests {
namespace {

using CardGridViews::CardGridCell;
using CardGridViews::CardGridView;

// a and b allow two sizes while c and d allow one. The overlay tests need both kinds, since a size
// menu appears only where there is a choice.
std::vector<CardDefinition> catalog() {
    return {testCard("a", {CardSize::small, CardSize::medium}, CardSize::small),
            testCard("b", {CardSize::small, CardSize::medium}, CardSize::small),
            testCard("c", {CardSize::small}, CardSize::small), testCard("d", {CardSize::small}, CardSize::small)};
}

std::string order(const CardGridStore& store) {
    std::string text;
    for (const auto& card : store.activeCards()) {
        text += card.id;
    }
    return text;
}

// Reads the order from the grid's cells, while order() reads it from the store. Comparing both
// with the same text shows whether the view has followed.
std::string cellOrder(const CardGridView& grid) {
    std::string text;
    for (const CardGridCell* cell : grid.cells()) {
        text += cell->placement().id;
    }
    return text;
}

class CardGridViewTest : public ThemedWindowFixture {
protected:
    using MakeContent = std::function<QWidget*(const CardPlacement&)>;

    // The store is filled before the grid is built on it, and the window is shown last, so cells
    // have real geometry when a test starts. Zeroing the save count keeps the set-up out of the
    // numbers a test checks.
    void build(std::vector<CardPlacement> cards, MakeContent makeContent = {}) {
        store = makeStore(std::move(cards), catalog());
        storage.saves = 0;
        if (!makeContent) {
            makeContent = [](const CardPlacement& placement) {
                auto* label = new QLabel(QString::fromStdString(placement.id));
                label->setObjectName(QStringLiteral("content"));
                label->setMinimumHeight(60);
                return label;
            };
        }
        grid = new CardGridView(store, CardSurfaceOwnership::cardOwned, std::move(makeContent));
        // Adding the grid to the layout makes the window its parent, which then deletes it. The
        // fixture's pointer does not own it.
        window->layout()->addWidget(grid);
        showWindow();
    }

    // sendEvent() delivers at once and returns after the handler has run, so a caller can read the
    // event's accepted state and the store straight away.
    void send(QWidget* target, QEvent& event) { QApplication::sendEvent(target, &event); }

    // Drag events carrying the card id as plain text, as the grid's drags do.
    bool enter(QWidget* target, const QString& text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent event(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        send(target, event);
        return event.isAccepted();
    }
    bool drop(QWidget* target, const QString& text) {
        QMimeData data;
        data.setText(text);
        QDropEvent event(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The event starts as refused, so a true result can come only from a handler that accepted
        // it.
        event.ignore();
        send(target, event);
        return event.isAccepted();
    }

    // Shared with the grid, so a test can edit the store directly and watch the cells react.
    std::shared_ptr<CardGridStore> store;
    CardGridView* grid = nullptr;
};

std::vector<CardPlacement> fourCards() {
    return {{"a", CardSize::small, 0}, {"b", CardSize::small, 1}, {"c", CardSize::small, 2}, {"d", CardSize::small, 3}};
}

TEST_F(CardGridViewTest, CellsFollowTheStoreAndUnknownCardsShowThePlaceholder) {
    // ghost has no catalog entry. It still gets a cell in its place, so the saved arrangement
    // stays intact and the user can remove the card.
    build({{"a", CardSize::small, 0}, {"ghost", CardSize::small, 1}, {"b", CardSize::medium, 2}});
    EXPECT_EQ(cellOrder(*grid), "aghostb");
    EXPECT_NE(grid->cell("ghost")->findChild<QWidget*>(QStringLiteral("unavailableCard")), nullptr);
    EXPECT_EQ(grid->cell("a")->findChild<QWidget*>(QStringLiteral("unavailableCard")), nullptr);
    // The grid reports the viewport's width and not its own, because the viewport is the room the
    // cells really have.
    EXPECT_EQ(store->containerWidth(), grid->viewport()->width());

    store->moveCards(std::set<std::string>{"b"}, std::string("a"));
    // The cells are checked without waiting, so their list must be in the new order by the time
    // moveCards() returns. Only their positions on screen lag behind.
    EXPECT_EQ(cellOrder(*grid), "baghost");
    store->removeCard(std::string("ghost"));
    EXPECT_EQ(cellOrder(*grid), "ba");
    // The packing layout places the cells in the store's order.
    // The packing layout places the cells in the store's order (moving cards glide there).
    EXPECT_TRUE(Testing::waitUntil([&] { return grid->cell("b")->geometry().left() < grid->cell("a")->geometry().left(); }));
}

TEST_F(CardGridViewTest, EditOverlayShowsOnlyInEditModeAndCallsTheStore) {
    build({{"a", CardSize::small, 0}, {"c", CardSize::small, 1}, {"ghost", CardSize::small, 2}});
    // The overlay does not exist outside edit mode, so callers have to expect a null pointer here.
    EXPECT_EQ(grid->cell("a")->editOverlay(), nullptr);
    store->setEditing(true);
    auto* overlay = grid->cell("a")->editOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    // The highlight lies over the card, so it must let the mouse through. Otherwise clicks and
    // drags would end at the highlight.
    EXPECT_TRUE(grid->cell("a")->editHighlight()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // One allowed size, or no definition: no size menu, the remove control alone.
    EXPECT_EQ(grid->cell("c")->editOverlay()->sizeMenuButton(), nullptr);
    EXPECT_EQ(grid->cell("ghost")->editOverlay()->sizeMenuButton(), nullptr);
    EXPECT_NE(grid->cell("ghost")->editOverlay()->removeButton(), nullptr);

    // One entry for each allowed size of a, in the order of the definition: small, which is
    // current, then medium.
    const auto entries = overlay->sizeMenu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), "Small");
    EXPECT_TRUE(entries[0]->property("isCurrent").toBool());
    EXPECT_FALSE(entries[1]->property("isCurrent").toBool());
    // Choosing an entry resizes the card, and its overlay is then built anew. The pointers held in
    // overlay and entries must not be used after this line, which is why each later step asks the
    // cell again.
    entries[1]->trigger();
    EXPECT_EQ(store->activeCards()[0].size, CardSize::medium);
    EXPECT_EQ(storage.saves, 1);
    // The rebuilt overlay checks the new size; picking it again still resizes (and saves).
    grid->cell("a")->editOverlay()->sizeMenu()->actions()[1]->trigger();
    EXPECT_EQ(storage.saves, 2);

    EXPECT_EQ(grid->cell("a")->editOverlay()->removeButton()->toolTip(), "Remove from dashboard");
    grid->cell("a")->editOverlay()->removeButton()->click();
    // The cell is polled for instead of checked at once, as it need not be gone when click()
    // returns. The assertion also keeps the rest from running with the card still there.
    ASSERT_TRUE(Testing::waitUntil([&] { return grid->cell("a") == nullptr; }));
    EXPECT_EQ(order(*store), "cghost");

    store->setEditing(false);
    EXPECT_EQ(grid->cell("c")->editOverlay(), nullptr);
}

// A card whose header ends in a count, where the edit controls sit, over a
// body as wide as the card.
QWidget* cardWithHeaderCount(const CardPlacement&) {
    // Created without a parent because the grid takes the content over, in the same way as the
    // default content in build().
    auto* card = new QWidget;
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("LOCK-INS"), card);
    title->setObjectName(QStringLiteral("title"));
    // The stretch of 1 gives the title all the room the count leaves. If the count gave up its
    // room when hidden, the title would grow, and the width check in the next test would see it.
    header->addWidget(title, 1);
    auto* count = new QLabel(QStringLiteral("3"), card);
    count->setObjectName(QStringLiteral("count"));
    header->addWidget(count);
    column->addLayout(header);
    auto* body = new QLabel(QStringLiteral("Ship the instrument chrome"), card);
    body->setObjectName(QStringLiteral("body"));
    body->setMinimumHeight(60);
    column->addWidget(body);
    return card;
}

TEST_F(CardGridViewTest, WhileEditingTheControlsTakeTheHeadersCountsPlaceAndGiveItBack) {
    build(fourCards(), cardWithHeaderCount);
    // The same cell and content widgets are used before, during and after editing, so switching
    // the mode must not rebuild the card's content.
    CardGridCell* cell = grid->cell("a");
    auto* count = cell->findChild<QLabel*>(QStringLiteral("count"));
    auto* title = cell->findChild<QLabel*>(QStringLiteral("title"));
    auto* body = cell->findChild<QLabel*>(QStringLiteral("body"));
    ASSERT_TRUE(count != nullptr && title != nullptr && body != nullptr);
    // The title's width is worth recording only after the layout has run, which a visible count
    // with a width above 0 shows.
    ASSERT_TRUE(Testing::waitUntil([&] { return count->isVisible() && count->width() > 0; }));
    const int titleWidth = title->width();

    store->setEditing(true);
    ASSERT_NE(cell->editOverlay(), nullptr);
    EXPECT_TRUE(Testing::waitUntil([&] { return !count->isVisible(); }));
    // The title and the body stay, and the count's room is kept.
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(body->isVisible());
    // An unchanged width proves that the hidden count still holds its place and the header does
    // not jump when editing starts.
    EXPECT_EQ(title->width(), titleWidth);

    store->setEditing(false);
    EXPECT_TRUE(count->isVisible());
    // Hiding the count while keeping its room needs this flag on its size policy. It has to go
    // back to false afterwards, or a count that the card hides itself would leave a hole in the
    // header.
    EXPECT_FALSE(count->sizePolicy().retainSizeWhenHidden());
}

TEST_F(CardGridViewTest, DraggingOverCardsReordersLiveAndADropSavesOnce) {
    build(fourCards());
    store->setEditing(true);
    // The executor takes the place of running the real drag, which would wait for the user's
    // mouse. It runs inside startDrag(), so its checks see the state in the middle of a drag, and
    // its return value is the drag's result.
    grid->setDragExecutor([&](QDrag& drag) {
        EXPECT_EQ(drag.mimeData()->text(), "d");
        EXPECT_TRUE(grid->cell("d")->isDrawnDragged());
        // Entering a cell puts the dragged card directly before it: abcd becomes dabc, then adbc,
        // then abdc. Nothing is saved on the way.
        enter(grid->cell("a"), "d");
        enter(grid->cell("b"), "d");
        enter(grid->cell("c"), "d");
        EXPECT_EQ(order(*store), "abdc");
        EXPECT_EQ(storage.saves, 0);
        // The drop's acceptance is turned into the action a real drag would report, so the cell
        // ends the drag as it would in use.
        return drop(grid->cell("c"), "d") ? Qt::MoveAction : Qt::IgnoreAction;
    });
    grid->cell("d")->startDrag();
    EXPECT_EQ(order(*store), "abdc");
    EXPECT_EQ(storage.saves, 1);
    // The saved placement has sort order 2, its place in the new list, so the order was renumbered
    // before it was saved.
    EXPECT_EQ(storage.saved["test"][2], (CardPlacement{"d", CardSize::small, 2}));
    EXPECT_FALSE(store->draggingCard().has_value());
    EXPECT_FALSE(grid->cell("d")->isDrawnDragged());
    EXPECT_EQ(cellOrder(*grid), "abdc");
}

TEST_F(CardGridViewTest, ADropOnTheEmptyAreaMovesTheCardToTheEnd) {
    build(fourCards());
    store->setEditing(true);
    grid->setDragExecutor([&](QDrag&) {
        // The empty area accepts the drag but leaves the order alone. Only the drop moves b behind
        // d, in contrast to cells, which reorder as soon as they are entered.
        EXPECT_TRUE(enter(grid->canvas(), "b"));
        EXPECT_EQ(order(*store), "abcd");
        return drop(grid->canvas(), "b") ? Qt::MoveAction : Qt::IgnoreAction;
    });
    grid->cell("b")->startDrag();
    EXPECT_EQ(order(*store), "acdb");
    // The move to the end and the end of the drag together make a single save.
    EXPECT_EQ(storage.saves, 1);
}

TEST_F(CardGridViewTest, ADragEndingOutsideTheGridKeepsTheOrderSavedAndNothingFaded) {
    build(fourCards());
    store->setEditing(true);
    grid->setDragExecutor([&](QDrag&) {
        enter(grid->cell("a"), "c");
        return Qt::IgnoreAction; // dropped outside every target, or cancelled
    });
    grid->cell("c")->startDrag();
    // c was moved before a on entering that cell, and the ignored drop does not take this back.
    // The order on screen at the end is the one kept and saved.
    EXPECT_EQ(order(*store), "cabd");
    EXPECT_FALSE(store->draggingCard().has_value());
    EXPECT_EQ(storage.saves, 1);
    EXPECT_EQ(storage.saved["test"][0], (CardPlacement{"c", CardSize::small, 0}));
    // The dragged look fades out over time, so the test waits for it to reach 0.
    ASSERT_TRUE(Testing::waitUntil([&] { return grid->cell("c")->dragLook() == 0; }));
}

TEST_F(CardGridViewTest, NoDragOutsideEditModeAndForeignDropsAreRefused) {
    build(fourCards());
    bool ran = false;
    grid->setDragExecutor([&](QDrag&) {
        ran = true;
        return Qt::IgnoreAction;
    });
    // Edit mode is off by default, so starting a drag returns before the executor runs and marks
    // no card in the store.
    grid->cell("a")->startDrag();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(store->draggingCard().has_value());

    // Plain text from elsewhere, with no drag marked: entered, but nothing moves and the drop is refused.
    EXPECT_TRUE(enter(grid->cell("b"), "a"));
    // The text names a card that is placed, but the store has no dragging card, and that is what
    // decides. Without this check, text dragged in from another program could reorder the grid.
    EXPECT_FALSE(drop(grid->cell("b"), "a"));
    EXPECT_TRUE(enter(grid->canvas(), "a"));
    EXPECT_FALSE(drop(grid->canvas(), "a"));
    EXPECT_EQ(order(*store), "abcd");
    EXPECT_EQ(storage.saves, 0);
}

TEST_F(CardGridViewTest, PickerAddsRemovesAndReordersThroughTheStore) {
    build({{"a", CardSize::small, 0}, {"ghost", CardSize::small, 1}});
    CardGridViews::CardPickerSheet sheet(store);
    auto* header = sheet.findChild<QLabel*>(QStringLiteral("activeHeader"));
    EXPECT_EQ(header->text(), "Active Cards (2)");
    auto adds = sheet.findChildren<QToolButton*>(QStringLiteral("addCardButton"));
    // Three of the four catalog cards are not placed: b, c and d. The first button therefore adds
    // b.
    ASSERT_EQ(adds.size(), 3);
    adds[0]->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return store->activeCards().size() == 3; }));
    EXPECT_EQ(header->text(), "Active Cards (3)");
    // The buttons are searched for again because the list of available cards has changed, and the
    // pointers in adds may belong to rows that are gone.
    EXPECT_EQ(sheet.findChildren<QToolButton*>(QStringLiteral("addCardButton")).size(), 2);

    auto removes = sheet.findChildren<QToolButton*>(QStringLiteral("removeCardButton"));
    // The unknown placement is counted but its row shows nothing.
    ASSERT_EQ(removes.size(), 2);
    removes[0]->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return store->activeCards().size() == 2; }));

    store->setEditing(false);
    // Places whatever is still on offer, so the sheet runs out of cards to add and shows its label
    // for that case.
    for (const auto& definition : store->inactiveCards()) {
        store->appendCard(definition);
    }
    EXPECT_NE(sheet.findChild<QLabel*>(QStringLiteral("allCardsActive")), nullptr);

    auto expected = store->activeCards();
    // Rotating by one moves the first placement behind the last, which is the order the row move
    // below should produce. It is worked out before the move, while the store still holds the old
    // order.
    std::rotate(expected.begin(), expected.begin() + 1, expected.end());
    auto* list = sheet.activeList();
    // Moving the row in the model does what dragging it in the list does. Qt takes the destination
    // as the row to insert before, so count() means behind the last row.
    list->model()->moveRow(QModelIndex(), 0, QModelIndex(), list->count());
    ASSERT_TRUE(Testing::waitUntil([&] { return store->activeCards().front().id == expected.front().id; }));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(store->activeCards()[i].id, expected[i].id);
        // A reorder in the picker renumbers from 0, so each sort order equals its position.
        EXPECT_EQ(store->activeCards()[i].sortOrder, static_cast<std::int64_t>(i));
    }
}

TEST_F(CardGridViewTest, PickerWithoutCardsSaysSo) {
    build({});
    CardGridViews::CardPickerSheet sheet(store, [](const CardPlacement&) { return new QLabel(QStringLiteral("preview")); });
    EXPECT_EQ(sheet.findChild<QLabel*>(QStringLiteral("activeHeader"))->text(), "Active Cards (0)");
    // The sheet is never shown, so isVisible() would be false for each of its widgets. isHidden()
    // tells whether this one was hidden on purpose.
    EXPECT_FALSE(sheet.findChild<QWidget*>(QStringLiteral("noCards"))->isHidden());
    const auto previews = sheet.findChildren<QWidget*>(QStringLiteral("cardPreview"));
    // Nothing is placed, so each of the four catalog cards is on offer, with a preview from the
    // function passed to the sheet.
    ASSERT_EQ(previews.size(), 4);
    // The preview is only a picture of the card. Letting the mouse through keeps controls inside
    // it from reacting.
    EXPECT_TRUE(previews[0]->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(previews[0]->height(), 156);
}

TEST(CustomizableSampleDashboard, CustomizeOpensOnePickerOverTheDashboardsCards) {
    // The page has no parent, so the unique_ptr deletes it together with its child widgets, the
    // picker sheet included.
    std::unique_ptr<QWidget> page(CardGridViews::makeCustomizableSampleDashboard());
    auto* customize = page->findChild<QPushButton*>(QStringLiteral("sampleDashboardCustomize"));
    ASSERT_NE(customize, nullptr);
    // The sheet is created on the first click and not along with the page.
    EXPECT_EQ(page->findChild<CardGridViews::CardPickerSheet*>(), nullptr);
    customize->click();
    auto* sheet = page->findChild<CardGridViews::CardPickerSheet*>();
    ASSERT_NE(sheet, nullptr);
    // The dashboard's eleven placements are the active rows; the catalog's
    // samples stand as the previews of the cards not placed yet.
    EXPECT_EQ(sheet->activeList()->count(), 11);
    EXPECT_FALSE(sheet->findChildren<QWidget*>(QStringLiteral("cardPreview")).isEmpty());
    // The second click comes while the first sheet is still open and must not add another to the
    // page.
    customize->click();
    EXPECT_EQ(page->findChildren<CardGridViews::CardPickerSheet*>().size(), 1) << "one sheet at a time";
}

// The audit panel's headline: the counts of both severities, or that the
// dashboard conforms.
TEST(SampleDashboardAudit, TheHeadlineCountsErrorsAndWarnings) {
    using CardGridKit::CardGridConformance::Finding;
    using CardGridKit::CardGridConformance::Rule;
    using CardGridKit::CardGridConformance::Severity;
    const Finding error{Severity::error, Rule::unknownCard, "x", "unknown"};
    const Finding warning{Severity::warning, Rule::canonicalSize, "y", "medium"};
    // The cases cover one and several of each severity. A count of 1 takes the singular, a
    // severity without findings is left out, errors come before warnings, and only an empty list
    // gives the sentence about conforming.
    const struct {
        std::vector<Finding> findings;
        const char* summary;
    } cases[] = {
        {{}, "Conforms to the card grid's bricks"},
        {{error}, "1 error"},
        {{warning}, "1 warning"},
        {{warning, warning}, "2 warnings"},
        {{error, error, warning}, "2 errors, 1 warning"},
        {{error, warning, warning, warning}, "1 error, 3 warnings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        EXPECT_EQ(CardGridViews::dashboardAuditSummary(c.findings), QString::fromUtf8(c.summary));
    }
}

// The sample dashboard's audit names its retired card and its medium cards
// (no brick), and follows the dashboard as it is rearranged: once every card
// is a brick and rows close, it conforms.
TEST(SampleDashboardAudit, ThePanelListsTheDashboardsFindingsAndFollowsItsChanges) {
    using CardGridKit::CardGridConformance::Rule;
    using CardGridKit::CardGridConformance::Severity;
    std::unique_ptr<QWidget> page(CardGridViews::makeCustomizableSampleDashboard());
    auto* audit = page->findChild<QPushButton*>(QStringLiteral("sampleDashboardAudit"));
    auto* panel = page->findChild<QWidget*>(QStringLiteral("sampleDashboardAuditPanel"));
    auto* summary = page->findChild<QLabel*>(QStringLiteral("sampleDashboardAuditSummary"));
    auto* list = page->findChild<QListWidget*>(QStringLiteral("sampleDashboardAuditFindings"));
    ASSERT_TRUE(audit && panel && summary && list);
    // The page is not shown in this test, so isHidden() is asked instead of isVisible(). The panel
    // starts hidden, and each click on the button switches it over.
    EXPECT_TRUE(panel->isHidden());
    audit->click();
    EXPECT_FALSE(panel->isHidden());
    audit->click();
    EXPECT_TRUE(panel->isHidden());

    auto* grid = page->findChild<CardGridView*>();
    ASSERT_NE(grid, nullptr);
    CardGridKit::CardGridStore* store = &grid->store();
    // The findings are computed here on their own and compared with the panel, so the test holds
    // for whatever the sample dashboard contains. They describe the dashboard before the changes
    // below.
    const auto findings = CardGridViews::auditDashboard(*store);
    const auto has = [&](Rule rule, Severity severity, const std::string& subject) {
        return std::any_of(findings.begin(), findings.end(), [&](const auto& finding) {
            // The subject is searched for the id and not compared with it, because a finding may
            // name more than the one card.
            return finding.rule == rule && finding.severity == severity && finding.subject.find(subject) != std::string::npos;
        });
    };
    EXPECT_TRUE(has(Rule::unknownCard, Severity::error, "cardgridkit.retired.market-pulse"));
    EXPECT_TRUE(has(Rule::canonicalPlacement, Severity::error, "cardgridkit.finance.cash-flow-overview"));
    // The counts have to match before the first row is read, since item(0) is null in an empty
    // list.
    ASSERT_EQ(list->count(), static_cast<int>(findings.size()));
    // The row's text ends with the finding's message, while the full description is in the
    // tooltip.
    EXPECT_EQ(list->item(0)->toolTip(), QString::fromStdString(findings.front().description()));
    EXPECT_TRUE(list->item(0)->text().endsWith(QString::fromStdString(findings.front().message)));
    EXPECT_EQ(summary->text(), CardGridViews::dashboardAuditSummary(findings));

    // An empty dashboard conforms.
    while (!store->activeCards().empty()) store->removeCard(std::int64_t{0});
    // The panel follows the store within the removing call, so the list is checked without
    // waiting. With no findings the list itself is hidden and only the headline remains.
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(summary->text(), QStringLiteral("Conforms to the card grid's bricks"));
    // Bricks in rows that close, two Sixths and two Regulars: no error is left.
    for (const char* id : {"cardgridkit.overview.weather", "cardgridkit.overview.photo-gallery"}) {
        // The definition is dereferenced unchecked, so each id must be in the dashboard's catalog.
        // The resize follows because appending uses the card's default size, which need not be the
        // brick wanted here.
        store->appendCard(*store->definition(id));
        store->resizeCard(std::string(id), CardGridKit::CardSize::pill);
    }
    for (const char* id : {"cardgridkit.crm.business-quotes", "cardgridkit.finance.budget-gauge"}) {
        store->appendCard(*store->definition(id));
        store->resizeCard(std::string(id), CardGridKit::CardSize::small);
    }
    // On twelve columns the four cards fill one row exactly, 2 + 2 + 4 + 4 = 12, so no gap is
    // left. Warnings may remain, which is why the panel is compared with a fresh audit and not
    // with an empty list.
    const auto after = CardGridViews::auditDashboard(*store);
    EXPECT_EQ(list->count(), static_cast<int>(after.size()));
    EXPECT_EQ(summary->text(), CardGridViews::dashboardAuditSummary(after));
    // Each remaining error becomes a failure of its own with its description, so a broken rule
    // shows up by name and not just as a wrong count.
    for (const auto& finding : CardGridKit::CardGridConformance::errors(after)) ADD_FAILURE() << finding.description();
}

} // namespace
} // namespace CardGridViewsTests
