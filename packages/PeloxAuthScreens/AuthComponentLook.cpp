/*
 * Holds the colour, symbol and mesh choices that the auth widgets ask for while they build and
 * paint. The functions keep no state: a result depends on the arguments alone, and most of them
 * pick one of two fixed values by colour scheme. The brand's colours enter only through
 * backdropMesh().
 */
#include "PeloxAuthScreens/AuthComponentLook.h"

#include "PeloxComponents/ComponentRegistry/BrandConfiguration.h"
#include "platform/Symbols/SymbolLiteral.h"

namespace PeloxAuth::AuthLook {

using namespace Symbols::Literals;
using PeloxComponents::ThemeColor;

namespace {

// Whatever is not dark takes the light branch in the functions below.
bool isDark(ColorScheme scheme) {
    return scheme == ColorScheme::dark;
}

} // namespace

QColor grey(double level, double opacity) {
    return QColor::fromRgbF(static_cast<float>(level), static_cast<float>(level), static_cast<float>(level),
                            static_cast<float>(opacity));
}

QColor fieldFill(ColorScheme scheme) {
    return isDark(scheme) ? grey(0.15) : grey(0.96);
}

QColor secondaryButtonFill(ColorScheme scheme) {
    return isDark(scheme) ? grey(0.18) : grey(0.94);
}

QColor socialButtonOutline(ColorScheme scheme) {
    return isDark(scheme) ? grey(0.25) : grey(0.88);
}

// The card stays slightly translucent in both schemes, so a trace of the background shows through
// it.
QColor containerFill(ColorScheme scheme) {
    return isDark(scheme) ? grey(0.12, 0.9) : grey(1.0, 0.95);
}

QColor containerShadow(ColorScheme scheme) {
    return isDark(scheme) ? grey(0, 0.4) : grey(0, 0.08);
}

QString passwordToggleSymbol(bool passwordShown) {
    return QString::fromLatin1(passwordShown ? "eye.fill"_symbol : "eye.slash.fill"_symbol);
}

QList<SocialButtonLook> socialRow(bool apple, bool google, bool github) {
    // White on dark, black on light for the monochrome marks.
    const auto monochrome = ThemeColor::adaptive(grey(0), grey(1));
    QList<SocialButtonLook> row;
    if (apple) {
        row.append({SocialProvider::apple, QString::fromLatin1("apple.logo"_symbol), monochrome});
    }
    if (google) {
        row.append({SocialProvider::google, QString::fromLatin1("g.circle.fill"_symbol),
                    ThemeColor(QColor::fromRgbF(0.91F, 0.27F, 0.21F))});
    }
    if (github) {
        row.append({SocialProvider::github, QString::fromLatin1("arrow.triangle.branch"_symbol), monochrome});
    }
    return row;
}

PeloxComponents::MeshGradientSpec backdropMesh(const PeloxComponents::BrandConfiguration& brand, ColorScheme scheme) {
    const QColor primary = brand.primary.resolved(scheme);
    const QColor secondary = brand.secondary.resolved(scheme);
    // Multiplies the colour's own alpha instead of replacing it, so a translucent brand colour
    // stays proportionally fainter: alpha 0.5 at opacity 0.4 gives 0.2.
    const auto at = [](QColor color, double opacity) {
        color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
        return ThemeColor(color);
    };
    PeloxComponents::MeshGradientSpec mesh;
    // Points and colours are listed in the same order, row by row from the top left, nine of each.
    // Index 4 is the moved centre at (0.8, 0.3); it takes the secondary colour at 0.3 in dark and
    // the primary at 0.15 in light. Reordering one list without the other moves the tints.
    mesh.points = {QPointF(0, 0),     QPointF(0.5, 0),   QPointF(1, 0),   QPointF(0, 0.5), QPointF(0.8, 0.3),
                   QPointF(1, 0.5),   QPointF(0, 1),     QPointF(0.5, 1), QPointF(1, 1)};
    if (isDark(scheme)) {
        mesh.colors = {grey(0.06),          grey(0.08),        grey(0.06),
                       at(primary, 0.4),    at(secondary, 0.3), at(primary, 0.35),
                       grey(0.04),          at(secondary, 0.15), grey(0.05)};
    } else {
        mesh.colors = {grey(0.98),           at(primary, 0.08), grey(0.97),
                       at(secondary, 0.12),  at(primary, 0.15), at(secondary, 0.1),
                       grey(0.96),           at(primary, 0.06), grey(0.97)};
    }
    return mesh;
}

} // namespace PeloxAuth::AuthLook
