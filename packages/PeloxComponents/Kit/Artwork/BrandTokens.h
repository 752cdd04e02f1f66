// The brand's fixed design values and the artwork catalogue header. Each
// token namespace holds constants only; colour and gradient tokens are built
// once, on first use. PeloxDesign gives any surface one of four brand looks
// from the current theme (not from the fixed tokens), so it follows theme
// changes.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

namespace PeloxComponents {
class Theme;
}

namespace PeloxComponents::Kit {

namespace ArtworkLibrary {

inline const QString version = QStringLiteral("1.0.0");

enum class AssetCategory { icons, illustrations, logos, patterns, gradients };

QList<AssetCategory> allCases();
QString rawValue(AssetCategory category);
std::optional<AssetCategory> fromRawValue(const QString& text);
QString summary(AssetCategory category);

} // namespace ArtworkLibrary

namespace PeloxColors {

ThemeColor primaryBlue();
ThemeColor primaryBlueDark();
ThemeColor secondaryWhite();
ThemeColor secondaryDark();
ThemeColor accent();
ThemeColor error();
ThemeColor success();
ThemeColor warning();
ThemeColor gray1();
ThemeColor gray2();
ThemeColor gray3();
ThemeColor gray4();
ThemeColor gray5();
// The token whose key equals the lower-cased name ("primary", "primaryblue", ...).
std::optional<ThemeColor> colorNamed(const QString& name);

} // namespace PeloxColors

namespace PeloxTypography {

inline constexpr double largeTitle = 34;
inline constexpr double title1 = 28;
inline constexpr double title2 = 22;
inline constexpr double title3 = 20;
inline constexpr double headline = 17;
inline constexpr double body = 17;
inline constexpr double callout = 16;
inline constexpr double subheadline = 15;
inline constexpr double footnote = 13;
inline constexpr double caption1 = 12;
inline constexpr double caption2 = 11;

// The system font at `size` in `weight` (the kit's nine weights, FontWeight).
ThemeFont font(double size, FontWeight weight);

} // namespace PeloxTypography

namespace PeloxIcons {

inline const QString messageCircleFill = QStringLiteral("message.circle.fill");
inline const QString micCircle = QStringLiteral("mic.circle");
inline const QString arrowUpCircleFill = QStringLiteral("arrow.up.circle.fill");
inline const QString plusCircle = QStringLiteral("plus.circle");
inline const QString houseFill = QStringLiteral("house.fill");
inline const QString personCircleFill = QStringLiteral("person.circle.fill");
inline const QString gearshapeFill = QStringLiteral("gearshape.fill");
inline const QString magnifyingglass = QStringLiteral("magnifyingglass");
inline const QString plus = QStringLiteral("plus");
inline const QString pencil = QStringLiteral("pencil");
inline const QString trash = QStringLiteral("trash");
inline const QString squareAndArrowUp = QStringLiteral("square.and.arrow.up");
inline const QString checkmarkCircleFill = QStringLiteral("checkmark.circle.fill");
inline const QString xmarkCircleFill = QStringLiteral("xmark.circle.fill");
inline const QString exclamationmarkTriangleFill = QStringLiteral("exclamationmark.triangle.fill");
inline const QString infoCircleFill = QStringLiteral("info.circle.fill");

QStringList all();

} // namespace PeloxIcons

// A two-colour linear gradient between unit points of a frame (0,0 top
// leading, 1,1 bottom trailing).
struct LinearGradientSpec {
    ThemeColor first;
    ThemeColor second;
    QPointF start;
    QPointF end;
    bool operator==(const LinearGradientSpec&) const = default;
};

namespace PeloxGradients {

LinearGradientSpec primary();
LinearGradientSpec accent();
LinearGradientSpec success();
LinearGradientSpec error();
LinearGradientSpec neutral();

} // namespace PeloxGradients

enum class PeloxDesignStyle { primary, secondary, accent, neutral };

struct PeloxDesignLook {
    ThemeColor foreground;
    LinearGradientSpec gradient;
    double cornerRadius = 0;
    bool operator==(const PeloxDesignLook&) const = default;
};

// The brand look of `style` under `theme`.
PeloxDesignLook peloxDesignLook(PeloxDesignStyle style, const Theme& theme);

// A surface in a brand look: the gradient clipped to the theme's medium
// radius behind its children, whose text colour is the look's foreground.
class PeloxDesignSurface final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit PeloxDesignSurface(PeloxDesignStyle style, QWidget* parent = nullptr);

    PeloxDesignLook look() const;
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PeloxDesignStyle m_style;
};

} // namespace PeloxComponents::Kit
