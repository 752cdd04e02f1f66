// One week at a time around a selected day: a header ("Week of Mar 2") with
// previous-week, "Today" and next-week controls, a strip of seven day cells
// (weekday, day number, up to three dots for the day's items) and, when the
// selected day has items, a list of them. The host owns the selected date
// (selectedDate(), selectedDateChanged()) and supplies the items through
// itemsForDate. No view model, no component theme: it paints from the theme
// it finds; the week comes from CalendarMath.h with the first weekday
// clamped into 1...7.
#pragma once

#include "PeloxComponents/Kit/Calendars/CalendarMath.h"
#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QVariant>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace Clock {
class TimeSource;
}

namespace PeloxComponents::Kit {

struct WeeklyCalendarItem {
    QVariant id;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> trailingText;
    ThemeColor color;
};

using WeeklyCalendarItems = std::function<QList<WeeklyCalendarItem>(const QDateTime&)>;

// What one day cell shows.
struct WeeklyDayCellLook {
    QString weekday;
    QString number;
    bool isToday = false;
    bool isSelected = false;
    QList<ThemeColor> dots;
    bool operator==(const WeeklyDayCellLook&) const = default;
};

WeeklyDayCellLook weeklyDayCellLook(const QDateTime& day, const QDateTime& selected, const QDateTime& now,
                                    const QList<WeeklyCalendarItem>& items, const QLocale& locale,
                                    const KitCalendar& calendar);

class WeeklyCalendarDayCell final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    explicit WeeklyCalendarDayCell(QWidget* parent = nullptr);
    void setLook(QDateTime day, WeeklyDayCellLook look);
    const QDateTime& day() const { return m_day; }
    const WeeklyDayCellLook& look() const { return m_look; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QDateTime m_day;
    WeeklyDayCellLook m_look;
};

class WeeklyCalendarView final : public Themed<QWidget> {
    Q_OBJECT

public:
    WeeklyCalendarView(QDateTime selectedDate, int firstWeekday, WeeklyCalendarItems itemsForDate,
                       QWidget* parent = nullptr, const Clock::TimeSource* clock = nullptr,
                       QTimeZone timeZone = QTimeZone::systemTimeZone());

    const QDateTime& selectedDate() const { return m_selectedDate; }
    void setSelectedDate(QDateTime date);
    const KitCalendar& calendar() const { return m_calendar; }

    void changeWeek(int weeks);
    void selectToday();
    QDateTime now() const;

    QString title() const;
    QList<WeeklyCalendarDayCell*> dayCells() const { return m_cells; }
    // The rows of the items section (none while it is hidden).
    int itemRowCount() const { return m_rowCount; }

    void themeDidChange() override;

signals:
    void selectedDateChanged();

private:
    void rebuild();
    void applyTheme();

    const Clock::TimeSource* m_clock;
    KitCalendar m_calendar;
    QDateTime m_selectedDate;
    WeeklyCalendarItems m_itemsForDate;
    QLabel* m_title;
    QAbstractButton* m_previous;
    QAbstractButton* m_today;
    QAbstractButton* m_next;
    QList<WeeklyCalendarDayCell*> m_cells;
    QWidget* m_section;
    QVBoxLayout* m_sectionLayout;
    int m_rowCount = 0;
};

} // namespace PeloxComponents::Kit
