/*
 * Serves as a button or as a static element, depending on whether a selection action was given,
 * and leaves the drawing to a callback. The selected state is fixed at construction, so a new
 * selection shows only once the block makes new items. dimmable() asks the caller's test once and
 * wraps the callback to match the answer.
 */
#include "PeloxPatternKit/Widgets/WidgetItemView.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"
#include "PeloxPatternKit/Widgets/WidgetOpenButton.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"

#include <QPainter>

namespace PeloxPatternKit {

WidgetItemView::WidgetItemView(QString id, QString spokenLabel, bool selected, WidgetSelectAction onSelect,
                               Paint paint, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_id(std::move(id)), m_selected(selected), m_onSelect(std::move(onSelect)),
      m_paint(std::move(paint)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (m_onSelect) {
        // Checked is how a button reads as selected.
        setCheckable(true);
        setChecked(m_selected);
        setFocusPolicy(Qt::TabFocus);
        // Qt has already flipped the checked state when clicked arrives, so a click on a selected
        // item has just unchecked it.
        connect(this, &QAbstractButton::clicked, this, [this] {
            // The caller owns the selection: the look changes only when it rebuilds the block.
            setChecked(m_selected);
            m_onSelect(m_id);
        });
    } else {
        markInert(this, true);
    }
    // Named once the role is settled: naming may already make the reader's view of the item.
    setAccessibleName(spokenLabel);
}

QString itemSpokenLabel(const std::optional<QString>& accessibilityLabel, const QString& title, const QString& value) {
    // The std::string arguments select another overload; passing the QStrings on would make this
    // function call itself.
    return fromUtf8(PeloxPatternKit::itemSpokenLabel(toUtf8(accessibilityLabel), title.toStdString(), value.toStdString()));
}

WidgetItemView* WidgetItemView::dimmable(const QString& id, const QString& spokenLabel,
                                         const WidgetSelectedTest& isSelected, WidgetSelectAction onSelect,
                                         const QString& namePrefix, Paint paint, QWidget* parent) {
    const bool selected = !isSelected || isSelected(id);
    auto* item = new WidgetItemView(
        id, spokenLabel, selected, std::move(onSelect),
        [selected, paint = std::move(paint)](QPainter& painter, const QRectF& rect,
                                             const PeloxDesignSystem::DesignTheme& theme) {
            // Set before the callback runs, so it covers the whole item; a callback setting its
            // own opacity would replace it, not multiply it.
            painter.setOpacity(selected ? 1.0 : dimmedOpacity);
            paint(painter, rect, theme);
        },
        parent);
    item->setObjectName(namePrefix + id);
    return item;
}

bool WidgetItemView::hitButton(const QPoint& position) const {
    // Without an action no point counts as a hit, so Qt ignores the press and offers it to the
    // parent.
    return isInteractive() && rect().contains(position);
}

void WidgetItemView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_paint(painter, QRectF(rect()), PeloxDesignSystem::designTheme(this));
}

} // namespace PeloxPatternKit

#include "moc_WidgetItemView.cpp"
