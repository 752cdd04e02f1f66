// A dashboard card with the week's due items: the week's total with a chip of
// how many are done, the strip of the week's days and the next item with its
// person and a check-mark button that marks it done (only with `onComplete`).
// In the narrowest class it becomes a metric card: the days due now, an
// "Overdue" alert when a day is overdue and the next item as its detail.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetDay.h"
#include "PeloxPatternKit/Widgets/WidgetAvatarItem.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace PeloxPatternKit {

class WeekWidget : public QWidget {
    Q_OBJECT

public:
    WeekWidget(int total, int done, QString unit, std::vector<WidgetDay> days, std::optional<QString> nextTitle,
               std::optional<QString> nextDetail, std::optional<WidgetAvatarItem> nextPerson, WidgetBrick brick,
               std::function<void()> onComplete, QWidget* parent = nullptr);

    // The days whose state is today or overdue.
    static int dueCount(const std::vector<WidgetDay>& days);
};

} // namespace PeloxPatternKit
