// A dashboard card with a figure, an optional headline and alert, a short
// list of upcoming dated items and a compact month calendar beside them. The
// narrowest class lists no items; the regular and medium classes list three
// (two beside an alert); the full-row class lists four and leaves the alert
// line out (it is still spoken). The calendar is at most 196, 320 or 420
// points wide by class. Taps on days and items go to `onSelectDate`, the
// paging arrows to `onPage`. The days speak their dates in the calendar of
// the environment of `parent`, read when the card is made.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetMonthLayout.h"
#include "PeloxPatternKit/Templates/WidgetCompactMonth.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <optional>
#include <vector>

namespace PeloxPatternKit {

class MonthWidget : public WidgetFrame {
    Q_OBJECT

public:
    MonthWidget(std::optional<QString> value, QString unit, std::optional<QString> headline,
                std::optional<QString> alert, std::vector<WidgetMonthItem> upcoming, WidgetMonthLayout::Weeks weeks,
                QString monthTitle, std::vector<std::string> letters, WidgetBrick brick, WidgetSelectDate onSelectDate,
                WidgetPage onPage, QWidget* parent = nullptr);
};

} // namespace PeloxPatternKit
