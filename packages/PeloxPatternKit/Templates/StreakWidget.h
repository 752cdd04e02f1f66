// A dashboard card with a streak of consecutive active days: the count (the
// dash while it is not known) with its unit and an optional detail, and a
// small calendar of the current week (narrowest class, under the count) or of
// the last four weeks (beside it, at most 220 points wide). The calendar is
// drawn in one pass: weekday letters, a square per day, bars joining runs of
// active and streak days, and a ring around today. The whole card opens
// through `onOpen`. "Today" is the caller's; the calendar is the one in the
// environment of `parent`, read when the card is made.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetStreakCalendar.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include "PeloxComponents/Theme/Themed.h"

#include <functional>
#include <optional>
#include <set>

namespace PeloxPatternKit {

class StreakWidget : public WidgetFrame {
    Q_OBJECT

public:
    StreakWidget(std::optional<int> streak, QString unit, std::optional<QString> detail, bool isActiveToday,
                 std::set<Clock::Instant> activeDays, Clock::Instant today, WidgetBrick brick,
                 std::function<void()> onOpen, QWidget* parent = nullptr);
};

class StreakCalendarView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    StreakCalendarView(WidgetStreakCalendar::Weeks weeks, std::vector<std::string> letters, QWidget* parent = nullptr);

    const WidgetStreakCalendar::Weeks& weeks() const { return m_weeks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WidgetStreakCalendar::Weeks m_weeks;
    std::vector<std::string> m_letters;
};

} // namespace PeloxPatternKit
