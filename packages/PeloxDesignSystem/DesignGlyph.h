// The design system's glyph images, loaded by asset name from the module's
// resource bundle ("glyphs/<name>.svg"). The members name the catalog's
// glyphs; the chevron's name is built from its direction and size
// (chevronGlyphName). Glyphs are templates: paint() and pixmap() draw one in
// the colour given, so a glyph follows the text colour of what holds it.
//
//     DesignGlyph::paint(painter, QRectF(0, 0, 20, 20), DesignGlyph::chevronRight, theme.secondaryText);
//     button->setIcon(DesignGlyph::image(DesignGlyph::user));   // untinted artwork
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace PeloxDesignSystem::DesignGlyph {

inline constexpr const char* chevronRight = "OvalynChevronRight";
inline constexpr const char* listGrabber = "OvalynListGrabber";
inline constexpr const char* user = "OvalynUser";
inline constexpr const char* circle = "OvalynCircle";
inline constexpr const char* circleSmall = "OvalynCircleSmall";
inline constexpr const char* search = "OvalynSearch";
inline constexpr const char* close = "OvalynClose";
// The checkmark symbol of selection toggles.
inline constexpr const char* checkmark = "checkmark";

QString chevron(bool expanded, bool compact);

// The path of a glyph's artwork inside the bundle.
QString path(const QString& name);
bool exists(const QString& name);
QIcon image(const QString& name);
// The glyph fitted into `rect` (its aspect ratio kept) in `color`.
void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);
QPixmap pixmap(const QString& name, double side, const QColor& color, double devicePixelRatio);

} // namespace PeloxDesignSystem::DesignGlyph
