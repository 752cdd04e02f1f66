// How a shown quote says whether it is live, and if not, how old it is.
#include "Corvak/Schwab/QuoteTime.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

Clock::Instant at(const char* iso) {
    return Clock::fromEpochMilliseconds(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toMSecsSinceEpoch());
}

TEST(QuoteTimeTests, ALiveQuoteIsMarkedLiveAndAnyOtherCarriesItsNewYorkTime) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        Corvak::QuoteTime time;
        QLocale locale;
        const char* label;
        const char* status;
        const char* cell;
    } cases[] = {
        // A streaming quote is live, whatever time it last moved.
        {{true, at("2024-06-14T14:42:13Z")}, us, "", "Live quote", "Live"},
        {{true, std::nullopt}, us, "", "Live quote", "Live"},
        // 14:42:13 UTC is 10:42:13 in New York in June.
        {{false, at("2024-06-14T14:42:13Z")}, us, "as of 10:42:13 AM ET", "Quote as of 10:42:13 AM ET", "10:42:13 AM ET"},
        {{false, at("2024-06-14T18:42:13Z")}, german, "as of 14:42:13 ET", "Quote as of 14:42:13 ET", "14:42:13 ET"},
        // Nothing says when it stood.
        {{false, std::nullopt}, us, "not streaming", "Quote not streaming", "—"},
        // A delayed quote never reads as live, streaming or not.
        {{true, at("2024-06-14T14:42:13Z"), true}, us, "delayed", "Delayed quote", "Delayed"},
        {{false, at("2024-06-14T14:42:13Z"), true}, us, "delayed, as of 10:42:13 AM ET",
         "Quote delayed, as of 10:42:13 AM ET", "10:42:13 AM ET"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Corvak::quoteAgeLabel(c.time, c.locale).toStdString(), std::string(c.label));
        EXPECT_EQ(Corvak::quoteStatusText(c.time, c.locale).toStdString(), std::string(c.status));
        EXPECT_EQ(Corvak::quoteTimeCell(c.time, c.locale), QString::fromUtf8(c.cell));
        EXPECT_EQ(c.time.isLive(), std::string(c.cell) == "Live");
    }
}

} // namespace
