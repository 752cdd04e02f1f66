// A ranked list of horizontal bars: the first `limit` rows in the order given
// (a limit of 0 or less draws none), 4 points apart. Each row is the ranked
// row height tall (growing with the text size) and shows its title and value
// over a track whose filled part follows the clamped fraction from the
// leading edge. Rows the caller's answer does not select draw at 0.3; with a
// selection action each row is a plain button calling it with the row's id.
// The block shows no count of rows past the limit.
#pragma once

#include "PeloxPatternKit/Widgets/WidgetBarRow.h"
#include "PeloxPatternKit/Widgets/WidgetItemView.h"

#include <QWidget>

#include <vector>

namespace PeloxPatternKit {

class WidgetRankedBars : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    WidgetRankedBars(std::vector<WidgetBarRow> rows, int limit, WidgetSelectedTest isSelected,
                     WidgetSelectAction onSelect = nullptr, QWidget* parent = nullptr);

    const std::vector<WidgetItemView*>& items() const { return m_items; }
    double rowHeight() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<WidgetItemView*> m_items;
};

} // namespace PeloxPatternKit
