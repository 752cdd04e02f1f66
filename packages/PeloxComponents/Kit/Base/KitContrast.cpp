/*
 * Judges whether an ink reads on a fill, swaps it for black or white where it does not, and
 * flattens a tint and a fill into one colour. Contrast is measured on the composited ink, so the
 * ink's opacity counts. The theme overload decides each scheme alone, so one side may keep its ink
 * while the other changes.
 */
#include "PeloxComponents/Kit/Base/KitContrast.h"

#include "PeloxDesignSystem/Tokens/DesignContrast.h"

namespace PeloxComponents::Kit {

namespace {

PeloxDesignSystem::DesignContrast::Rgb kitRgb(const QColor& color) {
    const QColor rgb = color.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF()};
}

} // namespace

double contrastBetween(const QColor& ink, const QColor& fill) {
    using namespace PeloxDesignSystem::DesignContrast;
    // The ink as seen: laid over the fill at its own opacity.
    const Rgb seen = composite(kitRgb(ink), ink.alphaF(), kitRgb(fill));
    // kitRgb drops the fill's own alpha, so a see-through fill is judged as if it were opaque.
    return contrastRatio(seen, kitRgb(fill));
}

QColor readableInk(const QColor& preferred, const QColor& fill, double minimum) {
    if (contrastBetween(preferred, fill) >= minimum) {
        return preferred;
    }
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastBetween(black, fill) >= contrastBetween(white, fill) ? black : white;
}

ThemeColor readableInk(const ThemeColor& preferred, const ThemeColor& fill, double minimum) {
    return ThemeColor::adaptive(readableInk(preferred.light(), fill.light(), minimum),
                                readableInk(preferred.dark(), fill.dark(), minimum));
}

QColor tintOverFill(const QColor& tint, const QColor& fill) {
    const double top = tint.alphaF();
    const double under = fill.alphaF() * (1 - top);
    const double alpha = top + under;
    // Two fully transparent colours give 0, which channel would divide by.
    if (alpha <= 0) {
        return QColor(Qt::transparent);
    }
    // Weighted by coverage, then divided by the total alpha: white at 0.5 over black at 0.5 gives
    // top 0.5, under 0.25, alpha 0.75 and a channel of 0.5 / 0.75, about 0.67.
    const auto channel = [&](double a, double b) { return static_cast<float>((a * top + b * under) / alpha); };
    return QColor::fromRgbF(channel(tint.redF(), fill.redF()), channel(tint.greenF(), fill.greenF()),
                            channel(tint.blueF(), fill.blueF()), static_cast<float>(alpha));
}

} // namespace PeloxComponents::Kit
