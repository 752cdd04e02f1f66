// A row of equal-width vertical columns, 6 points apart, whose fills follow
// their values over the peak (the largest value, raised to 1, so values up to
// 1 read as shares of the plot). A negative value draws an empty column.
// With a selection action each column is a plain button that calls it with
// the segment's id, dimmed to 0.3 while the caller's answer does not select
// it; without one the columns are never dimmed and the row is read as one
// element.
#pragma once

#include "PeloxPatternKit/Widgets/WidgetItemView.h"
#include "PeloxPatternKit/Widgets/WidgetSegment.h"

#include <QWidget>

#include <vector>

namespace PeloxPatternKit {

class WidgetColumnBars : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit WidgetColumnBars(std::vector<WidgetSegment> segments, QWidget* parent = nullptr);
    WidgetColumnBars(std::vector<WidgetSegment> segments, WidgetSelectedTest isSelected, WidgetSelectAction onSelect,
                     QWidget* parent = nullptr);

    // The columns' rectangles at the current width.
    std::vector<QRectF> columnRects() const;
    // The buttons, one per column, when the row is interactive.
    const std::vector<WidgetItemView*>& buttons() const { return m_buttons; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<WidgetSegment> m_segments;
    std::vector<double> m_shares;
    std::vector<WidgetItemView*> m_buttons;
};

} // namespace PeloxPatternKit
