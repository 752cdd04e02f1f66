/*
 * Draws a toast card in layers from back to front: the background, the accent bar, the
 * background's own overlay, then the contrast border. The look passed in decides which optional
 * layers appear. The function keeps nothing between calls and gives the painter back in the state
 * it arrived in.
 */
#include "PeloxComponents/Kit/Themed/Toast/ToastPainting.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace PeloxComponents::Kit {

void paintToastSurface(QPainter& painter, const QRectF& frame, const ToastSurfaceLook& look, ColorScheme scheme) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = frame.adjusted(0.5, 0.5, -0.5, -0.5);
    look.background.paintBehind(painter, outline, scheme);
    if (look.accentBar) {
        // The clip gives the square-ended bar the card's rounded corners. This inner save and
        // restore pair drops the clip again, so the overlay and border below are not cut by it.
        painter.save();
        painter.setClipPath(look.background.shape.path(outline));
        const double width = look.accentBarWidth;
        const QRectF bar = look.rightToLeft ? QRectF(outline.right() - width, outline.top(), width, outline.height())
                                            : QRectF(outline.left(), outline.top(), width, outline.height());
        painter.fillRect(bar, *look.accentBar);
        painter.restore();
    }
    look.background.paintOver(painter, outline);
    if (look.contrastBorder) {
        // A pen straddles its path, so the path moves in by half the width to keep the whole
        // border inside the frame. At the default width of 1.5 it moves 0.75, and a corner radius
        // of 12 becomes 11.25.
        const double half = look.contrastBorderWidth / 2;
        const double radius =
            look.background.shape.kind == GlassShape::Kind::rect ? std::max(0.0, look.background.shape.cornerRadius - half) : 0;
        painter.setPen(QPen(*look.contrastBorder, look.contrastBorderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(half, half, -half, -half), radius, radius);
    }
    painter.restore();
}

} // namespace PeloxComponents::Kit
