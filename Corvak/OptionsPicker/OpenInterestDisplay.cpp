#include "Corvak/OptionsPicker/OpenInterestDisplay.h"

#include "Corvak/OptionsPicker/OptionsPickerFormat.h"

#include <QLocale>

namespace Corvak {

namespace {

QString ratioOf(std::int64_t puts, std::int64_t calls) {
    return QLocale().toString(static_cast<double>(puts) / static_cast<double>(calls), 'f', 2);
}

} // namespace

std::optional<OpenInterestRange> openInterestRangeFromWeeks(int weeks) {
    for (const auto range : allOpenInterestRanges)
        if (static_cast<int>(range) == weeks)
            return range;
    return std::nullopt;
}

QString openInterestRangeLabel(OpenInterestRange range) {
    return QString::number(static_cast<int>(range)) + QLatin1Char('w');
}

int openInterestRangeDays(OpenInterestRange range) {
    return static_cast<int>(range) * 7;
}

OpenInterestRowDisplay OpenInterestRowDisplay::from(const SchwabKit::ExpirationOpenInterestSummary& summary) {
    OpenInterestRowDisplay row;
    row.id = QString::fromStdString(summary.expirationDate);
    const auto day = parseISODay(row.id);
    row.dateText = day ? weekdayMonthDayText(*day) : row.id;
    row.chartLabel = day ? monthDayText(*day) : row.id;
    row.daysToExpiration = summary.daysToExpiration;
    row.callOpenInterest = summary.callOpenInterest;
    row.putOpenInterest = summary.putOpenInterest;
    row.callText = compactCountText(summary.callOpenInterest);
    row.putText = compactCountText(summary.putOpenInterest);
    row.ratioText = summary.callOpenInterest < 1 ? missingValueText
                                                 : ratioOf(summary.putOpenInterest, summary.callOpenInterest);
    const QString callVolume = compactCountText(summary.callVolume);
    const QString putVolume = compactCountText(summary.putVolume);
    row.volumeText = QStringLiteral("Vol C ") + callVolume + valueSeparator + QStringLiteral("P ") + putVolume;
    row.accessibilityLabel = row.dateText + QStringLiteral(", ") + QString::number(summary.daysToExpiration)
        + QStringLiteral(" days to expiration. Call open interest ") + row.callText
        + QStringLiteral(", put open interest ") + row.putText + QStringLiteral(", put to call ratio ")
        + row.ratioText + QStringLiteral(". Call volume ") + callVolume + QStringLiteral(", put volume ") + putVolume
        + QStringLiteral(".");
    return row;
}

std::optional<OpenInterestTotals>
OpenInterestTotals::from(const std::vector<SchwabKit::ExpirationOpenInterestSummary>& summaries) {
    if (summaries.empty())
        return std::nullopt;
    OpenInterestTotals totals;
    for (const auto& summary : summaries) {
        totals.callOpenInterest += summary.callOpenInterest;
        totals.putOpenInterest += summary.putOpenInterest;
        if (!totals.expiringToday && summary.daysToExpiration == 0)
            totals.expiringToday = ExpiringToday{
                compactCountText(summary.callOpenInterest + summary.putOpenInterest),
                compactCountText(summary.callOpenInterest) + QStringLiteral(" calls") + valueSeparator
                    + compactCountText(summary.putOpenInterest) + QStringLiteral(" puts")};
    }
    totals.expirationCount = static_cast<std::int64_t>(summaries.size());
    totals.totalText = compactCountText(totals.callOpenInterest + totals.putOpenInterest);
    totals.callText = compactCountText(totals.callOpenInterest);
    totals.putText = compactCountText(totals.putOpenInterest);
    if (totals.callOpenInterest >= 1)
        totals.ratioText = ratioOf(totals.putOpenInterest, totals.callOpenInterest);
    if (totals.callOpenInterest == totals.putOpenInterest)
        totals.leanText = QStringLiteral("Calls and puts even");
    else if (totals.putOpenInterest > totals.callOpenInterest)
        totals.leanText = QStringLiteral("More puts than calls open");
    else
        totals.leanText = QStringLiteral("More calls than puts open");
    return totals;
}

} // namespace Corvak
