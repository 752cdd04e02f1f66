// The one shown form of each kind of value, for every screen: dates, times,
// money, prices, percentages and option contracts, in the user's locale
// (QLocale's default unless one is passed). The C locale, which has no
// conventions of its own, reads as United States English.
//
//   kind            en_US                          de_DE
//   date            Mar 5, 2026                    5. März 2026
//   time            2:05 PM                        14:05
//   timeWithSeconds 2:05:09 PM                     14:05:09
//   dateTime        Mar 5, 2026, 2:05 PM           5. März 2026, 14:05
//   dayMonth        Mar 5                          5. März
//   shortDateTime   Mar 5, 2:05 PM                 5. März, 14:05
//   marketTime      2:05 PM ET                     14:05 ET
//   marketTimeWithSeconds 2:05:09 PM ET            14:05:09 ET
//   marketDateTime  Mar 5, 2026, 2:05 PM ET        5. März 2026, 14:05 ET
//   money           -$1,234.56                     -1.234,56 $
//   signedMoney     +$12.50, -$12.50, $0.00        +12,50 $
//   wholeMoney      $104,250                       104.250 $
//   price           $474.57, $0.07                 474,57 $
//   percent         12.3%  (of the fraction 0.123) 12,3 %
//   signedPercent   +5.2%, -3.1%, 0.0%             +5,2 %
//   optionContract  SPY $450 Call · Mar 20, 2026   SPY 450 $ Call · 20. März 2026
//
// A date is the locale's long date without the weekday and with the short
// month name; dayMonth and shortDateTime are the same without the year, for
// rows and ranges whose year the screen shows elsewhere; a time is the locale's short time (12 or 24 hours as the locale
// has it), and a time with seconds is the same with the seconds after the
// minutes, for logs and clocks that tell seconds apart. Market times are shown in America/New_York with "ET"; other times
// in the zone the caller names (the computer's own for the user's events).
// Money and prices always carry two fraction digits and US dollars, with the
// minus sign before the amount (never parentheses); an amount that shows as
// zero carries no sign. A strike shows up to two fraction digits.
//
// Texts that leave the app (files, clipboard, wire values) or whose pattern is
// fixed never come from here: they use Coding::fixedText and printfText.
#pragma once

#include "platform/Clock/Instant.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <optional>

namespace PeloxDesignSystem::DisplayFormat {

// The locale shown texts are written in: the given one, or United States
// English for the C locale.
QLocale shownLocale(const QLocale& locale = QLocale());
// America/New_York, the zone market times are shown in.
QTimeZone marketZone();
// The zone the computer runs in, for the user's own events.
QTimeZone localZone();

// The date pattern and the time pattern the locale's texts use.
QString datePattern(const QLocale& locale = QLocale());
QString dayMonthPattern(const QLocale& locale = QLocale());
QString timePattern(const QLocale& locale = QLocale());
QString timeWithSecondsPattern(const QLocale& locale = QLocale());

QString date(const QDate& day, const QLocale& locale = QLocale());
QString date(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale = QLocale());
QString time(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale = QLocale());
// A time of day that belongs to no instant, such as a calendar entry's start.
QString time(const QTime& timeOfDay, const QLocale& locale = QLocale());
QString timeWithSeconds(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale = QLocale());
QString dateTime(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale = QLocale());
QString dayMonth(const QDate& day, const QLocale& locale = QLocale());
QString dayMonth(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale = QLocale());
QString shortDateTime(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale = QLocale());
QString marketTime(Clock::Instant instant, const QLocale& locale = QLocale());
QString marketTimeWithSeconds(Clock::Instant instant, const QLocale& locale = QLocale());
QString marketDateTime(Clock::Instant instant, const QLocale& locale = QLocale());

// For date-time editors, which show the computer's zone or UTC and no other:
// the instant's America/New_York reading as a date-time in UTC (9:30 ET is
// 9:30 "UTC"), so an editor set to UTC shows and edits market time; and the
// instant such a reading stands for. A reading inside the spring-forward gap
// stands for the instant an hour later.
QDateTime marketWallClock(Clock::Instant instant);
Clock::Instant fromMarketWallClock(const QDateTime& wallClock);

// US dollars with `fractionDigits` digits (two unless a caller's text fixes another count).
QString money(double value, const QLocale& locale = QLocale(), int fractionDigits = 2);
QString signedMoney(double value, const QLocale& locale = QLocale());
QString wholeMoney(double value, const QLocale& locale = QLocale());
QString price(double value, const QLocale& locale = QLocale());

// A fraction as a percentage: 0.123 -> "12.3%". Percentages follow the
// locale's percent pattern, which says where the sign stands and with what
// space ("12,3 %" in German and French), with exactly `fractionDigits` digits.
QString percent(double fraction, const QLocale& locale = QLocale(), int fractionDigits = 1);
// A value already in percent: 12.5 -> "12.5%".
QString percentPoints(double points, const QLocale& locale = QLocale(), int fractionDigits = 1);
QString signedPercent(double fraction, const QLocale& locale = QLocale(), int fractionDigits = 1);
// What follows the number in the locale's percentages ("%" in English, a
// no-break space and "%" in German), for an editor that shows a percentage
// as its number and a suffix; empty where the sign comes first.
QString percentSuffix(const QLocale& locale = QLocale());

// "SPY $450 Call", with " · " and the expiry date when one is given.
QString optionContract(const QString& underlying, double strike, bool isCall,
                       const std::optional<QDate>& expiry = std::nullopt, const QLocale& locale = QLocale());
// A broker option symbol ("SPY   251219C00600000") as optionContract; a
// symbol that does not read as one comes back unchanged (trimmed).
QString optionSymbol(const QString& symbol, const QLocale& locale = QLocale());

} // namespace PeloxDesignSystem::DisplayFormat
