// The further preview pages of the control wrappers: every page builds under
// two themes with its headline and its samples, and the variant pages run
// over every case in order under its name.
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
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

// Counts the widgets of one type anywhere below the page, not just its direct children. Each
// instantiation has the same plain function signature, which lets the table below store it as a
// function pointer next to the expected number.
template <typename Widget>
int pageCount(QWidget& page) {
    return static_cast<int>(page.findChildren<Widget*>().size());
}

// Collects caption texts in the order findChildren returns them, which follows the order of the
// children in the widget tree. Captions are picked by object name, so headlines and the labels
// inside controls stay out.
QStringList captionsOf(QWidget& page) {
    QStringList captions;
    for (auto* label : page.findChildren<QLabel*>(QStringLiteral("preview-caption"))) {
        captions.append(label->text());
    }
    return captions;
}

// One expected page. The entries are matched to the real list by position, so the order of the
// table matters as much as its contents.
struct PageCase {
    const char* id;
    const char* headline;  // empty: the page has none
    // Instantiation of pageCount for the control type the page is about; it is handed the built
    // page and its result is compared with count.
    int (*samples)(QWidget&);
    int count;
};

TEST(ControlPreviewPages, EveryFurtherPageBuildsUnderBothThemesWithItsHeadlineAndSamples) {
    // The rows stand in the same order as themedControlPreviewPages returns its entries. A page
    // that is added, removed or moved there needs the same change here, or the rows after it are
    // compared with the wrong page.
    const PageCase cases[] = {
        {"themed-button.button-variants", "Button Variants", pageCount<ThemedButton>, 5},
        {"themed-button.button-sizes", "Button Sizes", pageCount<ThemedButton>, 3},
        {"themed-button.buttons-with-icons", "With Icons", pageCount<ThemedButton>, 4},
        {"themed-button.button-states", "Button States", pageCount<ThemedButton>, 2},
        {"themed-checkbox.checkbox-sizes", "Sizes", pageCount<ThemedCheckbox>, 3},
        {"themed-checkbox.rich-labels", "Rich Labels", pageCount<ThemedCheckbox>, 2},
        {"themed-color-picker.color-picker-variants", "Color Picker Variants", pageCount<ThemedColorPicker>, 3},
        {"themed-color-picker.color-picker-sizes", "Color Picker Sizes", pageCount<ThemedColorPicker>, 3},
        {"themed-color-picker.opacity-support", "Opacity Support", pageCount<ThemedColorPicker>, 2},
        {"themed-color-picker.color-picker-states", "Color Picker States", pageCount<ThemedColorPicker>, 2},
        {"themed-control-group.control-group-styles", "Control Group Styles", pageCount<ThemedControlGroup>, 2},
        {"themed-control-group.icon-control-groups", "Icon Control Groups", pageCount<ThemedControlGroup>, 3},
        {"themed-control-group.use-cases", "Use Cases", pageCount<ThemedControlGroup>, 3},
        {"themed-control-group.control-group-states", "Control Group States", pageCount<ThemedControlGroup>, 2},
        {"themed-date-picker.date-picker-styles", "DatePicker Styles", pageCount<ThemedDatePicker>, 3},
        {"themed-date-picker.date-picker-sizes", "DatePicker Sizes", pageCount<ThemedDatePicker>, 3},
        {"themed-date-picker.display-components", "Display Components", pageCount<ThemedDatePicker>, 3},
        {"themed-edit-button.edit-button-variants", "Edit Button Variants", pageCount<ThemedEditButton>, 3},
        {"themed-edit-button.edit-button-sizes", "Edit Button Sizes", pageCount<ThemedEditButton>, 3},
        {"themed-edit-button.edit-button-states", "Edit Button States", pageCount<ThemedEditButton>, 2},
        {"themed-link.link-variants", "Link Variants", pageCount<ThemedLink>, 5},
        {"themed-link.link-sizes", "Link Sizes", pageCount<ThemedLink>, 3},
        {"themed-link.links-with-icons", "Links with Icons", pageCount<ThemedLink>, 4},
        {"themed-link.link-states", "Link States", pageCount<ThemedLink>, 2},
        {"themed-menu.menu-variants", "Menu Variants", pageCount<ThemedMenu>, 4},
        {"themed-menu.menu-sizes", "Menu Sizes", pageCount<ThemedMenu>, 3},
        {"themed-menu.menus-with-icons", "Menus with Icons", pageCount<ThemedMenu>, 3},
        {"themed-menu.menu-states", "Menu States", pageCount<ThemedMenu>, 2},
        {"themed-paste-button.paste-button-variants", "Paste Button Variants", pageCount<ThemedPasteButton>, 3},
        {"themed-paste-button.paste-button-sizes", "Paste Button Sizes", pageCount<ThemedPasteButton>, 3},
        {"themed-paste-button.content-types", "Content Types", pageCount<ThemedPasteButton>, 3},
        {"themed-paste-button.paste-button-states", "Paste Button States", pageCount<ThemedPasteButton>, 2},
        {"themed-picker.picker-styles", "Picker Styles", pageCount<ThemedPicker>, 2},
        {"themed-picker.picker-sizes", "Picker Sizes", pageCount<ThemedPicker>, 3},
        {"themed-radio-group.size-group", "Size", pageCount<ThemedRadioGroup>, 1},
        {"themed-radio-group.appearance-group", "Appearance", pageCount<ThemedRadioGroup>, 1},
        {"themed-rename-button.rename-button-variants", "Rename Button Variants", pageCount<ThemedRenameButton>, 3},
        {"themed-rename-button.rename-button-sizes", "Rename Button Sizes", pageCount<ThemedRenameButton>, 3},
        {"themed-rename-button.rename-button-states", "Rename Button States", pageCount<ThemedRenameButton>, 2},
        {"themed-share-link.share-link-variants", "Share Link Variants", pageCount<ThemedShareLink>, 3},
        {"themed-share-link.share-link-sizes", "Share Link Sizes", pageCount<ThemedShareLink>, 3},
        {"themed-share-link.content-types", "Content Types", pageCount<ThemedShareLink>, 3},
        {"themed-share-link.icon-variations", "Icon Variations", pageCount<ThemedShareLink>, 3},
        {"themed-share-link.share-link-states", "Share Link States", pageCount<ThemedShareLink>, 2},
        {"themed-slider.slider-variants", "Slider Variants", pageCount<ThemedSlider>, 3},
        {"themed-slider.slider-sizes", "Slider Sizes", pageCount<ThemedSlider>, 3},
        {"themed-slider.sliders-with-values", "Sliders with Values", pageCount<ThemedSlider>, 2},
        {"themed-stepper.stepper-variants", "Stepper Variants", pageCount<ThemedStepper>, 3},
        {"themed-stepper.stepper-sizes", "Stepper Sizes", pageCount<ThemedStepper>, 3},
        {"themed-stepper.stepper-ranges", "Different Ranges", pageCount<ThemedStepper>, 3},
        {"themed-stepper.stepper-states", "Stepper States", pageCount<ThemedStepper>, 2},
        {"themed-toggle.toggle-settings-list", "", pageCount<ThemedToggle>, 5},
        {"themed-toggle.toggle-sizes", "Toggle Sizes", pageCount<ThemedToggle>, 3},
        {"themed-toggle.toggle-states", "Toggle States", pageCount<ThemedToggle>, 4},
    };
    const ThemedPreviewList pages = themedControlPreviewPages();
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(pages.size(), std::size(cases));
    QSet<QString> ids;
    // Ids of the wrappers themselves. A page id is the wrapper id, a dot and the page name, so
    // "themed-link.link-sizes" is cut at the first dot and "themed-link" is looked up in this set.
    QSet<QString> galleryIds;
    for (const ThemedPreviewEntry& gallery : themedControlPreviews()) {
        galleryIds.insert(gallery.id);
    }
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const ThemedPreviewEntry& entry = pages[index];
        const PageCase& expected = cases[index];
        SCOPED_TRACE(expected.id);
        EXPECT_EQ(entry.id, QString::fromLatin1(expected.id));
        // Every further page belongs to a wrapper of the gallery list.
        EXPECT_TRUE(galleryIds.contains(entry.id.section(QLatin1Char('.'), 0, 0)));
        // Tests the first character: an empty headline string marks a page that shows none.
        // Otherwise the entry title and the headline on the page must both equal the expected
        // text.
        if (*expected.headline) {
            EXPECT_EQ(entry.title, QString::fromLatin1(expected.headline));
        } else {
            // A page without a headline still needs a title for its entry in the list.
            EXPECT_FALSE(entry.title.isEmpty());
        }
        // A set drops duplicates, so comparing its size with the number of pages after the loop
        // shows that no id is used twice.
        ids.insert(entry.id);
        // Every page is built anew for each theme, so nothing carries over from the first round to
        // the second. The second theme has its own name and another size argument, which lets the
        // font check below notice a headline that ignores the theme.
        for (const ThemePointer& theme : {controlTheme(), controlTheme(QStringLiteral("control-test-large"), 20)}) {
            ControlWindow host(theme);
            // build() hands over a page without an owner, so it is held here. The window is
            // created first and the page after it, and the page therefore goes away before the
            // window.
            std::unique_ptr<QWidget> page(entry.build());
            ASSERT_NE(page, nullptr);
            host.add(page.get());
            host.show();
            // Looked up by object name; it stays null on the page without a headline, which is why
            // the branches differ.
            auto* headline = page->findChild<QLabel*>(QStringLiteral("preview-headline"));
            if (*expected.headline) {
                ASSERT_NE(headline, nullptr);
                EXPECT_EQ(headline->text(), QString::fromLatin1(expected.headline));
                // The expected size is taken from the theme the label itself resolves to, not from
                // a fixed number, so the same line serves both themes. It holds only if the label
                // has picked up the theme of the window it was added to.
                EXPECT_EQ(headline->font().pointSizeF(), resolvedTheme(headline).font(FontRole::headline).pointSizeF());
            } else {
                EXPECT_EQ(headline, nullptr);
            }
            // For the link variants page, for instance, this calls pageCount<ThemedLink> and
            // expects 5. Controls of other types on the page do not count.
            EXPECT_EQ(expected.samples(*page), expected.count);
            // Takes the page out of the window again, which leaves the unique_ptr as its only
            // owner.
            page->setParent(nullptr);
        }
    }
    EXPECT_EQ(ids.size(), static_cast<qsizetype>(pages.size()));
}

// Reads the samples back through findChildren, whose order follows the widget tree. Comparing
// whole lists therefore checks the names, their number and their order at once. The pages are
// neither shown nor put in a window, since only models and looks are read.
TEST(ControlPreviewPages, VariantPagesShowEveryCaseInOrderUnderItsName) {
    std::unique_ptr<QWidget> buttons(makeThemedButtonVariantsPreview());
    QStringList titles;
    for (auto* button : buttons->findChildren<ThemedButton*>()) {
        titles.append(button->viewModel()->model().title);
        // The destructive sample gets its appearance from the variant; none of the samples may
        // carry a button role on top of it.
        EXPECT_FALSE(button->viewModel()->model().role.has_value());
    }
    EXPECT_EQ(titles, QStringList({"Primary", "Secondary", "Tertiary", "Destructive", "Ghost"}));

    std::unique_ptr<QWidget> links(makeThemedLinkVariantsPreview());
    // The same list is used for one page after another and has to be emptied, or the previous
    // names would lead the next comparison.
    titles.clear();
    // The title is appended before the look is checked, so titles.back() is the name of the link
    // at hand. The expectation is true for "Underlined" and false for the other four.
    for (auto* link : links->findChildren<ThemedLink*>()) {
        titles.append(link->viewModel()->model().title);
        // Only the underlined variant underlines.
        EXPECT_EQ(link->look().underlined, titles.back() == QStringLiteral("Underlined"));
    }
    EXPECT_EQ(titles, QStringList({"Primary", "Secondary", "Accent", "Underlined", "Subtle"}));

    std::unique_ptr<QWidget> menus(makeThemedMenuVariantsPreview());
    titles.clear();
    for (auto* menu : menus->findChildren<ThemedMenu*>()) {
        titles.append(menu->viewModel()->model().title);
        // Each sample has a filled menu of its own, so none of the variants opens an empty one.
        EXPECT_EQ(menu->menu()->actions().size(), 3);
    }
    EXPECT_EQ(titles, QStringList({"Primary", "Secondary", "Tertiary", "Ghost"}));

    std::unique_ptr<QWidget> pickers(makeThemedColorPickerVariantsPreview());
    titles.clear();
    // Colour pickers carry a label in their model where buttons, links and menus have a title.
    for (auto* picker : pickers->findChildren<ThemedColorPicker*>()) {
        titles.append(picker->viewModel()->model().label);
    }
    EXPECT_EQ(titles, QStringList({"Primary", "Secondary", "Accent"}));

    std::unique_ptr<QWidget> shares(makeThemedShareLinkVariantsPreview());
    titles.clear();
    for (auto* share : shares->findChildren<ThemedShareLink*>()) {
        // Read from the look and not from a model: a share link gets its text from the label it is
        // built with, and the look is where that text ends up.
        titles.append(share->look().title);
    }
    EXPECT_EQ(titles, QStringList({"Primary", "Secondary", "Accent"}));

    std::unique_ptr<QWidget> steppers(makeThemedStepperVariantsPreview());
    titles.clear();
    for (auto* stepper : steppers->findChildren<ThemedStepper*>()) {
        titles.append(stepper->viewModel()->model().label);
        // All the samples start at the same value, so they differ in name and variant only.
        EXPECT_EQ(stepper->viewModel()->value(), 5);
    }
    EXPECT_EQ(titles, QStringList({"Primary", "Secondary", "Accent"}));

    // Captioned cells: the slider variants at 0.5, the control group styles.
    std::unique_ptr<QWidget> sliders(makeThemedSliderVariantsPreview());
    EXPECT_EQ(captionsOf(*sliders), QStringList({"Primary", "Secondary", "Accent"}));
    // The samples have the same value too. The exact comparison is sound because 0.5 can be held
    // in a double without rounding.
    for (auto* slider : sliders->findChildren<ThemedSlider*>()) {
        EXPECT_EQ(slider->viewModel()->model().value, 0.5);
    }
    std::unique_ptr<QWidget> groups(makeThemedControlGroupStylesPreview());
    // These names are captions beside the samples, not titles of the groups, so they are read from
    // the labels. Two captions go with the two groups this page has in the table above.
    EXPECT_EQ(captionsOf(*groups), QStringList({"Automatic", "Navigation"}));
    std::unique_ptr<QWidget> uses(makeThemedControlGroupUseCasesPreview());
    EXPECT_EQ(captionsOf(*uses), QStringList({"Text Formatting", "Navigation", "View Options"}));
    std::unique_ptr<QWidget> pastes(makeThemedPasteButtonContentTypesPreview());
    // Each caption names the kind of content its paste button takes; the order is that of the
    // cells on the page.
    EXPECT_EQ(captionsOf(*pastes), QStringList({"Text", "Image", "URL"}));
}

} // namespace
