// The native outline view's wiring: reloads on a new content version or a new
// search text only, restores expansion and selection, reports selection,
// double-clicks and Delete, and ignores foreign and out-of-range indexes.
#include "PeloxComponents/Kit/Outline/View/ContextMenuOutlineView.h"
#include "PeloxComponents/Kit/Outline/View/OutlineItemModel.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineView.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"

#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;

// Checks the link between view model and tree in both directions. Changes to the model, the search
// or the data source must show up in the rows, with reloadCount() telling whether a reload took
// place; actions on the tree must come back as view model state and callbacks. The item model is
// also tested on its own with indexes it has to reject. The shared tree has three roots, of which
// only the first has children.
OutlineItems viewTree() {
    return {task("p", "Parent", false, {task("k1", "Kid one"), task("k2", "Kid two")}), task("s", "Solo"),
            task("t", "Third")};
}

TEST(OutlineViewTests, ReloadsOnlyForANewVersionOrSearch) {
    OutlineDataSource source(viewTree(), OutlineColumnPresets::nameAndDescription());
    ThemedNativeOutlineViewModel viewModel(source, ThemedNativeOutlineTheme::standard(), {});
    ThemedNativeOutlineView view(&viewModel);
    // Taken as a baseline because building the view may already have loaded it; later checks count
    // from here.
    const int initial = view.reloadCount();
    EXPECT_EQ(view.itemModel()->rowCount(), 3);
    EXPECT_EQ(view.itemModel()->columnCount(), 2);
    EXPECT_TRUE(view.treeView()->isExpanded(view.itemModel()->indexOf("p")));

    viewModel.setModel(viewModel.model()); // the same version: no reload
    EXPECT_EQ(view.reloadCount(), initial);
    viewModel.setSearchText("kid two");
    EXPECT_EQ(view.reloadCount(), initial + 1);
    // "kid two" matches one child, which leaves its parent as the only root row.
    EXPECT_EQ(view.itemModel()->rowCount(), 1);

    // The search is cleared first so that all rows are back before one is selected.
    viewModel.setSearchText("");
    viewModel.select(viewTree()[1]);
    // The id "s" remains with a new title, while "p" and "t" disappear. The selection must
    // therefore be found again by id and show the new text.
    source.updateItems({task("s", "Solo renamed"), task("n", "New")});
    viewModel.sync(source);
    EXPECT_EQ(view.itemModel()->rowCount(), 2);
    const QModelIndexList selected = view.treeView()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().data().toString(), QStringLiteral("Solo renamed"));
}

TEST(OutlineViewTests, UserActionsReachTheViewModel) {
    std::vector<std::string> calls;
    OutlineActions actions;
    actions.onSelect = [&](const AnyOutlineItem& item) { calls.push_back("select " + item.id()); };
    actions.onDoubleClick = [&](const AnyOutlineItem& item) { calls.push_back("double " + item.id()); };
    actions.onDelete = [&](const OutlineItems& items) { calls.push_back("delete " + std::to_string(items.size())); };
    actions.onCollapse = [&](const AnyOutlineItem& item) { calls.push_back("collapse " + item.id()); };
    ThemedNativeOutlineViewModel viewModel(ThemedNativeOutlineModel::fromItems(viewTree()),
                                           ThemedNativeOutlineTheme::dataTable(), actions, std::nullopt, std::nullopt,
                                           std::nullopt);
    ThemedNativeOutlineView view(&viewModel);
    view.resize(600, 400);
    view.show();
    // Waits for the window to appear, since focus and row geometry are used below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ContextMenuOutlineView* tree = view.findChild<ContextMenuOutlineView*>(QStringLiteral("outlineTree"));
    ASSERT_NE(tree, nullptr);

    const QModelIndex solo = view.itemModel()->indexOf("s");
    // Making the row current selects it, which is how the selection reaches the view model and
    // onSelect.
    tree->setCurrentIndex(solo);
    EXPECT_EQ(viewModel.selection(), OutlineSelection::single(viewTree()[1]));
    // Emitted by hand, so this covers the connection to the view model and not the mouse handling.
    // The emission must not add another "select".
    emit tree->doubleClicked(solo);
    tree->setFocus();
    // Delete acts on the current selection, hence the single item in "delete 1".
    QTest::keyClick(tree, Qt::Key_Delete);
    // The root starts expanded, so this is a real change in the tree, and the view model has to
    // record it as well as report it.
    tree->collapse(view.itemModel()->indexOf("p"));
    EXPECT_EQ(calls, (std::vector<std::string>{"select s", "double s", "delete 1", "collapse p"}));
    EXPECT_FALSE(viewModel.isExpanded(viewTree()[0]));
    // Row heights follow the density (compact: 24).
    EXPECT_EQ(tree->visualRect(solo).height(), 24);
}

TEST(OutlineViewTests, ForeignAndOutOfRangeIndexesAreIgnored) {
    ThemedNativeOutlineViewModel viewModel(ThemedNativeOutlineModel::fromItems(viewTree()),
                                           ThemedNativeOutlineTheme::standard(), {}, std::nullopt, std::nullopt,
                                           std::nullopt);
    OutlineItemModel model(&viewModel);
    // No view is attached to this model, so the test loads the rows itself.
    model.reload();
    QStandardItemModel foreign;
    foreign.appendRow(new QStandardItem(QStringLiteral("elsewhere")));
    // Valid in its own model at row 0, column 0, coordinates that also exist in the outline. Only
    // the index's model tells them apart.
    const QModelIndex alien = foreign.index(0, 0);
    EXPECT_EQ(model.rowCount(alien), 0);
    EXPECT_FALSE(model.itemAt(alien).has_value());
    EXPECT_FALSE(model.data(alien, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.parent(alien).isValid());
    EXPECT_FALSE(model.index(0, 0, alien).isValid());
    // The three roots have rows 0 to 2, so 3 is the first row past the end.
    EXPECT_FALSE(model.index(3, 0).isValid());
    EXPECT_FALSE(model.index(-1, 0).isValid());
    // Goes up from the first kid to "p" and then to the root, which Qt represents by an invalid
    // index.
    EXPECT_FALSE(model.index(0, 0, model.indexOf("p")).parent().parent().isValid());
    EXPECT_EQ(model.index(1, 0, model.indexOf("p")).data().toString(), QStringLiteral("Kid two"));
}

TEST(OutlineViewTests, AStatusColumnHandsItsBadgeColourToThePainter) {
    // The name column comes first, so the status column added next is column 1, the one the checks
    // address.
    std::vector<OutlineColumnConfiguration> columns = OutlineColumnPresets::nameColumn("Name");
    columns.push_back(OutlineColumnPresets::status<std::string>(
        "Status", 100,
        [](const AnyOutlineItem& item) -> std::optional<std::string> {
            // An open item has no status value, so its cell must have neither text nor badge.
            return item.isCompleted() ? std::optional<std::string>("Done") : std::nullopt;
        },
        [](const std::string&) { return OutlineTint::green; }, [](const std::string& status) { return status; }));
    ThemedNativeOutlineViewModel viewModel({{task("d", "Done one", true), task("o", "Open one")}, columns, false, 1, 0},
                                           ThemedNativeOutlineTheme::standard(), {}, std::nullopt, std::nullopt,
                                           std::nullopt);
    ThemedNativeOutlineView view(&viewModel);
    const OutlineItemModel* model = view.itemModel();
    const QModelIndex done = model->indexOf("d").siblingAtColumn(1);
    EXPECT_EQ(done.data().toString(), QStringLiteral("Done"));
    // A variant that holds no colour converts to a default QColor, which is invalid, so this also
    // proves that a badge colour is present.
    EXPECT_TRUE(done.data(OutlineItemModel::badgeRole).value<QColor>().isValid());
    // The text takes the badge's colour, so the two roles must agree.
    EXPECT_EQ(done.data(Qt::ForegroundRole).value<QColor>(), done.data(OutlineItemModel::badgeRole).value<QColor>());
    EXPECT_FALSE(model->indexOf("o").siblingAtColumn(1).data(OutlineItemModel::badgeRole).isValid());
    EXPECT_FALSE(model->indexOf("d").data(OutlineItemModel::badgeRole).isValid()) << "the name column has no badge";
}

} // namespace
