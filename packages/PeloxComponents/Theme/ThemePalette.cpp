#include "PeloxComponents/Theme/ThemePalette.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

namespace PeloxComponents {

QPalette themePalette(const ResolvedTheme& theme) {
    const auto c = [&](ColorRole role) { return theme.color(role); };
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, c(ColorRole::primaryBackground));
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

} // namespace PeloxComponents
