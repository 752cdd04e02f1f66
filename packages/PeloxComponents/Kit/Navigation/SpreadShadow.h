// The shadow colour of the navigation views' backgrounds.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"

#include <QSizeF>

namespace PeloxComponents::Kit {

// The colour a shadow draws with: clear for one without blur or offset. The
// glass background paints a shadow as the shape's silhouette under a clear
// fill, where a shadow that does not spread would show as a grey plate.
inline ThemeColor kitSpreadShadowColor(const ThemeColor& color, double radius, const QSizeF& offset) {
    return radius > 0 || !offset.isNull() ? color : ThemeColor::clear();
}

} // namespace PeloxComponents::Kit
