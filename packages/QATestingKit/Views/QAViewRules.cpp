/*
 * Turns counts, fractions, statuses and times into the colours, symbols and words the screens
 * show, without keeping any state. The rules build on one another: counts become a fraction, a
 * fraction picks a colour role, and the theme turns the role into a colour. Fractions are not
 * clamped on the way, so each rule settles for itself what happens below 0, above 1 or for NaN.
 * The plan groups hold pointers instead of copies, so they are usable only while the plans they
 * point to exist.
 */
#include "QATestingKit/Views/QAViewRules.h"

#include "QATestingKit/services/QATestingViewModel.h"

#include "PeloxComponents/Theme/SystemColors.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QLocale>
#include <QObject>

#include <climits>
#include <cmath>

namespace QATestingKit {

using namespace Symbols::Literals;

ColorRole progressColorRole(double fraction) {
    // The bounds are tested from the top down, so each test needs only its lower limit. NaN fails
    // every comparison and drops through to the last return.
    if (fraction >= 1.0) {
        return ColorRole::success;
    }
    if (fraction >= 0.7) {
        return ColorRole::brandPrimary;
    }
    if (fraction >= 0.3) {
        return ColorRole::warning;
    }
    return ColorRole::error;
}

QColor progressGradientEnd(const PeloxComponents::ResolvedTheme& theme, double fraction, double opacity) {
    const auto role = progressColorRole(fraction);
    if (role == ColorRole::brandPrimary) {
        return theme.color(ColorRole::brandSecondary);
    }
    QColor color = theme.color(role);
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

double clampedProgress(double fraction) {
    // Has to come first: std::min would hand a NaN on, and the comparison with 0 below would let
    // it through.
    if (std::isnan(fraction)) {
        return 1.0;
    }
    const double upper = std::min(fraction, 1.0);
    return upper < 0 ? 0.0 : upper;
}

double countFraction(int completed, int total) {
    // The casts avoid integer division, which would make 3 of 7 read 0. More done than planned
    // goes above 1: 9 of 6 gives 1.5.
    return total < 1 ? 0.0 : double(completed) / double(total);
}

int truncatedPercent(double fraction) {
    const double hundredfold = fraction * 100.0;
    // Tested after the multiplication, so a finite fraction so large that its hundredfold
    // overflows to infinity also gives 0.
    if (!std::isfinite(hundredfold)) {
        return 0;
    }
    // A small epsilon keeps 0.29 × 100 (28.999…) reading 29, as the figure is meant.
    const double cut = std::trunc(hundredfold + (hundredfold >= 0 ? 1e-9 : -1e-9));
    // Both limits are checked before the cast, because converting a double outside the int range
    // is undefined behaviour.
    if (cut >= double(INT_MAX)) {
        return INT_MAX;
    }
    if (cut <= double(INT_MIN)) {
        return INT_MIN;
    }
    return int(cut);
}

QString percentText(double fraction) {
    return QObject::tr("%1%").arg(truncatedPercent(fraction));
}

QString itemCountText(int completed, int total) {
    return QObject::tr("%1 of %2 items").arg(completed).arg(total);
}

QAMark sectionRowMark(int completed, int total) {
    // Asks for equality, so 8 of 7 gets the half-filled circle here, while sectionCardMark works
    // on the fraction and gives it a check. The second condition keeps 0 of 0 from counting as
    // done.
    if (completed == total && total >= 1) {
        return {"checkmark.circle.fill"_symbol, ColorRole::success};
    }
    if (completed < 1) {
        return {"circle"_symbol, ColorRole::tertiaryText};
    }
    return {"circle.lefthalf.filled"_symbol, ColorRole::warning};
}

QAMark sectionCardMark(int completed, int total) {
    if (total < 1) {
        return {"circle"_symbol, ColorRole::tertiaryText};
    }
    const double fraction = countFraction(completed, total);
    if (fraction >= 1.0) {
        return {"checkmark.circle.fill"_symbol, ColorRole::success};
    }
    if (fraction > 0) {
        return {"circle.lefthalf.filled"_symbol, ColorRole::warning};
    }
    return {"circle"_symbol, ColorRole::tertiaryText};
}

QColor statusColor(const PeloxComponents::ResolvedTheme& theme, QATestStatus status) {
    namespace System = PeloxComponents::SystemColors;
    // Without a default label a compiler can warn when a new status is not handled; the return
    // after the switch covers values outside the enum.
    switch (status) {
    case QATestStatus::pending: return theme.resolve(System::gray());
    case QATestStatus::passed: return theme.resolve(System::green());
    case QATestStatus::failed: return theme.resolve(System::red());
    case QATestStatus::skipped: return theme.resolve(System::orange());
    case QATestStatus::blocked: return theme.resolve(System::yellow());
    }
    return theme.resolve(System::gray());
}

const char* statusSymbol(QATestStatus status) {
    switch (status) {
    case QATestStatus::pending: return "circle"_symbol;
    case QATestStatus::passed: return "checkmark.circle.fill"_symbol;
    case QATestStatus::failed: return "xmark.circle.fill"_symbol;
    case QATestStatus::skipped: return "arrow.right.circle.fill"_symbol;
    case QATestStatus::blocked: return "exclamationmark.circle.fill"_symbol;
    }
    return "circle"_symbol;
}

QString statusTitle(QATestStatus status) {
    const auto name = displayName(status);
    // The length is passed along, so the name need not end in a null character.
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QATestStatus cardNextStatus(QATestStatus status) {
    switch (status) {
    case QATestStatus::pending: return QATestStatus::passed;
    case QATestStatus::passed: return QATestStatus::failed;
    case QATestStatus::failed:
    case QATestStatus::skipped:
    case QATestStatus::blocked: return QATestStatus::pending;
    }
    return QATestStatus::pending;
}

QAItemIndicators itemIndicators(const std::optional<QATestItemResult>& result) {
    if (!result || !result->hasFeedback()) {
        return {};
    }
    return {true, int(result->screenshotUrls.size()), result->voiceMemoUrl.has_value(), result->notes.has_value()};
}

QAPlanGroups groupPlans(const QATestingViewModel& viewModel) {
    QAPlanGroups groups;
    // The loop variable must stay a reference: the address of a copy would dangle as soon as the
    // iteration ends.
    for (const auto& plan : viewModel.testPlans()) {
        (viewModel.planProgress(plan.id).fraction >= 1.0 ? groups.completed : groups.active).push_back(&plan);
    }
    return groups;
}

bool isOwnMessage(const QAMessage& message, const QString& currentUserId) {
    return QString::fromStdString(message.senderId.toString()) == currentUserId;
}

QString messageCountText(int count) {
    return QObject::tr("%1 messages").arg(count);
}

QString attachmentCountText(int count) {
    return count == 1 ? QObject::tr("%1 attachment").arg(count) : QObject::tr("%1 attachments").arg(count);
}

QString relativeTimeText(Clock::Instant when, Clock::Instant now) {
    using namespace std::chrono;
    // Positive means the future. The cast cuts toward zero, so 59.9 seconds on either side counts
    // as 59 and reads "just now".
    const auto seconds = duration_cast<std::chrono::seconds>(when - now).count();
    const bool future = seconds > 0;
    const auto magnitude = std::llabs(seconds);
    // `one` is a finished phrase, while `many` still holds the placeholder for the amount; the
    // direction is wrapped round either of them.
    const auto phrase = [future](long long amount, const QString& one, const QString& many) {
        const auto unit = amount == 1 ? one : many.arg(amount);
        return future ? QObject::tr("in %1").arg(unit) : QObject::tr("%1 ago").arg(unit);
    };
    if (magnitude < 60) {
        return QObject::tr("just now");
    }
    if (magnitude < 3600) {
        return phrase(magnitude / 60, QObject::tr("1 minute"), QObject::tr("%1 minutes"));
    }
    if (magnitude < 86400) {
        return phrase(magnitude / 3600, QObject::tr("1 hour"), QObject::tr("%1 hours"));
    }
    // Counts full spans of 24 hours, not calendar dates: 30 hours ago is 1 day and reads
    // "yesterday", and 23 hours ago stays in hours.
    const auto days = magnitude / 86400;
    if (days == 1) {
        return future ? QObject::tr("tomorrow") : QObject::tr("yesterday");
    }
    if (days < 7) {
        return phrase(days, QObject::tr("1 day"), QObject::tr("%1 days"));
    }
    if (days < 30) {
        // From here on the units are whole divisions by a fixed length, cut down: 29 days read 4
        // weeks, 30 days 1 month, 364 days 12 months and 729 days 1 year.
        return phrase(days / 7, QObject::tr("1 week"), QObject::tr("%1 weeks"));
    }
    if (days < 365) {
        return phrase(days / 30, QObject::tr("1 month"), QObject::tr("%1 months"));
    }
    return phrase(days / 365, QObject::tr("1 year"), QObject::tr("%1 years"));
}

} // namespace QATestingKit
