// The kit's ready-made brand backgrounds, built from the brand configuration's
// primary (p), secondary (s) and accent (a) colours and, for the subtle one and
// the base, the theme's background colours. c[x] is c at opacity x.
//   authenticationGradient  p[0.9], s[0.7], p[0.5]             diagonal
//   subtleBackground        primaryBackground, p[0.05], secondaryBackground   top to bottom
//   heroGradient            p, a[0.8], s[0.6], p[0.4]          diagonal
//   brandMeshGradient       3 by 3 mesh: p[0.8] a[0.6] p[0.7] / s[0.7] a[0.5] s[0.6] / p[0.6] s[0.5] p[0.5]
//   topFadeGradient         p[0.8], clear                      top to bottom
//   bottomFadeGradient      clear, p[0.8]                      top to bottom
//   diagonalFadeGradient    p[0.9], a[0.6], clear              diagonal
//   radialGlow(i)           p[i], a[0.7i], s[0.3i], clear      radius 20 to 200
//   accentGlow(i)           a[i], s[0.6i], clear               radius 10 to 150
// The dark variants of the configuration play no part. Nothing is cached.
#pragma once

#include "PeloxComponents/Background/GradientSpecs.h"
#include "PeloxComponents/ComponentRegistry/BrandConfiguration.h"
#include "PeloxComponents/Theme/Theme.h"

class QWidget;

namespace PeloxComponents {

class BrandGradients {
public:
    BrandGradients(BrandConfiguration brandConfig, ThemePointer theme);

    const BrandConfiguration& brandConfig() const { return m_brand; }
    const ThemePointer& theme() const { return m_theme; }

    LinearGradientSpec authenticationGradient() const;
    LinearGradientSpec subtleBackground() const;
    LinearGradientSpec heroGradient() const;
    MeshGradientSpec brandMeshGradient() const;
    LinearGradientSpec topFadeGradient() const;
    LinearGradientSpec bottomFadeGradient() const;
    LinearGradientSpec diagonalFadeGradient() const;
    // The intensity is used unchanged, without clamping.
    RadialGradientSpec radialGlow(double intensity) const;
    RadialGradientSpec accentGlow(double intensity) const;
    ThemeColor baseBackground() const;

    // White at 0.15 and 0.05, then clear, top to bottom.
    static LinearGradientSpec glassHighlight();
    static LinearGradientSpec custom(QList<ThemeColor> colors, QPointF startPoint, QPointF endPoint);
    static LinearGradientSpec verticalGradient(QList<ThemeColor> colors);
    static LinearGradientSpec horizontalGradient(QList<ThemeColor> colors);
    static LinearGradientSpec diagonalGradient(QList<ThemeColor> colors);

private:
    BrandConfiguration m_brand;
    ThemePointer m_theme;
};

enum class BrandGradientStyle { authentication, subtle, hero, mesh };

// Draws the style's gradient behind the widget, from the brand configuration
// and theme the widget finds, on every paint.
void brandGradientBackground(QWidget* widget, BrandGradientStyle style);

// Brand gradients a subtree may publish; none unless a widget sets them.
struct BrandGradientsKey {
    using Value = std::optional<BrandGradients>;
    static Value defaultValue() { return std::nullopt; }
};

} // namespace PeloxComponents
