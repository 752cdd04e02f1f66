/*
 * Measures a look and paints it. kitLabelSize wraps the content size in padding and applies the
 * size limits; paintKitLabel lays the same content out again inside the frame it is given, which
 * may be smaller, so it can elide the title. Both start from the lead and title helpers, but the
 * row and column arithmetic stands in both places and has to change together.
 */
#include "PeloxComponents/Kit/Base/KitLabel.h"

#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

QFont kitTitleFont(const KitLabelLook& look) {
    QFont font = look.titleFont.toQFont();
    font.setUnderline(look.underlined);
    return font;
}

// The symbol's side: its font's size in theme points.
double kitSymbolSide(const KitLabelLook& look) { return std::max(1.0, look.symbolFont.pointSize); }

// The spinner takes the symbol's place, so a look with both reserves room for the spinner only. At
// the default scale of 0.8 its side is 20 * 0.8 = 16.
QSizeF kitLeadSize(const KitLabelLook& look) {
    if (look.showsSpinner) {
        const double side = kitSpinnerSide * look.spinnerScale;
        return {side, side};
    }
    if (look.symbol) {
        const double side = kitSymbolSide(look);
        return {side, side};
    }
    return {};
}

QSizeF kitTitleSize(const KitLabelLook& look) {
    if (look.title.isEmpty()) {
        return {};
    }
    const QFontMetricsF metrics(kitTitleFont(look));
    // Rounded up so that a label given its preferred size has room for the whole title and does
    // not elide it over a fraction of a point.
    return {std::ceil(metrics.horizontalAdvance(look.title)), std::ceil(metrics.height())};
}

QSizeF kitContentSize(const KitLabelLook& look) {
    const QSizeF lead = kitLeadSize(look);
    const QSizeF title = kitTitleSize(look);
    // Spacing counts only between two things, so a lone symbol or a lone title stays centred.
    const bool both = !lead.isEmpty() && !title.isEmpty();
    const double gap = both ? look.spacing : 0;
    if (look.stacked) {
        return {std::max(lead.width(), title.width()), lead.height() + gap + title.height()};
    }
    return {lead.width() + gap + title.width(), std::max(lead.height(), title.height())};
}

} // namespace

GlassBackground KitBackground::resolved(ColorScheme scheme) const {
    GlassBackground glass;
    glass.usesGlassEffect = usesGlassEffect;
    glass.isInteractive = isInteractive;
    glass.shape = shape;
    glass.backgroundColor = backgroundColor.resolved(scheme);
    if (borderColor) {
        glass.borderColor = borderColor->resolved(scheme);
    }
    glass.shadowColor = shadowColor.resolved(scheme);
    glass.shadowRadius = shadowRadius;
    glass.shadowOffset = shadowOffset;
    return glass;
}

QSizeF kitLabelSize(const KitLabelLook& look) {
    const QSizeF content = kitContentSize(look);
    double width = content.width() + look.padding.leading + look.padding.trailing;
    double height = content.height() + look.padding.top + look.padding.bottom;
    width = std::max(width, look.minWidth);
    height = std::max(height, look.minHeight);
    // A fixed width replaces the measured one, padding included, yet the minimum still wins: a
    // width of 30 with a minWidth of 44 gives 44. The height below follows the same rule.
    if (look.width) {
        width = std::max(*look.width, look.minWidth);
    }
    if (look.height) {
        height = std::max(*look.height, look.minHeight);
    }
    return {width, height};
}

void paintKitLabel(QPainter& painter, const QRectF& frame, const KitLabelLook& look, ColorScheme scheme,
                   double pressProgress, double spinnerTurn) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Multiplied into the painter's present opacity, so a fade set by the caller still applies.
    painter.setOpacity(painter.opacity() * std::clamp(look.opacity, 0.0, 1.0));
    // A pressScale of 0.96 at half progress gives 1 - 0.04 * 0.5 = 0.98.
    const double scale = 1.0 + (look.pressScale - 1.0) * std::clamp(pressProgress, 0.0, 1.0);
    if (scale != 1.0) {
        const QPointF centre = frame.center();
        // Moving the centre to the origin and back keeps it in place; scaling alone would pull the
        // label towards the painter's origin.
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
    }

    const GlassBackground glass = look.background.resolved(scheme);
    glass.paintBehind(painter, frame, scheme);
    // The second save holds the clip alone. Its restore lifts the clip before paintOver, while the
    // opacity and press scale stay until the outer restore.
    painter.save();
    if (const auto clip = glass.clipPath(frame)) {
        painter.setClipPath(*clip, Qt::IntersectClip);
    }

    const QRectF inner = frame.adjusted(look.padding.leading, look.padding.top, -look.padding.trailing,
                                        -look.padding.bottom);
    const QSizeF lead = kitLeadSize(look);
    QSizeF title = kitTitleSize(look);
    const bool both = !lead.isEmpty() && !title.isEmpty();
    const double gap = both ? look.spacing : 0;
    // A title wider than the room left is elided.
    const double roomForTitle = look.stacked ? inner.width() : inner.width() - lead.width() - gap;
    const QFont font = kitTitleFont(look);
    QString text = look.title;
    // With an inner width of 100, a lead of 16 and a gap of 8, a title wider than 76 is shortened.
    // Its width is then set to the room, so the content is centred as a block that fills the inner
    // width.
    if (title.width() > roomForTitle && roomForTitle > 0) {
        text = QFontMetricsF(font).elidedText(look.title, Qt::ElideRight, roomForTitle);
        title.setWidth(roomForTitle);
    }
    const QSizeF content = look.stacked ? QSizeF(std::max(lead.width(), title.width()), lead.height() + gap + title.height())
                                        : QSizeF(lead.width() + gap + title.width(), std::max(lead.height(), title.height()));
    // Centred in the padded area rather than the frame, so unequal paddings shift the content.
    const QPointF origin(inner.center().x() - content.width() / 2, inner.center().y() - content.height() / 2);
    const QColor ink = look.foreground.resolved(scheme);

    QRectF leadRect;
    QRectF titleRect;
    if (look.stacked) {
        leadRect = QRectF(QPointF(origin.x() + (content.width() - lead.width()) / 2, origin.y()), lead);
        titleRect = QRectF(QPointF(origin.x() + (content.width() - title.width()) / 2, origin.y() + lead.height() + gap),
                           title);
    } else {
        leadRect = QRectF(QPointF(origin.x(), origin.y() + (content.height() - lead.height()) / 2), lead);
        titleRect = QRectF(QPointF(origin.x() + lead.width() + gap, origin.y() + (content.height() - title.height()) / 2),
                           title);
    }

    if (look.showsSpinner) {
        const double pen = std::max(1.5, 2.0 * look.spinnerScale);
        // Inset by a full pen width because a stroke is drawn half outside its path; the ring thus
        // stays within the space reserved for it.
        const QRectF ring = leadRect.adjusted(pen, pen, -pen, -pen);
        QColor faint = ink;
        faint.setAlphaF(faint.alphaF() * 0.25);
        painter.setPen(QPen(faint, pen));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
        painter.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The 90
        // * 16 puts turn 0 at twelve o'clock, and the minus sign makes the turn clockwise: a turn
        // of 0.25 gives -1440 + 1440 = 0, three o'clock. The arc then spans 100 degrees clockwise
        // from there.
        const int start = static_cast<int>(std::lround(-spinnerTurn * 360.0 * 16.0)) + 90 * 16;
        painter.drawArc(ring, start, -100 * 16);
    } else if (look.symbol) {
        const int side = static_cast<int>(std::lround(leadRect.width()));
        // The device's pixel ratio goes along with the side in points, so the symbol can be
        // rendered for high-density screens.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        painter.drawPixmap(leadRect.topLeft(), Symbols::pixmap(*look.symbol, side, ink, ratio));
    }
    if (!text.isEmpty()) {
        painter.setFont(font);
        painter.setPen(ink);
        // One point of slack on each side keeps rounding from cutting the outer glyphs and leaves
        // the centre where it was.
        painter.drawText(titleRect.adjusted(-1, 0, 1, 0), Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    painter.restore();
    glass.paintOver(painter, frame);
    painter.restore();
}

} // namespace PeloxComponents::Kit
