#include "PeloxPatternKit/PageSectionActionButton.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "platform/Symbols/Symbols.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QPainter>
#include <QPainterPath>

namespace PeloxPatternKit {

using namespace Symbols::Literals;

using PeloxDesignSystem::DesignDensity;

PageSectionActionButton::PageSectionActionButton(PageSectionAction action, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_action(std::move(action)) {
    setObjectName(QStringLiteral("pageSectionAction"));
    setToolTip(m_action.title);
    setAccessibleName(m_action.title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action.action) {
            m_action.action();
        }
    });
}

double PageSectionActionButton::chevronSize() const {
    return PeloxDesignSystem::designTheme(this).density == DesignDensity::compact ? 16 : 24;
}

QSize PageSectionActionButton::sizeHint() const {
    // The chevron plus a small hit margin around it.
    const int side = static_cast<int>(chevronSize()) + 12;
    return {side, side};
}

void PageSectionActionButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    Themed<QAbstractButton>::enterEvent(event);
}

void PageSectionActionButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    Themed<QAbstractButton>::leaveEvent(event);
}

void PageSectionActionButton::paintEvent(QPaintEvent*) {
    const auto theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (m_hovered || isDown() || hasFocus()) {
        QPainterPath shape;
        shape.addEllipse(bounds);
        painter.fillPath(shape, PeloxDesignSystem::withOpacity(theme.fill, isDown() ? 1.0 : 0.7));
    }
    if (PeloxDesignSystem::effectiveIncreasedContrast(this)) {
        painter.setPen(QPen(theme.text, 1));
        painter.drawEllipse(bounds);
    }
    const int side = static_cast<int>(chevronSize());
    const QColor colour = isEnabled() ? theme.secondaryText : theme.tertiaryText;
    QPixmap chevron = Symbols::pixmap(QString::fromLatin1("chevron.right"_symbol), side, colour, devicePixelRatioF(),
                                      Qt::LeftToRight);
    const QRectF target((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    if (layoutDirection() == Qt::RightToLeft) {
        // The chevron points toward the trailing edge, which is on the left here.
        painter.translate(target.center());
        painter.scale(-1, 1);
        painter.translate(-target.center());
    }
    painter.drawPixmap(target.toRect(), chevron);
}

} // namespace PeloxPatternKit
