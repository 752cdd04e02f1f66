// The themed date picker: a date, a time of day or both, optionally no
// earlier than a minimum, beside a label in the theme's size font and
// primary text colour. The automatic style is the spin field, compact (and
// wheel) the field with a calendar pop-up, graphical a calendar in place
// with a time field. Every choice writes the model and reports once.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCalendarWidget;
class QDateTimeEdit;
class QLabel;
class QTimeEdit;

namespace PeloxComponents::Kit {

// Selects which parts of the selection are shown and edited. It does not trim the stored value: a
// date-only picker still carries a time of day in its QDateTime.
struct DatePickerComponents {
    bool date = true;
    bool hourAndMinute = true;

    static DatePickerComponents dateOnly() { return {true, false}; }
    static DatePickerComponents timeOnly() { return {false, true}; }
    bool operator==(const DatePickerComponents&) const = default;
};

// The factories and the picker's constructors fill this by position, so the order of the fields is
// part of its contract. A new field belongs at the end, with a default.
struct ThemedDatePickerModel {
    QString label;
    QDateTime selection;
    DatePickerComponents displayedComponents;
    // The earliest date that can be chosen; none for no limit.
    std::optional<QDateTime> minimum;
    bool isDisabled = false;

    // The empty braces stand for the default components, so a picker with a minimum shows both
    // date and time.
    static ThemedDatePickerModel withMinimum(QString label, QDateTime selection, QDateTime minimum) {
        return {std::move(label), std::move(selection), {}, std::move(minimum)};
    }
    static ThemedDatePickerModel dateOnly(QString label, QDateTime selection) {
        return {std::move(label), std::move(selection), DatePickerComponents::dateOnly()};
    }
    static ThemedDatePickerModel timeOnly(QString label, QDateTime selection) {
        return {std::move(label), std::move(selection), DatePickerComponents::timeOnly()};
    }
    // Compares every field, including whether a minimum is set at all, and a field added later
    // joins the comparison by itself.
    bool operator==(const ThemedDatePickerModel&) const = default;
};

struct ThemedDatePickerTheme {
    enum class Style { automatic, compact, graphical, wheel };
    using Size = ControlSize;
    // Kept by hand next to the enum: a new style has to be added here as well, and to the switch
    // in datePickerPresentation().
    static constexpr std::array allStyles{Style::automatic, Style::compact, Style::graphical, Style::wheel};
    static constexpr std::array allSizes{Size::small, Size::medium, Size::large};

    Style style = Style::automatic;
    Size size = Size::medium;

    static ThemedDatePickerTheme defaultTheme();
    static ThemedDatePickerTheme automatic();
    static ThemedDatePickerTheme compact();
    static ThemedDatePickerTheme graphical();
    static ThemedDatePickerTheme wheel();
    static ThemedDatePickerTheme small();
    static ThemedDatePickerTheme large();
    static ThemedDatePickerTheme prominent();
    static ThemedDatePickerTheme subtle();
};

// How a style shows: wheel shows as compact.
enum class DatePickerPresentation { field, fieldWithCalendar, calendarInPlace };
DatePickerPresentation datePickerPresentation(ThemedDatePickerTheme::Style style);

// Holds the picker's state and the callback that reports choices. Only updateDate() calls that
// callback, so replacing the model from code reports nothing.
class ThemedDatePickerViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    using OnDateChange = std::function<void(QDateTime)>;

    ThemedDatePickerViewModel(ThemedDatePickerModel model, OnDateChange onDateChange = {}, QObject* parent = nullptr);
    ThemedDatePickerViewModel(QString label, QDateTime selection, OnDateChange onDateChange = {},
                              QObject* parent = nullptr);
    static ThemedDatePickerViewModel* dateOnly(QString label, QDateTime selection, OnDateChange onDateChange = {},
                                               QObject* parent = nullptr);
    static ThemedDatePickerViewModel* timeOnly(QString label, QDateTime selection, OnDateChange onDateChange = {},
                                               QObject* parent = nullptr);

    const ThemedDatePickerModel& model() const { return m_model; }
    // For changes made by code, such as a new label, limit or disabled state. A user's choice goes
    // through updateDate() instead.
    void setModel(ThemedDatePickerModel model) { assign(m_model, std::move(model)); }
    void setOnDateChange(OnDateChange callback);

    // A choice: stores it (telling the views every time) and reports it.
    void updateDate(QDateTime date);

private:
    ThemedDatePickerModel m_model;
    // May be empty, in which case a choice is stored without being reported.
    OnDateChange m_onDateChange;
};

class ThemedDatePicker final : public Themed<QWidget> {
    Q_OBJECT

public:
    // The view model must not be null, since the constructor connects to it at once. The caller
    // keeps ownership.
    ThemedDatePicker(ThemedDatePickerViewModel* viewModel, ThemedDatePickerTheme datePickerTheme,
                     QWidget* parent = nullptr);
    ThemedDatePicker(QString label, ThemedBinding<QDateTime> selection, ThemedDatePickerTheme datePickerTheme,
                     QWidget* parent = nullptr);
    ThemedDatePicker(QString label, ThemedBinding<QDateTime> selection, DatePickerComponents components,
                     ThemedDatePickerTheme datePickerTheme, QWidget* parent = nullptr);
    // Shows both date and time; the minimum goes into the model and from there to the controls on
    // each refresh.
    ThemedDatePicker(QString label, ThemedBinding<QDateTime> selection, QDateTime minimum,
                     ThemedDatePickerTheme datePickerTheme, QWidget* parent = nullptr);

    // Null once a view model owned elsewhere has been destroyed.
    ThemedDatePickerViewModel* viewModel() const { return m_viewModel; }
    void themeDidChange() override;

private:
    // Shared end point of the public constructors that take a binding. They differ only in the
    // model they build, and this one creates and adopts the view model.
    ThemedDatePicker(ThemedDatePickerModel model, ThemedBinding<QDateTime> selection,
                     ThemedDatePickerTheme datePickerTheme, QWidget* parent);
    void refresh();
    void choose(const QDateTime& date);

    // A guarded pointer, because the view model may belong to someone else and be destroyed before
    // the widget. The methods test it before each use.
    QPointer<ThemedDatePickerViewModel> m_viewModel;
    ThemedDatePickerTheme m_datePickerTheme;
    QLabel* m_label;
    // Set for the two field presentations, while the calendar and the time field below stay null.
    // In the graphical style it is the other way round, so refresh() tests each pointer.
    QDateTimeEdit* m_field = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QTimeEdit* m_time = nullptr;
    // True only while refresh() writes to the controls, so that the signals this causes are not
    // taken for the user's choices.
    bool m_syncing = false;
};

} // namespace PeloxComponents::Kit
