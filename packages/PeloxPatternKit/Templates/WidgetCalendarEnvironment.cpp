/*
 * Builds the calendar a widget works with and the spoken text of its days. A calendar set in the
 * widget environment wins; otherwise one is derived from the default QLocale and the system time
 * zone. The spoken text depends on that calendar to turn an instant into a day.
 */
#include "PeloxPatternKit/Templates/WidgetCalendarEnvironment.h"

#include "SharedInterfaces/Environment.h"

#include <QDate>
#include <QTimeZone>

namespace PeloxPatternKit {

WidgetCalendar localeWidgetCalendar(const QLocale& locale, const QByteArray& timeZoneId) {
    std::vector<std::string> months;
    for (int month = 1; month <= 12; ++month) {
        months.push_back(locale.standaloneMonthName(month, QLocale::LongFormat).toStdString());
    }
    // Qt numbers weekdays from Monday (1) to Sunday (7); the calendar from Sunday.
    std::vector<std::string> letters;
    for (int day : {7, 1, 2, 3, 4, 5, 6}) {
        letters.push_back(locale.standaloneDayName(day, QLocale::NarrowFormat).toStdString());
    }
    // Turns Qt's Monday-first number into the calendar's Sunday-first one: Monday 1 becomes 2,
    // Saturday 6 becomes 7 and Sunday 7 wraps to 1.
    const int firstWeekday = static_cast<int>(locale.firstDayOfWeek()) % 7 + 1;
    auto zone = SignalKit::MarketTimeZone::named(timeZoneId.toStdString());
    return WidgetCalendar(zone.value_or(SignalKit::MarketTimeZone::utc()), firstWeekday, std::move(months),
                          std::move(letters));
}

WidgetCalendar widgetCalendar(const QWidget* widget) {
    // A key that was never set and one set to an empty optional both fall through to the locale's
    // calendar.
    if (const auto* set = SharedInterfaces::findEnvironment<WidgetCalendarKey>(widget); set != nullptr && *set) {
        return **set;
    }
    return localeWidgetCalendar(QLocale(), QTimeZone::systemTimeZoneId());
}

QString spokenDayText(Clock::Instant date, const WidgetCalendar& calendar, const QLocale& locale) {
    const auto day = calendar.day(date);
    const QDate qdate(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                      static_cast<int>(static_cast<unsigned>(day.day())));
    // The locale's long date without the year: weekday, month and day.
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Longer patterns come first and the loop stops at the first hit: in "d MMMM yyyy", removing "
    // y" first would leave "yyy" behind.
    for (const auto& year : {QStringLiteral(", yyyy"), QStringLiteral(" yyyy"), QStringLiteral("yyyy"),
                             QStringLiteral(", y"), QStringLiteral(" y")}) {
        if (format.contains(year)) {
            format.remove(year);
            break;
        }
    }
    return locale.toString(qdate, format.trimmed());
}

} // namespace PeloxPatternKit
