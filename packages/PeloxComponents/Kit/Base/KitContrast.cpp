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

} // namespace PeloxComponents::Kit
