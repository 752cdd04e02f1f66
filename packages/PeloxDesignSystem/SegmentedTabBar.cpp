/*
 * Replaces QTabBar's painting with rounded segments and leaves selection and input to the base
 * class. tabSizeHint measures each title as a push button, QTabBar lays the tabs out from those
 * sizes, and paintEvent reads the resulting rectangles back through tabRect.
 */
#include "PeloxDesignSystem/SegmentedTabBar.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace PeloxDesignSystem {

using PeloxComponents::ColorRole;

SegmentedTabBar::SegmentedTabBar(QWidget* parent) : Themed<QTabBar>(parent) {
    setDrawBase(false);
    setDocumentMode(true);
    // Without scroll buttons or eliding, titles are neither hidden behind arrows nor shortened.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
}

QSize SegmentedTabBar::tabSizeHint(int index) const {
    // A push button's size for the title, so every title shows in full.
    QStyleOptionButton option;
    // Copies the widget's state, font metrics and palette, so the style measures for this widget.
    option.initFrom(this);
    option.text = tabText(index);
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, tabText(index));
    // The 16 pixels widen the text before the style adds its own button margins.
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, text + QSize(16, 0), this);
}

// Equal to the full hint, so the minimum never allows a shortened title.
QSize SegmentedTabBar::minimumTabSizeHint(int index) const {
    return tabSizeHint(index);
}

void SegmentedTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& resolved = theme();
    for (int index = 0; index < count(); ++index) {
        const QRect segment = tabRect(index);
        // One pixel off each side leaves a gap of two between adjoining segments.
        const QRectF shape = QRectF(segment).adjusted(1, 1, -1, -1);
        if (index != currentIndex()) {
            // The theme's secondary button: its fill, a hairline and the text colour.
            painter.setOpacity(isTabEnabled(index) ? 1.0 : resolved.states().disabledOpacity());
            painter.setPen(QPen(resolved.color(ColorRole::separator), 1));
            painter.setBrush(resolved.color(ColorRole::buttonSecondary));
            // A pen is centred on its path, so the extra half pixel puts the hairline's outer edge
            // on the bounds the chosen segment fills.
            painter.drawRoundedRect(shape.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
            painter.setPen(resolved.color(ColorRole::primaryText));
            painter.setFont(font());
            painter.drawText(segment, Qt::AlignCenter, tabText(index));
            // The painter is shared by all tabs; without the reset a disabled tab would dim the
            // ones after it.
            painter.setOpacity(1.0);
            continue;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(resolved.color(ColorRole::buttonPrimary));
        painter.drawRoundedRect(shape, 4, 4);
        painter.setPen(resolved.color(ColorRole::onButtonPrimary));
        painter.setFont(font());
        painter.drawText(segment, Qt::AlignCenter, tabText(index));
        if (hasFocus()) {
            painter.setPen(QPen(resolved.color(ColorRole::onButtonPrimary), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(segment).adjusted(3.5, 3.5, -3.5, -3.5), 3, 3);
        }
    }
}

} // namespace PeloxDesignSystem

#include "moc_SegmentedTabBar.cpp"
