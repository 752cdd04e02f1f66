// Icons for symbol names: the screens name their icons with system symbol
// names ("gearshape", "chart.line.uptrend.xyaxis", "arrow.left"), and this
// module draws each one with the Bootstrap Icons file the symbol table names
// (SymbolCatalogue), tinted to the colour the caller passes. Views pass a
// colour of their theme, read when they paint or when the theme changes.
//
// Names written in the source are marked with the "_symbol" literal
// (SymbolLiteral.h) so a test can check that each one has an icon. A name the
// table does not know draws a question mark in a square, and the first use of
// each such name logs a warning in the "corvak.symbols" category.
//
// Pixmaps are cached by (name, size, colour, device pixel ratio, direction);
// colours are part of the key, so a theme change needs no invalidation, and
// the cache empties itself when it grows past a few thousand pixmaps.
// A colour that is not valid draws in the palette's text colour. Main (GUI)
// thread only, like QPixmap.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Symbols {

// The symbol as a square pixmap of `size` logical pixels for a screen of the
// given device pixel ratio: size × ratio physical pixels, with the ratio set.
// Qt::LayoutDirectionAuto takes the application's direction; in a
// right-to-left layout a symbol marked "mirrored" is flipped.
QPixmap pixmap(const QString& name, int size, const QColor& colour, qreal devicePixelRatio,
               Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);

// The symbol as an icon drawn at whatever size and pixel ratio the widget
// asks for: in `colour`, in `selectedColour` (when valid) for selected items,
// and at half opacity when disabled.
QIcon icon(const QString& name, const QColor& colour, const QColor& selectedColour = {},
           Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);

// Whether the symbol table has an icon for the name.
bool isKnown(const QString& name);

// Drops every cached pixmap (tests and benchmarks measure the first draw).
void clearCache();

} // namespace Symbols
