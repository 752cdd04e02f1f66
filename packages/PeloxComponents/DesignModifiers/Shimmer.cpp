#include "PeloxComponents/DesignModifiers/Shimmer.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QWidget>

namespace PeloxComponents {

Shimmer::Shimmer(QWidget* widget) : QObject(widget), m_widget(widget), m_animation(new QVariantAnimation(this)) {
    m_animation->setStartValue(-200.0);
    m_animation->setEndValue(200.0);
    m_animation->setDuration(1500);
    m_animation->setLoopCount(-1);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_offset = value.toDouble();
        if (m_widget) {
            m_widget->update();
        }
    });
    widget->installEventFilter(this);
}

void Shimmer::paint(QPainter& painter, const QRectF& rect) const {
    const double radius = m_widget ? resolvedTheme(m_widget).corners().medium() : 0;
    QPainterPath clip;
    clip.addRoundedRect(rect, radius, radius);
    const QRectF band = rect.translated(m_offset, 0);
    QLinearGradient gradient(QPointF(band.left(), band.center().y()), QPointF(band.right(), band.center().y()));
    gradient.setColorAt(0, QColor(255, 255, 255, 0));
    gradient.setColorAt(0.5, QColor(255, 255, 255, 77));
    gradient.setColorAt(1, QColor(255, 255, 255, 0));
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, radius, radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.fillPath(bandPath, gradient);
    painter.restore();
}

bool Shimmer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && event->type() == QEvent::Show && !m_animating) {
        m_animating = true;
        m_animation->start();
    }
    return false;
}

} // namespace PeloxComponents

#include "moc_Shimmer.cpp"
