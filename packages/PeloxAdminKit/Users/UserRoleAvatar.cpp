/*
 * Paints a fixed-size disc with a bold, centred initial, reading the accent from the theme at each
 * paint instead of storing it.
 */
#include "PeloxAdminKit/Users/UserRoleAvatar.h"

#include <QPainter>

namespace PeloxAdminKit {

UserRoleAvatar::UserRoleAvatar(QString initial, int diameter, QWidget* parent)
    : Themed<QWidget>(parent), m_initial(std::move(initial)), m_diameter(diameter) {
    setFixedSize(diameter, diameter);
}

void UserRoleAvatar::paintEvent(QPaintEvent*) {
    using PeloxComponents::ColorRole;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = theme().color(ColorRole::brandAccent);
    QColor fill = accent;
    fill.setAlphaF(0.15f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(rect());
    QFont font = this->font();
    // Two fifths of the diameter, but at least 10 pixels: 60 gives 24, while 20 gives 8 and is
    // raised to 10.
    font.setPixelSize(std::max(10, m_diameter * 2 / 5));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(accent);
    painter.drawText(rect(), Qt::AlignCenter, m_initial);
}

} // namespace PeloxAdminKit

#include "moc_UserRoleAvatar.cpp"
