#include "Corvak/LiveSimulation/StudioTexts.h"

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

QString localText(std::int64_t epochMilliseconds) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(epochMilliseconds), QStringLiteral("MMM d, h:mm AP"));
}

} // namespace

QString newYorkText(Clock::Instant instant, const QString& pattern) {
    return QLocale().toString(inNewYork(instant), pattern);
}

QString easternTimeRangeText(Clock::Instant start, Clock::Instant end) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString pattern = QStringLiteral("MMM d, yyyy h:mm AP");
    return english.toString(inNewYork(start), pattern) + QStringLiteral(" ET → ") +
           english.toString(inNewYork(end), pattern) + QStringLiteral(" ET");
}

QString recordedSessionLabel(const OptionsDataKit::CaptureSession& session) {
    const QString start = localText(session.startedTs);
    if (!session.endedTs) {
        return start + QStringLiteral(" – Live");
    }
    return start + QStringLiteral(" – ") + localText(*session.endedTs);
}

} // namespace Corvak::StudioTexts
