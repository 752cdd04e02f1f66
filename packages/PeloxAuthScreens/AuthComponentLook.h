// The fixed values behind the look of the auth package's own components: the
// greys chosen by the colour scheme, the card behind a sign-in form, the
// symbols of the social row and the backdrop's mesh. Pure, so the values are
// checked by table; the widgets read them when they paint.
#pragma once

#include "PeloxComponents/Background/GradientSpecs.h"
#include "PeloxComponents/Theme/ColorScheme.h"
#include "PeloxComponents/Theme/ThemeColor.h"

#include <QColor>
#include <QList>
#include <QString>

namespace PeloxComponents {
struct BrandConfiguration;
}

namespace PeloxAuth::AuthLook {

using PeloxComponents::ColorScheme;

// The sRGB grey whose three channels equal `level` (0 black, 1 white).
QColor grey(double level, double opacity = 1.0);

// Behind the text field and the square social buttons.
QColor fieldFill(ColorScheme scheme);
// Behind the neutral (secondary) button.
QColor secondaryButtonFill(ColorScheme scheme);
// The outline of a square social button.
QColor socialButtonOutline(ColorScheme scheme);
// The card of ModernAuthContainer and its shadow colour.
QColor containerFill(ColorScheme scheme);
QColor containerShadow(ColorScheme scheme);

// The eye of a secure field: the password is shown ("eye.fill") or hidden
// ("eye.slash.fill").
QString passwordToggleSymbol(bool passwordShown);

enum class SocialProvider { apple, google, github };

struct SocialButtonLook {
    SocialProvider provider;
    QString symbol;
    // The symbol's colour, which may differ between light and dark.
    PeloxComponents::ThemeColor color;
    bool operator==(const SocialButtonLook&) const = default;
};

// One entry per offered provider, in the order Apple, Google, GitHub.
QList<SocialButtonLook> socialRow(bool apple, bool google, bool github);

// The full-window backdrop: a 3-by-3 mesh whose centre vertex sits up and to
// the right, near-white or near-black at the corners and tinted faintly with
// the brand's primary and secondary colours, per colour scheme.
PeloxComponents::MeshGradientSpec backdropMesh(const PeloxComponents::BrandConfiguration& brand, ColorScheme scheme);

} // namespace PeloxAuth::AuthLook
