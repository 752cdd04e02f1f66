/*
 * Supplies the brand's fixed colours, gradients, symbol names and asset category texts, and paints
 * a widget in one of four brand looks. Two sources of colour stay apart here: the gradient tokens
 * are put together from colour tokens and system colours, while peloxDesignLook reads whatever
 * theme it is handed. The surface keeps just its style and works out its look again on each use. A
 * theme change pushes the look's ink into the palette, and painting fills the rounded shape with
 * the look's gradient.
 */
#include "PeloxComponents/Kit/Artwork/BrandTokens.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace PeloxComponents::Kit {

namespace ArtworkLibrary {

// This list is kept by hand, and fromRawValue searches nothing else. A category added to the enum
// but left out here would have a text that can't be turned back into the category.
QList<AssetCategory> allCases() {
    return {AssetCategory::icons, AssetCategory::illustrations, AssetCategory::logos, AssetCategory::patterns,
            AssetCategory::gradients};
}

QString rawValue(AssetCategory category) {
    switch (category) {
    case AssetCategory::icons:
        return QStringLiteral("Icons");
    case AssetCategory::illustrations:
        return QStringLiteral("Illustrations");
    case AssetCategory::logos:
        return QStringLiteral("Logos");
    case AssetCategory::patterns:
        return QStringLiteral("Patterns");
    case AssetCategory::gradients:
        return QStringLiteral("Gradients");
    }
    return {};
}

// Compares the text with rawValue of each listed category, so the two directions can't drift
// apart. The match is exact and case-sensitive: "Icons" gives icons, while "icons" or an empty
// text gives nullopt.
std::optional<AssetCategory> fromRawValue(const QString& text) {
    for (const AssetCategory category : allCases()) {
        if (rawValue(category) == text) {
            return category;
        }
    }
    return std::nullopt;
}

QString summary(AssetCategory category) {
    switch (category) {
    case AssetCategory::icons:
        return QStringLiteral("System and custom icons");
    case AssetCategory::illustrations:
        return QStringLiteral("Decorative illustrations");
    case AssetCategory::logos:
        return QStringLiteral("Pelox brand logos and marks");
    case AssetCategory::patterns:
        return QStringLiteral("Background patterns and textures");
    case AssetCategory::gradients:
        return QStringLiteral("Brand gradient definitions");
    }
    return {};
}

} // namespace ArtworkLibrary

namespace PeloxColors {

namespace {

// Channels are fractions of 1, not bytes: 0.537 is about 137 of 255. The alpha is left at its
// default, fully opaque.
ThemeColor brandRgb(double red, double green, double blue) {
    return ThemeColor(QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue)));
}

} // namespace

ThemeColor primaryBlue() { return preset<ThemeColor>([] { return brandRgb(0, 0.537, 1.0); }); }
ThemeColor primaryBlueDark() { return preset<ThemeColor>([] { return brandRgb(0, 0.2, 0.529); }); }
ThemeColor secondaryWhite() { return preset<ThemeColor>([] { return ThemeColor::white(); }); }
ThemeColor secondaryDark() { return preset<ThemeColor>([] { return brandRgb(0.078, 0.078, 0.2); }); }
ThemeColor accent() { return preset<ThemeColor>([] { return brandRgb(0.404, 0.427, 0.878); }); }
ThemeColor error() { return preset<ThemeColor>([] { return brandRgb(0.992, 0.38, 0.314); }); }
ThemeColor success() { return preset<ThemeColor>([] { return brandRgb(0.227, 0.709, 0.294); }); }
ThemeColor warning() { return preset<ThemeColor>([] { return brandRgb(1.0, 0.718, 0.118); }); }
ThemeColor gray1() { return preset<ThemeColor>([] { return brandRgb(0.98, 0.98, 0.98); }); }
ThemeColor gray2() { return preset<ThemeColor>([] { return brandRgb(0.96, 0.96, 0.96); }); }
ThemeColor gray3() { return preset<ThemeColor>([] { return brandRgb(0.94, 0.94, 0.94); }); }
ThemeColor gray4() { return preset<ThemeColor>([] { return brandRgb(0.85, 0.85, 0.85); }); }
ThemeColor gray5() { return preset<ThemeColor>([] { return brandRgb(0.74, 0.74, 0.74); }); }

std::optional<ThemeColor> colorNamed(const QString& name) {
    using Token = ThemeColor (*)();
    // The table holds functions rather than colours, so a lookup calls just the token it matched.
    // Keys must be written in lower case, because the name is lowered before the comparison and a
    // key with a capital could never match. Some colours have two keys: "primary" and
    // "primaryblue" both give primaryBlue.
    static const std::pair<const char*, Token> keys[] = {
        {"primary", primaryBlue},       {"primaryblue", primaryBlue},   {"primarydark", primaryBlueDark},
        {"primarybluedark", primaryBlueDark}, {"secondary", secondaryWhite}, {"secondarywhite", secondaryWhite},
        {"secondarydark", secondaryDark}, {"accent", accent},          {"error", error},
        {"success", success},           {"warning", warning},           {"gray1", gray1},
        {"gray2", gray2},               {"gray3", gray3},               {"gray4", gray4},
        {"gray5", gray5},
    };
    // "PrimaryBlue" becomes "primaryblue" and is found. Spaces are not trimmed, so " primary" ends
    // in nullopt.
    const QString key = name.toLower();
    for (const auto& [text, token] : keys) {
        if (key == QLatin1String(text)) {
            return token();
        }
    }
    return std::nullopt;
}

} // namespace PeloxColors

namespace PeloxTypography {

ThemeFont font(double size, FontWeight weight) { return ThemeFont::system(size, weight); }

} // namespace PeloxTypography

namespace PeloxIcons {

QStringList all() {
    return {messageCircleFill, micCircle,        arrowUpCircleFill,   plusCircle,      houseFill,
            personCircleFill,  gearshapeFill,    magnifyingglass,     plus,            pencil,
            trash,             squareAndArrowUp, checkmarkCircleFill, xmarkCircleFill, exclamationmarkTriangleFill,
            infoCircleFill};
}

} // namespace PeloxIcons

namespace PeloxGradients {

LinearGradientSpec primary() {
    return preset<LinearGradientSpec>(
        [] { return LinearGradientSpec{PeloxColors::primaryBlue(), PeloxColors::primaryBlueDark(), {0, 0}, {1, 1}}; });
}
// Both points sit at height 0.5, so the colours run straight across from left to right instead of
// corner to corner.
LinearGradientSpec accent() {
    return preset<LinearGradientSpec>(
        [] { return LinearGradientSpec{PeloxColors::accent(), PeloxColors::primaryBlue(), {0, 0.5}, {1, 0.5}}; });
}
LinearGradientSpec success() {
    return preset<LinearGradientSpec>(
        [] { return LinearGradientSpec{PeloxColors::success(), SystemColors::green(), {0, 0}, {1, 1}}; });
}
LinearGradientSpec error() {
    return preset<LinearGradientSpec>(
        [] { return LinearGradientSpec{PeloxColors::error(), SystemColors::red(), {0, 0}, {1, 1}}; });
}
// Both points sit at 0.5 across, so this one runs from top to bottom.
LinearGradientSpec neutral() {
    return preset<LinearGradientSpec>(
        [] { return LinearGradientSpec{PeloxColors::gray2(), PeloxColors::gray4(), {0.5, 0}, {0.5, 1}}; });
}

} // namespace PeloxGradients

// Builds the look from the theme passed in and stores nothing, so a caller gets new colours simply
// by asking again. The styles filled with brand colours take white ink. Secondary and neutral
// share the same top-to-bottom background gradient and differ only in their ink.
PeloxDesignLook peloxDesignLook(PeloxDesignStyle style, const Theme& theme) {
    const auto colors = theme.colors();
    const double radius = theme.corners()->medium();
    switch (style) {
    case PeloxDesignStyle::primary:
        return {ThemeColor::white(), {colors->brandPrimary(), colors->brandSecondary(), {0, 0}, {1, 1}}, radius};
    case PeloxDesignStyle::secondary:
        return {colors->brandPrimary(),
                {colors->secondaryBackground(), colors->tertiaryBackground(), {0.5, 0}, {0.5, 1}},
                radius};
    case PeloxDesignStyle::accent:
        return {ThemeColor::white(), {colors->brandAccent(), colors->brandPrimary(), {0, 0.5}, {1, 0.5}}, radius};
    case PeloxDesignStyle::neutral:
        return {colors->primaryText(),
                {colors->secondaryBackground(), colors->tertiaryBackground(), {0.5, 0}, {0.5, 1}},
                radius};
    }
    // Reached only by a value outside the four styles; the look is then default-built, with corner
    // radius 0.
    return {};
}

PeloxDesignSurface::PeloxDesignSurface(PeloxDesignStyle style, QWidget* parent)
    : Themed<QWidget>(parent), m_style(style) {
    // Gives the palette its ink at construction, without waiting for a first theme change. It
    // needs m_style, which the initialiser list has already set.
    themeDidChange();
}

PeloxDesignLook PeloxDesignSurface::look() const { return peloxDesignLook(m_style, theme().theme()); }

// Changes a copy of the palette and sets it back, so other roles keep their colours. Setting a
// role without naming a colour group covers the active, inactive and disabled groups alike, so
// disabled text gets the same ink.
void PeloxDesignSurface::themeDidChange() {
    QPalette palette = this->palette();
    const QColor ink = look().foreground.resolved(theme().colorScheme());
    palette.setColor(QPalette::WindowText, ink);
    palette.setColor(QPalette::Text, ink);
    setPalette(palette);
    Themed<QWidget>::themeDidChange();
}

void PeloxDesignSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const PeloxDesignLook current = look();
    const ColorScheme scheme = theme().colorScheme();
    const QRectF frame(rect());
    // Scales the look's unit points to the widget: on 200 × 100, (0.5, 0) and (0.5, 1) become
    // (100, 0) and (100, 100).
    QLinearGradient gradient(frame.left() + current.gradient.start.x() * frame.width(),
                             frame.top() + current.gradient.start.y() * frame.height(),
                             frame.left() + current.gradient.end.x() * frame.width(),
                             frame.top() + current.gradient.end.y() * frame.height());
    gradient.setColorAt(0, current.gradient.first.resolved(scheme));
    gradient.setColorAt(1, current.gradient.second.resolved(scheme));
    // Filling a rounded path, rather than clipping a rectangle to it, lets antialiasing smooth the
    // corners. The pixels outside the curve are left untouched.
    QPainterPath shape;
    shape.addRoundedRect(frame, current.cornerRadius, current.cornerRadius);
    painter.fillPath(shape, gradient);
}

} // namespace PeloxComponents::Kit

#include "moc_BrandTokens.cpp"
