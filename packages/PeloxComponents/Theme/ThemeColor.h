// A theme colour: one value for the light and one for the dark appearance,
// resolved when drawing. A colour given once is the same in both. Opacity and
// mixing apply to both sides, so a derived colour still follows the appearance.
#pragma once

#include "PeloxComponents/Theme/ColorScheme.h"

#include <QColor>

namespace PeloxComponents {

class ThemeColor {
public:
    // Fully transparent.
    ThemeColor() : m_light(Qt::transparent), m_dark(Qt::transparent) {}
    // The same colour in both appearances.
    ThemeColor(const QColor& color) : m_light(color), m_dark(color) {}
    ThemeColor(Qt::GlobalColor color) : ThemeColor(QColor(color)) {}

    static ThemeColor adaptive(const QColor& light, const QColor& dark) { return ThemeColor(light, dark); }
    static ThemeColor clear() { return ThemeColor(); }
    static ThemeColor white() { return ThemeColor(QColor(255, 255, 255)); }
    static ThemeColor black() { return ThemeColor(QColor(0, 0, 0)); }

    const QColor& light() const { return m_light; }
    const QColor& dark() const { return m_dark; }
    QColor resolved(ColorScheme scheme) const { return scheme == ColorScheme::dark ? m_dark : m_light; }

    // The colour with its opacity multiplied by `factor` (clamped to 0...1).
    ThemeColor opacity(double factor) const;
    // The colour moved `fraction` of the way toward `other` in the Oklab
    // perceptual space, opacity interpolated linearly.
    ThemeColor mixed(const ThemeColor& other, double fraction) const;

    bool isClear() const { return m_light.alpha() == 0 && m_dark.alpha() == 0; }

    bool operator==(const ThemeColor& other) const { return m_light == other.m_light && m_dark == other.m_dark; }

private:
    ThemeColor(const QColor& light, const QColor& dark) : m_light(light), m_dark(dark) {}

    QColor m_light;
    QColor m_dark;
};

// Mixing of two plain colours in Oklab; the building block of ThemeColor::mixed.
QColor mixInOklab(const QColor& from, const QColor& to, double fraction);

} // namespace PeloxComponents
