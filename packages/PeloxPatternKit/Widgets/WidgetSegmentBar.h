// One horizontal bar split into coloured segments whose widths follow their
// values. Only segments with a value above 0 are drawn, 4 points apart; with
// none, the bar is one full-width track. A segment the caller's answer does
// not select draws at 0.3. With a selection action a click on a segment's
// rectangle calls it with the segment's id; the bar never changes its own
// look. It is read as one element listing every segment.
#pragma once

#include "PeloxPatternKit/Widgets/WidgetItemView.h"
#include "PeloxPatternKit/Widgets/WidgetSegment.h"

#include <QWidget>

#include <vector>

namespace PeloxPatternKit {

class WidgetSegmentBar : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit WidgetSegmentBar(std::vector<WidgetSegment> segments, QWidget* parent = nullptr);
    WidgetSegmentBar(std::vector<WidgetSegment> segments, WidgetSelectedTest isSelected, WidgetSelectAction onSelect,
                     QWidget* parent = nullptr);

    // Each segment's rectangle at the current width; empty for one not drawn.
    std::vector<QRectF> segmentRects() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<WidgetSegment> m_segments;
    WidgetSelectedTest m_isSelected;
    WidgetSelectAction m_onSelect;
};

// The spoken label of a row of segments: each label and display value, joined by ", ".
QString segmentsSpokenLabel(const std::vector<WidgetSegment>& segments);

} // namespace PeloxPatternKit
