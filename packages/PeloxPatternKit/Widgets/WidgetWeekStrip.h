// A week as two rows: each day's letter above a circle holding its number,
// styled by the day's state (empty: a filled track; done: filled in the
// success colour; today: filled in the accent, lifted; upcoming: a 1.5-point
// ring in the text colour; overdue: a 2-point ring in the danger colour).
// Columns are 6 points apart, rows 4; the circles grow with the text size.
// Read as one element: each day's spoken name and its state's words.
#pragma once

#include "PeloxPatternKit/Data/WidgetDay.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <vector>

namespace PeloxPatternKit {

class WidgetWeekStrip : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit WidgetWeekStrip(std::vector<WidgetDay> days, QWidget* parent = nullptr);

    double circleSide() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<WidgetDay> m_days;
};

} // namespace PeloxPatternKit
