// What the beta-test screens show, computed from plain values so each rule is
// one function a table can test: the progress colour shared by every bar and
// ring, percentages cut toward zero, the section and card marks, the status
// colours, the split of the plan list into active and completed plans, who
// owns a message of a thread, and the counted texts.
#pragma once

#include "QATestingKit/QATestPlan.h"
#include "QATestingKit/QATestRows.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include "platform/Clock/Instant.h"

#include <QColor>
#include <QString>

#include <vector>

namespace QATestingKit {

class QATestingViewModel;
using PeloxComponents::ColorRole;

// 1.0 or more: success; 0.7 or more: brand; 0.3 or more: warning; else (and
// for a fraction that is not a number): error.
ColorRole progressColorRole(double fraction);
// The second colour of a ring's or bar's gradient; `opacity` is applied to the
// first colour's role except between 0.7 and 1.0, where the brand's second
// colour takes over at full strength.
QColor progressGradientEnd(const PeloxComponents::ResolvedTheme& theme, double fraction, double opacity);

// The fraction a plain bar stores: at most 1 (a NaN counts as 1), at least 0.
double clampedProgress(double fraction);
// completed / total, 0 when total is below 1; not clamped.
double countFraction(int completed, int total);
// fraction × 100 cut toward zero; 0 for a value that is not finite, and held
// inside the integer range.
int truncatedPercent(double fraction);
// "42%": the cut percentage and a percent sign, in the user's digits.
QString percentText(double fraction);
// "3 of 7 items".
QString itemCountText(int completed, int total);

struct QAMark {
    const char* symbol = "";
    ColorRole color = ColorRole::tertiaryText;
    bool operator==(const QAMark&) const = default;
};

// The plan detail's section row: all done (with at least one item) a check,
// none done an empty circle, otherwise a half-filled one.
QAMark sectionRowMark(int completed, int total);
// The section card's bubble: no items an empty circle; all done a check;
// some done a half-filled circle; none done an empty circle.
QAMark sectionCardMark(int completed, int total);

// The platform colour of a status (gray, green, red, orange, yellow) in the
// theme's colour scheme.
QColor statusColor(const PeloxComponents::ResolvedTheme& theme, QATestStatus status);
// The symbol of a status: circle, check, cross, arrow, exclamation mark.
const char* statusSymbol(QATestStatus status);
// The shown name of a status ("Passed").
QString statusTitle(QATestStatus status);
// What the item card's status button reports: it steps pending, passed,
// failed and back; skipped and blocked lead back to pending.
QATestStatus cardNextStatus(QATestStatus status);

// The attachment line under an item: shown when the result has notes, a voice
// memo or screenshots (present counts, even when empty).
struct QAItemIndicators {
    bool shown = false;
    int screenshots = 0;
    bool voiceMemo = false;
    bool notes = false;
    bool operator==(const QAItemIndicators&) const = default;
};
QAItemIndicators itemIndicators(const std::optional<QATestItemResult>& result);

// The plan list's two groups, each in the order of the view model's plans: a
// plan whose fraction is below 1 is active (a plan without countable items
// too), the others are completed.
struct QAPlanGroups {
    std::vector<const QATestPlan*> active;
    std::vector<const QATestPlan*> completed;
};
QAPlanGroups groupPlans(const QATestingViewModel& viewModel);

// A message is the viewer's own when its sender id, written as canonical
// upper-case UUID text, equals `currentUserId` exactly (letter case included).
bool isOwnMessage(const QAMessage& message, const QString& currentUserId);
// "12 messages" (the word is the same for every count).
QString messageCountText(int count);
// "1 attachment", "3 attachments".
QString attachmentCountText(int count);
// The time of a response relative to `now` in words: "just now", "5 minutes
// ago", "yesterday", "in 3 days".
QString relativeTimeText(Clock::Instant when, Clock::Instant now);

} // namespace QATestingKit
