#pragma once

// Facades over the report design tokens under the names views use: colour
// tokens (read from the semantic colours on every call) and typography tokens
// (the semantic fonts and the twelve text-style fonts of the report families).

#include <QLinearGradient>

#include "ReportTheme/ReportDesignTokens.h"

namespace ReportTheme {

namespace ColorTokens {
namespace Semantic = AppleDesignSystem::Colors::Semantic;
inline PeloxComponents::ThemeColor primary() { return Semantic::accent(); }
inline PeloxComponents::ThemeColor secondary() { return Semantic::secondary(); }
inline PeloxComponents::ThemeColor tertiary() { return Semantic::tertiary(); }
inline PeloxComponents::ThemeColor quaternary() { return Semantic::quaternary(); }
inline PeloxComponents::ThemeColor background() { return Semantic::background(); }
inline PeloxComponents::ThemeColor secondaryBackground() { return Semantic::secondaryBackground(); }
inline PeloxComponents::ThemeColor tertiaryBackground() { return Semantic::tertiaryBackground(); }
inline PeloxComponents::ThemeColor text() { return Semantic::label(); }
inline PeloxComponents::ThemeColor secondaryText() { return Semantic::secondaryLabel(); }
inline PeloxComponents::ThemeColor tertiaryText() { return Semantic::tertiaryLabel(); }
inline PeloxComponents::ThemeColor border() { return Semantic::separator(); }
inline PeloxComponents::ThemeColor borderSubtle() { return Semantic::separator().opacity(0.8); }

// Diagonal gradients from the top-leading to the bottom-trailing corner of
// `rect`, for one colour scheme.
QLinearGradient backgroundGradient(const QRectF& rect, PeloxComponents::ColorScheme scheme);
QLinearGradient accentGradient(const QRectF& rect, PeloxComponents::ColorScheme scheme);
} // namespace ColorTokens

namespace TypographyTokens {
PeloxComponents::ThemeFont largeTitle();
PeloxComponents::ThemeFont title1();
PeloxComponents::ThemeFont title2();
PeloxComponents::ThemeFont title3();
PeloxComponents::ThemeFont headline();
PeloxComponents::ThemeFont body();
PeloxComponents::ThemeFont bodyEmphasized();
PeloxComponents::ThemeFont subheadline();
PeloxComponents::ThemeFont callout();
PeloxComponents::ThemeFont footnote();
PeloxComponents::ThemeFont caption();
PeloxComponents::ThemeFont caption2();
} // namespace TypographyTokens

} // namespace ReportTheme
