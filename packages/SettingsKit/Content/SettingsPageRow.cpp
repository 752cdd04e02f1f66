#include "SettingsKit/Content/SettingsPageRow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace SettingsKit {

SettingsRowHost* SettingsRowHost::find(QWidget* widget) {
    for (QWidget* at = widget ? widget->parentWidget() : nullptr; at != nullptr; at = at->parentWidget()) {
        if (auto* host = dynamic_cast<SettingsRowHost*>(at)) {
            return host;
        }
    }
    return nullptr;
}

void SettingsRowHost::refreshSelectionMarks() {
    const auto selection = selectedRow();
    for (auto* row : rowHostWidget()->findChildren<SettingsPageRow*>()) {
        if (find(row) == this) {
            row->setSelected(selection && row->tag() == *selection);
        }
    }
}

SettingsPageRow::SettingsPageRow(SettingsGroupConfiguration tag, QWidget* label, int indent, QWidget* parent)
    : Themed<QWidget>(parent), m_tag(std::move(tag)), m_indent(indent) {
    setObjectName(QStringLiteral("settingsPageRow"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(m_tag.title);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8 + indent, 4, 8, 4);
    layout->setSpacing(0);
    label->setParent(this);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label, 1);
}

void SettingsPageRow::setSelected(bool selected) {
    if (m_selected != selected) {
        m_selected = selected;
        update();
    }
}

void SettingsPageRow::activate() {
    if (auto* host = SettingsRowHost::find(this)) {
        host->activateRow(m_tag);
    }
}

void SettingsPageRow::paintEvent(QPaintEvent*) {
    if (!m_selected && !m_hovered && !hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(2, 1, -2, -1), 6, 6);
    QColor fill = theme().color(PeloxComponents::ColorRole::brandPrimary);
    fill.setAlphaF(m_selected ? 0.22 : 0.08);
    painter.fillPath(shape, fill);
    if (hasFocus()) {
        QColor ring = theme().color(PeloxComponents::ColorRole::brandPrimary);
        painter.setPen(QPen(ring, 1.5));
        painter.drawPath(shape);
    }
}

void SettingsPageRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SettingsPageRow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        auto* host = SettingsRowHost::find(this);
        if (host == nullptr) {
            break;
        }
        QList<SettingsPageRow*> rows;
        for (auto* row : host->rowHostWidget()->findChildren<SettingsPageRow*>()) {
            if (SettingsRowHost::find(row) == host && row->isVisible()) {
                rows.append(row);
            }
        }
        std::sort(rows.begin(), rows.end(), [](SettingsPageRow* a, SettingsPageRow* b) {
            return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
        });
        const qsizetype at = rows.indexOf(this);
        const qsizetype next = at + (event->key() == Qt::Key_Down ? 1 : -1);
        if (at >= 0 && next >= 0 && next < rows.size()) {
            rows[next]->setFocus(Qt::TabFocusReason);
            rows[next]->activate();
        }
        return;
    }
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void SettingsPageRow::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void SettingsPageRow::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void SettingsPageRow::showEvent(QShowEvent* event) {
    if (auto* host = SettingsRowHost::find(this)) {
        const auto selection = host->selectedRow();
        setSelected(selection && m_tag == *selection);
    }
    QWidget::showEvent(event);
}

void SettingsPageRow::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void SettingsPageRow::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

} // namespace SettingsKit

#include "moc_SettingsPageRow.cpp"
