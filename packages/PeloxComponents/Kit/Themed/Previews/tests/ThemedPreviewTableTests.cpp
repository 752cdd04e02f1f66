// The one table of preview pages: every page builds under two themes and
// stands on its own, ids are unique, each gallery page shows its headline
// and its samples, and the quick input bar's pages hold the bars their
// headlines promise.
#include "PeloxComponents/Kit/Themed/Previews/QuickInputBarPreview.h"
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviews.h"

#include "PeloxComponents/Kit/Base/KitRoleText.h"
#include "PeloxComponents/Kit/Forms/QuickInputBar.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/tests/TestThemes.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// The first text the page shows, in the order its widgets were made.
QString firstText(const QWidget& page) {
    // Takes the first widget of the three text kinds whose text is not empty. Widgets of other
    // kinds leave the text empty and are passed over, so a page may well have widgets and still
    // give no text.
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        QString text;
        if (auto* role = qobject_cast<KitRoleText*>(widget)) {
            text = role->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* themed = qobject_cast<PeloxComponents::ThemedText*>(widget)) {
            text = themed->text();
        }
        if (!text.isEmpty()) return text;
    }
    // An empty result stands for a page that shows no text, which is what the cases without a
    // headline expect.
    return {};
}

// Counts samples in one of three ways, chosen by the name: all buttons, the rows of an item view,
// or the widgets of one kit class.
int sampleCount(const QWidget& page, const char* sample) {
    const QString kind = QString::fromLatin1(sample);
    // Finds subclasses of the button class too, so any kind of button on the page counts.
    if (kind == QStringLiteral("buttons")) return static_cast<int>(page.findChildren<QAbstractButton*>().size());
    if (kind == QStringLiteral("rows")) {
        const auto views = page.findChildren<QAbstractItemView*>();
        // Only the first view is read, and only its top-level rows. Without a view or a model the
        // result is -1, which no expected count equals, so the case fails instead of passing as
        // zero rows.
        return views.isEmpty() || !views.front()->model() ? -1 : views.front()->model()->rowCount();
    }
    // The meta-object reports the class name with its namespaces, so "ThemedButton" is looked up
    // as "PeloxComponents::Kit::ThemedButton".
    const QByteArray className = "PeloxComponents::Kit::" + kind.toLatin1();
    int count = 0;
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        // Compares the text of the names, since one side is a QByteArray. The match is exact: a
        // subclass with its own meta-object is not counted.
        if (widget->metaObject()->className() == className) ++count;
    }
    return count;
}

// Builds each page of both tables once for each theme and checks the ids and titles on the way.
TEST(ThemedPreviewTable, EveryPageBuildsUnderBothThemesWithUniqueIds) {
    const ThemePointer themes[] = {
        PeloxComponentsTests::oneColorTheme(QStringLiteral("preview-light"), QColor(240, 240, 245)),
        PeloxComponentsTests::oneColorTheme(QStringLiteral("preview-dark"), QColor(30, 30, 35)),
    };
    // Lower-case words joined by hyphens, then at most one dot with a page name of the same form.
    // "themed-label.page-2" matches; a capital letter, an underscore or a second dot does not.
    const QRegularExpression kebab(QStringLiteral("^[a-z]+(-[a-z0-9]+)*(\\.[a-z0-9]+(-[a-z0-9]+)*)?$"));
    QSet<QString> ids;
    // Copies the gallery table before the further pages are added, so ids are checked for repeats
    // across both tables and the shared one stays unchanged.
    ThemedPreviewList everyPage = themedPreviews();
    everyPage.insert(everyPage.end(), themedPreviewPages().begin(), themedPreviewPages().end());
    for (const ThemedPreviewEntry& entry : everyPage) {
        SCOPED_TRACE(entry.id.toStdString());
        EXPECT_TRUE(kebab.match(entry.id).hasMatch());
        EXPECT_FALSE(ids.contains(entry.id)) << "ids are unique";
        ids.insert(entry.id);
        EXPECT_FALSE(entry.title.isEmpty());
        // Ends the test when an entry has no builder, because the loop below calls it.
        ASSERT_TRUE(entry.build);
        for (const ThemePointer& theme : themes) {
            // A new host for each round. The page is built without a parent and then given to the
            // host, which deletes it at the end of the round, so nothing carries over to the next
            // theme.
            QWidget host;
            setTheme(&host, theme);
            QWidget* page = entry.build();
            // A null page has to stop the test before it is given a parent.
            ASSERT_NE(page, nullptr);
            page->setParent(&host);
            host.resize(900, 700);
            page->resize(900, 700);
            EXPECT_FALSE(page->findChildren<QWidget*>().isEmpty()) << "a page shows samples";
        }
    }
    for (const char* id : {"quick-input-bar", "themed-list", "themed-button", "themed-hstack", "themed-alert",
                           "themed-text-field", "themed-progress-view"}) {
        EXPECT_NE(findThemedPreview(QString::fromLatin1(id)), nullptr) << id;
    }
    // An unknown id must give null and not some nearby entry.
    EXPECT_EQ(findThemedPreview(u"themed-nothing"), nullptr);
    // A further page's id names the gallery page it belongs to.
    for (const ThemedPreviewEntry& entry : themedPreviewPages()) {
        // Cuts the id at its first dot, as the catalogue does to find the wrapper:
        // "themed-toast.with-action" must lead to "themed-toast".
        EXPECT_NE(findThemedPreview(entry.id.section(QLatin1Char('.'), 0, 0)), nullptr) << entry.id.toStdString();
    }
}

// Each gallery page opens with its headline (a page without one opens with
// its first sample's text, or shows no text at all) and holds its samples:
// widgets of the component's class, the rows of its item view, or the
// buttons that trigger its presentations.
TEST(ThemedPreviewTable, EachPageShowsItsHeadlineAndItsSamples) {
    struct Case {
        // The gallery id, looked up in the table when the case runs.
        const char* id;
        // The first text expected on the page; null means that the page must show no text.
        const char* headline;
        // A class of the kit (in PeloxComponents::Kit), "rows" or "buttons".
        const char* sample;
        // The exact number of samples, so adding or removing one on a page means changing its row
        // here.
        int count;
    };
    // The counted class need not be the page's own: "themed-form" is judged by its two sections
    // and "themed-navigation-split-view" by its ten links. A new gallery page needs a row here, or
    // the check at the end of the test fails.
    const Case cases[] = {
        {"quick-input-bar", "Quick Input Bar", "QuickInputBar", 3},
        {"themed-for-each", "Dashboard", "ThemedForEachRun", 1},
        {"themed-lazy-h-grid", "0", "ThemedLazyHGrid", 1},
        {"themed-lazy-h-stack", "Item 0", "ThemedLazyHStack", 1},
        {"themed-lazy-v-grid", "0", "ThemedLazyVGrid", 1},
        {"themed-lazy-v-stack", "Item 0", "ThemedLazyVStack", 1},
        {"themed-list", nullptr, "rows", 5},
        {"themed-outline-group", nullptr, "rows", 3},
        {"themed-scroll-view", "Item 0", "ThemedScrollView", 1},
        {"themed-table", nullptr, "rows", 8},
        {"themed-content-unavailable-view", "No Results", "ThemedContentUnavailableView", 1},
        {"themed-disclosure-group", "Basic Information", "ThemedDisclosureGroup", 3},
        {"themed-form", "User Settings", "ThemedSection", 2},
        {"themed-grid", "Row 1, Col 1", "ThemedGrid", 1},
        {"themed-group-box", "User Information", "ThemedGroupBox", 2},
        {"themed-section", "Account Settings", "ThemedSection", 2},
        {"themed-timeline-view", "Current Time", "ThemedTimelineView", 1},
        {"themed-view-that-fits", "ViewThatFits adapts to available space", "ThemedViewThatFits", 1},
        {"themed-button", "Themed Buttons", "ThemedButton", 4},
        {"themed-checkbox", "Basic Checkboxes", "ThemedCheckbox", 4},
        {"themed-color-picker", "Themed Color Pickers", "ThemedColorPicker", 3},
        {"themed-control-group", "Themed Control Groups", "ThemedControlGroup", 2},
        {"themed-date-picker", "Themed Date Pickers", "ThemedDatePicker", 3},
        {"themed-edit-button", "Themed Edit Buttons", "ThemedEditButton", 3},
        {"themed-link", "Themed Links", "ThemedLink", 3},
        {"themed-menu", "Themed Menus", "ThemedMenu", 3},
        {"themed-paste-button", "Themed Paste Buttons", "ThemedPasteButton", 3},
        {"themed-picker", "Themed Pickers", "ThemedPicker", 2},
        {"themed-radio-group", "Digest frequency", "buttons", 4},
        {"themed-rename-button", "Themed Rename Buttons", "ThemedRenameButton", 3},
        {"themed-share-link", "Themed Share Links", "ThemedShareLink", 3},
        {"themed-slider", "Themed Sliders", "ThemedSlider", 3},
        {"themed-stepper", "Themed Steppers", "ThemedStepper", 3},
        {"themed-toggle", "Themed Toggles", "ThemedToggle", 3},
        {"themed-hstack", "First", "ThemedHStack", 1},
        {"themed-vstack", "First Item", "ThemedVStack", 1},
        {"themed-zstack", "Layered", "ThemedZStack", 1},
        {"themed-divider", "Above Divider", "ThemedDivider", 1},
        {"themed-spacer", "Top", "ThemedSpacer", 1},
        {"themed-geometry-reader", "Container Size", "ThemedGeometryReader", 1},
        {"themed-safe-area-inset", "Item 1", "ThemedSafeAreaInsetModifier", 1},
        {"themed-image", "Themed Images", "ThemedImage", 3},
        {"themed-async-image", "Themed Async Images", "ThemedAsyncImage", 2},
        {"themed-photos-picker", "Themed Photos Pickers", "ThemedPhotosPicker", 3},
        {"themed-navigation-stack", "Item 1", "ThemedNavigationStack", 1},
        {"themed-navigation-link", "Destination", "ThemedNavigationLink", 3},
        {"themed-navigation-split-view", "Select an item", "ThemedNavigationLink", 10},
        {"themed-tab-view", "Profile", "ThemedTabSection", 3},
        {"themed-tab-section", nullptr, "ThemedTabSection", 3},
        {"themed-activity-indicator", "Themed Activity Indicators", "ThemedActivityIndicator", 3},
        {"themed-loading-spinner", "Themed Loading Spinners", "ThemedLoadingSpinner", 3},
        {"themed-progress-view", "Themed Progress Views", "ThemedProgressView", 3},
        {"themed-gauge", "Themed Gauges", "ThemedGauge", 3},
        {"themed-toast", nullptr, "ThemedToastView", 4},
        {"themed-alert", "ThemedAlert Examples", "buttons", 5},
        {"themed-confirmation-dialog", "ThemedConfirmationDialog Examples", "buttons", 4},
        {"themed-sheet", "ThemedSheet Examples", "ThemedSheet", 4},
        {"themed-full-screen-cover", "ThemedFullScreenCover Examples", "ThemedFullScreenCover", 4},
        {"themed-popover", "ThemedPopover Examples", "buttons", 8},
        {"themed-inspector", "Item Details", "ThemedInspector", 1},
        {"themed-label", "Themed Labels", "ThemedLabel", 4},
        {"themed-text", "Themed Text", "ThemedText", 4},
        {"themed-secure-field", "Themed Secure Fields", "ThemedSecureField", 3},
        {"themed-text-editor", "Themed Text Editors", "ThemedTextEditor", 3},
        {"themed-text-field", "Themed Text Fields", "ThemedTextField", 4},
    };
    // Gathers the ids that have a case, to be held against the whole table at the end.
    QSet<QString> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        covered.insert(QString::fromLatin1(c.id));
        const ThemedPreviewEntry* entry = findThemedPreview(QString::fromLatin1(c.id));
        // Stops on an unknown id, because the entry is used to build the page next.
        ASSERT_NE(entry, nullptr);
        // The page is built without a parent, so the pointer owns it and deletes it after each
        // case.
        std::unique_ptr<QWidget> page(entry->build());
        if (c.headline) {
            EXPECT_EQ(firstText(*page), QString::fromUtf8(c.headline));
        } else {
            // Prints the text that was found, so a failure shows what the page opened with.
            EXPECT_TRUE(firstText(*page).isEmpty()) << firstText(*page).toStdString();
        }
        EXPECT_EQ(sampleCount(*page, c.sample), c.count);
    }
    // The table covers every page of the gallery.
    for (const ThemedPreviewEntry& entry : themedPreviews()) {
        EXPECT_TRUE(covered.contains(entry.id)) << entry.id.toStdString();
    }
    // The ids covered are all in the table and the table's ids are all covered, so a difference in
    // size can only come from an id that stands in the table twice.
    EXPECT_EQ(covered.size(), static_cast<qsizetype>(themedPreviews().size()));
}

// Calls the three page builders directly, not through the table, and counts the texts and bars on
// each page.
TEST(ThemedPreviewTable, QuickInputBarPagesHoldTheirBars) {
    struct Case {
        QWidget* (*build)();
        const char* headline;
        int bars;
        // Texts besides the headline. The theme page has one for each of its five bars; the other
        // two pages have none.
        int labels;
    };
    const Case cases[] = {
        {&makeQuickInputBarPreview, "Quick Input Bar", 3, 0},
        {&makeQuickInputBarThemePresetsPreview, "Theme Presets", 5, 5},
        {&makeQuickInputBarWithButtonsPreview, "With Buttons", 3, 0},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.headline);
        std::unique_ptr<QWidget> page(sample.build());
        const auto texts = page->findChildren<KitRoleText*>();
        // The headline is read from the front of this list, so an empty one must end the test
        // here.
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.front()->text(), QString::fromLatin1(sample.headline));
        // The headline is one of the texts, so it is taken off: six texts on the theme page leave
        // five labels.
        EXPECT_EQ(texts.size() - 1, sample.labels);
        const auto bars = page->findChildren<QuickInputBar*>();
        EXPECT_EQ(bars.size(), sample.bars);
        // Every bar has its own view model, so typing stays in that bar.
        QSet<const void*> models;
        // Collects the models by address. Two bars with one model between them would leave the set
        // smaller than the list, such as two models for three bars.
        for (QuickInputBar* bar : bars) models.insert(bar->viewModel());
        EXPECT_EQ(models.size(), bars.size());
    }
}

} // namespace
