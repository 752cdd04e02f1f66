/*
 * Supplies the report look's colours and fonts as small functions that build a value on each call.
 * Semantic colours forward to the system colours, so several names can share one source, as
 * secondary and secondaryLabel do. Palette colours instead come from two fixed tables running from
 * light to dark, which blue and gray both read through a common lookup. The semantic fonts pair a
 * family from the header with a fixed size and weight.
 */
#include "ReportTheme/ReportDesignTokens.h"

#include <algorithm>
#include <array>

#include "PeloxComponents/Theme/SystemColors.h"

namespace ReportTheme::AppleDesignSystem {

namespace Sys = PeloxComponents::SystemColors;
using PeloxComponents::FontWeight;

namespace Colors::Semantic {
ThemeColor accent() { return Sys::accent(); }
ThemeColor secondary() { return Sys::secondaryLabel(); }
ThemeColor tertiary() { return Sys::tertiaryLabel(); }
ThemeColor quaternary() { return Sys::quaternaryLabel(); }
ThemeColor background() { return Sys::windowBackground(); }
ThemeColor secondaryBackground() { return Sys::controlBackground(); }
ThemeColor tertiaryBackground() { return Sys::unemphasizedSelectedContentBackground(); }
ThemeColor label() { return Sys::label(); }
ThemeColor secondaryLabel() { return Sys::secondaryLabel(); }
ThemeColor tertiaryLabel() { return Sys::tertiaryLabel(); }
ThemeColor placeholder() { return Sys::placeholderText(); }
ThemeColor separator() { return Sys::separator(); }
ThemeColor link() { return Sys::link(); }
ThemeColor grid() { return Sys::grid(); }
ThemeColor success() { return Sys::green(); }
ThemeColor warning() { return Sys::orange(); }
ThemeColor error() { return Sys::red(); }
ThemeColor info() { return Sys::blue(); }
// The subtle and muted variants derive from accent(), so a change of accent carries over to both.
ThemeColor accentSubtle() { return accent().opacity(0.1); }
ThemeColor accentMuted() { return accent().opacity(0.2); }
ThemeColor disabled() { return Sys::disabledControlText(); }
} // namespace Colors::Semantic

namespace Colors::Palette {

namespace {
struct Rgb {
    double r, g, b;
};
// Entries must stay in order from step 100 to step 900, since the position alone decides which
// step a colour belongs to.
constexpr std::array<Rgb, 9> blues = {{{0.93, 0.96, 1}, {0.78, 0.88, 1}, {0.52, 0.73, 1}, {0.28, 0.59, 1}, {0, 0.48, 1},
                                       {0, 0.4, 0.9}, {0, 0.32, 0.74}, {0, 0.24, 0.56}, {0, 0.16, 0.38}}};
constexpr std::array<Rgb, 9> greys = {{{0.95, 0.95, 0.97}, {0.88, 0.88, 0.91}, {0.78, 0.78, 0.82},
                                       {0.65, 0.65, 0.69}, {0.52, 0.52, 0.56}, {0.4, 0.4, 0.44},
                                       {0.28, 0.28, 0.31}, {0.16, 0.16, 0.19}, {0.08, 0.08, 0.11}}};
ThemeColor step(const std::array<Rgb, 9>& scale, int step) {
    // Integer division drops the remainder and the clamp keeps the index between 0 and 8: 500
    // gives index 4, 550 also gives 4, 0 or a negative step gives 0, and 1000 gives 8.
    const auto& c = scale[static_cast<std::size_t>(std::clamp(step / 100, 1, 9) - 1)];
    return ThemeColor(QColor::fromRgbF(c.r, c.g, c.b));
}
} // namespace

ThemeColor blue(int s) { return step(blues, s); }
ThemeColor gray(int s) { return step(greys, s); }

} // namespace Colors::Palette

namespace Typography::Semantic {
// The family is written out beside each size and does not follow it, so a size changed across the
// 20-point limit of FontFamily::family needs its family changed by hand.
ThemeFont pageTitle() { return {FontFamily::display, 28, FontWeight::bold}; }
ThemeFont sectionTitle() { return {FontFamily::text, 17, FontWeight::semibold}; }
ThemeFont subtitle() { return {FontFamily::text, 16, FontWeight::medium}; }
ThemeFont bodyText() { return {FontFamily::text, 17, FontWeight::regular}; }
ThemeFont secondaryText() { return {FontFamily::text, 15, FontWeight::regular}; }
ThemeFont captionText() { return {FontFamily::text, 12, FontWeight::regular}; }
ThemeFont buttonLabel() { return {FontFamily::text, 17, FontWeight::medium}; }
ThemeFont smallButtonLabel() { return {FontFamily::text, 16, FontWeight::medium}; }
} // namespace Typography::Semantic

} // namespace ReportTheme::AppleDesignSystem
