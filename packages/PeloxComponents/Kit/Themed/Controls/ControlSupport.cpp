/*
 * Measures and paints the text block beside a drawn control, and times the fade between two looks
 * of that control. size() and paint() take the symbol's side and column from the same two helpers
 * and both put 2 points between the lines, so a change to one must be made in the other. The fade
 * holds no look itself: a painter asks progress() on each repaint that the animation triggers.
 */
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

double blockIconSide(const ControlTextBlock& block) {
    if (block.iconPointSize > 0) {
        return block.iconPointSize;
    }
    // Nine tenths of the label font's line height, but at least one point.
    return std::max(1.0, QFontMetricsF(block.labelFont).height() * 0.9);
}

double blockIconWidth(const ControlTextBlock& block) {
    if (!block.icon) {
        return 0;
    }
    return block.iconColumn > 0 ? block.iconColumn : blockIconSide(block);
}

} // namespace

QSizeF ControlTextBlock::size() const {
    const QFontMetricsF labelMetrics(labelFont);
    const QFontMetricsF subtitleMetrics(subtitleFont);
    const double iconWidth = blockIconWidth(*this);
    const double iconPart = icon ? iconWidth + iconGap : 0;
    const double labelWidth = labelMetrics.horizontalAdvance(label);
    const double subtitleWidth = subtitle ? subtitleMetrics.horizontalAdvance(*subtitle) : 0;
    double height = labelMetrics.height();
    if (subtitle) {
        height += 2 + subtitleMetrics.height();
    }
    // With a 28 point column, gap 8, label 60 and subtitle 90, the symbol beside the block gives
    // 36 + 90 = 126, while the symbol on the label's line gives max(96, 90) = 96.
    const double width = iconBesideBlock ? iconPart + std::max(labelWidth, subtitleWidth)
                                         : std::max(iconPart + labelWidth, subtitleWidth);
    return {std::ceil(width), std::ceil(height)};
}

void ControlTextBlock::paint(QPainter& painter, const QPointF& topLeft, double devicePixelRatio) const {
    const QFontMetricsF labelMetrics(labelFont);
    const double iconWidth = blockIconWidth(*this);
    double textLeft = topLeft.x();
    if (icon) {
        const double side = blockIconSide(*this);
        const int pixels = std::max(1, static_cast<int>(std::lround(side)));
        // Centred on the label's line in both layouts, not on the whole block.
        const QPointF at(topLeft.x() + (iconWidth - pixels) / 2, topLeft.y() + (labelMetrics.height() - pixels) / 2);
        painter.drawPixmap(at, Symbols::pixmap(*icon, pixels, iconColor, devicePixelRatio));
        textLeft += iconWidth + iconGap;
    }
    painter.setFont(labelFont);
    painter.setPen(labelColor);
    // drawText takes the baseline, hence the added ascent.
    painter.drawText(QPointF(textLeft, topLeft.y() + labelMetrics.ascent()), label);
    if (subtitle) {
        const QFontMetricsF subtitleMetrics(subtitleFont);
        const double subtitleLeft = iconBesideBlock ? textLeft : topLeft.x();
        painter.setFont(subtitleFont);
        painter.setPen(subtitleColor);
        painter.drawText(QPointF(subtitleLeft, topLeft.y() + labelMetrics.height() + 2 + subtitleMetrics.ascent()),
                         *subtitle);
    }
}

// The animation is the widget's child and goes with it, so the fade must not be used after the
// widget is gone.
ControlLookFade::ControlLookFade(QWidget* widget) : m_widget(widget), m_animation(new QVariantAnimation(widget)) {
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    QObject::connect(m_animation, &QVariantAnimation::valueChanged, widget, [widget] { widget->update(); });
}

ControlLookFade::~ControlLookFade() = default;

void ControlLookFade::start(const ThemeAnimation& animation) {
    // Stopping first means an early return below also ends a running fade, and progress() then
    // reports 1.
    m_animation->stop();
    if (!m_widget->isVisible() || reducesMotion(m_widget) || animation.durationMilliseconds() <= 0) {
        return;
    }
    m_animation->setDuration(animation.durationMilliseconds());
    m_animation->setEasingCurve(animation.easingCurve());
    m_animation->start();
}

bool ControlLookFade::isRunning() const { return m_animation->state() == QAbstractAnimation::Running; }

double ControlLookFade::progress() const { return isRunning() ? m_animation->currentValue().toDouble() : 1.0; }

double controlDisabledOpacity(const ResolvedTheme& theme) { return theme.states().disabledOpacity(); }

} // namespace PeloxComponents::Kit
