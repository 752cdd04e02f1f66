// The further preview pages of the control wrappers, sample by sample: the
// state pages disable only their second sample, and the samples start from
// their fixed values, items and labels.
#include "ControlTestSupport.h"

#include "PeloxComponents/Kit/Themed/Controls/ControlPreviews.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedButton.h"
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

#include <QCalendarWidget>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

// Each block builds one page, checks the number of samples and then compares the first with the
// second by position. The count is asserted because at() needs a valid index. On the last page,
// the toggles, there are four samples and the first two are the enabled ones.
TEST(ControlPreviewPages, StatePagesDisableOnlyTheirSecondSample) {
    std::unique_ptr<QWidget> buttons(makeThemedButtonStatesPreview());
    const auto buttonViews = buttons->findChildren<ThemedButton*>();
    ASSERT_EQ(buttonViews.size(), 2);
    EXPECT_TRUE(buttonViews.at(0)->canAct());
    EXPECT_FALSE(buttonViews.at(1)->canAct());
    // Only the relation is fixed: the disabled look has to be fainter, whatever the exact opacity
    // is.
    EXPECT_LT(buttonViews.at(1)->look().opacity, buttonViews.at(0)->look().opacity);

    std::unique_ptr<QWidget> links(makeThemedLinkStatesPreview());
    const auto linkViews = links->findChildren<ThemedLink*>();
    ASSERT_EQ(linkViews.size(), 2);
    EXPECT_TRUE(linkViews.at(0)->canAct());
    EXPECT_FALSE(linkViews.at(1)->canAct());

    std::unique_ptr<QWidget> menus(makeThemedMenuStatesPreview());
    const auto menuViews = menus->findChildren<ThemedMenu*>();
    ASSERT_EQ(menuViews.size(), 2);
    EXPECT_TRUE(menuViews.at(0)->canAct());
    EXPECT_FALSE(menuViews.at(1)->canAct());
    // Dimming goes with the refusal to act; a disabled menu should be recognisable before it is
    // clicked.
    EXPECT_LT(menuViews.at(1)->look().opacity, menuViews.at(0)->look().opacity);

    std::unique_ptr<QWidget> groups(makeThemedControlGroupStatesPreview());
    const auto groupViews = groups->findChildren<ThemedControlGroup*>();
    ASSERT_EQ(groupViews.size(), 2);
    // A group is checked through the controls it holds, since disabling the group must reach each
    // of them and not just the frame around them.
    for (QWidget* control : groupViews.at(0)->controls()) {
        EXPECT_TRUE(control->isEnabled());
    }
    for (QWidget* control : groupViews.at(1)->controls()) {
        EXPECT_FALSE(control->isEnabled());
    }

    std::unique_ptr<QWidget> shares(makeThemedShareLinkStatesPreview());
    const auto shareViews = shares->findChildren<ThemedShareLink*>();
    ASSERT_EQ(shareViews.size(), 2);
    EXPECT_TRUE(shareViews.at(0)->canAct());
    EXPECT_FALSE(shareViews.at(1)->canAct());
    // The label shows that the second sample really is the one meant to be disabled, and not a
    // swapped pair.
    EXPECT_EQ(shareViews.at(1)->look().title, QStringLiteral("Disabled"));

    std::unique_ptr<QWidget> edits(makeThemedEditButtonStatesPreview());
    const auto editViews = edits->findChildren<ThemedEditButton*>();
    ASSERT_EQ(editViews.size(), 2);
    EXPECT_TRUE(editViews.at(0)->canAct());
    EXPECT_FALSE(editViews.at(1)->canAct());

    std::unique_ptr<QWidget> renames(makeThemedRenameButtonStatesPreview());
    const auto renameViews = renames->findChildren<ThemedRenameButton*>();
    ASSERT_EQ(renameViews.size(), 2);
    EXPECT_TRUE(renameViews.at(0)->canAct());
    EXPECT_FALSE(renameViews.at(1)->canAct());

    std::unique_ptr<QWidget> pastes(makeThemedPasteButtonStatesPreview());
    const auto pasteViews = pastes->findChildren<ThemedPasteButton*>();
    ASSERT_EQ(pasteViews.size(), 2);
    // The paste samples are compared by the flag in their models and not through canAct as the
    // buttons above.
    EXPECT_FALSE(pasteViews.at(0)->viewModel()->model().isDisabled);
    EXPECT_TRUE(pasteViews.at(1)->viewModel()->model().isDisabled);

    // The disabled stepper takes no input and shows its 5; the disabled
    // toggles keep their state.
    std::unique_ptr<QWidget> steppers(makeThemedStepperStatesPreview());
    const auto stepperViews = steppers->findChildren<ThemedStepper*>();
    ASSERT_EQ(stepperViews.size(), 2);
    EXPECT_TRUE(stepperViews.at(0)->isEnabled());
    EXPECT_FALSE(stepperViews.at(1)->isEnabled());
    // The value is still readable from the view model while the widget is disabled.
    EXPECT_EQ(stepperViews.at(1)->viewModel()->value(), 5);
    std::unique_ptr<QWidget> toggles(makeThemedToggleStatesPreview());
    const auto toggleViews = toggles->findChildren<ThemedToggle*>();
    // The four samples are on and off while enabled, then on and off while disabled, so that both
    // states are covered either way.
    ASSERT_EQ(toggleViews.size(), 4);
    // Starting state by index, needed because toggle() below overwrites what the samples began
    // with.
    const bool startsOn[] = {true, false, true, false};
    for (int index = 0; index < 4; ++index) {
        // Toggling goes to the view model, past the widget, so the refusal has to sit in the view
        // model itself. Sample 0 starts on and ends off; sample 2 also starts on but is disabled
        // and stays on.
        toggleViews.at(index)->viewModel()->toggle();
        // Enabled ones flip, disabled ones keep their state.
        EXPECT_EQ(toggleViews.at(index)->viewModel()->isOn(), index < 2 ? !startsOn[index] : startsOn[index]);
    }
}

TEST(ControlPreviewPages, SamplesStartFromTheirFixedValues) {
    // Colour pickers: half-transparent blue with an opacity control, then an
    // opaque one without; the disabled picker is gray.
    std::unique_ptr<QWidget> opacity(makeThemedColorPickerOpacitySupportPreview());
    const auto opacityViews = opacity->findChildren<ThemedColorPicker*>();
    ASSERT_EQ(opacityViews.size(), 2);
    // QColor keeps its channels as integers, so one half does not come back exactly and a small
    // tolerance is needed.
    EXPECT_NEAR(opacityViews.at(0)->viewModel()->selectedColor().alphaF(), 0.5, 0.01);
    EXPECT_TRUE(opacityViews.at(0)->viewModel()->model().supportsOpacity);
    EXPECT_FALSE(opacityViews.at(1)->viewModel()->model().supportsOpacity);
    // alpha() runs from 0 to 255, so 255 is fully opaque. The missing opacity control and the
    // opaque colour belong together: a user could not correct a transparent colour there.
    EXPECT_EQ(opacityViews.at(1)->viewModel()->selectedColor().alpha(), 255);
    std::unique_ptr<QWidget> pickerStates(makeThemedColorPickerStatesPreview());
    const auto stateViews = pickerStates->findChildren<ThemedColorPicker*>();
    ASSERT_EQ(stateViews.size(), 2);
    EXPECT_NE(stateViews.at(0)->viewModel()->selectedColor(), stateViews.at(1)->viewModel()->selectedColor());
    // Gray is recognised by its low saturation instead of an exact colour, so the shade may change
    // without touching the test. A blue or red sample would lie well above 0.1.
    EXPECT_LT(stateViews.at(1)->viewModel()->selectedColor().hsvSaturationF(), 0.1);

    // Steppers: the price moves by 50 and stays inside 0 to 1000.
    std::unique_ptr<QWidget> ranges(makeThemedStepperRangesPreview());
    const auto rangeViews = ranges->findChildren<ThemedStepper*>();
    ASSERT_EQ(rangeViews.size(), 3);
    EXPECT_EQ(rangeViews.at(1)->viewModel()->value(), 2000);
    // The range is closed, so both 2000 and 2030 can be chosen, and the sample starts on its lower
    // end. The extra parentheses keep the comma in the braces from splitting the macro arguments.
    EXPECT_EQ(rangeViews.at(1)->viewModel()->model().range, (ClosedRange<int>{2000, 2030}));
    ThemedStepperViewModel* price = rangeViews.at(2)->viewModel();
    EXPECT_EQ(price->value(), 500);
    // One step up from 500 gives 550, which shows the step size in use and not just the number
    // stored in the model.
    price->increment();
    EXPECT_EQ(price->value(), 550);

    // Sliders: only sliders with a readout show it; the temperature reads
    // with two decimals since it has no step.
    std::unique_ptr<QWidget> values(makeThemedSlidersWithValuesPreview());
    const auto sliderViews = values->findChildren<ThemedSlider*>();
    ASSERT_EQ(sliderViews.size(), 2);
    EXPECT_EQ(sliderViews.at(1)->viewModel()->model().value, 72);
    // The readout is computed from the model alone, so it can be checked without painting the
    // slider.
    EXPECT_EQ(sliderReadout(sliderViews.at(1)->viewModel()->model()), QStringLiteral("72.00"));

    // Pickers: the segmented one opens on "B", the sizes on "1" each with
    // its own view model.
    std::unique_ptr<QWidget> styles(makeThemedPickerStylesPreview());
    // The segmented picker is the last one on the page. The widget hands out its view model as a
    // base type that does not know the value type, so the cast also checks that the options are
    // strings; it gives null for any other type.
    auto* segmented = dynamic_cast<ThemedPickerViewModel<QString>*>(styles->findChildren<ThemedPicker*>().back()->viewModel());
    ASSERT_NE(segmented, nullptr);
    EXPECT_EQ(segmented->model().selection, QStringLiteral("B"));
    std::unique_ptr<QWidget> sizes(makeThemedPickerSizesPreview());
    const auto sizeViews = sizes->findChildren<ThemedPicker*>();
    ASSERT_EQ(sizeViews.size(), 3);
    auto* first = dynamic_cast<ThemedPickerViewModel<QString>*>(sizeViews.at(0)->viewModel());
    auto* second = dynamic_cast<ThemedPickerViewModel<QString>*>(sizeViews.at(1)->viewModel());
    // Both casts are checked in one assertion because the lines after it use both pointers.
    ASSERT_TRUE(first && second);
    // Only the first sample is changed. Were the view model shared, the second would now read "3"
    // as well and not "1".
    first->updateSelection(QStringLiteral("3"));
    EXPECT_EQ(second->model().selection, QStringLiteral("1"));

    // Radio groups: "Medium" in a row, "System" (id "auto") stacked.
    std::unique_ptr<QWidget> sizeGroup(makeThemedRadioGroupSizeGroupPreview());
    auto* row = sizeGroup->findChild<ThemedRadioGroup*>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->groupLayout(), RadioGroupLayout::horizontal);
    // Indexes count from zero, so 1 is the middle one of the sizes.
    EXPECT_EQ(row->viewModel()->selectedIndex(), 1);
    // The group's heading has to reach assistive technology too, so it is checked as the
    // accessible name.
    EXPECT_EQ(row->accessibleName(), QStringLiteral("Size"));
    std::unique_ptr<QWidget> appearance(makeThemedRadioGroupAppearanceGroupPreview());
    auto* stacked = appearance->findChild<ThemedRadioGroup*>();
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(stacked->groupLayout(), RadioGroupLayout::vertical);
    // Asserted and not just expected, because the next line reads the option at that same index.
    ASSERT_EQ(stacked->viewModel()->selectedIndex(), 2);
    EXPECT_EQ(stacked->viewModel()->optionAt(2).label, QStringLiteral("System"));
}

TEST(ControlPreviewPages, ContentPagesCarryTheirItemsAndLabels) {
    // Share links: a URL, a text and a URL with a subject, no message.
    std::unique_ptr<QWidget> content(makeThemedShareLinkContentTypesPreview());
    const auto shares = content->findChildren<ThemedShareLink*>();
    ASSERT_EQ(shares.size(), 3);
    // An item is either a text or an address, and isText() tells which; the clipboard and mail
    // functions handle the two differently.
    EXPECT_FALSE(shares.at(0)->item().isText());
    EXPECT_TRUE(shares.at(1)->item().isText());
    // Goes through the function that copying uses, so the check covers what a user would paste,
    // unchanged by any encoding.
    EXPECT_EQ(shareClipboardText(shares.at(1)->item()), QStringLiteral("Check out this great content!"));
    EXPECT_EQ(shares.at(2)->item().subject, QStringLiteral("Check this out!"));
    for (auto* share : shares) {
        EXPECT_FALSE(share->item().message.has_value());
    }
    // The icon-only link shows no text.
    std::unique_ptr<QWidget> icons(makeThemedShareLinkIconVariationsPreview());
    const auto iconViews = icons->findChildren<ThemedShareLink*>();
    ASSERT_EQ(iconViews.size(), 3);
    // The text is empty here, so the symbol is all that is left to show.
    EXPECT_TRUE(iconViews.at(1)->look().title.isEmpty());
    EXPECT_EQ(iconViews.at(2)->look().symbol, QStringLiteral("square.and.arrow.up.circle.fill"));

    // Menus: an empty title leaves the symbol alone; the destructive item is marked.
    std::unique_ptr<QWidget> menus(makeThemedMenusWithIconsPreview());
    const auto menuViews = menus->findChildren<ThemedMenu*>();
    ASSERT_EQ(menuViews.size(), 3);
    EXPECT_TRUE(menuViews.at(2)->viewModel()->model().title.isEmpty());
    // With no title the icon is the only thing that identifies the menu, so it must be set.
    EXPECT_EQ(menuViews.at(2)->viewModel()->model().icon, QStringLiteral("gear"));
    const auto moreItems = menuViews.at(1)->menu()->actions();
    // Separators are actions as well and count here: two items, the separator at index 2 and the
    // destructive item at index 3.
    ASSERT_EQ(moreItems.size(), 4);
    EXPECT_TRUE(moreItems.at(2)->isSeparator());
    // The mark is a property looked up by name at run time. If it was never set, the lookup gives
    // an invalid value that converts to false, so ordinary items need no property of their own.
    EXPECT_TRUE(moreItems.at(3)->property("destructive").toBool());
    EXPECT_FALSE(moreItems.at(0)->property("destructive").toBool());

    // The date picker styles page scrolls and shows a calendar.
    std::unique_ptr<QWidget> dates(makeThemedDatePickerStylesPreview());
    // The page itself has to be the scroll area, not merely contain one, since the cast is made on
    // the outermost widget.
    EXPECT_NE(qobject_cast<QScrollArea*>(dates.get()), nullptr);
    // The search goes through the whole page and expects exactly one calendar, so only one sample
    // may have it built in place.
    EXPECT_EQ(dates->findChildren<QCalendarWidget*>().size(), 1);

    // The settings list: two sections of three and two toggles.
    std::unique_ptr<QWidget> list(makeThemedToggleSettingsListPreview());
    QStringList headers;
    // Headers are found by object name, so the labels of the toggles do not end up in the list.
    for (auto* header : list->findChildren<QLabel*>(QStringLiteral("preview-section-header"))) {
        headers.append(header->text());
    }
    EXPECT_EQ(headers, QStringList({"General", "Privacy"}));
    const auto sections = list->findChildren<QWidget*>(QStringLiteral("preview-section"));
    ASSERT_EQ(sections.size(), 2);
    // The search starts at the section and not at the page, so this also shows that the toggles
    // sit inside the right section. Three and two add up to the five toggles the page table
    // expects.
    EXPECT_EQ(sections.at(0)->findChildren<ThemedToggle*>().size(), 3);
    EXPECT_EQ(sections.at(1)->findChildren<ThemedToggle*>().size(), 2);
    // The third toggle of the first section starts off.
    EXPECT_FALSE(sections.at(0)->findChildren<ThemedToggle*>().at(2)->viewModel()->isOn());

    // The large button spans the page; the two small ones share one row.
    std::unique_ptr<QWidget> sizes(makeThemedButtonSizesPreview());
    // The page is declared before the window, so the window is destroyed first; see the last line
    // of this test for what follows from that.
    ControlWindow host;
    host.add(sizes.get());
    host.show();
    // Positions and widths mean nothing until the layout has run in a visible window, so the test
    // waits for that before it measures.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    const auto buttonViews = sizes->findChildren<ThemedButton*>();
    ASSERT_EQ(buttonViews.size(), 3);
    // Equal vertical centres put the two small buttons in one row even if their heights differ.
    EXPECT_EQ(buttonViews.at(0)->geometry().center().y(), buttonViews.at(1)->geometry().center().y());
    // Compared with the sum of both small buttons, so the large one has to stretch; merely being
    // somewhat wider than its neighbours is not enough.
    EXPECT_GT(buttonViews.at(2)->width(), buttonViews.at(0)->width() + buttonViews.at(1)->width());
    // Gives the page back to the unique_ptr. If it were still a child when the window is
    // destroyed, the window would delete it and the unique_ptr would delete it a second time.
    sizes->setParent(nullptr);
}

} // namespace
