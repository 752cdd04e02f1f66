// A compact month calendar for choosing one day, for a popover or a panel:
// a month header with previous and next buttons, the fixed weekday labels
// (Sunday first), the month's day grid, three quick picks ("Today",
// "Tomorrow", "+1 Week") and "Clear Date" (only while a day is chosen) and
// "Done". It has no view model and no component theme: it paints from the
// theme it finds. What it shows comes from CalendarMath.h.
//
// The selection belongs to the host: the picker writes it (selectedDate(),
// selectedDateChanged()) and then calls onDateSelected or onClear, then
// onDismiss, in that order; an absent callback is skipped. It never closes
// itself. The month shown moves only with the navigation buttons.
#pragma once

#include "PeloxComponents/Kit/Calendars/CalendarMath.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QPointer>

#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class QPushButton;

namespace Clock {
class TimeSource;
}

namespace PeloxComponents::Kit {

// One grid cell: a day number on an optional marker (filled when selected,
// outlined when today). A blank cell is disabled and draws nothing.
class CalendarPickerDayButton final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    explicit CalendarPickerDayButton(QWidget* parent = nullptr);

    void setDay(const std::optional<QDateTime>& date, const QString& number, CalendarDayState state);
    const std::optional<QDateTime>& date() const { return m_date; }
    CalendarDayState state() const { return m_state; }

    QSize sizeHint() const override { return {36, 36}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QDateTime> m_date;
    QString m_number;
    CalendarDayState m_state;
};

// One quick-pick tile: a symbol above a short title on a rounded fill.
class QuickPickerDateButton final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    QuickPickerDateButton(QString title, QString icon, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_icon;
};

class CalendarDatePickerView final : public Themed<QWidget> {
    Q_OBJECT

public:
    // `clock` gives "now" (the system clock when none); the calendar's time
    // zone decides where days begin.
    explicit CalendarDatePickerView(std::optional<QDateTime> selectedDate, QWidget* parent = nullptr,
                                    const Clock::TimeSource* clock = nullptr,
                                    KitCalendar calendar = KitCalendar::current());

    const std::optional<QDateTime>& selectedDate() const { return m_selectedDate; }
    // The host's write of the selection (does not move the month shown).
    void setSelectedDate(std::optional<QDateTime> date);
    const QDateTime& displayedMonth() const { return m_displayedMonth; }

    std::function<void(const QDateTime&)> onDateSelected;
    std::function<void()> onClear;
    std::function<void()> onDismiss;

    // Moves the month shown; stays when the calendar cannot form the date.
    void changeMonth(int months);
    // Rebuilds the grid, the title and the actions from the current state.
    void rebuild();

    QDateTime now() const;
    QList<CalendarPickerDayButton*> dayButtons() const { return m_days; }
    QString monthTitle() const;

    void themeDidChange() override;

signals:
    void selectedDateChanged();

private:
    void choose(const QDateTime& date);
    void clearDate();
    void dismiss();
    void applyTheme();

    const Clock::TimeSource* m_clock;
    KitCalendar m_calendar;
    std::optional<QDateTime> m_selectedDate;
    QDateTime m_displayedMonth;
    QLabel* m_title;
    QList<QLabel*> m_weekdayLabels;
    QGridLayout* m_grid;
    QList<CalendarPickerDayButton*> m_days;
    QList<QuickPickerDateButton*> m_quickPicks;
    QAbstractButton* m_previous;
    QAbstractButton* m_next;
    QPushButton* m_clear;
    QPushButton* m_done;
};

} // namespace PeloxComponents::Kit
