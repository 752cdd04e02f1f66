#include "PeloxComponents/Theme/ThemePalette.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

namespace PeloxComponents {

namespace {

// Theme fills are often translucent (a grey at a third of its strength over
// whatever lies below). Qt's styles paint buttons, headers, combo boxes and
// fields from palette colours as if they were opaque, without a backdrop, so a
// translucent fill reads as a light box in the dark theme. The palette carries
// each fill composited over the window background instead.
QColor over(const QColor& color, const QColor& background) {
    if (color.alpha() == 255) {
        return color;
    }
    QColor base = background;
    base.setAlpha(255);
    const double a = color.alphaF();
    return QColor::fromRgbF(static_cast<float>(color.redF() * a + base.redF() * (1 - a)),
                            static_cast<float>(color.greenF() * a + base.greenF() * (1 - a)),
                            static_cast<float>(color.blueF() * a + base.blueF() * (1 - a)));
}

} // namespace

QPalette themePalette(const ResolvedTheme& theme) {
    QColor window = theme.color(ColorRole::primaryBackground);
    window.setAlpha(255);
    const auto c = [&](ColorRole role) { return over(theme.color(role), window); };
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, c(ColorRole::primaryText));
        palette.setColor(group, QPalette::Base, c(ColorRole::inputBackground));
        palette.setColor(group, QPalette::AlternateBase, c(ColorRole::secondaryBackground));
        palette.setColor(group, QPalette::Text, c(ColorRole::primaryText));
        palette.setColor(group, QPalette::PlaceholderText, c(ColorRole::placeholderText));
        palette.setColor(group, QPalette::Button, c(ColorRole::buttonSecondary));
        palette.setColor(group, QPalette::ButtonText, c(ColorRole::primaryText));
        palette.setColor(group, QPalette::BrightText, c(ColorRole::onBrandPrimary));
        palette.setColor(group, QPalette::Highlight, c(ColorRole::brandPrimary));
        palette.setColor(group, QPalette::HighlightedText, c(ColorRole::onBrandPrimary));
        palette.setColor(group, QPalette::Link, c(ColorRole::link));
        palette.setColor(group, QPalette::LinkVisited, c(ColorRole::link));
        palette.setColor(group, QPalette::ToolTipBase, c(ColorRole::secondaryBackground));
        palette.setColor(group, QPalette::ToolTipText, c(ColorRole::primaryText));
        palette.setColor(group, QPalette::Light, c(ColorRole::tertiaryBackground));
        palette.setColor(group, QPalette::Midlight, c(ColorRole::secondaryBackground));
        palette.setColor(group, QPalette::Mid, c(ColorRole::separator));
        palette.setColor(group, QPalette::Dark, c(ColorRole::inputBorder));
        palette.setColor(group, QPalette::Shadow, QColor(0, 0, 0, 90));
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, c(ColorRole::tertiaryText));
    }
    return palette;
}

QColor softSelectionColor(const ResolvedTheme& theme) {
    QColor window = theme.color(ColorRole::primaryBackground);
    window.setAlpha(255);
    const QColor base = over(theme.color(ColorRole::inputBackground), window);
    QColor tint = theme.color(ColorRole::brandPrimary);
    tint.setAlphaF(tint.alphaF() * 0.2f);
    return over(tint, base);
}

} // namespace PeloxComponents
