/*
 * Builds the gradients and text-style fonts that report views ask for by name. Both gradients take
 * their colours from the inline colour tokens and pass them to one helper, which fixes them for a
 * single colour scheme. The font functions return fixed family, size and weight combinations,
 * which the reporting themes also use for their typography.
 */
#include "ReportTheme/ReportTokenFacades.h"

namespace ReportTheme {

using PeloxComponents::ColorScheme;
using PeloxComponents::FontWeight;
using PeloxComponents::ThemeColor;
using PeloxComponents::ThemeFont;
namespace Family = AppleDesignSystem::Typography::FontFamily;

namespace {

QLinearGradient diagonal(const QRectF& rect, const ThemeColor& from, const ThemeColor& to, ColorScheme scheme) {
    // The end points are the rectangle's own coordinates and the stops are already resolved
    // colours, so a gradient has to be built again when the rectangle or the scheme changes.
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0, from.resolved(scheme));
    gradient.setColorAt(1, to.resolved(scheme));
    return gradient;
}

} // namespace

QLinearGradient ColorTokens::backgroundGradient(const QRectF& rect, ColorScheme scheme) {
    return diagonal(rect, background(), secondaryBackground(), scheme);
}

QLinearGradient ColorTokens::accentGradient(const QRectF& rect, ColorScheme scheme) {
    // One accent colour is used at both ends, fading to 0.7 opacity at the bottom right.
    return diagonal(rect, primary(), primary().opacity(0.7), scheme);
}

namespace TypographyTokens {
ThemeFont largeTitle() { return {Family::display, 34, FontWeight::regular}; }
ThemeFont title1() { return {Family::display, 28, FontWeight::regular}; }
ThemeFont title2() { return {Family::display, 22, FontWeight::regular}; }
ThemeFont title3() { return {Family::text, 20, FontWeight::regular}; }
ThemeFont headline() { return {Family::text, 17, FontWeight::semibold}; }
ThemeFont body() { return {Family::text, 17, FontWeight::regular}; }
ThemeFont bodyEmphasized() { return {Family::text, 17, FontWeight::medium}; }
ThemeFont subheadline() { return {Family::text, 15, FontWeight::regular}; }
ThemeFont callout() { return {Family::text, 16, FontWeight::regular}; }
ThemeFont footnote() { return {Family::text, 13, FontWeight::regular}; }
ThemeFont caption() { return {Family::text, 12, FontWeight::regular}; }
ThemeFont caption2() { return {Family::text, 11, FontWeight::regular}; }
} // namespace TypographyTokens

} // namespace ReportTheme
