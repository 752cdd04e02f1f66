/*
 * Paints a row of overlapping avatars in a single widget, with no child per person. The size hint
 * and the painting use the same side and shown count, and the step between avatars must match the
 * width the geometry helper returns. Each avatar is drawn by the shared avatar painter and then
 * ringed.
 */
#include "PeloxPatternKit/Widgets/WidgetAvatarStack.h"

#include "PeloxPatternKit/Data/WidgetBlockGeometry.h"
#include "PeloxPatternKit/Widgets/WidgetAvatar.h"

#include <QPainter>

#include <cmath>

namespace PeloxPatternKit {

WidgetAvatarStack::WidgetAvatarStack(std::vector<WidgetAvatarItem> items, std::optional<double> size, int limit,
                                     QWidget* parent)
    : Themed<QWidget>(parent), m_items(std::move(items)), m_size(size), m_limit(limit) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

double WidgetAvatarStack::side() const {
    return m_size.value_or(stackAvatarSide(PeloxDesignSystem::designTheme(this).density));
}

std::size_t WidgetAvatarStack::shownCount() const {
    return limitedCount(m_items.size(), m_limit);
}

QSize WidgetAvatarStack::sizeHint() const {
    const double s = side();
    return {static_cast<int>(std::ceil(avatarStackWidth(shownCount(), s))), static_cast<int>(std::ceil(s))};
}

void WidgetAvatarStack::paintEvent(QPaintEvent*) {
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double s = side();
    const double top = (height() - s) / 2;
    // Painted in order, so each avatar covers the edge of the one before it.
    for (std::size_t i = 0; i < shownCount(); ++i) {
        // With a side of 32 the avatars start at 0, 24 and 48.
        const QRectF square(static_cast<double>(i) * s * 0.75, top, s, s);
        WidgetAvatar::paintAvatar(painter, square, m_items[i].image, m_items[i].initials, theme);
        // The ring lies inside the circle's edge.
        painter.setPen(QPen(theme.widgetBackground, 2));
        painter.setBrush(Qt::NoBrush);
        // The 2-point pen is centred on its path, so an inset of 1 puts the ring's outer edge on
        // the circle.
        painter.drawEllipse(square.adjusted(1, 1, -1, -1));
    }
}

} // namespace PeloxPatternKit

#include "moc_WidgetAvatarStack.cpp"
