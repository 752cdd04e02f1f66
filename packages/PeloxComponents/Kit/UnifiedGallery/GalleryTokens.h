// The gallery's "Design Tokens" section: live values of the theme the page
// finds: twelve colour swatches, the type scale, the interaction-state
// numbers, the corner radii and the spacing steps. What each tile shows is
// computed here by plain functions of the theme; the widgets paint it.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QString>

#include <vector>

class QWidget;

namespace PeloxComponents::Kit {

struct GalleryColorToken {
    QString name;
    ColorRole role;
};

struct GalleryTypeSample {
    QString text;
    FontRole font;
    ColorRole color;
    // A plain rule is drawn above this row (between the text styles and the sidebar fonts).
    bool ruleBefore = false;
};

struct GalleryValueToken {
    QString name;
    double value = 0;
};

// The palette in its fixed order: brand, status, link, backgrounds, lines.
const std::vector<GalleryColorToken>& galleryColorTokens();
// Twelve text styles, a rule, six sidebar fonts.
const std::vector<GalleryTypeSample>& galleryTypeSamples();
std::vector<GalleryValueToken> galleryStateTokens(const ResolvedTheme& theme);
std::vector<GalleryValueToken> galleryCornerTokens(const ResolvedTheme& theme);
std::vector<GalleryValueToken> gallerySpacingTokens(const ResolvedTheme& theme);

// A state value with two decimals and a point, whatever the locale ("0.97", "2.00").
QString galleryStateValueText(double value);
// A length as whole points, the fraction dropped toward zero ("12pt" for
// 12.5); a value that is not finite or does not fit reads "—".
QString galleryWholePointsText(double value);
// "medium · 8pt".
QString galleryCornerCaption(const QString& name, double radius);
// How many palette columns of at least 140 points fit in `width`, spacing
// `spacing` apart (one at the least).
int galleryPaletteColumns(double width, double spacing);

// The five tiles' samples, each a widget that paints from the current theme.
QWidget* makeGalleryColorPalette();
QWidget* makeGalleryTypeScale();
QWidget* makeGalleryStateTokens();
QWidget* makeGalleryCornerSamples();
QWidget* makeGallerySpacingScale();

} // namespace PeloxComponents::Kit
