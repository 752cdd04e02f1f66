// The display values of the open-contracts tab: the expiration window a load
// covers, one row per expiration (labels, compact counts, put/call ratio) and
// the totals over every loaded expiration with the put/call lean and the
// expiration that ends today.
#pragma once

#include "SchwabKit/SchwabOptionChain.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Corvak {

// The width of the expiration window in weeks.
enum class OpenInterestRange { twoWeeks = 2, fourWeeks = 4, sixWeeks = 6 };

inline constexpr std::array<OpenInterestRange, 3> allOpenInterestRanges = {
    OpenInterestRange::twoWeeks, OpenInterestRange::fourWeeks, OpenInterestRange::sixWeeks};

// Only 2, 4 and 6 weeks make a range.
std::optional<OpenInterestRange> openInterestRangeFromWeeks(int weeks);
// "2w", "4w", "6w".
QString openInterestRangeLabel(OpenInterestRange range);
int openInterestRangeDays(OpenInterestRange range);

struct OpenInterestRowDisplay {
    QString id;
    // "Fri, Jan 17"; the expiration text unchanged when it is not a day.
    QString dateText;
    // "Jan 17" for the chart's axis, with the same fallback.
    QString chartLabel;
    std::int64_t daysToExpiration = 0;
    std::int64_t callOpenInterest = 0;
    std::int64_t putOpenInterest = 0;
    QString callText;
    QString putText;
    // Puts over calls with two decimals; "—" without call open interest.
    QString ratioText;
    // "Vol C 1.2K · P 900"
    QString volumeText;
    QString accessibilityLabel;

    static OpenInterestRowDisplay from(const SchwabKit::ExpirationOpenInterestSummary& summary);
};

struct OpenInterestTotals {
    struct ExpiringToday {
        QString totalText;
        // "1.2K calls · 900 puts"
        QString detailText;
    };

    std::int64_t callOpenInterest = 0;
    std::int64_t putOpenInterest = 0;
    std::int64_t expirationCount = 0;
    QString totalText;
    QString callText;
    QString putText;
    // Absent when no expiration has call open interest.
    std::optional<QString> ratioText;
    QString leanText;
    // The first expiration 0 days away.
    std::optional<ExpiringToday> expiringToday;

    // Absent for no summaries.
    static std::optional<OpenInterestTotals> from(const std::vector<SchwabKit::ExpirationOpenInterestSummary>& summaries);
};

} // namespace Corvak
