#include "Corvak/LiveSimulation/StudioTexts.h"

#include "LiveSimStudioKit/PathClearanceABSummary.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace Corvak::StudioTexts {

namespace {

QDateTime inNewYork(Clock::Instant instant) {
    static const QTimeZone zone("America/New_York");
    const auto milliseconds = Clock::toEpochMilliseconds(instant);
    return zone.isValid() ? QDateTime::fromMSecsSinceEpoch(milliseconds, zone)
                          : QDateTime::fromMSecsSinceEpoch(milliseconds);
}

QString rangeText(Clock::Instant start, Clock::Instant end, const QString& arrow) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString pattern = QStringLiteral("MMM d, yyyy h:mm AP");
    return english.toString(inNewYork(start), pattern) + QStringLiteral(" ET ") + arrow + QLatin1Char(' ') +
           english.toString(inNewYork(end), pattern) + QStringLiteral(" ET");
}

QString localText(std::int64_t epochMilliseconds) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(epochMilliseconds), QStringLiteral("MMM d, h:mm AP"));
}

} // namespace

QString newYorkText(Clock::Instant instant, const QString& pattern) {
    return QLocale().toString(inNewYork(instant), pattern);
}

QString easternTimeRangeText(Clock::Instant start, Clock::Instant end) {
    return rangeText(start, end, QStringLiteral("→"));
}

QString summaryRangeText(Clock::Instant start, Clock::Instant end) {
    return rangeText(start, end, QStringLiteral("->"));
}

QString abExecutedText(Clock::Instant executedAt, const QLocale& locale) {
    return PeloxDesignSystem::DisplayFormat::dateTime(executedAt, PeloxDesignSystem::DisplayFormat::localZone(), locale);
}

QString abSummaryText(const LiveSimStudioKit::PathClearanceABResult& result) {
    // A numeric date with the time to the second, as the user's locale writes them.
    const QLocale locale;
    const auto executed = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(result.executedAt));
    QString timePattern = locale.timeFormat(QLocale::LongFormat);
    timePattern.remove(QLatin1Char('t'));
    const QString executedText = locale.toString(executed.date(), QLocale::ShortFormat) + QStringLiteral(", ") +
                                 locale.toString(executed.time(), timePattern.trimmed());
    return QString::fromStdString(LiveSimStudioKit::abSummaryText(
        result, executedText.toStdString(), summaryRangeText(result.startDate, result.endDate).toStdString()));
}

QString recordedSessionLabel(const OptionsDataKit::CaptureSession& session) {
    const QString start = localText(session.startedTs);
    if (!session.endedTs) {
        return start + QStringLiteral(" – Live");
    }
    return start + QStringLiteral(" – ") + localText(*session.endedTs);
}

} // namespace Corvak::StudioTexts
