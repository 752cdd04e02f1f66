/*
 * Paints a ring gauge, a track progress bar and a label-over-value row from the theme in force.
 * For the ring and the track, a setter stores the target fraction and hands it to a motion object,
 * whose callback moves the drawn fraction and asks for a repaint; paintEvent reads only the drawn
 * one. Their shapes go through paintPicture under a key of what they depend on, while text is
 * painted directly. The stat row has no motion and shows a new value at the next paint. Font
 * measures are kept in members and renewed when the font or text they came from changes.
 */
#include "PeloxDesignSystem/WidgetGauges.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/MotionAware.h"
#include "PeloxDesignSystem/Tokens/WidgetGaugeGeometry.h"
#include "PeloxDesignSystem/WidgetPicture.h"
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
    // The shadow goes down first because the white fill has to cover its middle. A theme with zero
    // elevation opacity skips the shadow altogether.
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

// The drawn fraction starts equal to the target, so the first paint shows the value without
// animating. This relies on m_fraction being declared before m_drawn, since members are
// initialised in declaration order.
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

// The target changes at once, so fraction() reports the new value while drawnFraction() still
// travels towards it. The accessible description also switches immediately rather than following
// the animation.
void WidgetRingGauge::setValue(double value, double minimum, double maximum, QString valueText) {
    m_valueText = std::move(valueText);
    setAccessibleDescription(m_valueText);
    m_fraction = gaugeFraction(value, minimum, maximum);
    // Created on the first change and starting from the fraction on screen, so a gauge whose value
    // never changes carries no motion object. The theme's value motion is passed in at this point
    // only.
    if (m_motion == nullptr) {
        m_motion = new MotionAware(this, designTheme(this).motion.value, m_drawn, [this](double v) {
            m_drawn = v;
            update();
        });
    }
    m_motion->setValue(m_fraction);
    // Needed even when the fraction stays the same, because the value text may have changed.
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
    const DesignElevation& elevation = theme.elevationSecondary;
    PictureKey key("WidgetRingGauge");
    // Whatever the drawing below reads has to be in this key, or a kept picture could be shown
    // after its look changed. An unset line width goes in as -1, and density is included because
    // it then decides the width. The texts stay out, as they are painted outside the picture.
    key << m_drawn << m_lineWidth.value_or(-1.0) << static_cast<int>(theme.density) << full << soft << theme.fill
        << m_showsKnob << elevation.opacity << elevation.radius << elevation.y;
    paintPicture(painter, QRectF(rect()), key, [&](QPainter& picture) {
        picture.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path, so the circle is pulled in by half the line width to keep
        // the stroke inside the square. For d 120 and width 12 the side is 108, a radius of 54,
        // the same radius ringGeometry uses for the knob.
        const double inset = ring.lineWidth / 2;
        const QRectF circle(centre.x() - d / 2 + inset, centre.y() - d / 2 + inset, d - ring.lineWidth,
                            d - ring.lineWidth);

        picture.setPen(QPen(theme.fill, ring.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        picture.drawEllipse(circle);

        // An empty gauge draws no arc, as round caps could otherwise leave a mark; the knob is
        // still drawn, at twelve o'clock.
        if (ring.sweepDegrees > 0) {
            // Qt's conical gradient runs counter-clockwise from three o'clock;
            // the arc runs clockwise from twelve, so the gradient is mirrored
            // onto it.
            QConicalGradient gradient(centre, 90);
            // Stops run from 0 to 1 around the full circle, so a 90 degree sweep puts the full
            // colour at 0.25, right at the arc's end. The 1 degree minimum keeps this stop apart
            // from the one at 0, which it would otherwise replace.
            const double end = ring.gradientEndDegrees / 360.0;
            gradient.setColorAt(0, soft);
            gradient.setColorAt(std::min(end, 1.0), full);
            // Flips x about the centre: move the centre to the origin, negate x, move back. Twelve
            // o'clock lies on the axis and stays put, so the gradient's start still meets the
            // arc's start.
            QTransform mirror;
            mirror.translate(centre.x(), centre.y());
            mirror.scale(-1, 1);
            mirror.translate(-centre.x(), -centre.y());
            QBrush brush(gradient);
            brush.setTransform(mirror);
            picture.setPen(QPen(brush, ring.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
            // Qt counts arc angles in sixteenths of a degree, counter-clockwise when positive. The
            // start is therefore 90 * 16 and the span negative; a quarter sweep is -1440.
            picture.drawArc(circle, 90 * 16, -static_cast<int>(std::lround(ring.sweepDegrees * 16)));
        }
        if (m_showsKnob) {
            paintKnob(picture, centre + QPointF(ring.knobX, ring.knobY), ring.knobDiameter, theme);
        }
    });

    // The square inside the ring that holds the texts: for d 120 and line width 12 the inset is
    // 21, leaving 78 by 78.
    const QRectF labels = QRectF(centre.x() - d / 2, centre.y() - d / 2, d, d)
                              .adjusted(ring.labelInset, ring.labelInset, -ring.labelInset, -ring.labelInset);
    const QFont captionFont = theme.font(DesignTypographyRole::caption);
    QFont valueFont = font();
    if (m_valueRole) {
        valueFont = theme.font(*m_valueRole);
        valueFont.setLetterSpacing(QFont::AbsoluteSpacing, m_valueTracking);
    }
    // The fonts' measures and the lines' layouts are kept between paints.
    if (!(m_text.captionFont == captionFont) || !(m_text.valueFont == valueFont) || m_text.value != m_valueText ||
        m_text.labelsWidth != labels.width() || m_text.shrinks != m_valueRole.has_value()) {
        m_text.shrinks = m_valueRole.has_value();
        m_text.captionFont = captionFont;
        m_text.valueFont = valueFont;
        m_text.value = m_valueText;
        m_text.labelsWidth = labels.width();
        m_text.shownValueFont = valueFont;
        if (m_valueRole) {
            // Shrink to fit the ring's middle, down to 60 %, before cutting.
            const double natural = QFontMetricsF(valueFont).horizontalAdvance(m_valueText);
            if (natural > labels.width() && natural > 0) {
                // With 78 points of room, a natural width of 120 gives 0.65. A width of 200 would
                // need 0.39, is held at 0.6 and still comes out too wide, so the line's own width
                // limit has to deal with the rest.
                const double scale = std::max(0.6, labels.width() / natural);
                m_text.shownValueFont.setPointSizeF(valueFont.pointSizeF() * scale);
            }
        }
        m_text.captionHeight = QFontMetricsF(captionFont).height();
        m_text.valueHeight = QFontMetricsF(m_text.shownValueFont).height();
    }
    const double captionHeight = m_text.captionHeight;
    const double valueHeight = m_text.valueHeight;
    const double underHeight = m_valueCaption ? captionHeight : 0;
    // Centres the caption, value and optional lower caption as one block. Heights of 14, 30 and 14
    // around a centre of 60 start at 31; without the lower caption the block starts at 38.
    const double top = labels.center().y() - (captionHeight + valueHeight + underHeight) / 2;
    const auto direction = painter.layoutDirection();
    painter.setFont(captionFont);
    painter.setPen(full);
    m_text.label.set(m_label, captionFont, -1, direction);
    m_text.label.draw(painter, QRectF(labels.left(), top, labels.width(), captionHeight),
                      Qt::AlignHCenter | Qt::AlignVCenter);
    painter.setFont(m_text.shownValueFont);
    painter.setPen(m_valuePlaceholder ? theme.tertiaryText : theme.text);
    const QRectF valueRect(labels.left(), top + captionHeight, labels.width(), valueHeight);
    m_text.valueLine.set(m_valueText, m_text.shownValueFont, valueRect.width(), direction);
    m_text.valueLine.draw(painter, valueRect, Qt::AlignHCenter | Qt::AlignVCenter);
    if (m_valueCaption) {
        painter.setFont(captionFont);
        painter.setPen(theme.secondaryText);
        const QRectF under(labels.left(), valueRect.bottom(), labels.width(), captionHeight);
        m_text.under.set(*m_valueCaption, captionFont, under.width(), direction);
        m_text.under.draw(painter, under, Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

// Setting a role is also what turns shrinking on; until then the widget's own font is used at full
// size. The four settings are replaced together, so passing no caption removes an earlier one.
void WidgetRingGauge::setValueStyle(DesignTypographyRole role, double tracking, bool isPlaceholder,
                                    std::optional<QString> caption) {
    m_valueRole = role;
    m_valueTracking = tracking;
    m_valuePlaceholder = isPlaceholder;
    m_valueCaption = std::move(caption);
    update();
}

// The accessible description is the percentage of the fraction, not the value text, so both the
// constructor and setFraction derive it from m_fraction.
WidgetTrackProgress::WidgetTrackProgress(QString label, QString valueText, std::optional<double> fraction,
                                         QWidget* parent)
    : Themed<QWidget>(parent), m_label(std::move(label)), m_valueText(std::move(valueText)),
      m_fraction(progressFraction(fraction)), m_drawn(m_fraction) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(m_label);
    setAccessibleDescription(QString::fromStdString(percentText(m_fraction)));
}

// No fraction counts as 0: the bar animates back to the start and the description reads "0%". The
// motion object is made on the first call and reused, as in the ring gauge.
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
    // Only the knob's diameter is used, and it depends on neither fraction nor width, so the 0 and
    // 100 are arbitrary. The 6 added below is the gap paintEvent leaves under the caption; change
    // both together.
    const TrackGeometry track = trackGeometry(0, 100, theme.density);
    return {160, static_cast<int>(std::ceil(QFontMetricsF(theme.font(DesignTypographyRole::caption)).height() + 6 +
                                            track.knobDiameter))};
}

void WidgetTrackProgress::paintEvent(QPaintEvent*) {
    const DesignTheme theme = designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QFont caption = theme.font(DesignTypographyRole::caption);
    if (!(m_captionFont == caption)) {
        m_captionFont = caption;
        m_captionHeight = QFontMetricsF(caption).height();
    }
    const double captionHeight = m_captionHeight;
    painter.setFont(caption);
    painter.setPen(theme.secondaryText);
    const QRectF line(0, 0, width(), captionHeight);
    m_labelLine.set(m_label, caption, -1, painter.layoutDirection());
    m_labelLine.draw(painter, line, Qt::AlignLeading | Qt::AlignVCenter);
    m_valueLine.set(m_valueText, caption, -1, painter.layoutDirection());
    m_valueLine.draw(painter, line, Qt::AlignTrailing | Qt::AlignVCenter);

    const double w = width();
    const TrackGeometry track = trackGeometry(m_drawn, w, theme.density);
    const double top = captionHeight + 6;
    const bool outlined = PeloxComponents::themeManager(this).increaseContrast();
    const QColor tint = m_tint.value_or(theme.progressTint);
    const DesignElevation& elevation = theme.elevationSecondary;
    PictureKey key("WidgetTrackProgress");
    // Takes top rather than the caption font, since the font reaches the picture only through that
    // offset. The widget's size is given by the rectangle passed to paintPicture.
    key << m_drawn << top << static_cast<int>(theme.density) << theme.fill << outlined << theme.secondaryText << tint
        << elevation.opacity << elevation.radius << elevation.y;
    // The knob's shadow reaches past the bar; the picture covers the widget.
    paintPicture(painter, QRectF(rect()), key, [&](QPainter& picture) {
        picture.setRenderHint(QPainter::Antialiasing);
        // Centres the bar on the knob, which is the taller of the two: a 16 point knob and a 6
        // point bar put the bar 5 points below top.
        const double barTop = top + (track.knobDiameter - track.barHeight) / 2;
        const double r = track.barHeight / 2;
        QPainterPath groove;
        groove.addRoundedRect(QRectF(0, barTop, w, track.barHeight), r, r);
        picture.fillPath(groove, theme.fill);
        if (outlined) {
            // Only the setting itself outlines the groove, not the design
            // system's preview override.
            picture.setPen(QPen(theme.secondaryText, 1));
            // The half-point inset keeps the one-point pen, centred on its path, within the
            // groove.
            picture.drawRoundedRect(QRectF(0.5, barTop + 0.5, w - 1, track.barHeight - 1), r, r);
        }
        QPainterPath filled;
        filled.addRoundedRect(QRectF(0, barTop, track.fillWidth, track.barHeight), r, r);
        picture.fillPath(filled, tint);
        // knobOffset is the knob's left edge, so half the diameter is added to reach the centre.
        // The knob is painted last to lie over the end of the fill.
        paintKnob(picture, QPointF(track.knobOffset + track.knobDiameter / 2, top + track.knobDiameter / 2),
                  track.knobDiameter, theme);
    });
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

// Looks up the full-size headline font for outside callers; paintEvent already has that font and
// uses the other overload directly.
double WidgetStatRow::valueScale() const {
    return valueScale(designTheme(this).font(DesignTypographyRole::headline));
}

// Expects the full-size headline font, as the factor is relative to it. The natural width is kept
// per font and value, while the factor is worked out on each call because the widget's width may
// have changed. For 150 points of room, a width of 180 gives about 0.83 and 300 gives 0.75; an
// empty value gives 1.
double WidgetStatRow::valueScale(const QFont& font) const {
    if (!(m_valueFont == font) || m_measuredValue != m_value) {
        m_valueFont = font;
        m_measuredValue = m_value;
        m_valueNatural = QFontMetricsF(font).horizontalAdvance(m_value);
    }
    const double natural = m_valueNatural;
    if (natural <= width() || natural <= 0) {
        return 1;
    }
    return std::max(0.75, width() / natural);
}

QSize WidgetStatRow::sizeHint() const {
    const DesignTheme theme = designTheme(this);
    const QFontMetricsF caption(theme.font(DesignTypographyRole::caption));
    const QFontMetricsF value(theme.font(DesignTypographyRole::headline));
    // Asks for the wider line at full size, rounded up so that a fraction of a point does not
    // trigger shrinking. The 2 is the gap between the lines and must match paintEvent.
    return {static_cast<int>(std::ceil(std::max(caption.horizontalAdvance(m_label), value.horizontalAdvance(m_value)))),
            static_cast<int>(std::ceil(caption.height() + 2 + value.height()))};
}

void WidgetStatRow::paintEvent(QPaintEvent*) {
    const DesignTheme theme = designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont caption = theme.font(DesignTypographyRole::caption);
    if (!(m_captionFont == caption)) {
        m_captionFont = caption;
        const QFontMetricsF metrics(caption);
        m_captionAscent = metrics.ascent();
        m_captionHeight = metrics.height();
    }
    painter.setFont(caption);
    painter.setPen(theme.secondaryText);
    m_labelLine.set(m_label, caption, width(), painter.layoutDirection());
    m_labelLine.draw(painter, QPointF(0, m_captionAscent));

    const QFont headline = theme.font(DesignTypographyRole::headline);
    QFont value = headline;
    value.setPointSizeF(value.pointSizeF() * valueScale(headline));
    // The shown font changes with the widget's width as well as with the theme, so its ascent is
    // kept apart from the headline measure in valueScale.
    if (!(m_shownValueFont == value)) {
        m_shownValueFont = value;
        m_shownValueAscent = QFontMetricsF(value).ascent();
    }
    painter.setFont(value);
    painter.setPen(theme.text);
    m_valueLine.set(m_value, value, width(), painter.layoutDirection());
    // The value's top stays 2 points under the caption whatever the scale, because the shrunken
    // font's own ascent is added; a smaller value leaves its spare height below.
    m_valueLine.draw(painter, QPointF(0, m_captionHeight + 2 + m_shownValueAscent));
}

} // namespace PeloxDesignSystem

#include "moc_WidgetGauges.cpp"
