// The plain values behind the design system's card, list, field, disclosure,
// label and progress styles: opacities by state, insets by density and
// content, border widths by focus and contrast, glyph names and sizes, text
// roles and letter tracking by control size, and which theme colour a
// progress step takes. The Qt widgets in PeloxDesignSystem read these at
// paint time with the theme in force; keeping them here lets them be checked
// as tables without a user interface.
#pragma once

#include "PeloxDesignSystem/Tokens/DesignTokens.h"

#include <string>

namespace PeloxDesignSystem {

// The control sizes a style can be asked to draw at; small and mini count as
// compact.
enum class ControlSize { mini, small, regular, large, extraLarge };
bool isCompactControlSize(ControlSize size);

// Every opacity the design system's own buttons take: disabled wins over
// pressed, so a disabled button never flickers when clicked.
inline constexpr double disabledButtonOpacity = 0.45;
double cardButtonOpacity(bool enabled, bool pressed);
double listAccessoryOpacity(bool enabled, bool pressed);
// The accent border of a selected card button, drawn inside its edge.
inline constexpr double cardSelectionBorderWidth = 2;

struct StyleInsets {
    double horizontal = 0;
    double vertical = 0;
    bool operator==(const StyleInsets&) const = default;
};

// The capsule buttons of list rows and section headers. The contrast border is
// always laid out (clear without increased contrast) so switching contrast
// never moves anything.
enum class ListAccessoryContent { text, icon };
StyleInsets listAccessoryInsets(ListAccessoryContent content, DesignDensity density);
inline constexpr double listAccessoryBorderWidth = 1;
// The checkmark of the selection toggle: it keeps its square while hidden.
double selectionCheckmarkSide(DesignDensity density);
// The row insets of the list row treatment (no top or bottom inset).
inline constexpr double listRowHorizontalInset = 4;

// Text fields: the floating title shows while focused or holding a value, and
// the box tightens vertically to make room for it.
bool textFieldShowsTitle(bool focused, bool hasValue);
StyleInsets textFieldInsets(DesignDensity density, bool titleShown);
// Compact fields follow the theme's control radius; comfortable ones are
// always 30 points round.
double textFieldCornerRadius(DesignDensity density, double controlRadius);
// Search fields tighten when the clear button takes the extra height.
StyleInsets searchFieldInsets(DesignDensity density, bool hasClearButton);
inline constexpr double searchFieldSpacing = 14;
inline constexpr double searchGlyphSide = 20;
inline constexpr double searchClearPadding = 4;

// The border both text-field styles lay over their shape: present while
// focused or under increased contrast (the setting or the preview override),
// in the input tint while focused and the text colour otherwise.
struct FocusBorder {
    double width = 0;
    bool inputTint = false;
    bool operator==(const FocusBorder&) const = default;
};
FocusBorder focusBorder(bool focused, bool increasedContrast, bool previewContrast);

// The glyph asset of the disclosure chevron: "OvalynChevron" + Up/Down +
// "Small" at compact sizes.
std::string chevronGlyphName(bool expanded, bool compact);
double disclosureChevronSide(ControlSize size);
// Clicks this far outside the chevron's chrome still reach it.
inline constexpr double disclosureHitSlop = 2;

// A text role with the tracking that goes with it.
struct TextTreatment {
    DesignTypographyRole role = DesignTypographyRole::body;
    double tracking = 0;
    bool operator==(const TextTreatment&) const = default;
};
// The tracking the conventions pair with a role: caption -0.24, body -0.28,
// action -0.32, none for the rest.
double roleTracking(DesignTypographyRole role);
// The text label style: caption at mini and small, body at regular, action at
// large and extra large.
TextTreatment textLabelTreatment(ControlSize size);

} // namespace PeloxDesignSystem
