// The component kit's contract of a theme: everything a view may ask of the
// look it draws with. A theme has an identity (name, id), two flags, an
// operation that adapts it to the user's appearance settings, and twelve
// groups of design values (ThemeGroups.h). Views never know the concrete
// theme; they take every value through these interfaces.
//
// Themes are immutable and held shared (ThemePointer); create them with
// std::make_shared, because the default applyingAppearance() hands out the
// theme itself. A theme supplies its identity and the seven core groups
// (colours, typography, layout, button sizes, corners, shadows, animations);
// iconography, charts, cards and states default to the ready-made groups of
// DefaultThemeGroups.h, the flags to false and the desktop extras to none.
#pragma once

#include "PeloxComponents/Theme/ThemeAppearance.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QString>

#include <memory>

namespace PeloxComponents {

class Theme;
struct TokenTypography;

using ThemePointer = std::shared_ptr<const Theme>;

class Theme : public std::enable_shared_from_this<Theme> {
public:
    virtual ~Theme() = default;

    virtual QString name() const = 0;
    virtual QString id() const = 0;
    // The theme adapted to the user's font scale and contrast boost. By default
    // the theme itself, whatever the appearance.
    virtual ThemePointer applyingAppearance(const ThemeAppearance& appearance) const;
    virtual bool usesGlassEffect() const { return false; }
    virtual bool supportsDynamicType() const { return false; }
    virtual ColorsPointer colors() const = 0;
    virtual TypographyPointer typography() const = 0;
    virtual LayoutPointer layout() const = 0;
    virtual ButtonSizesPointer buttonSizes() const = 0;
    virtual CornersPointer corners() const = 0;
    virtual ShadowsPointer shadows() const = 0;
    virtual AnimationsPointer animations() const = 0;
    virtual IconographyPointer iconography() const;
    virtual ChartsPointer charts() const;
    virtual CardsPointer cards() const;
    virtual StatesPointer states() const;
    // Desktop-specific colours, metrics, window sizing and fonts; none by default.
    virtual MacOSExtrasPointer macOSExtras() const { return nullptr; }

protected:
    Theme() = default;
};

// A theme that can hand out the typography token sheet its fonts were built
// from. Token themes implement it beside Theme; code that needs raw token
// entries asks for it with dynamic_cast and falls back to the default sheet.
class ThemeTypographyTokenProviding {
public:
    virtual ~ThemeTypographyTokenProviding() = default;
    virtual TokenTypography typographyTokens() const = 0;
};

} // namespace PeloxComponents
