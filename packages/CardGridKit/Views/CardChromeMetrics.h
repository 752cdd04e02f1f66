// The card metrics every card takes its spacing, paddings, corner radius,
// edge and shadows from, read afresh on each call from the card tokens of the
// theme manager's current theme, so all cards follow the selected theme. On a
// thread other than the UI thread they are the kit's built-in card tokens
// (DefaultThemeCards), whatever theme is selected. A subtree with a theme of
// its own still gets the manager's metrics; only the shadow (paintElevation)
// follows the theme it is given.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <optional>

class QPainter;

#include "PeloxComponents/Theme/ThemeGroups.h"

namespace PeloxComponents {
class ResolvedTheme;
} // namespace PeloxComponents

namespace CardGridViews::CardChromeMetrics {

// The token source: the manager's current theme's cards on the UI thread.
PeloxComponents::CardsPointer cards();

double contentPadding();
double contentPaddingRoomy();
double contentPaddingDense();
double stack();
double stackTight();
double gutter();
double gridPadding();
double cornerRadius();
double edgeWidth();
double edgeWidthHover();
// Resolved for the manager's colour scheme in force.
QColor edgeColor();
QColor keyShadowColor();
double keyShadowRadius();
double keyShadowY();
QColor ambientShadowColor();
double ambientShadowRadius();
double ambientShadowY();

// The radius of a shape drawn inside a card at `inset`: the outer radius (the
// card's when absent) less the inset, never below 0.
double innerCornerRadius(std::optional<double> outer, double inset);

// The card outline in `rect`: a rounded rectangle of the card corner radius.
QPainterPath outline(const QRectF& rect);
// How far the card shadows reach beyond the outline.
double elevationMargin(const PeloxComponents::ResolvedTheme& theme);
// The key shadow, then around it the ambient shadow, of `theme`'s card tokens.
void paintElevation(QPainter& painter, const QPainterPath& outline, const PeloxComponents::ResolvedTheme& theme);

} // namespace CardGridViews::CardChromeMetrics
