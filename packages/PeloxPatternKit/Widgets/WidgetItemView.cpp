#include "PeloxPatternKit/Widgets/WidgetItemView.h"

#include "PeloxPatternKit/Widgets/WidgetOpenButton.h"

#include <QPainter>

namespace PeloxPatternKit {

WidgetItemView::WidgetItemView(QString id, QString spokenLabel, bool selected, WidgetSelectAction onSelect,
                               Paint paint, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_id(std::move(id)), m_selected(selected), m_onSelect(std::move(onSelect)),
      m_paint(std::move(paint)) {
    setAccessibleName(spokenLabel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (m_onSelect) {
        // Checked is how a button reads as selected.
        setCheckable(true);
        setChecked(m_selected);
        setFocusPolicy(Qt::TabFocus);
        connect(this, &QAbstractButton::clicked, this, [this] {
            // The caller owns the selection: the look changes only when it rebuilds the block.
            setChecked(m_selected);
            m_onSelect(m_id);
        });
    } else {
        markInert(this, true);
    }
}

bool WidgetItemView::hitButton(const QPoint& position) const {
    return isInteractive() && rect().contains(position);
}

void WidgetItemView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_paint(painter, QRectF(rect()), PeloxDesignSystem::designTheme(this));
}

} // namespace PeloxPatternKit
