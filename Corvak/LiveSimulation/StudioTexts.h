// The date texts of the studio's status lines and labels. Times of runs are
// shown in New York time; capture-session labels in the user's own zone.
#pragma once

#include "LiveSimStudioKit/PathClearanceABResult.h"
#include "options-data/CaptureSession.h"
#include "platform/Clock/Instant.h"

#include <QLocale>
#include <QString>

namespace Corvak::StudioTexts {

// The instant in New York time, formatted with a Qt date pattern in the
// user's locale ("MMM d, h:mm AP").
QString newYorkText(Clock::Instant instant, const QString& pattern);

// "Mar 9, 2026 9:30 AM ET → Mar 9, 2026 4:00 PM ET", in US English.
QString easternTimeRangeText(Clock::Instant start, Clock::Instant end);
// The same with an ASCII arrow ("ET -> "), as the copied A/B summary writes it.
QString summaryRangeText(Clock::Instant start, Clock::Instant end);

// When the A/B run was executed, as the summary section shows it: the shown
// date and time in the user's locale and the computer's zone.
QString abExecutedText(Clock::Instant executedAt, const QLocale& locale = QLocale());

// The A/B result as the plain text the summary section copies: the time it
// ran in the user's locale and zone, the range in New York time.
QString abSummaryText(const LiveSimStudioKit::PathClearanceABResult& result);

// "Mar 5, 9:30 AM – 4:00 PM"-style: the start, an en dash and the end, or
// " – Live" for a capture that is still running.
QString recordedSessionLabel(const OptionsDataKit::CaptureSession& session);

} // namespace Corvak::StudioTexts
