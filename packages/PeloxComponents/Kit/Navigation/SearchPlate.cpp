/*
 * Paints the plate and fades its border. setPlateLook() stores the target look and moves the shown
 * opacity towards it, at once or through the animation, and paintEvent() draws from both. Keeping
 * the shown opacity apart from the target lets an interrupted fade carry on from where it stands.
 */
#include "PeloxComponents/Kit/Navigation/SearchPlate.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"

#include <QPainter>
#include <QVariantAnimation>

namespace PeloxComponents::Kit {

SearchPlate::SearchPlate(QWidget* parent) : Themed<QWidget>(parent), m_fade(new QVariantAnimation(this)) {
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_shownOpacity = value.toDouble();
        update();
    });
}

void SearchPlate::setPlateLook(const SearchPlateLook& look, const std::optional<ThemeAnimation>& animation) {
    // An unchanged look must return before stop(), or every unrelated refresh of the bar would cut
    // into a running fade.
    if (look == m_look) {
        return;
    }
    // If focus leaves while a fade towards 0.2 has reached 0.12, the next fade runs from 0.12 to 0
    // without a jump.
    const double from = m_shownOpacity;
    m_look = look;
    m_fade->stop();
    if (animation && animation->durationMilliseconds() > 0 && isVisible() && !reducesMotion(this) &&
        from != look.borderOpacity) {
        m_fade->setDuration(animation->durationMilliseconds());
        m_fade->setEasingCurve(animation->easingCurve());
        m_fade->setStartValue(from);
        m_fade->setEndValue(look.borderOpacity);
        m_fade->start();
    } else {
        m_shownOpacity = look.borderOpacity;
    }
    update();
}

void SearchPlate::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = theme().colorScheme();
    // The one-unit pen is centred on the path, so the half-unit inset keeps the stroke inside the
    // widget: at width 100 the path runs from 0.5 to 99.5 and the line covers 0 to 100.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const GlassBackground background = m_look.background.resolved(scheme);
    background.paintBehind(painter, frame, scheme);
    background.paintOver(painter, frame);
    if (m_shownOpacity > 0) {
        QColor ink = m_look.borderColor.resolved(scheme);
        // Scales the colour's own alpha: 0.5 at a shown opacity of 0.2 draws at 0.1.
        ink.setAlphaF(static_cast<float>(ink.alphaF() * m_shownOpacity));
        painter.setPen(QPen(ink, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(m_look.background.shape.path(frame));
    }
}

} // namespace PeloxComponents::Kit

#include "moc_SearchPlate.cpp"
