// Each control driven as a user would: clicks, keys and choices reach the
// view models, once per change.
#include "ControlTestSupport.h"

#include "PeloxComponents/Kit/Themed/Controls/ThemedButton.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedCheckbox.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedColorPicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedControlGroup.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedDatePicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedMenu.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedPicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedRadioGroup.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedSlider.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedStepper.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedToggle.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QListWidget>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

// Searches all descendants, not just direct children, and matches both the object name and the
// type. The result is the first match, or null if there is none, so a name looked up here should
// occur once per type in the window.
template <typename Widget>
Widget* childNamed(QWidget& root, const char* name) {
    return root.findChild<Widget*>(QString::fromLatin1(name));
}

TEST(ControlWidgets, AButtonRunsItsActionOncePerClickAndNotWhileDisabled) {
    ControlWindow host;
    int runs = 0;
    // The host window is the parent and deletes the button when the host goes out of scope, so no
    // test here deletes its controls.
    auto* button = host.add(new ThemedButton(QStringLiteral("Save"), ThemedButtonTheme::defaultTheme(), [&] { ++runs; },
                                             &host.window));
    host.show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    // The last field is the disabled flag. The button must take it over during this call, because
    // the next line checks it without running the event loop.
    button->viewModel()->setModel({QStringLiteral("Save"), std::nullopt, std::nullopt, true});
    EXPECT_FALSE(button->isEnabled());
    // Qt does not deliver mouse presses to a disabled widget, so the count stays at 1.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
}

TEST(ControlWidgets, ACheckboxClickTogglesAndTheBooleanAdapterWritesBack) {
    ControlWindow host;
    bool isOn = false;
    // The binding pairs the current value with a function that writes a new one. The checkbox
    // starts from false, and each click hands the new bool to the function, which stores it in
    // isOn.
    auto* box = host.add(new ThemedCheckbox(QStringLiteral("Alerts"), ThemedBinding<bool>{isOn, [&](bool on) { isOn = on; }},
                                            ThemedCheckboxTheme::Size::regular, &host.window));
    host.show();
    // Anywhere on the row's width toggles the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    EXPECT_TRUE(isOn);
    EXPECT_EQ(box->viewModel()->state(), CheckboxState::checked);
    // From mixed, the next click gives checked, so isOn stays true. Only the click after that
    // unchecks the box and writes false.
    box->viewModel()->setState(CheckboxState::indeterminate);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(isOn);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(isOn);
}

TEST(ControlWidgets, ACheckboxFadesToItsNewStateOnlyWhileShown) {
    ControlWindow host;
    ThemedCheckboxViewModel viewModel(QStringLiteral("Alerts"), CheckboxState::unchecked);
    auto* box = host.add(new ThemedCheckbox(&viewModel, ThemedCheckboxTheme::Size::regular, &host.window));
    // Not on screen: the change shows at once.
    viewModel.setState(CheckboxState::checked);
    EXPECT_FALSE(box->isFading());
    host.show();
    viewModel.setState(CheckboxState::indeterminate);
    // The fade has to start inside setState, since no events are processed between the two lines.
    EXPECT_TRUE(box->isFading());
    // The animation needs a running event loop to advance. qWaitFor provides one and gives up
    // after its timeout, so a fade that never ends fails the test instead of hanging it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->isFading(); }));
}

// Covers the rule that only a real change of selection is reported: clicks on a disabled row and
// arrow keys with nowhere to go leave both the selection and the reports as they were.
TEST(ControlWidgets, RadioRowsChooseByClickAndTheGroupByArrowKeys) {
    ControlWindow host;
    std::vector<int> reports;
    // Nothing is selected at first, and the last field of the third option disables it.
    ThemedRadioGroupViewModel<int> viewModel(
        {{1, QStringLiteral("One")}, {2, QStringLiteral("Two")}, {3, QStringLiteral("Three"), std::nullopt, std::nullopt, true}},
        std::nullopt, false, [&](int id) { reports.push_back(id); });
    auto* group = host.add(new ThemedRadioGroup(&viewModel, ThemedRadioGroupTheme::Size::regular, RadioGroupLayout::vertical,
                                                std::nullopt, &host.window));
    host.show();
    EXPECT_EQ(group->accessibleName(), QStringLiteral("Radio group"));
    // Row names count from zero while the ids count from one, so radio-option-1 is the row with id
    // 2.
    QTest::mouseClick(childNamed<QAbstractButton>(host.window, "radio-option-1"), Qt::LeftButton);
    EXPECT_EQ(viewModel.selection(), 2);
    // The disabled option takes no click; the down arrow stops before it.
    QTest::mouseClick(childNamed<QAbstractButton>(host.window, "radio-option-2"), Qt::LeftButton);
    group->setFocus();
    // From 2, the only option further down is the disabled 3. The selection stays at 2 and does
    // not wrap round to 1.
    QTest::keyClick(group, Qt::Key_Down);
    EXPECT_EQ(viewModel.selection(), 2);
    QTest::keyClick(group, Qt::Key_Up);
    EXPECT_EQ(viewModel.selection(), 1);
    // Option 1 is the first, and Left does not wrap round to another one.
    QTest::keyClick(group, Qt::Key_Left);
    EXPECT_EQ(viewModel.selection(), 1);
    // Two reports for two clicks and three keys: the click on Two and the Up key are the only ones
    // that changed the selection.
    EXPECT_EQ(reports, (std::vector<int>{2, 1}));
    // New options rebuild the rows.
    viewModel.setOptions({{1, QStringLiteral("One")}});
    // The old rows need not be gone when setOptions returns, so the test keeps the event loop
    // running until a single button is left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return group->findChildren<QAbstractButton*>().size() == 1; }));
}

TEST(ControlWidgets, AToggleClickFlipsAndReportsOnce) {
    ControlWindow host;
    std::vector<bool> reports;
    ThemedToggleViewModel viewModel(QStringLiteral("Alerts"), false, [&](bool on) { reports.push_back(on); });
    auto* toggle = host.add(new ThemedToggle(&viewModel, ThemedToggleTheme::button(), &host.window));
    host.show();
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(viewModel.isOn());
    EXPECT_EQ(reports, std::vector<bool>{true});
    // Disabling keeps the toggle on; the click that follows must add no second report.
    viewModel.setModel({QStringLiteral("Alerts"), std::nullopt, std::nullopt, true});
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST(ControlWidgets, StepperButtonsStepWithinTheRangeAndReportOnce) {
    ControlWindow host;
    // With the range 0 to 10 and a step of 2, one step up from 8 lands exactly on the upper bound.
    int bound = 8;
    auto* stepper = host.add(new ThemedStepper(QStringLiteral("Legs"), ThemedBinding<int>{bound, [&](int value) { bound = value; }},
                                               {0, 10}, 2, ThemedStepperTheme::defaultTheme(), &host.window));
    host.show();
    auto* up = childNamed<QToolButton>(host.window, "stepper-increment");
    auto* down = childNamed<QToolButton>(host.window, "stepper-decrement");
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(bound, 10);
    // At the bound the button disables itself, so a user cannot step past 10.
    EXPECT_FALSE(up->isEnabled());
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(bound, 8);
    // The binding and the view model hold the same value after both steps, 8 to 10 and back to 8.
    EXPECT_EQ(stepper->viewModel()->value(), 8);
}

TEST(ControlWidgets, SliderKeysReportValuesAndAPressReportsEditing) {
    ControlWindow host;
    std::vector<double> values;
    std::vector<bool> editing;
    // The model holds the value 40, the range 0 to 100 and the step 10.
    ThemedSliderViewModel viewModel(ThemedSliderModel{40, {0, 100}, 10}, [&](double value) { values.push_back(value); },
                                    [&](bool isEditing) { editing.push_back(isEditing); });
    auto* view = host.add(new ThemedSlider(&viewModel, ThemedSliderTheme::withValue(), &host.window));
    host.show();
    auto* slider = childNamed<QSlider>(host.window, "slider");
    slider->setFocus();
    // One key press moves the slider by one step, from 40 to 50.
    QTest::keyClick(slider, Qt::Key_Right);
    // The braces make a list with the single value 50, not fifty zeros.
    EXPECT_EQ(values, std::vector<double>{50});
    EXPECT_EQ(childNamed<QLabel>(host.window, "slider-readout")->text(), QStringLiteral("50"));
    // Moving the model from code moves the slider and reports nothing.
    viewModel.setModel(ThemedSliderModel{80, {0, 100}, 10});
    // QSlider holds whole numbers, so its position counts steps from the lower end: (80 - 0) / 10
    // = 8.
    EXPECT_EQ(slider->value(), 8);
    EXPECT_EQ(values.size(), 1u);
    // A drag: the handle held down, then let go.
    slider->setSliderDown(true);
    // setSliderDown emits the same pressed and released signals as the mouse does, so editing
    // starts and ends without any pointer movement.
    slider->setSliderDown(false);
    EXPECT_EQ(editing, (std::vector<bool>{true, false}));
    // isVisibleTo asks whether the label would show if the slider view did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(childNamed<QLabel>(host.window, "slider-label")->isVisibleTo(view));
}

TEST(ControlWidgets, PickerStylesOfferTheOptionsAndEveryChoiceReports) {
    const std::vector<ThemedPickerOption<int>> options{{QStringLiteral("1"), 1}, {QStringLiteral("2"), 2},
                                                       {QStringLiteral("3"), 3}};
    ControlWindow host;
    std::vector<int> reports;
    // Three pickers in different styles share this one view model, so a choice in one must show in
    // the others without being reported again by them.
    ThemedPickerViewModel<int> viewModel(QStringLiteral("Count"), 1, [&](int value) { reports.push_back(value); });
    host.add(new ThemedPicker(&viewModel, ThemedPickerTheme::segmented(), options, &host.window));
    host.add(new ThemedPicker(&viewModel, ThemedPickerTheme::wheel(), options, &host.window));
    host.add(new ThemedPicker(&viewModel, ThemedPickerTheme::inline_(), options, &host.window));
    host.show();
    // Segments are numbered from zero, so picker-segment-2 is the third option, with the value 3.
    QTest::mouseClick(childNamed<QAbstractButton>(host.window, "picker-segment-2"), Qt::LeftButton);
    EXPECT_EQ(viewModel.model().selection, 3);
    // Every view of the view model follows.
    auto* menu = childNamed<QComboBox>(host.window, "picker-menu");
    EXPECT_EQ(menu->count(), 3);
    EXPECT_EQ(menu->currentIndex(), 2);
    auto* list = childNamed<QListWidget>(host.window, "picker-list");
    EXPECT_EQ(list->currentRow(), 2);
    // Item views take mouse events on their viewport, and visualItemRect is in viewport
    // coordinates, so the click has to go there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(viewModel.model().selection, 1);
    // One report per choice: the other views moved along each time but sent nothing back.
    EXPECT_EQ(reports, (std::vector<int>{3, 1}));
    // Disabled: the controls are blocked, the label keeps its colour.
    viewModel.setModel({QStringLiteral("Count"), 1, true});
    EXPECT_FALSE(menu->isEnabled());
    // Qt draws a disabled label in its greyed palette, so the label must stay enabled while the
    // controls beside it are not.
    EXPECT_TRUE(childNamed<QLabel>(host.window, "picker-label")->isEnabled());
}

TEST(ControlWidgets, ADatePickerChoiceReachesTheBindingAndShowingAModelWritesNothing) {
    ControlWindow host;
    const QDateTime start(QDate(2026, 3, 13), QTime(9, 30));
    QDateTime bound = start;
    int writes = 0;
    // A minimum after the selection: shown as given, the model's selection stays.
    host.add(new ThemedDatePicker(QStringLiteral("Expiry"),
                                  ThemedBinding<QDateTime>{start, [&](QDateTime date) {
                                                               bound = date;
                                                               ++writes;
                                                           }},
                                  start.addDays(3), ThemedDatePickerTheme::compact(), &host.window));
    host.show();
    // The minimum lies three days after the selection. A date field moves its own value up to such
    // a minimum and signals the move, which must not reach the binding as if the user had chosen
    // it.
    EXPECT_EQ(writes, 0);
    auto* field = childNamed<QDateTimeEdit>(host.window, "date-picker-field");
    // Stops the test here, as the lines below would otherwise use a null pointer.
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->calendarPopup());
    // Setting the date from code emits the same change signal as an edit by the user. Five days on
    // is past the minimum of three, so the date is taken unchanged.
    field->setDateTime(start.addDays(5));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(bound, start.addDays(5));
}

TEST(ControlWidgets, TheColourWellOpensTheDialogAndAChoiceReportsOnce) {
    ControlWindow host;
    std::vector<QColor> reports;
    // The window is the view model's parent and deletes it, unlike the view models that other
    // tests keep on the stack.
    auto* viewModel = ThemedColorPickerViewModel::withoutOpacity(QStringLiteral("Line"), QColor(10, 20, 30),
                                                                 [&](QColor color) { reports.push_back(color); }, &host.window);
    auto* picker = host.add(new ThemedColorPicker(viewModel, ThemedColorPickerTheme::defaultTheme(), &host.window));
    host.show();
    // The click has to return while the dialog is still open. A dialog run with its own blocking
    // loop would hold the test on this line.
    QTest::mouseClick(childNamed<QToolButton>(host.window, "color-well"), Qt::LeftButton);
    QColorDialog* dialog = picker->colorDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->testOption(QColorDialog::ShowAlphaChannel));
    dialog->setCurrentColor(QColor(200, 100, 0));
    // Picking a colour and accepting the dialog are two steps, yet together they must give a
    // single report.
    dialog->accept();
    EXPECT_EQ(viewModel->selectedColor(), QColor(200, 100, 0));
    EXPECT_EQ(reports, std::vector<QColor>{QColor(200, 100, 0)});
}

TEST(ControlWidgets, AMenuOpensItsItemsAndADisabledOneDoesNot) {
    ControlWindow host;
    auto* menu = host.add(new ThemedMenu(QStringLiteral("More"), ThemedMenuTheme::defaultTheme(),
                                         [](QMenu& items) { items.addAction(QStringLiteral("Duplicate")); }, &host.window));
    host.show();
    // The item is already there before the first click, so the menu is filled without having to be
    // opened.
    EXPECT_EQ(menu->menu()->actions().size(), 1);
    QTest::mouseClick(menu, Qt::LeftButton);
    EXPECT_TRUE(menu->menu()->isVisible());
    // An open popup takes the mouse input, and the last check needs a menu that was closed before
    // the second click.
    menu->menu()->hide();
    menu->viewModel()->setModel({QStringLiteral("More"), std::nullopt, true});
    QTest::mouseClick(menu, Qt::LeftButton);
    EXPECT_FALSE(menu->menu()->isVisible());
    EXPECT_FALSE(menu->menu()->isEnabled());
}

TEST(ControlWidgets, ADisabledGroupDisablesItsControlsUntilEnabledAgain) {
    ControlWindow host;
    auto* viewModel = ThemedControlGroupViewModel::disabled(&host.window);
    auto* group = host.add(new ThemedControlGroup(
        viewModel, ThemedControlGroupTheme::navigation(),
        [](QWidget* parent) {
            // Neither button is disabled by itself, so their state below comes from the group
            // alone.
            return QList<QWidget*>{new ThemedButton(QStringLiteral("A"), ThemedButtonTheme::small(), [] {}, parent),
                                   new ThemedButton(QStringLiteral("B"), ThemedButtonTheme::small(), [] {}, parent)};
        },
        &host.window));
    host.show();
    // Calling front or back on an empty list is undefined, so the test stops here if the count is
    // wrong.
    ASSERT_EQ(group->controls().size(), 2);
    EXPECT_FALSE(group->controls().front()->isEnabled());
    // The false clears the group's disabled flag. The change must reach the existing buttons, as
    // the group is not built again here.
    viewModel->setModel({false});
    EXPECT_TRUE(group->controls().back()->isEnabled());
}

} // namespace
