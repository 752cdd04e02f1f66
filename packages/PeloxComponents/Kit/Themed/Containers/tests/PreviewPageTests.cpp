// The container wrappers' further preview pages: every page builds under two
// themes with its headlines and samples, the ids name their wrapper's page,
// and the pages' pure bits (outline details, the table's age colour and
// width limits) and their constant controls hold.
#include "PeloxComponents/Kit/Themed/Containers/ContainerPreviews.h"

#include "PeloxComponents/Kit/Themed/Containers/ThemedContentUnavailableView.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedDisclosureGroup.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedForEach.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedForm.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedGrid.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedGroupBox.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedList.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedOutlineGroup.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedSection.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedViewThatFits.h"
#include "PeloxComponents/Kit/Themed/Containers/tests/ThemedTestThemes.h"
#include "PeloxComponents/Kit/Themed/Gauges/ThemedTimelineView.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// Counts descendants by exact object name at any depth. The page itself is not included, and
// hidden widgets count as well.
int pageNamed(const QWidget& page, const char* name) {
    return static_cast<int>(page.findChildren<QWidget*>(QString::fromLatin1(name)).size());
}

// Turns a name into a counter that fits PageCase::count. The lambda keeps only the pointer, so the
// name has to outlive it, which string literals do.
std::function<int(const QWidget&)> named(const char* name) {
    return [name](const QWidget& page) { return pageNamed(page, name); };
}

// Counts by type instead of by name. findChildren also matches subclasses and looks inside
// matches, so a group nested in another group adds to the total.
template <typename Widget>
int pageCount(const QWidget& page) {
    return static_cast<int>(page.findChildren<Widget*>().size());
}

// Rows over every list, tree (top level) or table of the page.
template <typename View>
int pageRows(const QWidget& page) {
    // Adds up root rows across the views. The detailed outline page counts as 3 although its first
    // root has three children of its own, since nested rows are left out.
    int rows = 0;
    for (const View* view : page.findChildren<View*>()) {
        rows += view->model()->rowCount();
    }
    return rows;
}

// Collects the headline texts in the order findChildren returns them. The result is compared as a
// whole list, so order and repeats matter as well as the wording.
QStringList pageHeadlines(const QWidget& page) {
    QStringList texts;
    for (const QLabel* label : page.findChildren<QLabel*>(QStringLiteral("preview.headline"))) {
        texts.append(label->text());
    }
    return texts;
}

// One page's expectations. The count function decides what a sample is on that page, such as a
// named label, a widget of some type or a model row, and expected is the total it must return.
struct PageCase {
    const char* id;
    QStringList headlines;
    std::function<int(const QWidget&)> count;
    int expected;
};

// The expectations, in the same order as themedContainerPreviewPages(), because the build test
// matches the two by position. A new page needs its entry at the same place here. An empty
// headline list means the page must have no headlines, not that they go unchecked. Counts cover
// the whole page: the pinned grid's 35 chips are 5 headers plus 5 times 6 cells.
std::vector<PageCase> pageCases() {
    const auto chips = named("preview.chip");
    return {
        {"themed-for-each.style-variants", {"Plain Style", "Card Style"}, named("preview.row"), 10},
        {"themed-for-each.container-options", {"Padded Only", "Contained with Background"}, named("preview.row"), 10},
        {"themed-for-each.detail-rows", {}, named("preview.row"), 5},
        {"themed-for-each.stack-placements", {"In VStack", "In HStack"}, named("preview.row"), 8},
        {"themed-lazy-h-grid.multiple-rows", {"Two Row", "Three Row"}, chips, 25},
        {"themed-lazy-h-grid.adaptive-rows", {}, chips, 30},
        {"themed-lazy-h-grid.spacing-variants", {"Compact Spacing", "Spacious Spacing"}, chips, 30},
        {"themed-lazy-h-grid.custom-content", {}, named("preview.card"), 20},
        {"themed-lazy-h-stack.alignment-variants", {}, chips, 20},
        {"themed-lazy-h-stack.spacing-variants", {"Compact Spacing", "Spacious Spacing"}, chips, 40},
        {"themed-lazy-h-stack.custom-content", {}, named("preview.numberSymbol"), 30},
        {"themed-lazy-v-grid.multiple-columns", {"Two Column", "Three Column"}, chips, 22},
        {"themed-lazy-v-grid.adaptive-columns", {}, chips, 30},
        {"themed-lazy-v-grid.spacing-variants", {"Compact Spacing", "Spacious Spacing"}, chips, 24},
        // Five headers over six cells each.
        {"themed-lazy-v-grid.pinned-sections", {}, chips, 35},
        {"themed-lazy-v-stack.alignment-variants", {}, chips, 10},
        {"themed-lazy-v-stack.spacing-variants", {"Compact Spacing", "Spacious Spacing"}, chips, 10},
        {"themed-lazy-v-stack.pinned-sections", {}, chips, 110},
        {"themed-list.list-styles", {}, pageRows<QListView>, 10},
        {"themed-list.list-densities", {}, pageRows<QListView>, 10},
        {"themed-list.custom-rows", {}, pageRows<QListView>, 5},
        {"themed-outline-group.outline-styles", {}, pageRows<QTreeView>, 6},
        {"themed-outline-group.outline-densities", {"Compact", "Spacious"}, pageRows<QTreeView>, 6},
        {"themed-outline-group.detailed-rows", {}, pageRows<QTreeView>, 3},
        {"themed-scroll-view.scroll-axes-preview", {}, chips, 20},
        {"themed-scroll-view.content-padding-preview", {}, chips, 30},
        {"themed-scroll-view.lazy-content-preview", {}, named("preview.row"), 50},
        {"themed-table.stacked-tables", {}, pageRows<QTableView>, 16},
        {"themed-table.custom-cells", {}, pageRows<QTableView>, 8},
        {"themed-table.column-widths", {}, pageRows<QTableView>, 8},
        {"themed-content-unavailable-view.empty-styles", {}, pageCount<ThemedContentUnavailableView>, 4},
        {"themed-content-unavailable-view.icon-sizes", {}, pageCount<ThemedContentUnavailableView>, 3},
        {"themed-content-unavailable-view.presets", {}, pageCount<ThemedContentUnavailableView>, 4},
        {"themed-content-unavailable-view.with-action", {}, pageCount<ThemedContentUnavailableView>, 1},
        {"themed-content-unavailable-view.search-results", {"Search"}, pageCount<ThemedContentUnavailableView>, 1},
        {"themed-content-unavailable-view.list-overlay", {"Inbox"}, pageCount<ThemedContentUnavailableView>, 1},
        {"themed-disclosure-group.disclosure-styles", {}, pageCount<ThemedDisclosureGroup>, 4},
        {"themed-disclosure-group.chevron-positions", {}, pageCount<ThemedDisclosureGroup>, 2},
        {"themed-disclosure-group.groups-with-icons", {}, pageCount<ThemedDisclosureGroup>, 3},
        {"themed-disclosure-group.nested-groups", {}, pageCount<ThemedDisclosureGroup>, 3},
        {"themed-disclosure-group.rich-content", {}, pageCount<ThemedDisclosureGroup>, 2},
        {"themed-form.style-comparison", {}, pageCount<ThemedForm>, 2},
        {"themed-form.account-settings-form", {}, pageCount<ThemedSection>, 2},
        {"themed-form.comprehensive-form", {}, pageCount<ThemedSection>, 3},
        {"themed-grid.spacing-variants", {"Tight Spacing", "Regular Spacing (Default)", "Comfortable Spacing"}, chips, 18},
        {"themed-grid.alignment-variants", {"Leading Alignment", "Center Alignment (Default)", "Trailing Alignment"},
         pageCount<ThemedGrid>, 3},
        {"themed-grid.dashboard-cards", {}, named("preview.card"), 4},
        {"themed-grid.image-gallery", {}, named("preview.tile"), 12},
        {"themed-grid.form-layout", {}, pageCount<QLineEdit>, 3},
        {"themed-group-box.styles-preview", {}, pageCount<ThemedGroupBox>, 4},
        {"themed-group-box.corner-radius-preview", {}, pageCount<ThemedGroupBox>, 3},
        {"themed-group-box.icons-preview", {}, pageCount<ThemedGroupBox>, 3},
        {"themed-group-box.form-preview", {}, pageCount<ThemedGroupBox>, 2},
        {"themed-section.header-styles-preview", {}, pageCount<ThemedSection>, 3},
        {"themed-section.footer-preview", {}, pageCount<ThemedSection>, 1},
        {"themed-section.collapsible-preview", {}, pageCount<ThemedSection>, 2},
        {"themed-section.form-preview", {}, pageCount<ThemedSection>, 3},
        {"themed-timeline-view.digital-clock", {}, pageCount<ThemedTimelineView>, 1},
        {"themed-timeline-view.countdown", {}, pageCount<ThemedTimelineView>, 1},
        {"themed-timeline-view.animated-progress", {}, pageCount<ThemedTimelineView>, 1},
        {"themed-timeline-view.update-indicator", {}, pageCount<ThemedTimelineView>, 1},
        {"themed-timeline-view.update-rates", {}, pageCount<ThemedTimelineView>, 3},
        {"themed-timeline-view.relative-time", {}, pageCount<ThemedTimelineView>, 1},
        {"themed-view-that-fits.horizontal-fitting-preview", {"Horizontal Fitting"}, pageCount<ThemedViewThatFits>, 1},
        {"themed-view-that-fits.vertical-fitting-preview", {"Vertical Fitting"}, pageCount<ThemedViewThatFits>, 1},
        {"themed-view-that-fits.debug-mode-preview", {"Debug Mode (shows size and axes)"}, pageCount<ThemedViewThatFits>, 1},
        {"themed-view-that-fits.responsive-buttons-preview", {"Responsive Button Layout"}, pageCount<ThemedViewThatFits>, 1},
        {"themed-view-that-fits.responsive-card-grid-preview", {"Responsive Card Grid"}, pageCount<ThemedViewThatFits>, 1},
    };
}

// Looks a page up by id and returns a reference into the page list, so callers rely on that list
// outliving the call. The search is linear and the first match wins.
const ThemedPreviewEntry& pageEntry(const char* id) {
    for (const ThemedPreviewEntry& entry : themedContainerPreviewPages()) {
        if (entry.id == QLatin1String(id)) {
            return entry;
        }
    }
    // An unknown id marks the test as failed but does not stop it, since ADD_FAILURE is not fatal.
    // The function therefore still has to return an entry.
    ADD_FAILURE() << "no page " << id;
    // The fallback is static so that the returned reference stays valid after the function ends.
    // It builds a bare widget, which gives the caller something to own.
    static const ThemedPreviewEntry none{QString(), QString(), [] { return new QWidget; }};
    return none;
}

// Builds each page afresh for each theme, and compares its content only after the page has been
// themed, sized, shown and given a round of events.
TEST(ThemedContainerPreviewPages, EveryPageBuildsUnderBothThemesWithItsHeadlinesAndSamples) {
    const std::vector<PageCase> cases = pageCases();
    const ThemedPreviewList& pages = themedContainerPreviewPages();
    // The loop indexes both lists by the page count, so a difference in length has to end the test
    // here, before an index runs past the cases.
    ASSERT_EQ(pages.size(), cases.size());
    // The two themes differ in their numbers as well as in name, so a page is laid out with two
    // sets of measurements and not just recoloured.
    const ThemePointer light = ThemedWrapperTests::distinctTheme(QStringLiteral("pages-light"), 8, 12, 16, {4, 8, 12, 20});
    const ThemePointer dark = ThemedWrapperTests::distinctTheme(QStringLiteral("pages-dark"), 6, 10, 20, {3, 6, 10, 20}, 200);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const ThemedPreviewEntry& entry = pages[index];
        const PageCase& sample = cases[index];
        SCOPED_TRACE(entry.id.toStdString());
        // Checks the pairing by position. If a page was added or moved on one side only, this
        // points to the first place where the lists part.
        EXPECT_EQ(entry.id, QString::fromLatin1(sample.id));
        EXPECT_FALSE(entry.title.isEmpty());
        for (const ThemePointer& theme : {light, dark}) {
            // build() returns a raw pointer that the test takes over. The page is deleted at the
            // end of each pass, so the second theme never meets widgets left from the first.
            std::unique_ptr<QWidget> page(entry.build());
            ASSERT_NE(page, nullptr);
            // The theme is set on a page that is already built, so its widgets have to take up a
            // theme that arrives after construction.
            setTheme(page.get(), theme);
            page->resize(1240, 780);
            page->show();
            // Lets pending show, resize and layout events run before anything is counted. Without
            // this, the checks could see a page that has not settled.
            QCoreApplication::processEvents();
            EXPECT_EQ(pageHeadlines(*page), sample.headlines);
            EXPECT_EQ(sample.count(*page), sample.expected);
            EXPECT_FALSE(page->grab().isNull());
        }
    }
}

// Ties the further pages to the main gallery in both directions: each page must belong to a
// gallery entry, and each gallery entry must have at least one page.
TEST(ThemedContainerPreviewPages, IdsAreUniqueAndNameTheirWrappersPage) {
    QSet<QString> galleryIds;
    for (const ThemedPreviewEntry& entry : themedContainerPreviews()) {
        galleryIds.insert(entry.id);
    }
    QSet<QString> ids;
    QSet<QString> wrappers;
    for (const ThemedPreviewEntry& entry : themedContainerPreviewPages()) {
        SCOPED_TRACE(entry.id.toStdString());
        // The part before the first dot names the wrapper, so "themed-list.custom-rows" gives
        // "themed-list". The check two lines down takes the rest, "custom-rows", and fails for an
        // id without a dot.
        const QString wrapper = entry.id.section(QLatin1Char('.'), 0, 0);
        EXPECT_TRUE(galleryIds.contains(wrapper));
        EXPECT_FALSE(entry.id.section(QLatin1Char('.'), 1).isEmpty());
        ids.insert(entry.id);
        wrappers.insert(wrapper);
    }
    // A set drops duplicates, so a repeated id leaves it smaller than the page list.
    EXPECT_EQ(ids.size(), static_cast<qsizetype>(themedContainerPreviewPages().size()));
    // Every wrapper page has further pages.
    EXPECT_EQ(wrappers, galleryIds);
}

TEST(ThemedContainerPreviewPages, OutlineDetailsAgeColoursAndWidthLimits) {
    // One input and output of the detail text. A folder shows its child count, with a missing
    // count read as zero, and a file shows its size, with a missing size giving an empty text.
    struct DetailCase {
        bool isFolder;
        std::optional<QString> size;
        std::optional<int> children;
        const char* shown;
    };
    const DetailCase details[] = {
        {true, std::nullopt, 3, "3 items"},
        {true, std::nullopt, std::nullopt, "0 items"},
        {true, std::nullopt, 0, "0 items"},
        {false, QStringLiteral("125 KB"), std::nullopt, "125 KB"},
        {false, std::nullopt, std::nullopt, ""},
    };
    for (const DetailCase& sample : details) {
        EXPECT_EQ(outlinePreviewDetail(sample.isFolder, sample.size, sample.children), QString::fromLatin1(sample.shown));
    }
    // On a light and a dark table the two colours stay apart and each reads on
    // the rows and the alternate rows.
    const std::tuple<QColor, QColor, QColor> tables[] = {
        {QColor(255, 255, 255), QColor(236, 236, 236), QColor(20, 20, 20)},
        {QColor(30, 30, 30), QColor(50, 50, 50), QColor(235, 235, 235)},
    };
    for (const auto& [base, alternate, text] : tables) {
        // Only these three roles are set, so the colours the table preview picks can be judged
        // against known row, alternate row and text colours.
        QPalette palette;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::AlternateBase, alternate);
        palette.setColor(QPalette::Text, text);
        // Ages 28 and 35 serve as references for the two sides of the limit. The loop below then
        // finds the exact switch: 29 still gives the first colour and 30 already gives the second.
        const QColor green = tablePreviewAgeColour(28, palette);
        const QColor orange = tablePreviewAgeColour(35, palette);
        EXPECT_NE(green, orange);
        // The first entry spells out std::pair so that the list's type can be deduced, and the
        // braces after it convert to that type. Removing the name from the first entry would stop
        // this compiling.
        for (const auto& [age, colour] : {std::pair{26, green}, {29, green}, {30, orange}, {45, orange}}) {
            EXPECT_EQ(tablePreviewAgeColour(age, palette), colour) << age;
            EXPECT_GE(contrastRatio(colour, base), 4.5) << age << base.name().toStdString();
            EXPECT_GE(contrastRatio(colour, alternate), 4.5) << age << base.name().toStdString();
        }
    }
    // Widths are held between 60 and 100: a request for 10 becomes 60, 80 passes unchanged and 250
    // becomes 100. Both limits are themselves allowed values.
    for (const auto& [requested, width] : {std::pair{10, 60}, {60, 60}, {80, 80}, {100, 100}, {250, 100}}) {
        EXPECT_EQ(tablePreviewAgeWidth(requested), width) << requested;
    }
}

// Reads the tree through its item model, so the page needs no showing or expanding: children of a
// collapsed row are present in the model all the same.
TEST(ThemedContainerPreviewPages, DetailedOutlineRowsCountChildrenAndShowSizes) {
    std::unique_ptr<QWidget> page(pageEntry("themed-outline-group.detailed-rows").build());
    const QAbstractItemModel* tree = page->findChild<QTreeView*>()->model();
    ASSERT_EQ(tree->rowCount(), 3);
    QStringList shown;
    const QModelIndex documents = tree->index(0, 0);
    // Passing the parent index makes rowCount() and index() work on the children of the first root
    // instead of on the roots.
    for (int row = 0; row < tree->rowCount(documents); ++row) {
        shown.append(tree->index(row, 0, documents).data(Qt::DisplayRole).toString());
    }
    EXPECT_EQ(shown, (QStringList{"Resume.pdf", "Cover Letter.docx", "Projects"}));
    // Beside each name: the folder's direct children, the file's size.
    const auto detail = [tree](const QModelIndex& index) {
        // Gathers the values of the item's roles as text, so the checks do not depend on which
        // role holds the detail. The name is in the list too, hence the use of contains() below.
        QStringList texts;
        for (const QVariant& value : tree->itemData(index)) {
            texts.append(value.toString());
        }
        return texts;
    };
    // Three matches the children listed above. Projects counts as one of them, and its own two
    // entries appear only in its own detail.
    EXPECT_TRUE(detail(documents).contains(QStringLiteral("3 items")));
    EXPECT_TRUE(detail(tree->index(0, 0, documents)).contains(QStringLiteral("125 KB")));
    EXPECT_TRUE(detail(tree->index(2, 0, documents)).contains(QStringLiteral("2 items")));
}

TEST(ThemedContainerPreviewPages, OnlyTheActionPagesShowAButton) {
    // Pairs a page id with the number of buttons it should show. The pages with 0 matter as much
    // as the others, since a button widget exists there too and has to be hidden.
    for (const auto& [id, buttons] : {std::pair{"themed-content-unavailable-view.empty-styles", 0},
                                      {"themed-content-unavailable-view.presets", 0},
                                      {"themed-content-unavailable-view.search-results", 0},
                                      {"themed-content-unavailable-view.with-action", 1},
                                      {"themed-content-unavailable-view.list-overlay", 1}}) {
        SCOPED_TRACE(id);
        std::unique_ptr<QWidget> page(pageEntry(id).build());
        page->show();
        int shown = 0;
        QStringList titles;
        for (const ThemedContentUnavailableView* view : page->findChildren<ThemedContentUnavailableView*>()) {
            // isHidden() looks at the button's own state, so the result does not depend on whether
            // a parent is on screen.
            if (!view->actionButton()->isHidden()) {
                ++shown;
                titles.append(view->actionButton()->text());
            }
        }
        EXPECT_EQ(shown, buttons);
        if (buttons == 1) {
            // Both pages with a button pass through here, and either title is accepted for either
            // page.
            EXPECT_TRUE(titles.first() == QLatin1String("Create Item") || titles.first() == QLatin1String("Compose"));
        }
    }
}

// Sample controls are tried in the way that suits them: check boxes are clicked, the picker is set
// from code and the text fields are asked whether they are read-only.
TEST(ThemedContainerPreviewPages, ConstantControlsKeepTheirValues) {
    std::unique_ptr<QWidget> footer(pageEntry("themed-section.footer-preview").build());
    const QList<QCheckBox*> toggles = footer->findChildren<QCheckBox*>();
    ASSERT_EQ(toggles.size(), 3);
    for (QCheckBox* toggle : toggles) {
        const bool before = toggle->isChecked();
        // click() flips an ordinary enabled check box, so an unchanged state afterwards shows that
        // the page holds the value. Comparing with the state read just before makes the test
        // independent of which boxes start checked.
        toggle->click();
        EXPECT_EQ(toggle->isChecked(), before) << toggle->text().toStdString();
    }
    std::unique_ptr<QWidget> form(pageEntry("themed-section.form-preview").build());
    auto* picker = form->findChild<QComboBox*>();
    ASSERT_NE(picker, nullptr);
    // Asks for the second entry. The picker must still read English afterwards, whatever the
    // request did in between.
    picker->setCurrentIndex(1);
    EXPECT_EQ(picker->currentText(), QStringLiteral("English"));
    for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
        EXPECT_TRUE(field->isReadOnly());
    }
}

// Toggling one section must not reach the other, so each needs its own view model. Ending
// collapsed after a single toggle also shows that the first section started expanded.
TEST(ThemedContainerPreviewPages, CollapsibleSectionsFoldOnTheirOwn) {
    std::unique_ptr<QWidget> page(pageEntry("themed-section.collapsible-preview").build());
    const QList<ThemedSection*> sections = page->findChildren<ThemedSection*>();
    ASSERT_EQ(sections.size(), 2);
    sections[0]->viewModel()->toggle();
    EXPECT_FALSE(sections[0]->viewModel()->isExpanded());
    EXPECT_TRUE(sections[1]->viewModel()->isExpanded());
}

// Checks on a real table the limits that tablePreviewAgeWidth() is tested for above, with column 1
// as the age column.
TEST(ThemedContainerPreviewPages, TheColumnWidthsAgeColumnStaysWithinItsLimits) {
    std::unique_ptr<QWidget> page(pageEntry("themed-table.column-widths").build());
    QTableView* table = page->findChild<QTableView*>();
    table->setColumnWidth(1, 20);
    // The width is read back at once, with no events processed, so the limit has to act during the
    // resize itself: 20 becomes 60, and 400 below becomes 100.
    EXPECT_EQ(table->columnWidth(1), 60);
    table->setColumnWidth(1, 400);
    EXPECT_EQ(table->columnWidth(1), 100);
}

// chosen() is the index of the alternative in use. The first half checks a page with a limited
// space of its own, the second resizes one page and expects the choice to follow.
TEST(ThemedContainerPreviewPages, FittingPagesChooseByTheirSpace) {
    std::unique_ptr<QWidget> debug(pageEntry("themed-view-that-fits.debug-mode-preview").build());
    debug->resize(1240, 780);
    debug->show();
    QCoreApplication::processEvents();
    // Two hundred points leave too little room for the wide row.
    EXPECT_EQ(debug->findChild<ThemedViewThatFits*>()->chosen(), 1);
    std::unique_ptr<QWidget> horizontal(pageEntry("themed-view-that-fits.horizontal-fitting-preview").build());
    // The same widget is kept through both resizes, so the second check covers choosing again and
    // not just the first choice.
    auto* fits = horizontal->findChild<ThemedViewThatFits*>();
    horizontal->show();
    horizontal->resize(1240, 400);
    // The new size reaches the children through events, so they must run after each resize and
    // before chosen() is read.
    QCoreApplication::processEvents();
    // At a width of 1240 the first alternative fits and is taken. At 110 the choice falls through
    // to index 2, past both earlier ones.
    EXPECT_EQ(fits->chosen(), 0);
    horizontal->resize(110, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(fits->chosen(), 2);
}

// Compares the two runs on one page. Their three and five elements add up to the 8 rows that
// pageCases() expects for it.
TEST(ThemedContainerPreviewPages, TheInVStackSectionShowsTheFirstThreeItems) {
    std::unique_ptr<QWidget> page(pageEntry("themed-for-each.stack-placements").build());
    const QList<ThemedForEachRun*> runs = page->findChildren<ThemedForEachRun*>();
    // The runs are used by position below, so the count is asserted before either is touched. The
    // first is the vertical section and the second the horizontal one.
    ASSERT_EQ(runs.size(), 2);
    QStringList titles;
    // The search starts from the first run and not from the page, which keeps the second run's
    // rows, named the same, out of the titles.
    for (const QLabel* row : runs[0]->findChildren<QLabel*>(QStringLiteral("preview.row"))) {
        titles.append(row->text());
    }
    EXPECT_EQ(titles, (QStringList{"Dashboard", "Messages", "Calendar"}));
    EXPECT_EQ(runs[1]->elementCount(), 5);
}

} // namespace
