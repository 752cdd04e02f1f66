// A list of action rows, every one a plain button that calls the selection
// action with its id: the first `limit` rows, with a divider in the separator
// colour before every row but the first (outside the row's button). A row
// shows its leading mark, its title (and, when details are shown, its detail
// line), its trailing figure and a forward chevron; a selected row sits on a
// rounded fill. Unselected rows are not dimmed.
#pragma once

#include "PeloxPatternKit/Widgets/WidgetActionRow.h"
#include "PeloxPatternKit/Widgets/WidgetItemView.h"

#include <QWidget>

#include <vector>

namespace PeloxPatternKit {

class WidgetActionList : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    WidgetActionList(std::vector<WidgetActionRow> rows, int limit, bool showsDetail, WidgetSelectedTest isSelected,
                     WidgetSelectAction onSelect, QWidget* parent = nullptr);

    const std::vector<WidgetItemView*>& items() const { return m_items; }
    double rowHeight() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_showsDetail;
    std::vector<WidgetItemView*> m_items;
};

} // namespace PeloxPatternKit
