// The one painter of the kit's buttons, chips and thumbs. A component's look
// function fills a KitLabelLook from its effective theme and state; the
// painter draws it: the kit's glass background (GlassBackground, the theme
// core's one glass painter) in the look's shape, then a row (or a column) of
// a symbol or a spinner and the title, centred inside the padding, all at
// the look's opacity and scaled about the centre while pressed.
//
// Colours are theme colours (light and dark), resolved for the colour scheme
// when painting. Lengths are theme points (device-independent pixels).
#pragma once

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"

#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;
class QRectF;

namespace PeloxComponents::Kit {

// A glass background request in theme colours.
struct KitBackground {
    bool usesGlassEffect = false;
    bool isInteractive = true;
    GlassShape shape;
    ThemeColor backgroundColor;
    std::optional<ThemeColor> borderColor;
    ThemeColor shadowColor;
    double shadowRadius = 0;
    QSizeF shadowOffset;

    GlassBackground resolved(ColorScheme scheme) const;
    bool operator==(const KitBackground&) const = default;
};

struct KitLabelLook {
    // Drawn first: the spinner when `showsSpinner`, else the symbol when set.
    std::optional<QString> symbol;
    ThemeFont symbolFont;
    bool showsSpinner = false;
    double spinnerScale = 0.8;
    QString title;
    ThemeFont titleFont;
    bool underlined = false;
    ThemeColor foreground;
    double spacing = 8;
    // Symbol above the title (the icon button's caption) instead of beside it.
    bool stacked = false;
    EdgeInsets padding;
    // Size: at least `minHeight`; exactly `height` or `width` when given; the
    // whole offered width when `fillsWidth`.
    double minHeight = 0;
    double minWidth = 0;
    std::optional<double> height;
    std::optional<double> width;
    bool fillsWidth = false;
    KitBackground background;
    double opacity = 1;
    // The scale while fully pressed (1 for none).
    double pressScale = 1;

    bool operator==(const KitLabelLook&) const = default;
};

// The side of a spinner at scale 1.
inline constexpr double kitSpinnerSide = 20;

// The look's preferred size.
QSizeF kitLabelSize(const KitLabelLook& look);
// Paints the look in `frame`. `pressProgress` runs from 0 (released) to 1
// (pressed); `spinnerTurn` is the spinner's turn, 0 to 1.
void paintKitLabel(QPainter& painter, const QRectF& frame, const KitLabelLook& look, ColorScheme scheme,
                   double pressProgress = 0, double spinnerTurn = 0);

} // namespace PeloxComponents::Kit
