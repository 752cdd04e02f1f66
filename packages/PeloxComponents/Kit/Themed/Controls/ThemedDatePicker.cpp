/*
 * Builds a date and time picker widget over a view model that holds the selection. The style picks
 * a presentation, and the constructor creates either a single edit field or a calendar with a time
 * field, a choice that stays fixed for the widget's life. User edits go through choose() to
 * updateDate(), which stores the date in the model and then calls the owner's callback. Model and
 * theme changes come back through refresh(), which rewrites the controls from the model. Because
 * setting a control can emit the same signals as a user edit, refresh() raises m_syncing and
 * choose() ignores whatever arrives meanwhile.
 */
#include "PeloxComponents/Kit/Themed/Controls/ThemedDatePicker.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLocale>
#include <QTextCharFormat>
#include <QTimeEdit>

namespace PeloxComponents::Kit {

namespace {

using DateStyle = ThemedDatePickerTheme::Style;

// Fills the theme by position, so the argument order must match the order of the struct's fields,
// style before size.
ThemedDatePickerTheme datePreset(DateStyle style, ControlSize size) { return {style, size}; }

// The field reads as every screen shows a date and a time of day, in the
// user's locale ("Mar 5, 2026, 2:05 PM"); the picker edits hours and minutes.
QString datePickerFormat(const DatePickerComponents& components) {
    using namespace PeloxDesignSystem;
    // Exactly one part chosen gives that part's pattern alone. Both parts, and also neither, fall
    // through to the combined pattern below, so the field is never left with an empty format.
    if (components.date && !components.hourAndMinute) {
        return DisplayFormat::datePattern();
    }
    if (!components.date && components.hourAndMinute) {
        return DisplayFormat::timePattern();
    }
    return DisplayFormat::datePattern() + QStringLiteral(", ") + DisplayFormat::timePattern();
}

} // namespace

ThemedDatePickerTheme ThemedDatePickerTheme::defaultTheme() {
    return preset<ThemedDatePickerTheme>([] { return datePreset(DateStyle::automatic, Size::medium); });
}
ThemedDatePickerTheme ThemedDatePickerTheme::automatic() {
    return preset<ThemedDatePickerTheme>([] { return datePreset(DateStyle::automatic, Size::medium); });
}
ThemedDatePickerTheme ThemedDatePickerTheme::compact() {
    return preset<ThemedDatePickerTheme>([] { return datePreset(DateStyle::compact, Size::medium); });
}
ThemedDatePickerTheme ThemedDatePickerTheme::graphical() {
    return preset<ThemedDatePickerTheme>([] { return datePreset(DateStyle::graphical, Size::medium); });
}
ThemedDatePickerTheme ThemedDatePickerTheme::wheel() {
    return preset<ThemedDatePickerTheme>([] { return datePreset(DateStyle::wheel, Size::medium); });
}
ThemedDatePickerTheme ThemedDatePickerTheme::small() {
    return preset<ThemedDatePickerTheme>([] { return datePreset(DateStyle::automatic, Size::small); });
}
ThemedDatePickerTheme ThemedDatePickerTheme::large() {
    return preset<ThemedDatePickerTheme>([] { return datePreset(DateStyle::automatic, Size::large); });
}
// Changes more than the size: the graphical style also swaps the edit field for a calendar in
// place. In the same way subtle() brings the calendar pop-up along with the small size.
ThemedDatePickerTheme ThemedDatePickerTheme::prominent() {
    return preset<ThemedDatePickerTheme>([] { return datePreset(DateStyle::graphical, Size::large); });
}
ThemedDatePickerTheme ThemedDatePickerTheme::subtle() {
    return preset<ThemedDatePickerTheme>([] { return datePreset(DateStyle::compact, Size::small); });
}

// The one place where a style becomes a set of controls. The constructor branches on this result
// and not on the style, so a new style needs only a case here if it reuses an existing
// presentation.
DatePickerPresentation datePickerPresentation(ThemedDatePickerTheme::Style style) {
    switch (style) {
    case DateStyle::automatic:
        return DatePickerPresentation::field;
    case DateStyle::compact:
    case DateStyle::wheel:
        return DatePickerPresentation::fieldWithCalendar;
    case DateStyle::graphical:
        return DatePickerPresentation::calendarInPlace;
    }
    // Reached only by a value outside the enumerators, since each named style returns inside the
    // switch. Such a value shows as the plain field.
    return DatePickerPresentation::field;
}

ThemedDatePickerViewModel::ThemedDatePickerViewModel(ThemedDatePickerModel model, OnDateChange onDateChange,
                                                     QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)), m_onDateChange(std::move(onDateChange)) {}

// Only the label and the selection are given, so the model's defaults supply the rest: both date
// and time shown, no minimum, enabled.
ThemedDatePickerViewModel::ThemedDatePickerViewModel(QString label, QDateTime selection, OnDateChange onDateChange,
                                                     QObject* parent)
    : ThemedDatePickerViewModel(ThemedDatePickerModel{std::move(label), std::move(selection)}, std::move(onDateChange),
                                parent) {}

ThemedDatePickerViewModel* ThemedDatePickerViewModel::dateOnly(QString label, QDateTime selection,
                                                               OnDateChange onDateChange, QObject* parent) {
    return new ThemedDatePickerViewModel(ThemedDatePickerModel::dateOnly(std::move(label), std::move(selection)),
                                         std::move(onDateChange), parent);
}

ThemedDatePickerViewModel* ThemedDatePickerViewModel::timeOnly(QString label, QDateTime selection,
                                                               OnDateChange onDateChange, QObject* parent) {
    return new ThemedDatePickerViewModel(ThemedDatePickerModel::timeOnly(std::move(label), std::move(selection)),
                                         std::move(onDateChange), parent);
}

// Function objects cannot be compared with each other, so the new callback is stored without a
// test for equality. An empty one is accepted and turns reporting off.
void ThemedDatePickerViewModel::setOnDateChange(OnDateChange callback) {
    changeInPlace([&] { m_onDateChange = std::move(callback); });
}

void ThemedDatePickerViewModel::updateDate(QDateTime date) {
    // The date is copied here, not moved, because the callback below still needs it. The store
    // comes first, so a callback that reads model() already finds the new selection.
    changeInPlace([&] { m_model.selection = date; });
    if (m_onDateChange) {
        m_onDateChange(std::move(date));
    }
}

// The view model stays with the caller here: it is neither reparented nor deleted. The
// constructors that take a binding make their own and adopt it afterwards.
ThemedDatePicker::ThemedDatePicker(ThemedDatePickerViewModel* viewModel, ThemedDatePickerTheme datePickerTheme,
                                   QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_datePickerTheme(datePickerTheme), m_label(new QLabel(this)) {
    const DatePickerPresentation presentation = datePickerPresentation(datePickerTheme.style);
    auto* box = new QBoxLayout(presentation == DatePickerPresentation::calendarInPlace ? QBoxLayout::TopToBottom
                                                                                         : QBoxLayout::LeftToRight,
                               this);
    box->setContentsMargins(0, 0, 0, 0);
    m_label->setObjectName(QStringLiteral("date-picker-label"));
    m_label->setTextFormat(Qt::PlainText);
    box->addWidget(m_label);
    if (presentation == DatePickerPresentation::calendarInPlace) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setObjectName(QStringLiteral("date-picker-calendar"));
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        box->addWidget(m_calendar);
        m_time = new QTimeEdit(this);
        m_time->setObjectName(QStringLiteral("date-picker-time"));
        box->addWidget(m_time, 0, Qt::AlignLeft);
        // A click supplies only a day, so the time of day is taken from the model. With Mar 5,
        // 2:05 PM selected, clicking the 9th chooses Mar 9, 2:05 PM.
        connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) {
            if (m_viewModel) {
                choose(QDateTime(date, m_viewModel->model().selection.time()));
            }
        });
        // The mirror of the calendar's handler: the day comes from the model and only the time is
        // new. This signal also fires when refresh() sets the time, which is why choose() checks
        // m_syncing.
        connect(m_time, &QTimeEdit::timeChanged, this, [this](QTime time) {
            if (m_viewModel) {
                choose(QDateTime(m_viewModel->model().selection.date(), time));
            }
        });
    } else {
        m_field = new QDateTimeEdit(this);
        m_field->setObjectName(QStringLiteral("date-picker-field"));
        // True for the compact and wheel styles; the automatic style keeps the plain spin field.
        m_field->setCalendarPopup(presentation == DatePickerPresentation::fieldWithCalendar);
        box->addWidget(m_field, 1);
        connect(m_field, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& date) { choose(date); });
    }
    // Using this widget as the context ends the connection when it is destroyed, so a view model
    // that outlives it cannot call into a dead picker. The first refresh() has to wait until the
    // controls exist.
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    refresh();
}

// The binding's write function becomes the view model's callback, so each choice flows back to the
// caller. The starting value is not read from the binding here; the delegating constructors have
// already put it in the model.
ThemedDatePicker::ThemedDatePicker(ThemedDatePickerModel model, ThemedBinding<QDateTime> selection,
                                   ThemedDatePickerTheme datePickerTheme, QWidget* parent)
    : ThemedDatePicker(new ThemedDatePickerViewModel(std::move(model), selection.write), datePickerTheme, parent) {
    // The view model is created without a parent because this widget is not yet constructed when
    // the delegated constructor's arguments are evaluated. Adopting it here ties its lifetime to
    // the widget.
    m_viewModel->setParent(this);
}

ThemedDatePicker::ThemedDatePicker(QString label, ThemedBinding<QDateTime> selection,
                                   ThemedDatePickerTheme datePickerTheme, QWidget* parent)
    : ThemedDatePicker(ThemedDatePickerModel{std::move(label), selection.value}, selection, datePickerTheme, parent) {}

ThemedDatePicker::ThemedDatePicker(QString label, ThemedBinding<QDateTime> selection, DatePickerComponents components,
                                   ThemedDatePickerTheme datePickerTheme, QWidget* parent)
    : ThemedDatePicker(ThemedDatePickerModel{std::move(label), selection.value, components}, selection,
                       datePickerTheme, parent) {}

ThemedDatePicker::ThemedDatePicker(QString label, ThemedBinding<QDateTime> selection, QDateTime minimum,
                                   ThemedDatePickerTheme datePickerTheme, QWidget* parent)
    : ThemedDatePicker(ThemedDatePickerModel::withMinimum(std::move(label), selection.value, std::move(minimum)),
                       selection, datePickerTheme, parent) {}

// Every user edit passes through here. It drops signals caused by refresh() and edits made after
// the view model has been destroyed.
void ThemedDatePicker::choose(const QDateTime& date) {
    if (!m_syncing && m_viewModel) {
        m_viewModel->updateDate(date);
    }
}

void ThemedDatePicker::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

// Copies the whole model and the current theme into the controls, so it serves the first display,
// model changes and theme changes alike. Once the view model is gone it returns early, leaving the
// last shown values and m_syncing untouched.
void ThemedDatePicker::refresh() {
    if (!m_viewModel) {
        return;
    }
    const ThemedDatePickerModel& model = m_viewModel->model();
    m_label->setText(model.label);
    m_label->setFont(sizeFont(m_datePickerTheme.size, theme()));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, theme().color(ColorRole::primaryText));
    m_label->setPalette(palette);
    setAccessibleName(model.label);
    const bool enabled = !model.isDisabled;
    // Showing the model is not a choice: the controls are set quietly, and a
    // selection before the minimum stays in the model as it is.
    m_syncing = true;
    if (m_field) {
        m_field->setEnabled(enabled);
        m_field->setDisplayFormat(datePickerFormat(model.displayedComponents));
        // The limit is set before the selection, so the field clamps what it shows. With a minimum
        // of Mar 10 and a selection of Mar 5 it shows Mar 10 while the model keeps Mar 5, because
        // m_syncing blocks the resulting signal.
        if (model.minimum) {
            m_field->setMinimumDateTime(*model.minimum);
        } else {
            // The field remembers its limit between refreshes, so a model that has dropped its
            // minimum must clear it explicitly.
            m_field->clearMinimumDateTime();
        }
        m_field->setDateTime(model.selection);
    }
    if (m_calendar) {
        // The weekend's days and the neighbouring months' days are written in the theme's error and secondary
        // text colours, moved as far as they need to read on the calendar's face.
        const QColor face = m_calendar->palette().color(QPalette::Base);
        QTextCharFormat weekend = m_calendar->weekdayTextFormat(Qt::Saturday);
        weekend.setForeground(readableText(theme().color(ColorRole::error), face));
        m_calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
        m_calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
        QPalette calendarPalette = m_calendar->palette();
        // The calendar paints days outside the shown month from the palette's disabled group, so
        // the colour is set there and the current month's ordinary days keep theirs.
        calendarPalette.setColor(QPalette::Disabled, QPalette::Text,
                                 readableText(theme().color(ColorRole::secondaryText), face));
        m_calendar->setPalette(calendarPalette);
        m_calendar->setEnabled(enabled);
        m_calendar->setVisible(model.displayedComponents.date);
        // Without a minimum an early date is set instead, so that a limit from a previous model
        // does not linger.
        m_calendar->setMinimumDate(model.minimum ? model.minimum->date() : QDate(100, 1, 1));
        m_calendar->setSelectedDate(model.selection.date());
    }
    if (m_time) {
        m_time->setEnabled(enabled);
        m_time->setVisible(model.displayedComponents.hourAndMinute);
        m_time->setDisplayFormat(PeloxDesignSystem::DisplayFormat::timePattern());
        m_time->setTime(model.selection.time());
    }
    // Must be cleared on the way out, or choose() would ignore every later edit by the user.
    m_syncing = false;
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedDatePicker.cpp"
