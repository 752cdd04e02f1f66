// The studio's record dates in the shown date-time form, in the zone and
// locale given (the machine's zone does not change a result).
#include "Corvak/AlgorithmStudio/StudioParts.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

Clock::Instant utcInstant(int year, int month, int day, int hour, int minute) {
    return Clock::fromEpochMilliseconds(
        QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()).toMSecsSinceEpoch());
}

TEST(StudioDates, RecordDatesUseTheSharedDateTimeForm) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QTimeZone newYork(QByteArrayLiteral("America/New_York"));
    const QTimeZone kolkata(QByteArrayLiteral("Asia/Kolkata"));
    const auto afternoon = utcInstant(2026, 12, 19, 20, 26); // 3:26 PM in New York
    const struct {
        const char* name;
        QString actual;
        QString expected;
    } cases[] = {
        {"English in New York", Corvak::studioDateTime(afternoon, newYork, english), "Dec 19, 2026, 3:26 PM"},
        {"no \"at\" between date and time", Corvak::studioDateTime(afternoon, QTimeZone::utc(), english),
         "Dec 19, 2026, 8:26 PM"},
        {"a half-hour zone past midnight", Corvak::studioDateTime(afternoon, kolkata, english), "Dec 20, 2026, 1:56 AM"},
        {"German", Corvak::studioDateTime(afternoon, newYork, german), "19. Dez. 2026, 15:26"},
    };
    for (const auto& c : cases) {
        // The time's own spaces do not break.
        EXPECT_EQ(QString(c.actual).replace(QChar(0x00A0), QLatin1Char(' ')), c.expected) << c.name;
    }
    EXPECT_TRUE(Corvak::studioDateTime(afternoon, newYork, english).endsWith(QStringLiteral("3:26\u00A0PM")));
    EXPECT_TRUE(Corvak::studioDateTime(afternoon, newYork, english).startsWith(QStringLiteral("Dec 19, 2026, ")));
}

} // namespace
