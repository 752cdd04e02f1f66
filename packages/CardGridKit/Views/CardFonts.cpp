#include "CardGridKit/Views/CardFonts.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemeFont.h"

namespace CardGridViews {

namespace {

QFont bodyFamilyFont(const QWidget* widget, double size, PeloxComponents::FontWeight weight) {
    const auto& theme = PeloxComponents::resolvedTheme(widget);
    const double scale = PeloxComponents::themeManager(widget).fontScale();
    PeloxComponents::ThemeFont font = theme.themeFont(PeloxComponents::FontRole::body);
    font.pointSize = size * (scale > 0 ? scale : 1.0);
    font.weight = weight;
    font.design = PeloxComponents::FontDesign::standard;
    return font.toQFont();
}

} // namespace

QFont microSemibold(const QWidget* widget) {
    return bodyFamilyFont(widget, 9, PeloxComponents::FontWeight::semibold);
}

QFont size12Regular(const QWidget* widget) {
    return bodyFamilyFont(widget, 12, PeloxComponents::FontWeight::regular);
}

} // namespace CardGridViews
