// The date texts of the studio's status lines and labels. Every time the
// studio shows is New York time and says so, as its chart and trade log do:
// ranges, when an A/B run ran, and recorded capture sessions.
#pragma once

#include "LiveSimStudioKit/MarketCalendar.h"
#include "LiveSimStudioKit/PathClearanceABResult.h"
#include "options-data/CaptureSession.h"
#include "platform/Clock/Instant.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

namespace Corvak::StudioTexts {

// The instant in New York time, formatted with a Qt date pattern in the
// user's locale ("MMM d, h:mm AP").
QString newYorkText(Clock::Instant instant, const QString& pattern);

// A New York trading day as the range notes name it: the day and the month
// in the user's locale ("Mar 9", "9. März").
std::string tradingDayText(LiveSimStudioKit::MarketCalendar::Day day, const QLocale& locale = QLocale());

// "Mar 9, 2026 9:30 AM ET → Mar 9, 2026 4:00 PM ET", in US English.
QString easternTimeRangeText(Clock::Instant start, Clock::Instant end);
// The same with an ASCII arrow ("ET -> "), as the copied A/B summary writes it.
QString summaryRangeText(Clock::Instant start, Clock::Instant end);

// When the A/B run was executed, as the summary section shows it beside its
// range: the shown date and time of New York in the user's locale, with "ET".
// The user's locale shapes it; the computer's zone does not.
QString abExecutedText(Clock::Instant executedAt, const QLocale& locale = QLocale());

// The A/B result as the plain text the summary section copies: the time it
// ran to the second and the range, both in New York time in US English, so
// the copied text reads the same on every computer.
QString abSummaryText(const LiveSimStudioKit::PathClearanceABResult& result);

// "Mar 5, 9:30 AM – Mar 5, 4:00 PM ET": the start and the end in New York
// time in the user's locale, joined by an en dash, or "Mar 5, 9:30 AM ET –
// Live" for a capture that is still running.
QString recordedSessionLabel(const OptionsDataKit::CaptureSession& session);

// Why a recorded run's session levels start late: "Opening range and VWAP
// start at the recording (10:12 AM ET): the day's bars before it are not
// available." The time is New York's, in the user's locale.
QString sessionLevelsFromRecordingText(Clock::Instant recordingStart);

// What the chart says while Recorded mode waits for Start: "Start plays the
// recording Mar 5, 9:30 AM – Mar 5, 4:00 PM ET of SPY.", or, with no
// recording chosen, "Choose a recorded session; Start plays it here."
QString recordedChartWaitingText(const std::optional<OptionsDataKit::CaptureSession>& session,
                                 const std::string& symbol);

} // namespace Corvak::StudioTexts
