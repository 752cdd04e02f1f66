// The text beside a quote that no longer streams.
#include "Corvak/Schwab/QuoteAgeText.h"

#include "platform/Clock/Instant.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

TEST(QuoteAgeTextTests, SaysTheQuotesTimeInNewYorkWithSecondsInTheUsersLocale) {
    // 2024-06-14T14:42:13Z is 10:42:13 in New York (daylight time);
    // 2024-01-15T15:05:09Z is 10:05:09 (standard time).
    const struct {
        const char* iso;
        QLocale locale;
        const char* text;
    } cases[] = {
        {"2024-06-14T14:42:13Z", QLocale(QLocale::English, QLocale::UnitedStates), "as of 10:42:13 AM ET"},
        {"2024-01-15T15:05:09Z", QLocale(QLocale::English, QLocale::UnitedStates), "as of 10:05:09 AM ET"},
        {"2024-06-14T18:42:13Z", QLocale(QLocale::German, QLocale::Germany), "as of 14:42:13 ET"},
    };
    for (const auto& c : cases) {
        const auto instant = Clock::fromEpochMilliseconds(
            QDateTime::fromString(QString::fromLatin1(c.iso), Qt::ISODate).toMSecsSinceEpoch());
        EXPECT_EQ(Corvak::quoteAsOfText(instant, c.locale).toStdString(), std::string(c.text)) << c.iso;
    }
}

} // namespace
