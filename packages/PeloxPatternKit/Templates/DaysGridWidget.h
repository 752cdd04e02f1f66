// A dashboard card with a headline beside an activity grid: one square per
// day, a row per weekday (the calendar's first weekday on top) and a column
// per week, newest at the trailing edge, each square shaded by the day's
// level; a day without a record draws nothing. The narrowest class puts the
// headline above the grid. The whole card opens through `onOpen`. Weeks come
// from the calendar in the environment of `parent`, read when the card is made.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetDaysGrid.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include "PeloxComponents/Theme/Themed.h"

#include <functional>
#include <optional>
#include <vector>

namespace PeloxPatternKit {

class DaysGridWidget : public WidgetFrame {
    Q_OBJECT

public:
    DaysGridWidget(std::optional<QString> value, QString unit, std::optional<QString> detail,
                   std::vector<WidgetDayActivity> days, WidgetBrick brick, std::function<void()> onOpen,
                   QWidget* parent = nullptr);
};

class DaysGridView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit DaysGridView(std::vector<WidgetDaysGrid::Week> weeks, QWidget* parent = nullptr);

    const std::vector<WidgetDaysGrid::Week>& weeks() const { return m_weeks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<WidgetDaysGrid::Week> m_weeks;
};

} // namespace PeloxPatternKit
