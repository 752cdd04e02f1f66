#include "PeloxDesignSystem/WidgetGauges.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/MotionAware.h"
#include "PeloxDesignSystem/Tokens/WidgetGaugeGeometry.h"
#include "PeloxDesignSystem/WidgetSurface.h"
#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QConicalGradient>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace PeloxDesignSystem {

namespace {

// The knob: a white circle with the theme's secondary elevation.
void paintKnob(QPainter& painter, const QPointF& centre, double diameter, const DesignTheme& theme) {
    QPainterPath knob;
    knob.addEllipse(centre, diameter / 2, diameter / 2);
    const DesignElevation& e = theme.elevationSecondary;
    if (e.opacity > 0) {
        paintRoundedShadow(painter, knob.boundingRect(), diameter / 2, withOpacity(Qt::black, e.opacity), e.radius,
                           QPointF(0, e.y));
    }
    painter.fillPath(knob, Qt::white);
}

} // namespace

WidgetRingGauge::WidgetRingGauge(QString label, QString valueText, double fraction, QWidget* parent)
    : Themed<QWidget>(parent), m_label(std::move(label)), m_valueText(std::move(valueText)),
      m_fraction(gaugeFraction(fraction, 0, 1)), m_drawn(m_fraction) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(m_label);
    setAccessibleDescription(m_valueText);
}

void WidgetRingGauge::setLineWidth(std::optional<double> lineWidth) {
    m_lineWidth = lineWidth;
    update();
}

void WidgetRingGauge::setTint(std::optional<QColor> tint) {
    m_tint = std::move(tint);
    update();
}

void WidgetRingGauge::setShowsKnob(bool shows) {
    m_showsKnob = shows;
    update();
}

void WidgetRingGauge::setValue(double value, double minimum, double maximum, QString valueText) {
    m_valueText = std::move(valueText);
    setAccessibleDescription(m_valueText);
    m_fraction = gaugeFraction(value, minimum, maximum);
    if (m_motion == nullptr) {
        m_motion = new MotionAware(this, designTheme(this).motion.value, m_drawn, [this](double v) {
            m_drawn = v;
            update();
        });
    }
    m_motion->setValue(m_fraction);
    update();
}

QSize WidgetRingGauge::sizeHint() const {
    return {120, 120};
}

void WidgetRingGauge::paintEvent(QPaintEvent*) {
    const DesignTheme theme = designTheme(this);
    const double d = std::min(width(), height());
    const RingGeometry ring = ringGeometry(m_drawn, d, m_lineWidth, theme.density);
    const QColor full = m_tint.value_or(theme.accent);
    const QColor soft = m_tint ? withOpacity(*m_tint, 0.55) : theme.accentSoft;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double inset = ring.lineWidth / 2;
    const QRectF circle(centre.x() - d / 2 + inset, centre.y() - d / 2 + inset, d - ring.lineWidth, d - ring.lineWidth);

    painter.setPen(QPen(theme.fill, ring.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawEllipse(circle);

    if (ring.sweepDegrees > 0) {
        // Qt's conical gradient runs counter-clockwise from three o'clock; the
        // arc runs clockwise from twelve, so the gradient is mirrored onto it.
        QConicalGradient gradient(centre, 90);
        const double end = ring.gradientEndDegrees / 360.0;
        gradient.setColorAt(0, soft);
        gradient.setColorAt(std::min(end, 1.0), full);
        QTransform mirror;
        mirror.translate(centre.x(), centre.y());
        mirror.scale(-1, 1);
        mirror.translate(-centre.x(), -centre.y());
        QBrush brush(gradient);
        brush.setTransform(mirror);
        painter.setPen(QPen(brush, ring.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        painter.drawArc(circle, 90 * 16, -static_cast<int>(std::lround(ring.sweepDegrees * 16)));
    }
    if (m_showsKnob) {
        paintKnob(painter, centre + QPointF(ring.knobX, ring.knobY), ring.knobDiameter, theme);
    }

    const QRectF labels = QRectF(centre.x() - d / 2, centre.y() - d / 2, d, d)
                              .adjusted(ring.labelInset, ring.labelInset, -ring.labelInset, -ring.labelInset);
    const QFont captionFont = theme.font(DesignTypographyRole::caption);
    QFont valueFont = font();
    if (m_valueRole) {
        valueFont = theme.font(*m_valueRole);
        valueFont.setLetterSpacing(QFont::AbsoluteSpacing, m_valueTracking);
        // Shrink to fit the ring's middle, down to 60 %, before cutting.
        const double natural = QFontMetricsF(valueFont).horizontalAdvance(m_valueText);
        if (natural > labels.width() && natural > 0) {
            const double scale = std::max(0.6, labels.width() / natural);
            valueFont.setPointSizeF(valueFont.pointSizeF() * scale);
        }
    }
    const double captionHeight = QFontMetricsF(captionFont).height();
    const double valueHeight = QFontMetricsF(valueFont).height();
    const double underHeight = m_valueCaption ? captionHeight : 0;
    const double top = labels.center().y() - (captionHeight + valueHeight + underHeight) / 2;
    painter.setFont(captionFont);
    painter.setPen(full);
    painter.drawText(QRectF(labels.left(), top, labels.width(), captionHeight), Qt::AlignHCenter | Qt::AlignVCenter,
                     m_label);
    painter.setFont(valueFont);
    painter.setPen(m_valuePlaceholder ? theme.tertiaryText : theme.text);
    const QRectF valueRect(labels.left(), top + captionHeight, labels.width(), valueHeight);
    painter.drawText(valueRect, Qt::AlignHCenter | Qt::AlignVCenter,
                     QFontMetricsF(valueFont).elidedText(m_valueText, Qt::ElideRight, valueRect.width()));
    if (m_valueCaption) {
        painter.setFont(captionFont);
        painter.setPen(theme.secondaryText);
        const QRectF under(labels.left(), valueRect.bottom(), labels.width(), captionHeight);
        painter.drawText(under, Qt::AlignHCenter | Qt::AlignVCenter,
                         QFontMetricsF(captionFont).elidedText(*m_valueCaption, Qt::ElideRight, under.width()));
    }
}

void WidgetRingGauge::setValueStyle(DesignTypographyRole role, double tracking, bool isPlaceholder,
                                    std::optional<QString> caption) {
    m_valueRole = role;
    m_valueTracking = tracking;
    m_valuePlaceholder = isPlaceholder;
    m_valueCaption = std::move(caption);
    update();
}

WidgetTrackProgress::WidgetTrackProgress(QString label, QString valueText, std::optional<double> fraction,
                                         QWidget* parent)
    : Themed<QWidget>(parent), m_label(std::move(label)), m_valueText(std::move(valueText)),
      m_fraction(progressFraction(fraction)), m_drawn(m_fraction) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(m_label);
    setAccessibleDescription(QString::fromStdString(percentText(m_fraction)));
}

void WidgetTrackProgress::setFraction(std::optional<double> fraction, QString valueText) {
    m_valueText = std::move(valueText);
    m_fraction = progressFraction(fraction);
    setAccessibleDescription(QString::fromStdString(percentText(m_fraction)));
    if (m_motion == nullptr) {
        m_motion = new MotionAware(this, designTheme(this).motion.value, m_drawn, [this](double v) {
            m_drawn = v;
            update();
        });
    }
    m_motion->setValue(m_fraction);
    update();
}

void WidgetTrackProgress::setTint(std::optional<QColor> tint) {
    m_tint = std::move(tint);
    update();
}

QSize WidgetTrackProgress::sizeHint() const {
    const DesignTheme theme = designTheme(this);
    const TrackGeometry track = trackGeometry(0, 100, theme.density);
    return {160, static_cast<int>(std::ceil(QFontMetricsF(theme.font(DesignTypographyRole::caption)).height() + 6 +
                                            track.knobDiameter))};
}

void WidgetTrackProgress::paintEvent(QPaintEvent*) {
    const DesignTheme theme = designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QFont caption = theme.font(DesignTypographyRole::caption);
    const double captionHeight = QFontMetricsF(caption).height();
    painter.setFont(caption);
    painter.setPen(theme.secondaryText);
    const QRectF line(0, 0, width(), captionHeight);
    painter.drawText(line, Qt::AlignLeading | Qt::AlignVCenter, m_label);
    painter.drawText(line, Qt::AlignTrailing | Qt::AlignVCenter, m_valueText);

    const double w = width();
    const TrackGeometry track = trackGeometry(m_drawn, w, theme.density);
    const double top = captionHeight + 6;
    const double barTop = top + (track.knobDiameter - track.barHeight) / 2;
    const double r = track.barHeight / 2;
    QPainterPath groove;
    groove.addRoundedRect(QRectF(0, barTop, w, track.barHeight), r, r);
    painter.fillPath(groove, theme.fill);
    if (PeloxComponents::themeManager(this).increaseContrast()) {
        // Only the setting itself outlines the groove, not the design system's preview override.
        painter.setPen(QPen(theme.secondaryText, 1));
        painter.drawRoundedRect(QRectF(0.5, barTop + 0.5, w - 1, track.barHeight - 1), r, r);
    }
    QPainterPath filled;
    filled.addRoundedRect(QRectF(0, barTop, track.fillWidth, track.barHeight), r, r);
    painter.fillPath(filled, m_tint.value_or(theme.progressTint));
    paintKnob(painter, QPointF(track.knobOffset + track.knobDiameter / 2, top + track.knobDiameter / 2),
              track.knobDiameter, theme);
}

WidgetStatRow::WidgetStatRow(QString label, QString value, QWidget* parent)
    : Themed<QWidget>(parent), m_label(std::move(label)), m_value(std::move(value)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(m_label);
    setAccessibleDescription(m_value);
}

void WidgetStatRow::setValue(QString value) {
    m_value = std::move(value);
    setAccessibleDescription(m_value);
    update();
}

double WidgetStatRow::valueScale() const {
    const QFont font = designTheme(this).font(DesignTypographyRole::headline);
    const double natural = QFontMetricsF(font).horizontalAdvance(m_value);
    if (natural <= width() || natural <= 0) {
        return 1;
    }
    return std::max(0.75, width() / natural);
}

QSize WidgetStatRow::sizeHint() const {
    const DesignTheme theme = designTheme(this);
    const QFontMetricsF caption(theme.font(DesignTypographyRole::caption));
    const QFontMetricsF value(theme.font(DesignTypographyRole::headline));
    return {static_cast<int>(std::ceil(std::max(caption.horizontalAdvance(m_label), value.horizontalAdvance(m_value)))),
            static_cast<int>(std::ceil(caption.height() + 2 + value.height()))};
}

void WidgetStatRow::paintEvent(QPaintEvent*) {
    const DesignTheme theme = designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont caption = theme.font(DesignTypographyRole::caption);
    const QFontMetricsF captionMetrics(caption);
    painter.setFont(caption);
    painter.setPen(theme.secondaryText);
    painter.drawText(QPointF(0, captionMetrics.ascent()),
                     captionMetrics.elidedText(m_label, Qt::ElideRight, width()));

    QFont value = theme.font(DesignTypographyRole::headline);
    value.setPointSizeF(value.pointSizeF() * valueScale());
    const QFontMetricsF valueMetrics(value);
    painter.setFont(value);
    painter.setPen(theme.text);
    painter.drawText(QPointF(0, captionMetrics.height() + 2 + valueMetrics.ascent()),
                     valueMetrics.elidedText(m_value, Qt::ElideRight, width()));
}

} // namespace PeloxDesignSystem

#include "moc_WidgetGauges.cpp"
