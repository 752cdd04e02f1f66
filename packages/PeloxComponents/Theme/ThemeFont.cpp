/*
 * Turns a theme font into a QFont: toQFont() picks the family, guards and converts the size, then
 * maps the weight. The tables for text style sizes and weights stand alone and keep no state; only
 * the check for the monospaced family is cached.
 */
#include "PeloxComponents/Theme/ThemeFont.h"

#include <QFontDatabase>

#include <cmath>

namespace PeloxComponents {

double preferredPointSize(TextStyle style) {
    switch (style) {
    case TextStyle::largeTitle:
        return 26;
    case TextStyle::title1:
        return 22;
    case TextStyle::title2:
        return 17;
    case TextStyle::title3:
        return 15;
    case TextStyle::headline:
    case TextStyle::body:
        return 13;
    case TextStyle::callout:
        return 12;
    case TextStyle::subheadline:
        return 11;
    case TextStyle::footnote:
    case TextStyle::caption1:
    case TextStyle::caption2:
        return 10;
    }
    // Reached only by a value outside the enumerators; it gets the body size.
    return 13;
}

QFont::Weight toQtWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::ultraLight:
        // The names cross over here, but the order holds: the theme's lightest weight gets Qt's
        // lightest, Thin, and the next one ExtraLight.
        return QFont::Thin;
    case FontWeight::thin:
        return QFont::ExtraLight;
    case FontWeight::light:
        return QFont::Light;
    case FontWeight::regular:
        return QFont::Normal;
    case FontWeight::medium:
        return QFont::Medium;
    case FontWeight::semibold:
        return QFont::DemiBold;
    case FontWeight::bold:
        return QFont::Bold;
    case FontWeight::heavy:
        return QFont::ExtraBold;
    case FontWeight::black:
        return QFont::Black;
    }
    return QFont::Normal;
}

QFont monospacedFont() {
    // Looked up once: the installed families do not change while the app runs.
    static const bool installed = QFontDatabase::hasFamily(QString::fromLatin1(monospacedFamily));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (installed) {
        // Replaces only the family; the system fixed font's other attributes stay.
        font.setFamilies({QString::fromLatin1(monospacedFamily)});
    }
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont ThemeFont::toQFont() const {
    QFont font;
    // A named family wins over the design, so monospaced and serif have an effect only when the
    // family is empty.
    if (design == FontDesign::monospaced && family.isEmpty()) {
        font = monospacedFont();
    } else if (family.isEmpty()) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    } else {
        font.setFamily(family);
    }
    if (design == FontDesign::serif && family.isEmpty()) {
        font.setStyleHint(QFont::Serif);
    }
    const double size = std::isfinite(pointSize) && pointSize > 0 ? pointSize : 1.0;
    // A 13-point theme font becomes 9.75 Qt points. The lower bound equals one theme point, so a
    // size of 0.5, which would give 0.375, is raised to 0.75.
    font.setPointSizeF(std::max(size * qtPointsPerThemePoint, 0.75));
    font.setWeight(toQtWeight(weight));
    return font;
}

} // namespace PeloxComponents
