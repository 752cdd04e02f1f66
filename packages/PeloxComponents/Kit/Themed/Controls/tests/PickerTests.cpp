// The themed picker and date picker: styles, options and change reports.
#include "ControlTestSupport.h"

#include "PeloxComponents/Kit/Themed/Controls/ThemedDatePicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedPicker.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

// Several styles may share one presentation: wheel falls back to the same pop-up menu as menu, so
// the style cannot be recovered from the presentation.
TEST(ThemedPickerTheme, StylesShowAsTheirPlatformPresentation) {
    EXPECT_EQ(pickerPresentation(ThemedPickerTheme::Style::menu), PickerPresentation::popUpMenu);
    EXPECT_EQ(pickerPresentation(ThemedPickerTheme::Style::wheel), PickerPresentation::popUpMenu);
    EXPECT_EQ(pickerPresentation(ThemedPickerTheme::Style::segmented), PickerPresentation::segmentedRow);
    EXPECT_EQ(pickerPresentation(ThemedPickerTheme::Style::inline_), PickerPresentation::inlineList);
    EXPECT_EQ(ThemedPickerTheme::prominent().style, ThemedPickerTheme::Style::segmented);
    EXPECT_EQ(ThemedPickerTheme::prominent().size, ControlSize::large);
    EXPECT_EQ(ThemedPickerTheme::subtle().size, ControlSize::small);
}

TEST(ThemedPickerViewModel, EveryChoiceWritesAndReportsOnceAndModelWritesAlwaysSignal) {
    std::vector<int> reports;
    // The value type is deduced by nothing but the template argument, here int, and the callback
    // receives that type directly. The initial selection 2 is not reported.
    ThemedPickerViewModel<int> viewModel(QStringLiteral("Legs"), 2, [&](int value) { reports.push_back(value); });
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // Choosing the value that is already selected still counts as a choice, so the reports are 2
    // and 3 and not just 3.
    viewModel.updateSelection(2);
    viewModel.updateSelection(3);
    EXPECT_EQ(reports, (std::vector<int>{2, 3}));
    EXPECT_EQ(viewModel.model().selection, 3);
    EXPECT_EQ(changes.count(), 2);
    // Writes back an unchanged model. It signals all the same, taking the count from 2 to 3, but
    // does not call the callback, which is kept for choices.
    viewModel.setModel(viewModel.model());
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(reports.size(), 2u);
}

TEST(ThemedDatePickerTheme, StylesShowAsTheirPlatformPresentation) {
    EXPECT_EQ(datePickerPresentation(ThemedDatePickerTheme::Style::automatic), DatePickerPresentation::field);
    EXPECT_EQ(datePickerPresentation(ThemedDatePickerTheme::Style::compact), DatePickerPresentation::fieldWithCalendar);
    // Wheel and compact both become a field with a drop-down calendar; only graphical puts the
    // calendar in place.
    EXPECT_EQ(datePickerPresentation(ThemedDatePickerTheme::Style::wheel), DatePickerPresentation::fieldWithCalendar);
    EXPECT_EQ(datePickerPresentation(ThemedDatePickerTheme::Style::graphical), DatePickerPresentation::calendarInPlace);
    EXPECT_EQ(ThemedDatePickerTheme::subtle().style, ThemedDatePickerTheme::Style::compact);
    EXPECT_EQ(ThemedDatePickerTheme::subtle().size, ControlSize::small);
}

TEST(ThemedDatePickerModel, ConstructorsPickComponentsAndMinimumAndEqualityCoversAllFields) {
    // A fixed moment instead of the current time, so the comparisons below cannot shift between
    // two calls.
    const QDateTime noon(QDate(2026, 3, 13), QTime(12, 0));
    const QDateTime later = noon.addDays(2);
    EXPECT_EQ(ThemedDatePickerModel::dateOnly(QStringLiteral("D"), noon).displayedComponents,
              DatePickerComponents::dateOnly());
    EXPECT_EQ(ThemedDatePickerModel::timeOnly(QStringLiteral("D"), noon).displayedComponents,
              DatePickerComponents::timeOnly());
    const ThemedDatePickerModel standard{QStringLiteral("D"), noon};
    // Without a named constructor both the date and the time are shown, and there is no lower
    // bound.
    EXPECT_TRUE(standard.displayedComponents.date && standard.displayedComponents.hourAndMinute);
    EXPECT_FALSE(standard.minimum.has_value());
    const ThemedDatePickerModel bounded = ThemedDatePickerModel::withMinimum(QStringLiteral("D"), noon, later);
    // A minimum after the selection is kept as given; the selection is not moved.
    EXPECT_EQ(bounded.selection, noon);
    EXPECT_EQ(bounded.minimum, later);
    // The two differ in the minimum alone, so equality has to look at that field as well.
    EXPECT_NE(bounded, standard);
    // Here both models have a minimum, noon against two days later, so comparing only whether one
    // is set would not be enough.
    EXPECT_NE(ThemedDatePickerModel::withMinimum(QStringLiteral("D"), noon, noon), bounded);
    EXPECT_EQ(ThemedDatePickerModel::withMinimum(QStringLiteral("D"), noon, later), bounded);
}

TEST(ThemedDatePickerViewModel, UpdateDateAlwaysSignalsAndReportsAndAnEqualModelIsSilent) {
    const QDateTime noon(QDate(2026, 3, 13), QTime(12, 0));
    std::vector<QDateTime> reports;
    ThemedDatePickerViewModel viewModel(QStringLiteral("Expiry"), noon, [&](QDateTime date) { reports.push_back(date); });
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // Sends the date that is already selected; it is reported and signalled once, as with the
    // picker above.
    viewModel.updateDate(noon);
    EXPECT_EQ(reports, std::vector<QDateTime>{noon});
    EXPECT_EQ(changes.count(), 1);
    // Unlike ThemedPickerViewModel, this view model compares before it signals, so writing back an
    // equal model leaves the count at 1. Code that relies on a signal to refresh must not treat
    // the two alike.
    viewModel.setModel(viewModel.model());
    EXPECT_EQ(changes.count(), 1);
}

} // namespace
