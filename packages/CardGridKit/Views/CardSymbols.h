// Symbol images by system-symbol name ("checkmark.circle.fill"), tinted with
// one colour: the card grid's one way to draw an icon. The grid asks for
// symbols only through these two functions, so pointing them at the shared
// symbol table is a change in one file. Unknown names draw an empty square
// outline rather than nothing, so a missing mapping is visible.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace CardGridViews {

// The symbol at `pointSize` points square, for a screen of `devicePixelRatio`.
QPixmap symbolPixmap(const QString& name, const QColor& color, double pointSize, qreal devicePixelRatio = 1.0);
QIcon symbolIcon(const QString& name, const QColor& color, double pointSize = 16);
// True when the name has an image of its own.
bool hasSymbol(const QString& name);

} // namespace CardGridViews
