// The calendar the calendar-shaped widget templates read from the environment:
// one set on the widget or an ancestor (WidgetCalendarKey), else the user's:
// the system locale's first weekday, stand-alone month names and narrow
// weekday letters in the system time zone (UTC when the zone database does
// not know the system's zone).
#pragma once

#include "PeloxPatternKit/Data/WidgetCalendar.h"

#include <QLocale>

#include <optional>

class QWidget;

namespace PeloxPatternKit {

struct WidgetCalendarKey {
    using Value = std::optional<WidgetCalendar>;
    static Value defaultValue() { return std::nullopt; }
};

WidgetCalendar localeWidgetCalendar(const QLocale& locale, const QByteArray& timeZoneId);
WidgetCalendar widgetCalendar(const QWidget* widget);

// The spoken date of a day cell: full weekday, full month and day number in
// the locale's order ("Friday, July 31" in US English).
QString spokenDayText(Clock::Instant date, const WidgetCalendar& calendar, const QLocale& locale = QLocale());

} // namespace PeloxPatternKit
