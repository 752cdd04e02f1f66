// The kit's fixed, theme-independent design vocabulary: semantic system
// colours, the system palette, brand colours, component colours, a scaled
// system typography, spacing, corner radii, form metrics, shadow colours, live
// control colours, material kinds and form text-field styles. None of it reads
// the current theme. The secondary label colours follow the contrast-boost
// preference ("appearanceSecondaryTextContrastBoost", on when absent or not a
// Boolean: opacity 0.9) and the typography follows the font-scale preference
// ("appearanceFontScale", 1.0 when absent or not a number), both read from the
// settings on every use.
//
// "Once" values are built on first use and kept (so ComponentColors'
// secondaryText keeps the opacity of its first read); the others are built on
// every read.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <array>

class QLineEdit;
class QPlainTextEdit;

namespace PeloxComponents::AppleDesignSystem {

// Reads of the appearance preferences (settings of the process).
bool secondaryTextContrastBoostEnabled();
double userFontScale();
// The preferred size of a text style; styles outside the eleven known ones
// take the body size.
enum class FontTextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    subheadline,
    body,
    callout,
    footnote,
    caption,
    caption2,
    extraLargeTitle,
};
double preferredPointSize(FontTextStyle style);
// The system font at preferredPointSize × 1.05 × userFontScale.
QFont scaledSystemFont(FontTextStyle style, QFont::Weight weight);

namespace SystemColors {
ThemeColor label();
ThemeColor secondaryLabel();
ThemeColor tertiaryLabel();
ThemeColor quaternaryLabel();
ThemeColor background();
ThemeColor secondaryBackground();
ThemeColor tertiaryBackground();
ThemeColor accent();
ThemeColor separator();
ThemeColor fill();
ThemeColor secondaryFill();
ThemeColor tertiaryFill();
ThemeColor quaternaryFill();
ThemeColor quaternarySystemFill();
} // namespace SystemColors

namespace SystemPalette {
ThemeColor red();
ThemeColor orange();
ThemeColor yellow();
ThemeColor green();
ThemeColor mint();
ThemeColor teal();
ThemeColor cyan();
ThemeColor blue();
ThemeColor indigo();
ThemeColor purple();
ThemeColor pink();
ThemeColor brown();
ThemeColor success();
ThemeColor error();
ThemeColor warning();
} // namespace SystemPalette

// The brand configuration's colours, read once for all six.
namespace BrandColors {
ThemeColor primary();
ThemeColor secondary();
ThemeColor accent();
ThemeColor success();
ThemeColor error();
ThemeColor warning();
} // namespace BrandColors

namespace ComponentColors {
ThemeColor primaryText();
ThemeColor secondaryText();
ThemeColor tertiaryText();
ThemeColor placeholderText();
ThemeColor cardBackground();
ThemeColor cardBorder();
ThemeColor inputBackground();
ThemeColor inputBorder();
ThemeColor primaryButtonBackground();
ThemeColor primaryButtonText();
ThemeColor secondaryButtonBackground();
ThemeColor secondaryButtonText();
ThemeColor tabBarBackground();
ThemeColor tabBarSelected();
ThemeColor tabBarUnselected();
} // namespace ComponentColors

namespace Typography {
QFont largeTitle();
QFont title();
QFont title2();
QFont title3();
QFont headline();
QFont subheadline();
QFont body();
QFont callout();
QFont caption();
QFont caption2();
QFont footnote();
} // namespace Typography

namespace Spacing {
inline constexpr double xs = 4;
inline constexpr double small = 8;
inline constexpr double medium = 12;
inline constexpr double large = 16;
inline constexpr double xl = 20;
inline constexpr double xxl = 28;
} // namespace Spacing

namespace Corners {
inline constexpr double small = 8;
inline constexpr double medium = 10;
inline constexpr double large = 12;
inline constexpr double xl = 14;
} // namespace Corners

namespace Forms {
inline constexpr double fieldHeight = 38;
inline constexpr double textAreaMinHeight = 48;
inline constexpr double fieldSpacing = 10;
inline constexpr double fieldPadding = 10;
inline constexpr double cornerRadius = 8;
} // namespace Forms

// Shadow colours only; no radius or offset.
namespace Shadows {
ThemeColor small();
ThemeColor medium();
ThemeColor large();
} // namespace Shadows

enum class MaterialThickness { ultraThin, thin, regular, thick, ultraThick };
std::array<MaterialThickness, 5> allMaterialThicknesses();
QString displayName(MaterialThickness thickness);
// How much of what lies behind a material lets through: its fill opacity.
double fillOpacity(MaterialThickness thickness);

namespace Materials {
ThemeColor label();
ThemeColor secondaryLabel();
ThemeColor tertiaryLabel();
ThemeColor quaternaryLabel();
ThemeColor controlBackground();
ThemeColor textBackground();
ThemeColor separator();
ThemeColor accent();
ThemeColor selectedContentBackground();
ThemeColor unemphasizedSelectedContentBackground();
ThemeColor control();
ThemeColor controlText();
ThemeColor windowBackground();
ThemeColor underPageBackground();
inline constexpr MaterialThickness regular = MaterialThickness::regular;
inline constexpr MaterialThickness thick = MaterialThickness::thick;
inline constexpr MaterialThickness thin = MaterialThickness::thin;
inline constexpr MaterialThickness ultraThin = MaterialThickness::ultraThin;
} // namespace Materials

// The desktop visual-effect materials, with their platform numbers.
enum class MaterialType {
    sidebar,
    contentBackground,
    windowBackground,
    headerView,
    menu,
    popover,
    titlebar,
    selection,
    underPageBackground,
    hudWindow
};
int nsMaterial(MaterialType type);

enum class BlendingMode { behindWindow, withinWindow };
enum class VisualEffectState { followsWindowActiveState, active, inactive };

// A translucent backdrop panel: a widget that fills itself with the material
// (drawn as a translucent fill of the window background colour), set from the
// four values on creation and on every update.
struct VisualEffectBackground {
    int material = 0;
    BlendingMode blendingMode = BlendingMode::behindWindow;
    bool isEmphasized = false;
    VisualEffectState state = VisualEffectState::followsWindowActiveState;

    QWidget* makeView(QWidget* parent = nullptr) const;
    void updateView(QWidget* view) const;
};

// Form text fields: a single-line field 38 points high, and multi-line fields
// at least 48 points high with 10 points of padding, on the text background
// in a rounded rectangle of radius 8 with a 1-point input border. They set no
// font, text colour or focus look.
void applyStandardFormTextFieldStyle(QLineEdit* field);
void applyMultilineFormTextFieldStyle(QPlainTextEdit* field);
void applyCardMultilineFormTextFieldStyle(QPlainTextEdit* field);

} // namespace PeloxComponents::AppleDesignSystem
