// The collection wrappers: the list's rows, separators and backgrounds, the
// table's look, the for-each's surfaces, the outline's tree walk, and the
// rebuild on a new model.
#include "PeloxComponents/Kit/Themed/Containers/ThemedForEach.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedList.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedOutlineGroup.h"
#include "PeloxComponents/Kit/Themed/Containers/tests/ThemedTestThemes.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using ThemedWrapperTests::firstTheme;

// Sample element for the list and table tests. A test below expects its id under Qt::UserRole and
// its name as the display text, so the two values must stay distinguishable when rows are checked.
struct ListSample {
    int id;
    QString name;
};

// Maps a sample to a row that carries only its name. The two remaining fields are explicitly
// empty, so the list tests exercise rows with nothing beside the title.
ThemedListRow listSampleRow(const ListSample& sample) { return {sample.name, std::nullopt, std::nullopt}; }

// Checks both sides of the alternation flag on the same row indexes, so a change that tints rows
// regardless of the flag fails here too.
TEST(ThemedListLook, AlternatingRowsAlternateAndPlainRowsShareOneBackground) {
    const ResolvedTheme theme = firstTheme();
    const QColor primary = theme.color(ColorRole::primaryBackground);
    const QColor secondary = theme.color(ColorRole::secondaryBackground);
    ThemedListTheme alternating = ThemedListTheme::default_();
    alternating.alternatingRows = true;
    // Even rows, counted from zero, take the primary colour and odd rows the secondary: rows 0 and
    // 2 are primary, rows 1 and 3 secondary.
    const QColor expectedAlternating[] = {primary, secondary, primary, secondary};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(themedListRowBackground(alternating, theme, row), expectedAlternating[row]);
        // The unmodified default theme must give the primary colour even for rows 1 and 3, which
        // also pins that alternation is off by default.
        EXPECT_EQ(themedListRowBackground(ThemedListTheme::default_(), theme, row), primary);
    }
}

// Goes through the styles in a table first, then the densities, and last the two visibility
// switches, each time resolving a look without building a widget.
TEST(ThemedListLook, StylesDensitiesSeparatorsAndBackgrounds) {
    const ResolvedTheme theme = firstTheme();
    using Style = ThemedListTheme::Style;
    using Shape = ThemedListLook::Shape;
    // Pairs a theme style with the shape and scroll colour it must resolve to. Several styles
    // share a result: inset, insetGrouped and grouped all become the inset shape on the grouped
    // background.
    struct Case {
        Style style;
        Shape shape;
        ColorRole scrollBackground;
    };
    const Case cases[] = {
        {Style::automatic, Shape::automatic, ColorRole::primaryBackground},
        {Style::plain, Shape::plain, ColorRole::primaryBackground},
        {Style::inset, Shape::inset, ColorRole::groupedBackground},
        {Style::insetGrouped, Shape::inset, ColorRole::groupedBackground},
        {Style::grouped, Shape::inset, ColorRole::groupedBackground},
        {Style::sidebar, Shape::sidebar, ColorRole::secondaryBackground},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.style));
        // Start from a fresh default for each case, so that only the style differs and nothing
        // carries over from the case before.
        ThemedListTheme listTheme = ThemedListTheme::default_();
        listTheme.style = sample.style;
        const ThemedListLook look = themedListLook(listTheme, theme);
        EXPECT_EQ(look.shape, sample.shape);
        EXPECT_EQ(look.scrollBackground, theme.color(sample.scrollBackground));
        // The row background stays primary whatever the style. Only the colour behind the rows
        // varies, for example to the secondary background for the sidebar.
        EXPECT_EQ(look.background, theme.color(ColorRole::primaryBackground));
    }
    // Density decides the minimum row height: 32 for compact, 44 for the default and 56 for
    // spacious.
    EXPECT_EQ(themedListLook(ThemedListTheme::compact(), theme).minimumRowHeight, 32);
    EXPECT_EQ(themedListLook(ThemedListTheme::default_(), theme).minimumRowHeight, 44);
    EXPECT_EQ(themedListLook(ThemedListTheme::spacious(), theme).minimumRowHeight, 56);
    // Turning the separators off yields a fully transparent colour, while turning the background
    // off only clears a flag. The look still carries the primary background, so code that paints
    // has to consult the flag rather than the colour.
    ThemedListTheme quiet = ThemedListTheme::plain();
    quiet.showSeparators = false;
    quiet.showBackground = false;
    const ThemedListLook look = themedListLook(quiet, theme);
    EXPECT_EQ(look.separator.alpha(), 0);
    EXPECT_FALSE(look.showsScrollBackground);
    EXPECT_EQ(look.background, theme.color(ColorRole::primaryBackground));
    // The counterpart with separators left on: it shows that the zero alpha above comes from the
    // switch and not from the plain style.
    EXPECT_EQ(themedListLook(ThemedListTheme::plain(), theme).separator, theme.color(ColorRole::separator));
}

TEST(ThemedListWidget, RowsFollowTheModelAndEveryAssignmentRebuilds) {
    // The list is handed a pointer to this view model, so the view model is declared first. Locals
    // are destroyed in reverse order, which means the list goes away before the model it points
    // to.
    ThemedListViewModel<ListSample> viewModel({{{1, QStringLiteral("Alpha")}, {2, QStringLiteral("Beta")}}});
    ThemedList<ListSample> list(&viewModel, ThemedListTheme::default_(), listSampleRow);
    EXPECT_EQ(list.rowCount(), 2);
    // Read this index before the model is replaced below. A QModelIndex is only good for immediate
    // use and must not be kept across a rebuild.
    const QModelIndex second = list.itemView()->model()->index(1, 0);
    EXPECT_EQ(second.data(Qt::DisplayRole).toString(), QStringLiteral("Beta"));
    EXPECT_EQ(second.data(Qt::UserRole).toInt(), 2);
    // The spy is attached after the list is built, so it counts the two assignments below and
    // nothing from construction. Its count accumulates: one after the first, two after the second.
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    viewModel.setModel({});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(list.rowCount(), 0);
    // The model is not comparable: an equal assignment signals too.
    viewModel.setModel({});
    EXPECT_EQ(changes.count(), 2);
    // An explicit size keeps the grab from being empty, as the widget is never shown. By now the
    // list has no rows, so this also covers painting an empty list.
    list.resize(300, 200);
    EXPECT_FALSE(list.grab().isNull());
}

// Resolves the presets to looks first, then builds one real table to check that the look reaches
// the Qt view and its header.
TEST(ThemedTable, TheThemeChoosesHeadersGridAndAlternation) {
    const ResolvedTheme theme = firstTheme();
    struct Case {
        ThemedTableTheme tableTheme;
        // The expected flags, in the order the rows below fill them. Only the bordered preset
        // draws a grid, only noHeaders drops the headers and only noAlternatingRows stops the
        // alternation.
        bool headers, grid, alternates;
    };
    const Case cases[] = {
        {ThemedTableTheme::default_(), true, false, true},
        {ThemedTableTheme::bordered(), true, true, true},
        {ThemedTableTheme::plain(), true, false, true},
        {ThemedTableTheme::noHeaders(), false, false, true},
        {ThemedTableTheme::noAlternatingRows(), true, false, false},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.tableTheme.style));
        const ThemedTableLook look = themedTableLook(sample.tableTheme, theme);
        EXPECT_EQ(look.showsHeaders, sample.headers);
        EXPECT_EQ(look.showsGrid, sample.grid);
        EXPECT_EQ(look.alternates, sample.alternates);
        // The text and background colours do not depend on the preset, so they are compared with
        // the same theme roles for each case.
        EXPECT_EQ(look.text, theme.color(ColorRole::primaryText));
        EXPECT_EQ(look.background, theme.color(ColorRole::primaryBackground));
    }

    // The table takes a function that returns its columns rather than the columns themselves. Each
    // column pairs a title with a function that turns a sample into the cell's text, so the
    // numeric id has to be converted here.
    const auto columns = [] {
        return std::vector<ThemedTableColumn<ListSample>>{
            {QStringLiteral("Id"), [](const ListSample& s) { return QString::number(s.id); }},
            {QStringLiteral("Name"), [](const ListSample& s) { return s.name; }}};
    };
    ThemedTable<ListSample> table(std::vector<ListSample>{{7, QStringLiteral("Gamma")}}, ThemedTableTheme::noHeaders(),
                                  columns);
    QTableView* cells = table.tableView();
    EXPECT_EQ(cells->model()->columnCount(), 2);
    // Column 1 is Name, so the cell reads Gamma. Calling data() without a role asks for the
    // display text.
    EXPECT_EQ(cells->model()->index(0, 1).data().toString(), QStringLiteral("Gamma"));
    // isHidden() reports an explicit hide. The table is never shown, so isVisible() would be false
    // even for a header that is meant to appear.
    EXPECT_TRUE(cells->horizontalHeader()->isHidden());
    EXPECT_EQ(cells->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
}

TEST(ThemedForEachLook, SurfacesFollowTheWrapAndBackgroundChoices) {
    const ResolvedTheme theme = firstTheme();
    // A second theme that makes the same padded configuration resolve to the glass paint case,
    // where the first theme gives the clipped one. The choice therefore depends on the theme as
    // well as on the for-each settings.
    const ResolvedTheme glass(ThemedWrapperTests::distinctTheme(QStringLiteral("glassy"), 8, 12, 16, {4, 8, 12, 20}, 0,
                                                                true),
                              ColorScheme::light);
    const ThemedForEachContainerLook padded = themedForEachContainerLook(ThemedForEachTheme::padded(), theme);
    EXPECT_TRUE(padded.wrapped);
    EXPECT_EQ(padded.inset, 12);
    EXPECT_EQ(padded.background.shape, GlassShape::rect(0));
    EXPECT_EQ(padded.background.paintCase(), GlassBackground::Case::clipped);
    EXPECT_EQ(themedForEachContainerLook(ThemedForEachTheme::padded(), glass).background.paintCase(),
              GlassBackground::Case::glass);

    // A card is filled solidly with the secondary background and has the shape rect(8), where the
    // padded run has rect(0). It carries no border colour.
    const ThemedForEachContainerLook card = themedForEachContainerLook(ThemedForEachTheme::card(), theme);
    EXPECT_EQ(card.background.backgroundColor, theme.color(ColorRole::secondaryBackground));
    EXPECT_EQ(card.background.shape, GlassShape::rect(8));
    EXPECT_EQ(card.background.paintCase(), GlassBackground::Case::solid);
    EXPECT_FALSE(card.background.borderColor);

    // Padding is decided separately from the surface: a card whose container padding is none gets
    // an inset of 0.
    ThemedForEachTheme flush = ThemedForEachTheme::card();
    flush.containerPadding = ThemedForEachTheme::ContainerPadding::none;
    EXPECT_EQ(themedForEachContainerLook(flush, theme).inset, 0);
    // Asking for a background is not enough to wrap the run. The plain theme stays unwrapped even
    // with containerBackground set.
    ThemedForEachTheme unwrapped = ThemedForEachTheme::plain();
    unwrapped.containerBackground = true;
    EXPECT_FALSE(themedForEachContainerLook(unwrapped, theme).wrapped);
}

TEST(ThemedForEachWidget, EachElementGetsItsViewAndANewModelRebuilds) {
    // The builder captures this counter by reference, so it has to be declared before the run that
    // calls the builder.
    int builds = 0;
    ThemedForEachViewModel<ListSample> viewModel({{{1, QStringLiteral("One")}, {2, QStringLiteral("Two")}}});
    ThemedForEach<ListSample> run(&viewModel, ThemedForEachTheme::card(), [&builds](const ListSample& sample) {
        ++builds;
        return new QLabel(sample.name);
    });
    EXPECT_EQ(run.elementCount(), 2);
    EXPECT_EQ(run.findChildren<ThemedForEachCell*>().size(), 2);
    // The old elements are dropped and one new view is built. The total of 3 is the two views from
    // construction plus this one, so nothing is built twice.
    viewModel.setModel({{{3, QStringLiteral("Three")}}});
    EXPECT_EQ(run.elementCount(), 1);
    EXPECT_EQ(builds, 3);
    // No events are processed after the assignment, so old cells that stayed children of the run
    // while waiting for a deferred delete would still be counted here.
    EXPECT_EQ(run.findChildren<ThemedForEachCell*>().size(), 1);
    viewModel.setModel({});
    EXPECT_EQ(run.elementCount(), 0);
}

// A node that holds its own children, which std::vector permits although the type is still
// incomplete at that point. The flag comes last and has a default, so most nodes in the tree below
// can leave it out.
struct OutlineSample {
    int id;
    QString name;
    std::vector<OutlineSample> children;
    bool leafWithoutList = false;
};

// Separates a node with no child list (nullopt) from one whose list is empty. The flag wins: with
// it set, any children the node holds are ignored.
std::optional<std::vector<OutlineSample>> outlineSampleChildren(const OutlineSample& sample) {
    if (sample.leafWithoutList) {
        return std::nullopt;
    }
    return sample.children;
}

// A row's detail reads on the row and on a selected row, for both styles, in
// a light and a dark scheme, whatever the brand that tints the selection.
TEST(ThemedOutlineGroup, ARowsDetailReadsOnTheRowSelectedOrNot) {
    using Style = ThemedOutlineGroupTheme::Style;
    // Three brands, two schemes and two styles give twelve looks, each checked against both the
    // normal and the selected background.
    for (const QColor& brand : {QColor(10, 132, 255), QColor(255, 159, 10), QColor(158, 178, 220)}) {
        for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
            ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(
                QStringLiteral("outline-detail"), QColor(236, 236, 236), QColor(50, 50, 50), QColor(20, 20, 20));
            definition.colors.primaryText = ThemeColor::adaptive(QColor(20, 20, 20), QColor(235, 235, 235));
            // These greys are deliberately weak: 177 reaches only about 2.1 to 1 on white, and 101
            // about 3.6 to 1 on black. Using them unchanged on light or dark rows would miss the
            // 4.5 asked for below, so the look has to strengthen the detail colour.
            definition.colors.secondaryText = ThemeColor::adaptive(QColor(177, 177, 177), QColor(101, 101, 101));
            definition.colors.brandPrimary = brand;
            const ResolvedTheme theme(BasicTheme::make(definition), scheme);
            for (const Style style : {Style::plain, Style::sidebar}) {
                ThemedOutlineGroupTheme outlineTheme = ThemedOutlineGroupTheme::default_();
                outlineTheme.style = style;
                const ThemedOutlineLook look = themedOutlineLook(outlineTheme, theme);
                SCOPED_TRACE(brand.name().toStdString() + (scheme == ColorScheme::dark ? " dark" : " light"));
                EXPECT_GE(contrastRatio(look.detail, look.background), 4.5);
                EXPECT_GE(contrastRatio(look.detail, look.selection), 4.5);
            }
        }
    }
}

TEST(ThemedOutlineGroup, TheTreeIsWalkedToItsLeavesWithDensityPadding) {
    EXPECT_EQ(themedOutlineRowPadding(ThemedOutlineGroupTheme::Density::compact), 4);
    EXPECT_EQ(themedOutlineRowPadding(ThemedOutlineGroupTheme::Density::comfortable), 8);
    EXPECT_EQ(themedOutlineRowPadding(ThemedOutlineGroupTheme::Density::spacious), 12);

    // Documents goes three levels deep through Reports to Q3.pdf. The other two roots cover both
    // kinds of childless node: an empty list, and no list at all through the trailing true.
    const std::vector<OutlineSample> tree = {
        {1, QStringLiteral("Documents"), {{2, QStringLiteral("Reports"), {{3, QStringLiteral("Q3.pdf"), {}}}}}},
        {4, QStringLiteral("Empty folder"), {}},
        {5, QStringLiteral("Loose file"), {}, true},
    };
    ThemedOutlineGroup<OutlineSample> outline(tree, outlineSampleChildren, ThemedOutlineGroupTheme::default_(),
                                              [](const OutlineSample& s) { return ThemedListRow{s.name, {}, {}}; });
    const QAbstractItemModel* model = outline.treeView()->model();
    // rowCount() without a parent counts the roots only. These are ASSERTs because the indexes
    // taken next would be invalid if a level were missing.
    ASSERT_EQ(model->rowCount(), 3);
    const QModelIndex documents = model->index(0, 0);
    ASSERT_EQ(model->rowCount(documents), 1);
    // A child index is found through its parent's index, so the walk has to go down level by
    // level.
    const QModelIndex reports = model->index(0, 0, documents);
    ASSERT_EQ(model->rowCount(reports), 1);
    EXPECT_EQ(model->index(0, 0, reports).data().toString(), QStringLiteral("Q3.pdf"));
    // Empty and absent children both make a leaf.
    EXPECT_FALSE(model->hasChildren(model->index(1, 0)));
    EXPECT_FALSE(model->hasChildren(model->index(2, 0)));
    // Groups start collapsed.
    EXPECT_FALSE(outline.treeView()->isExpanded(documents));

    // The model carries the child function along with the nodes, so a new one must supply both.
    // The tree's item model is then fetched again instead of reusing the earlier pointer, so the
    // check holds even if the rebuild replaced that object.
    outline.viewModel()->setModel({{}, outlineSampleChildren});
    EXPECT_EQ(outline.treeView()->model()->rowCount(), 0);
}

} // namespace
