/*
 * Turns a themed surface into something that behaves like a button: a left release inside the card
 * or a confirming key emits activated(), and other input goes on to the base class. The ring is
 * painted over the base's drawing from hasFocus(), so both focus handlers ask for a repaint.
 */
#include "QATestingKit/Views/QAClickableCard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace QATestingKit {

QAClickableCard::QAClickableCard(QAColor fill, QACorner corner, QWidget* parent) : QASurface(std::move(fill), corner, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void QAClickableCard::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the card emits nothing, so a press can be called off by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit activated();
        return;
    }
    QASurface::mouseReleaseEvent(event);
}

void QAClickableCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit activated();
        return;
    }
    QASurface::keyPressEvent(event);
}

void QAClickableCard::paintEvent(QPaintEvent* event) {
    QASurface::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme().color(PeloxComponents::ColorRole::brandPrimary), 2));
        const double radius = cornerRadius(theme(), QACorner::medium);
        // The inset of 1 keeps the 2 wide pen, centred on its path, inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
    }
}

void QAClickableCard::focusInEvent(QFocusEvent* event) {
    QASurface::focusInEvent(event);
    update();
}

void QAClickableCard::focusOutEvent(QFocusEvent* event) {
    QASurface::focusOutEvent(event);
    update();
}

} // namespace QATestingKit

#include "moc_QAClickableCard.cpp"
