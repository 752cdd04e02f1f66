// The preview pages of the control wrappers: every page builds under two
// themes with its headline and its samples, and each build is independent.
#include "ControlTestSupport.h"

#include "PeloxComponents/Kit/Themed/Controls/ControlPreviews.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedButton.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedCheckbox.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedColorPicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedControlGroup.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedDatePicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedLink.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedMenu.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedPicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedRadioGroup.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedShareLink.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedSlider.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedStepper.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedSystemButtons.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedToggle.h"

#include <QLabel>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

// Makes a counter for one widget class behind a common function type, so that rows for different
// classes fit in one table. findChildren searches the whole tree below the page, so samples nested
// in inner containers count as well, while the page itself does not.
template <typename Widget>
std::function<int(QWidget&)> countOf() {
    return [](QWidget& page) { return static_cast<int>(page.findChildren<Widget*>().size()); };
}

// One row of the expected page list: samples is run on the built page and has to return count.
struct PreviewCase {
    const char* id;
    const char* headline;
    std::function<int(QWidget&)> samples;
    int count;
};

// Walks the preview list and the table in step, and builds a fresh page for both themes of every
// row.
TEST(ControlPreviews, EveryPageBuildsUnderBothThemesWithItsHeadlineAndSamples) {
    // The order of the rows matters: row i is compared with previews[i], so a new page needs its
    // row at the same place here as in the list from themedControlPreviews(). The rows run
    // alphabetically by id.
    const PreviewCase cases[] = {
        {"themed-button", "Themed Buttons", countOf<ThemedButton>(), 4},
        {"themed-checkbox", "Basic Checkboxes", countOf<ThemedCheckbox>(), 4},
        {"themed-color-picker", "Themed Color Pickers", countOf<ThemedColorPicker>(), 3},
        {"themed-control-group", "Themed Control Groups", countOf<ThemedControlGroup>(), 2},
        {"themed-date-picker", "Themed Date Pickers", countOf<ThemedDatePicker>(), 3},
        {"themed-edit-button", "Themed Edit Buttons", countOf<ThemedEditButton>(), 3},
        {"themed-link", "Themed Links", countOf<ThemedLink>(), 3},
        {"themed-menu", "Themed Menus", countOf<ThemedMenu>(), 3},
        {"themed-paste-button", "Themed Paste Buttons", countOf<ThemedPasteButton>(), 3},
        {"themed-picker", "Themed Pickers", countOf<ThemedPicker>(), 2},
        {"themed-radio-group", "Digest frequency", countOf<ThemedRadioGroup>(), 1},
        {"themed-rename-button", "Themed Rename Buttons", countOf<ThemedRenameButton>(), 3},
        {"themed-share-link", "Themed Share Links", countOf<ThemedShareLink>(), 3},
        {"themed-slider", "Themed Sliders", countOf<ThemedSlider>(), 3},
        {"themed-stepper", "Themed Steppers", countOf<ThemedStepper>(), 3},
        {"themed-toggle", "Themed Toggles", countOf<ThemedToggle>(), 3},
    };
    const ThemedPreviewList previews = themedControlPreviews();
    // Has to stop the test on a mismatch, because the loop runs over previews but also indexes
    // cases, and a longer list would read past the end of the table.
    ASSERT_EQ(previews.size(), std::size(cases));
    QSet<QString> ids;
    for (std::size_t index = 0; index < previews.size(); ++index) {
        const ThemedPreviewEntry& entry = previews[index];
        const PreviewCase& expected = cases[index];
        SCOPED_TRACE(expected.id);
        EXPECT_EQ(entry.id, QString::fromLatin1(expected.id));
        EXPECT_FALSE(entry.title.isEmpty());
        ids.insert(entry.id);
        // The second theme differs in its body size, 20 points instead of 14, so a headline that
        // follows the body font cannot match in both. The temporary list lives until the loop
        // ends, which keeps the reference to its theme valid.
        for (const ThemePointer& theme : {controlTheme(), controlTheme(QStringLiteral("control-test-large"), 20)}) {
            ControlWindow host(theme);
            // The test owns the page. It is declared after the host, so it is destroyed first,
            // even when an assertion below leaves the function early.
            std::unique_ptr<QWidget> page(entry.build());
            ASSERT_NE(page, nullptr);
            // The host carries the theme under test, so the page goes into it before the
            // headline's font and resolved theme are read.
            host.add(page.get());
            host.show();
            auto* headline = page->findChild<QLabel*>(QStringLiteral("preview-headline"));
            ASSERT_NE(headline, nullptr);
            EXPECT_EQ(headline->text(), QString::fromLatin1(expected.headline));
            // The theme's headline role: 17 points in both test themes, the
            // body 14 or 20.
            EXPECT_EQ(headline->font().pointSizeF(), resolvedTheme(headline).font(FontRole::headline).pointSizeF());
            // Proves that the comparison above can tell the roles apart: if headline and body had
            // the same size in a theme, a headline drawn in the body font would pass unnoticed.
            EXPECT_NE(headline->font().pointSizeF(), resolvedTheme(headline).font(FontRole::body).pointSizeF());
            EXPECT_EQ(expected.samples(*page), expected.count);
            // Leaves the page without a parent, so that the unique_ptr alone deletes it when the
            // round ends.
            page->setParent(nullptr);
        }
    }
    // A set drops duplicates, so equal sizes mean that no two pages share an id. With 16 pages and
    // one repeated id the set would hold 15.
    EXPECT_EQ(ids.size(), static_cast<qsizetype>(previews.size()));
}

// Builds the same page twice and changes one copy. A view model shared between builds would carry
// the tick over to the other page.
TEST(ControlPreviews, EachBuildHasItsOwnViewModels) {
    std::unique_ptr<QWidget> first(makeThemedCheckboxPreview());
    std::unique_ptr<QWidget> second(makeThemedCheckboxPreview());
    // The test leans on the page's sample order: the first checkbox has to be enabled and start
    // unchecked, and the last has to be the disabled, checked one. Rearranging the samples means
    // changing this test too.
    auto* box = first->findChildren<ThemedCheckbox*>().front();
    auto* twin = second->findChildren<ThemedCheckbox*>().front();
    // Compares the pointers first, since the state checks below would mean nothing if both boxes
    // used one view model.
    ASSERT_NE(box->viewModel(), twin->viewModel());
    box->viewModel()->toggle();
    EXPECT_EQ(box->viewModel()->state(), CheckboxState::checked);
    EXPECT_EQ(twin->viewModel()->state(), CheckboxState::unchecked);
    // The disabled sample stays checked whatever is tapped.
    auto* disabled = first->findChildren<ThemedCheckbox*>().back();
    // Calls the view model directly, past the widget, so the refusal has to come from the view
    // model itself.
    disabled->viewModel()->toggle();
    EXPECT_EQ(disabled->viewModel()->state(), CheckboxState::checked);
}

// Pins the starting values of two pages, read through the view models of their samples.
TEST(ControlPreviews, TheRadioPageStartsOnWeeklyAndTheStepperPageClampsNothing) {
    std::unique_ptr<QWidget> radio(makeThemedRadioGroupPreview());
    auto* group = radio->findChild<ThemedRadioGroup*>();
    ASSERT_NE(group, nullptr);
    // The index counts from zero, so 1 is the second of the four options.
    EXPECT_EQ(group->viewModel()->selectedIndex(), 1);
    EXPECT_EQ(group->viewModel()->optionCount(), 4);
    EXPECT_EQ(group->accessibleName(), QStringLiteral("Digest frequency"));
    std::unique_ptr<QWidget> steppers(makeThemedStepperPreview());
    const auto views = steppers->findChildren<ThemedStepper*>();
    // Guards the at(1) and at(2) calls below, which need three views to be present.
    ASSERT_EQ(views.size(), 3);
    // A stepper's view model clamps its starting value into the range, so finding 60 here shows
    // that the sample's range contains it.
    EXPECT_EQ(views.at(1)->viewModel()->value(), 60);
    EXPECT_EQ(views.at(2)->viewModel()->model().step, 100);
}

} // namespace
