/*
 * Supplies a fixed set of system-style colours, each holding a light and a dark value that is
 * chosen when the colour is resolved for a scheme. The functions build their result from literals
 * through rgb() and pair(), except accent(), which forwards to controlAccent(). Nothing is cached
 * or shared, so they can be called in any order. Values with an alpha below 1 take on part of the
 * ground beneath them, so their final look depends on where they are painted.
 */
#include "PeloxComponents/Theme/SystemColors.h"

namespace PeloxComponents::SystemColors {

namespace {

// Channels run from 0 to 255 but alpha is a fraction from 0 to 1; leaving it out gives an opaque
// colour.
QColor rgb(int r, int g, int b, double alpha = 1.0) {
    QColor color(r, g, b);
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// Light comes first and dark second. Both have the same type, so swapped arguments would still
// compile.
ThemeColor pair(const QColor& light, const QColor& dark) {
    return ThemeColor::adaptive(light, dark);
}

} // namespace

ThemeColor windowBackground() { return pair(rgb(236, 236, 236), rgb(50, 50, 50)); }
// Only the light value is translucent: over white, its 150 shows as about 160.
ThemeColor underPageBackground() { return pair(rgb(150, 150, 150, 0.9), rgb(40, 40, 40)); }
ThemeColor controlBackground() { return pair(rgb(255, 255, 255), rgb(30, 30, 30)); }
ThemeColor textBackground() { return pair(rgb(255, 255, 255), rgb(30, 30, 30)); }
ThemeColor systemBackground() { return pair(rgb(255, 255, 255), rgb(30, 30, 30)); }
ThemeColor secondarySystemBackground() { return pair(rgb(242, 242, 247), rgb(44, 44, 46)); }
ThemeColor tertiarySystemBackground() { return pair(rgb(255, 255, 255), rgb(58, 58, 60)); }
// In light the grouped backgrounds run 242, 255, 242, the reverse of the plain ones' 255, 242,
// 255, so neighbouring levels stay distinct. In dark both sets simply grow lighter level by level.
ThemeColor systemGroupedBackground() { return pair(rgb(242, 242, 247), rgb(28, 28, 30)); }
ThemeColor secondarySystemGroupedBackground() { return pair(rgb(255, 255, 255), rgb(44, 44, 46)); }
ThemeColor tertiarySystemGroupedBackground() { return pair(rgb(242, 242, 247), rgb(58, 58, 60)); }
ThemeColor selectedContentBackground() { return pair(rgb(0, 99, 225), rgb(0, 88, 208)); }
ThemeColor unemphasizedSelectedContentBackground() { return pair(rgb(220, 220, 220), rgb(70, 70, 70)); }
ThemeColor selectedTextBackground() { return pair(rgb(179, 215, 255), rgb(63, 99, 139)); }
ThemeColor unemphasizedSelectedTextBackground() { return pair(rgb(220, 220, 220), rgb(70, 70, 70)); }
// The dark value is a 5% white veil, not a solid colour: over a ground of 30 it gives about 41.
// Painted on nothing, it would hardly show.
ThemeColor alternatingContentBackground() { return pair(rgb(244, 245, 245), rgb(255, 255, 255, 0.05)); }

// Black at 0.85 over white shows as a grey of about 38; the dark scheme mirrors it with white.
ThemeColor label() { return pair(rgb(0, 0, 0, 0.85), rgb(255, 255, 255, 0.85)); }
// Secondary, tertiary and placeholder text carry facts (a caption, a field's
// hint): at these strengths they read at 4.5 : 1 over the window, the
// control and the selected-content backgrounds in both schemes, also at the
// nine tenths the contrast boost leaves of the secondary label. The
// quaternary label stays a faint rule, never text.
ThemeColor secondaryLabel() { return pair(rgb(0, 0, 0, 0.65), rgb(255, 255, 255, 0.65)); }
// Equal to the secondary label, so the two cannot be told apart by strength alone.
ThemeColor tertiaryLabel() { return pair(rgb(0, 0, 0, 0.65), rgb(255, 255, 255, 0.65)); }
ThemeColor quaternaryLabel() { return pair(rgb(0, 0, 0, 0.1), rgb(255, 255, 255, 0.1)); }
ThemeColor placeholderText() { return pair(rgb(0, 0, 0, 0.65), rgb(255, 255, 255, 0.65)); }
ThemeColor separator() { return pair(rgb(0, 0, 0, 0.1), rgb(255, 255, 255, 0.1)); }
// Opaque, so the line keeps its colour on any ground, whereas separator() shifts with what lies
// beneath.
ThemeColor opaqueSeparator() { return pair(rgb(198, 198, 200), rgb(56, 56, 58)); }
// In dark the grid is darker than the control background, 26 against 30, so its lines look sunken
// rather than raised.
ThemeColor grid() { return pair(rgb(230, 230, 230), rgb(26, 26, 26)); }
ThemeColor link() { return pair(rgb(0, 104, 218), rgb(65, 156, 255)); }
ThemeColor headerText() { return pair(rgb(0, 0, 0, 0.85), rgb(255, 255, 255)); }
ThemeColor windowFrameText() { return pair(rgb(0, 0, 0, 0.85), rgb(255, 255, 255, 0.85)); }
ThemeColor unemphasizedSelectedText() { return pair(rgb(0, 0, 0), rgb(255, 255, 255)); }

// The dark value lets the ground through: over the window's 50 it shows as about 101.
ThemeColor control() { return pair(rgb(255, 255, 255), rgb(255, 255, 255, 0.25)); }
ThemeColor controlText() { return pair(rgb(0, 0, 0, 0.85), rgb(255, 255, 255, 0.85)); }
// Repeats the numbers of selectedTextBackground() as its own literals, so a change to one does not
// reach the other.
ThemeColor selectedControl() { return pair(rgb(179, 215, 255), rgb(63, 99, 139)); }
ThemeColor selectedControlText() { return pair(rgb(0, 0, 0, 0.85), rgb(255, 255, 255, 0.85)); }
ThemeColor disabledControlText() { return pair(rgb(0, 0, 0, 0.25), rgb(255, 255, 255, 0.25)); }
ThemeColor alternateSelectedControlText() { return pair(rgb(255, 255, 255), rgb(255, 255, 255)); }
ThemeColor selectedMenuItemText() { return pair(rgb(255, 255, 255), rgb(255, 255, 255)); }
ThemeColor controlAccent() { return pair(rgb(0, 122, 255), rgb(10, 132, 255)); }
ThemeColor findHighlight() { return pair(rgb(255, 255, 0), rgb(255, 255, 0)); }
ThemeColor highlight() { return pair(rgb(255, 255, 255), rgb(180, 180, 180)); }
ThemeColor keyboardFocusIndicator() { return pair(rgb(0, 103, 244, 0.5), rgb(26, 169, 255, 0.5)); }
// Opaque black in both schemes; any softness has to be added where it is painted.
ThemeColor shadow() { return pair(rgb(0, 0, 0), rgb(0, 0, 0)); }
// The four fills weaken in order, from 0.2 to 0.08 in light and from 0.36 to 0.18 in dark. The
// dark alphas are higher because a mid grey stands out less on a dark ground.
ThemeColor systemFill() { return pair(rgb(120, 120, 128, 0.2), rgb(120, 120, 128, 0.36)); }
ThemeColor secondarySystemFill() { return pair(rgb(120, 120, 128, 0.16), rgb(120, 120, 128, 0.32)); }
ThemeColor tertiarySystemFill() { return pair(rgb(118, 118, 128, 0.12), rgb(118, 118, 128, 0.24)); }
ThemeColor quaternarySystemFill() { return pair(rgb(116, 116, 128, 0.08), rgb(118, 118, 128, 0.18)); }

// The named hues are opaque, and no channel of a dark value is lower than its light counterpart.
ThemeColor red() { return pair(rgb(255, 59, 48), rgb(255, 69, 58)); }
ThemeColor orange() { return pair(rgb(255, 149, 0), rgb(255, 159, 10)); }
ThemeColor yellow() { return pair(rgb(255, 204, 0), rgb(255, 214, 10)); }
ThemeColor green() { return pair(rgb(40, 205, 65), rgb(50, 215, 75)); }
ThemeColor mint() { return pair(rgb(0, 199, 190), rgb(102, 212, 207)); }
ThemeColor teal() { return pair(rgb(89, 173, 196), rgb(106, 196, 220)); }
ThemeColor cyan() { return pair(rgb(85, 190, 240), rgb(90, 200, 245)); }
ThemeColor blue() { return pair(rgb(0, 122, 255), rgb(10, 132, 255)); }
ThemeColor indigo() { return pair(rgb(88, 86, 214), rgb(94, 92, 230)); }
ThemeColor purple() { return pair(rgb(175, 82, 222), rgb(191, 90, 242)); }
ThemeColor pink() { return pair(rgb(255, 45, 85), rgb(255, 55, 95)); }
ThemeColor brown() { return pair(rgb(162, 132, 94), rgb(172, 142, 104)); }
ThemeColor gray() { return pair(rgb(142, 142, 147), rgb(152, 152, 157)); }

// Follows controlAccent(), not blue(): the two hold the same numbers today but are separate
// definitions, so a new accent belongs in controlAccent().
ThemeColor accent() { return controlAccent(); }

} // namespace PeloxComponents::SystemColors
