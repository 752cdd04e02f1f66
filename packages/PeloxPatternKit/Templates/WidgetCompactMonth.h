// A compact month calendar: the month title with optional paging arrows, the
// weekday letters and a grid of day buttons. Rows share the height the grid
// gets (2 points apart, never below 8 points); today sits on an accent disc
// (at most 28 points across) and a day's mark is a 4-point dot at the cell's
// bottom. It changes nothing itself: a tap on a day calls `onSelectDate`
// (days are disabled without it) and a tap on an arrow calls `onPage` with −1
// or +1; the caller answers with a new month.
#pragma once

#include "PeloxPatternKit/Data/WidgetMonthLayout.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <vector>

namespace PeloxPatternKit {

using WidgetSelectDate = std::function<void(Clock::Instant)>;
using WidgetPage = std::function<void(int)>;

class WidgetCompactMonth : public QWidget {
    Q_OBJECT

public:
    WidgetCompactMonth(WidgetMonthLayout::Weeks weeks, QString title, std::vector<std::string> letters,
                       WidgetSelectDate onSelectDate, WidgetPage onPage, QWidget* parent = nullptr);

    const WidgetMonthLayout::Weeks& weeks() const { return m_weeks; }

private:
    WidgetMonthLayout::Weeks m_weeks;
};

// One day of the grid as a plain button over the whole cell.
class WidgetMonthDayCell : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT

public:
    WidgetMonthDayCell(WidgetMonthDay day, QString spokenLabel, QWidget* parent = nullptr);

    const WidgetMonthDay& day() const { return m_day; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WidgetMonthDay m_day;
};

} // namespace PeloxPatternKit
