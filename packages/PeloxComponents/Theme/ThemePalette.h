// The palette through which standard Qt widgets follow a resolved theme.
//
// Roles: Window primaryBackground; WindowText, Text and ButtonText
// primaryText; Base inputBackground; AlternateBase secondaryBackground;
// Button the button fill (below); PlaceholderText placeholderText; Highlight
// brandPrimary (darkened or lightened until onBrandPrimary reads on it at
// 4.5 : 1, a selected row); HighlightedText and BrightText onBrandPrimary; Link and
// LinkVisited link; ToolTipBase secondaryBackground; ToolTipText primaryText;
// Light tertiaryBackground; Midlight secondaryBackground; Mid separator; Dark
// inputBorder. The disabled group writes its texts in the desktop's disabled
// control text, fainter than any text that carries facts.
#pragma once

class QImage;

#include <QColor>
#include <QList>
#include <QPalette>

namespace PeloxComponents {

class ResolvedTheme;

QPalette themePalette(const ResolvedTheme& theme);

// The fill of a selected row in an item view whose rows are widgets drawing
// their own text in the theme's text colours: brandPrimary at a fifth of its
// strength over the view's base (inputBackground), so that text stays
// readable on the selected row in light and dark themes alike.
QColor softSelectionColor(const ResolvedTheme& theme);

// The face of a plain button or a combo box: buttonSecondary over the window
// background, moved towards the window as far as it takes for primaryText
// to read on it at 7 to 1 (the WCAG AAA contrast for text), so a theme's
// mid-grey fill never becomes a pale slab under white text in the dark
// scheme. A fill that already reads stays as it is.
QColor buttonFill(const ResolvedTheme& theme);
// The same rule for any fill, text and window, for callers and tests that
// hold the colours themselves.
QColor readableFill(const QColor& fill, const QColor& text, const QColor& window);
// WCAG 2 contrast ratio of two colours, each taken as opaque.
double contrastRatio(const QColor& a, const QColor& b);
// The opacity of a black veil laid over `image` that white text needs to read
// at `least` : 1 on the image's lightest part: from `start` up in steps of
// 0.05, no further than `most`.
double whiteReadingShade(const QImage& image, double least, double start, double most);

// The least change that makes a button's text read at `ratio` (4.5 to 1, the
// WCAG AA figure for text under 18 points), both colours opaque:
// readableText moves the text away from the fill (towards white on a dark
// fill, towards black on a light one), for a coloured label such as a
// destructive button's red; readableFillUnder moves the fill away from the
// text, for a brand fill under white. Colours that already read stay as they
// are.
QColor readableText(const QColor& text, const QColor& fill, double ratio = 4.5);

// `color` laid over `background`, opaque.
QColor opaqueOver(const QColor& color, const QColor& background);
// A text colour (laid over `window`) that reads at `ratio` on every one of
// `grounds`: the text itself when it does, else the nearest colour on the
// way towards `towards` (the theme's primary text) that does, else on from
// there towards black or white. Where no colour reads on every ground (a
// light and a dark one together), the one that reads best on the worst.
QColor readableOnGrounds(const QColor& text, const QColor& towards, const QColor& window, const QList<QColor>& grounds,
                         double ratio = 4.5);
QColor readableFillUnder(const QColor& fill, const QColor& text, double ratio = 4.5);
// An ink for words drawn on `fill` (often a pale tint of the ink itself) where
// the fill lies over any of `theme`'s backgrounds: `ink` where it reads there
// at `ratio`, else `ink` darkened or lightened as little as that takes.
QColor readableOnTint(const QColor& ink, const QColor& fill, const ResolvedTheme& theme, double ratio = 4.6);

// A primary button's face and title: its fill laid at `opacity` over the
// window, opaque (a dimmed button fades towards the window instead of
// letting its backdrop through), and its title moved as little as it takes
// to read on that face at 4.5 to 1. A dimmed primary button is still read as
// the screen's action, so its title must read too.
struct ButtonFace {
    QColor fill;
    QColor title;
};
ButtonFace readableButtonFace(const QColor& fill, const QColor& title, const QColor& window, double opacity = 1.0);

} // namespace PeloxComponents
