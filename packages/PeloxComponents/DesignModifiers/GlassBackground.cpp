/*
 * Paints a shape behind and over a widget's content, choosing between a solid fill, a translucent
 * material and a shadowed clip. paintCase() makes that choice, and the painting, border and clip
 * methods ask it each time, so they agree as long as the fields stay unchanged between the steps.
 * Shadows are made off screen: the silhouette is drawn into a mask, its alpha is blurred, then it
 * is tinted and drawn at the offset.
 */
#include "PeloxComponents/DesignModifiers/GlassBackground.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace PeloxComponents {

namespace {

bool isClear(const QColor& color) {
    return color.alpha() == 0;
}

// One horizontal and one vertical box-blur pass over the alpha channel.
void boxBlur(QImage& image, int radius) {
    if (radius <= 0) {
        return;
    }
    const int width = image.width();
    const int height = image.height();
    std::vector<int> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            alpha[static_cast<std::size_t>(y * width + x)] = qAlpha(line[x]);
        }
    }
    std::vector<int> pass(alpha.size());
    // The window covers the pixel and its neighbours on both sides: a radius of 2 averages 5
    // pixels.
    const int window = 2 * radius + 1;
    for (int y = 0; y < height; ++y) {
        int sum = 0;
        // The first sum is centred on x = 0. Positions outside the row are clamped, so the edge
        // pixel counts radius + 1 times.
        for (int x = -radius; x <= radius; ++x) {
            sum += alpha[static_cast<std::size_t>(y * width + std::clamp(x, 0, width - 1))];
        }
        for (int x = 0; x < width; ++x) {
            pass[static_cast<std::size_t>(y * width + x)] = sum / window;
            // Sliding the window adds the pixel entering on the right and drops the one leaving on
            // the left, which keeps the cost per pixel independent of the radius. With radius 2,
            // the step from x = 0 adds pixel 3 and drops pixel 0, standing in for -2.
            sum += alpha[static_cast<std::size_t>(y * width + std::min(x + radius + 1, width - 1))] -
                   alpha[static_cast<std::size_t>(y * width + std::max(x - radius, 0))];
        }
    }
    // The vertical pass reads the horizontal result, so it can write back into alpha without
    // disturbing its own input.
    for (int x = 0; x < width; ++x) {
        int sum = 0;
        for (int y = -radius; y <= radius; ++y) {
            sum += pass[static_cast<std::size_t>(std::clamp(y, 0, height - 1) * width + x)];
        }
        for (int y = 0; y < height; ++y) {
            alpha[static_cast<std::size_t>(y * width + x)] = sum / window;
            sum += pass[static_cast<std::size_t>(std::min(y + radius + 1, height - 1) * width + x)] -
                   pass[static_cast<std::size_t>(std::max(y - radius, 0) * width + x)];
        }
    }
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Only coverage survives the blur; the colour is set to black because the caller tints
            // the mask afterwards.
            line[x] = qRgba(0, 0, 0, alpha[static_cast<std::size_t>(y * width + x)]);
        }
    }
}

} // namespace

QPainterPath GlassShape::path(const QRectF& frame) const {
    QPainterPath outline;
    switch (kind) {
    case Kind::rect:
        outline.addRoundedRect(frame, cornerRadius, cornerRadius);
        break;
    case Kind::capsule: {
        // Half the shorter side rounds the short ends fully: a 100 × 40 frame gets a radius of 20.
        const double radius = std::min(frame.width(), frame.height()) / 2;
        outline.addRoundedRect(frame, radius, radius);
        break;
    }
    case Kind::circle: {
        // The shorter side limits the circle: in a 100 × 40 frame at the origin it is 40 wide and
        // starts at x = 30.
        const double diameter = std::min(frame.width(), frame.height());
        outline.addEllipse(QRectF(frame.center() - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter)));
        break;
    }
    }
    return outline;
}

QColor glassMaterial(ColorScheme scheme, bool interactive) {
    QColor material = scheme == ColorScheme::dark ? QColor(40, 40, 44) : QColor(255, 255, 255);
    material.setAlphaF(interactive ? 0.82f : 0.72f);
    return material;
}

GlassBackground::Case GlassBackground::paintCase() const {
    // Any background that is not fully transparent wins, even with usesGlassEffect set.
    if (!isClear(backgroundColor)) {
        return Case::solid;
    }
    return usesGlassEffect ? Case::glass : Case::clipped;
}

bool GlassBackground::drawsBorder() const {
    // The optional is tested before it is dereferenced; paintOver() relies on this check when it
    // reads the border colour.
    return paintCase() != Case::glass && borderColor && !isClear(*borderColor);
}

void GlassBackground::paintBehind(QPainter& painter, const QRectF& frame, ColorScheme scheme) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = shape.path(frame);
    switch (paintCase()) {
    case Case::solid:
        painter.fillPath(outline, backgroundColor);
        break;
    case Case::glass:
        painter.fillPath(outline, glassMaterial(scheme, isInteractive));
        break;
    case Case::clipped:
        if (!isClear(shadowColor)) {
            paintShadow(painter, outline, shadowColor, shadowRadius,
                        QPointF(shadowOffset.width(), shadowOffset.height()));
        }
        painter.fillPath(outline, backgroundColor);
        break;
    }
    painter.restore();
}

std::optional<QPainterPath> GlassBackground::clipPath(const QRectF& frame) const {
    // No path tells the caller to leave the content unclipped, which differs from an empty path
    // that would hide it.
    if (paintCase() == Case::clipped) {
        return shape.path(frame);
    }
    return std::nullopt;
}

void GlassBackground::paintOver(QPainter& painter, const QRectF& frame) const {
    if (!drawsBorder()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(*borderColor, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    // Without this a brush already set on the painter would fill the shape over the content.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape.path(frame));
    painter.restore();
}

void paintShadow(QPainter& painter, const QPainterPath& path, const QColor& color, double radius, QPointF offset) {
    if (isClear(color) || path.isEmpty()) {
        return;
    }
    const int blur = std::max(0, static_cast<int>(std::lround(radius)));
    const QRectF bounds = path.boundingRect();
    // Three passes of blur / 2 spread the silhouette by at most 1.5 × blur, so the margin holds
    // all of it. For a blur of 8 that is 12 pixels within a margin of 18.
    const int margin = blur * 2 + 2;
    QImage mask(bounds.size().toSize() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    // An image that could not be created is null; the shadow is then left out.
    if (mask.isNull()) {
        return;
    }
    mask.fill(Qt::transparent);
    {
        // The scope ends this painter before the blur works on the mask's pixels directly.
        QPainter shape(&mask);
        shape.setRenderHint(QPainter::Antialiasing);
        // Moves the top left of the path's bounds to (margin, margin), wherever the path lies.
        shape.translate(margin - bounds.left(), margin - bounds.top());
        shape.fillPath(path, Qt::black);
    }
    // Three box passes approximate a Gaussian of the blur radius.
    for (int i = 0; i < 3; ++i) {
        // The halving is in whole numbers, so a blur of 1 gives radius 0 and the silhouette stays
        // unblurred.
        boxBlur(mask, std::max(0, blur / 2));
    }
    {
        QPainter tint(&mask);
        // SourceIn keeps the mask's coverage and takes the colour from the fill, multiplying both
        // alphas.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(mask.rect(), color);
    }
    // Taking the margin off again puts the silhouette back over the path before the offset moves
    // it.
    painter.drawImage(bounds.topLeft() - QPointF(margin, margin) + offset, mask);
}

} // namespace PeloxComponents
