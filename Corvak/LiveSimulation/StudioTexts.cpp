#include "Corvak/LiveSimulation/StudioTexts.h"

#include "LiveSimStudioKit/PathClearanceABSummary.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace Corvak::StudioTexts {

namespace {

QDateTime inNewYork(Clock::Instant instant) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant),
                                          PeloxDesignSystem::DisplayFormat::marketZone());
}

QString rangeText(Clock::Instant start, Clock::Instant end, const QString& arrow) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString pattern = QStringLiteral("MMM d, yyyy h:mm AP");
    return english.toString(inNewYork(start), pattern) + QStringLiteral(" ET ") + arrow + QLatin1Char(' ') +
           english.toString(inNewYork(end), pattern) + QStringLiteral(" ET");
}

QString sessionTimeText(std::int64_t epochMilliseconds) {
    return PeloxDesignSystem::DisplayFormat::shortDateTime(Clock::fromEpochMilliseconds(epochMilliseconds),
                                                           PeloxDesignSystem::DisplayFormat::marketZone());
}

} // namespace

std::string tradingDayText(LiveSimStudioKit::MarketCalendar::Day day, const QLocale& locale) {
    const QDate date(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                     static_cast<int>(static_cast<unsigned>(day.day())));
    return PeloxDesignSystem::DisplayFormat::dayMonth(date, locale).toStdString();
}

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
    return PeloxDesignSystem::DisplayFormat::marketDateTime(executedAt, locale);
}

QString abSummaryText(const LiveSimStudioKit::PathClearanceABResult& result) {
    // The clock of the range beside it, to the second.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString executedText =
        english.toString(inNewYork(result.executedAt), QStringLiteral("MMM d, yyyy h:mm:ss AP")) + QStringLiteral(" ET");
    return QString::fromStdString(LiveSimStudioKit::abSummaryText(
        result, executedText.toStdString(), summaryRangeText(result.startDate, result.endDate).toStdString()));
}

QString recordedSessionLabel(const OptionsDataKit::CaptureSession& session) {
    const QString start = sessionTimeText(session.startedTs);
    if (!session.endedTs) {
        return start + QStringLiteral(" ET – Live");
    }
    return start + QStringLiteral(" – ") + sessionTimeText(*session.endedTs) + QStringLiteral(" ET");
}

QString sessionLevelsFromRecordingText(Clock::Instant recordingStart) {
    return QStringLiteral("Opening range and VWAP start at the recording (%1): the day's bars before it are not "
                          "available.")
        .arg(PeloxDesignSystem::DisplayFormat::marketTime(recordingStart));
}

QString recordedChartWaitingText(const std::optional<OptionsDataKit::CaptureSession>& session,
                                 const std::string& symbol) {
    if (!session) {
        return QStringLiteral("Choose a recorded session; Start plays it here.");
    }
    return QStringLiteral("Start plays the recording %1 of %2.")
        .arg(recordedSessionLabel(*session), QString::fromStdString(symbol));
}

} // namespace Corvak::StudioTexts
