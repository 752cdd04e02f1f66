// The outline's tree view wired up: a right click selects an unselected row
// alone and keeps a selection it falls inside, hands the clicked row's item
// (or none beside the rows) to the menu handler; the Delete keys hand the
// selected items over in row order and are consumed, while without a
// selection they travel on; the bridge asks for an "empty" item beside the
// rows; the hover row follows the pointer and redraws only on a change.
#include "PeloxComponents/Kit/Outline/View/ContextMenuOutlineView.h"
#include "PeloxComponents/Kit/Outline/View/OutlineItemModel.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineView.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;

// Three root rows with two children under the first. In row order the ids run p, k1, k2, s, t,
// which is the order the delete test expects its items in.
OutlineItems menuTree() {
    return {task("p", "Parent", false, {task("k1", "Kid one"), task("k2", "Kid two")}), task("s", "Solo"),
            task("t", "Third")};
}

// Records the keys that travel up from the tree.
class MenuKeyHost final : public QWidget {
public:
    std::vector<int> keys;

protected:
    // The base class is not called and the event stays accepted, so a recorded key ends here. A
    // key reaches this widget only when the tree and the view between them ignore it, which makes
    // an empty list the proof that the tree consumed it.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

// Builds a shown window around one outline view. The member order matters: members are destroyed
// in reverse, so the host goes first and takes its child view with it while the view model the
// view points to still exists. The two raw pointers at the end own nothing.
struct MenuFixture {
    MenuFixture()
        : viewModel(ThemedNativeOutlineModel::fromItems(menuTree()), ThemedNativeOutlineTheme::dataTable(), {},
                    std::nullopt, std::nullopt, std::nullopt) {
        // The theme is built in a lambda that is called on the spot, and set before the view
        // exists, so the view is created on a view model that already allows several selected
        // items.
        viewModel.setOutlineTheme([] {
            ThemedNativeOutlineTheme theme = ThemedNativeOutlineTheme::dataTable();
            theme.selectionStyle = ThemedNativeOutlineTheme::SelectionStyle::multiple;
            return theme;
        }());
        view = new ThemedNativeOutlineView(&viewModel, &host);
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(view);
        host.resize(600, 400);
        // The rows need real geometry before a test can aim at them, so the window is shown here.
        // The tests that use positions also wait for it to be exposed or active.
        host.show();
        tree = view->treeView();
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    // The point is in viewport coordinates, as visualRect gives them, and menuForPosition is
    // called with it unchanged. The tests ask only for the root rows p, s and t, which don't
    // depend on an expanded parent.
    QPoint centreOf(const std::string& id) const { return tree->visualRect(view->itemModel()->indexOf(id)).center(); }
    std::vector<std::string> selectedIds() const { return ids(tree->selectedItems()); }
    // Replaces the whole selection. The Select flag only adds to what is selected, so without the
    // clearing first, rows chosen by an earlier call would stay. The Rows flag extends each index
    // to all columns of its row.
    void selectIds(const std::vector<std::string>& chosen) {
        tree->selectionModel()->clearSelection();
        for (const std::string& id : chosen) {
            tree->selectionModel()->select(view->itemModel()->indexOf(id),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    ThemedNativeOutlineViewModel viewModel;
    MenuKeyHost host;
    ThemedNativeOutlineView* view = nullptr;
    ContextMenuOutlineView* tree = nullptr;
};

TEST(ContextMenuOutlineViewTests, ARightClickSelectsAndHandsTheRowsItemToTheMenu) {
    MenuFixture fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.host));
    std::vector<std::string> asked;
    // Each call makes a new menu without a parent, so whoever asks for it must delete it. The id
    // is noted on every call, with a marker of its own for a missing item, so that one list shows
    // both the order and the arguments.
    fixture.tree->contextMenuHandler = [&asked](const std::optional<AnyOutlineItem>& item) -> QMenu* {
        asked.push_back(item ? item->id() : std::string("(none)"));
        return new QMenu;
    };
    fixture.selectIds({"s", "t"});
    // The unnamed unique_ptr takes the returned menu and deletes it at the end of the statement.
    // The menu itself is not looked at, only the selection and the handler's argument.
    std::unique_ptr<QMenu>(fixture.tree->menuForPosition(fixture.centreOf("p")));
    EXPECT_EQ(fixture.selectedIds(), (std::vector<std::string>{"p"})) << "an unselected row becomes the selection";
    // Here s is one of three selected rows. Were the click to select s alone, the list would
    // shrink to that one id.
    fixture.selectIds({"k1", "s", "t"});
    std::unique_ptr<QMenu>(fixture.tree->menuForPosition(fixture.centreOf("s")));
    EXPECT_EQ(fixture.selectedIds(), (std::vector<std::string>{"k1", "s", "t"})) << "a selected row keeps the selection";
    // Four pixels above the viewport's lower edge. The window is 400 pixels high and the tree has
    // five rows at most, so the point lies beneath the last row.
    const QPoint below(10, fixture.tree->viewport()->height() - 4);
    std::unique_ptr<QMenu>(fixture.tree->menuForPosition(below));
    EXPECT_EQ(asked, (std::vector<std::string>{"p", "s", "(none)"}));
    fixture.tree->contextMenuHandler = {};
    EXPECT_EQ(fixture.tree->menuForPosition(fixture.centreOf("s")), nullptr) << "no handler, no menu";
}

TEST(ContextMenuOutlineViewTests, TheBridgeAsksItsProviderWithAnEmptyItemBesideTheRows) {
    MenuFixture fixture;
    std::vector<std::string> provided;
    OutlineActions actions;
    // The provider is set through the view model's actions after the view was built, so this also
    // covers actions that arrive late. The tree's own contextMenuHandler is not touched by the
    // test.
    actions.contextMenuProvider = [&provided](const AnyOutlineItem& item) -> QMenu* {
        provided.push_back(item.id());
        return nullptr;
    };
    fixture.viewModel.setActions(actions);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.host));
    // A null menu would also come back if nobody had been asked, so the result alone proves
    // little. The ids collected in the provider show that both calls reached it.
    EXPECT_EQ(fixture.tree->menuForPosition(QPoint(10, fixture.tree->viewport()->height() - 4)), nullptr);
    EXPECT_EQ(fixture.tree->menuForPosition(fixture.centreOf("t")), nullptr);
    EXPECT_EQ(provided, (std::vector<std::string>{"empty", "t"}));
}

TEST(ContextMenuOutlineViewTests, DeleteKeysHandOverTheSelectionInRowOrderOrTravelOn) {
    MenuFixture fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.host));
    std::vector<std::vector<std::string>> deleted;
    fixture.tree->deleteHandler = [&deleted](const OutlineItems& items) { deleted.push_back(ids(items)); };
    fixture.tree->setFocus();
    // Chosen in the order t, k2, p but expected as p, k2, t: the handler gets the items by their
    // row, not by when they were selected.
    fixture.selectIds({"t", "k2", "p"});
    QTest::keyClick(fixture.tree, Qt::Key_Backspace);
    QTest::keyClick(fixture.tree, Qt::Key_Delete);
    // The handler only records and removes nothing, so the second key finds the same selection and
    // hands over the same three items.
    EXPECT_EQ(deleted, (std::vector<std::vector<std::string>>{{"p", "k2", "t"}, {"p", "k2", "t"}}));
    EXPECT_TRUE(fixture.host.keys.empty());

    fixture.tree->deleteHandler = {};
    QTest::keyClick(fixture.tree, Qt::Key_Delete);
    EXPECT_TRUE(fixture.host.keys.empty()) << "consumed even without a handler";
    // The handler is still unset at this point, so the only difference from the key press before
    // is the missing selection, and that alone decides whether the key is consumed.
    fixture.tree->selectionModel()->clearSelection();
    QTest::keyClick(fixture.tree, Qt::Key_Delete);
    EXPECT_EQ(fixture.host.keys, std::vector<int>{Qt::Key_Delete}) << "without a selection the key travels on";
}

TEST(ContextMenuOutlineViewTests, TheHoverRowFollowsThePointerAndRedrawsOnlyOnAChange) {
    MenuFixture fixture;
    auto* hover = new HoverableTableRowView(fixture.tree);
    // Constructing the hover object on the tree is enough to register it there; no further call
    // connects the two.
    EXPECT_EQ(fixture.tree->hoverRows(), hover);
    fixture.host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.host));
    QTest::mouseMove(fixture.tree->viewport(), fixture.centreOf("s"));
    // The pointer move takes effect through the event loop, so the test keeps processing events
    // until a row is hovered, and stops with a failure if none is in time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hover->hoveredRow().isValid(); }));
    EXPECT_EQ(hover->hoveredRow(), fixture.view->itemModel()->indexOf("s"));
    const int redraws = hover->redisplayCount();
    // setHoveredRow tells whether the row changed. The index is taken at column 0 of the row
    // already hovered, so the answer is false and the redraw count must stand still.
    EXPECT_FALSE(hover->setHoveredRow(fixture.view->itemModel()->indexOf("s").siblingAtColumn(0)));
    EXPECT_EQ(hover->redisplayCount(), redraws) << "the same row again redraws nothing";
    // An invalid index clears the hover, which counts as a change and so returns true.
    EXPECT_TRUE(hover->setHoveredRow({}));
    EXPECT_FALSE(hover->hoveredRow().isValid());

    const QColor tint(10, 120, 250, 26);
    struct Case {
        bool hovered, selected;
        std::optional<QColor> fill;
    };
    // All four combinations of the two flags. Only a row that is hovered and not selected gets the
    // tint; on a selected row the hover adds no fill.
    for (const Case& c : {Case{true, false, tint}, Case{true, true, std::nullopt}, Case{false, false, std::nullopt},
                          Case{false, true, std::nullopt}}) {
        EXPECT_EQ(outlineHoverFill(c.hovered, c.selected, tint), c.fill) << c.hovered << c.selected;
    }
    // The tolerance leaves room for a colour channel of 8 bits, where 0.1 falls between two steps:
    // 25/255 is about 0.098 and 26/255 about 0.102.
    EXPECT_NEAR(hover->hoverColor().alphaF(), 0.1, 0.01);
}

} // namespace
