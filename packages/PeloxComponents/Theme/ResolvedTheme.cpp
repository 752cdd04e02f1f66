#include "PeloxComponents/Theme/ResolvedTheme.h"

#include "PeloxComponents/Theme/ThemePalette.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace PeloxComponents {

namespace {

std::atomic<std::uint64_t> nextSerial{1};

const std::array<const char*, colorRoleCount> colorNames = {
#define PELOX_NAME(name) #name,
#define PELOX_DEFAULT_NAME(name, ...) #name,
#define PELOX_NO_NAME(name)
    PELOX_THEME_COLORS(PELOX_NAME, PELOX_DEFAULT_NAME, PELOX_NO_NAME)
#undef PELOX_NAME
#undef PELOX_DEFAULT_NAME
#undef PELOX_NO_NAME
};

const std::array<const char*, fontRoleCount> fontNames = {
#define PELOX_TEXT_STYLE_NAME(name, style, weight) #name,
#define PELOX_FONT_NAME(name, a, b, c) #name,
    PELOX_THEME_TYPOGRAPHY(PELOX_TEXT_STYLE_NAME, PELOX_FONT_NAME, PELOX_FONT_NAME, PELOX_FONT_NAME)
#undef PELOX_TEXT_STYLE_NAME
#undef PELOX_FONT_NAME
};

// A colour that carries facts as text (the secondary, tertiary and
// placeholder texts, the chart's axis labels, the status colours a tone
// writes its words in, the link and brand colours a caption or a title takes)
// reads at 4.5 : 1 on every ground the theme lays under text (its three
// backgrounds and its input fill): where the theme's
// own colour reads fainter, it is moved towards primaryText as little as that
// takes. A fill of one of these colours then carries its white or ink title
// better too. A disabled control's text is the desktop's disabled text
// (themePalette), fainter than any of these.
void makeTextsReadable(std::array<QColor, colorRoleCount>& colors) {
    const auto at = [&colors](ColorRole role) -> QColor& { return colors[static_cast<std::size_t>(role)]; };
    const QColor window = opaqueOver(at(ColorRole::primaryBackground), Qt::white);
    QList<QColor> grounds;
    for (const ColorRole ground : {ColorRole::primaryBackground, ColorRole::secondaryBackground,
                                   ColorRole::tertiaryBackground, ColorRole::inputBackground}) {
        grounds.append(opaqueOver(at(ground), window));
    }
    const QColor ink = opaqueOver(at(ColorRole::primaryText), window);
    // A theme whose own primary text does not read on its grounds (a swatch,
    // a theme of one colour) makes no claim to be read: it stays as drawn.
    for (const QColor& ground : grounds) {
        if (contrastRatio(ink, ground) < 4.5) {
            return;
        }
    }
    // Greys read at 4.5 : 1 with a little room; a colour reads at 6 : 1 on the
    // grounds, so that it still reads at 4.5 : 1 on the pale tint of itself
    // that a chip or a tone's row lays under its words.
    const std::pair<ColorRole, double> roles[] = {
        {ColorRole::secondaryText, 5.0},    {ColorRole::tertiaryText, 5.0},   {ColorRole::placeholderText, 5.0},
        {ColorRole::chartAxisLabel, 5.0},   {ColorRole::success, 6.0},        {ColorRole::error, 6.0},
        {ColorRole::warning, 6.0},          {ColorRole::info, 6.0},           {ColorRole::link, 6.0},
        {ColorRole::brandPrimary, 6.0},     {ColorRole::brandSecondary, 6.0}, {ColorRole::brandAccent, 6.0},
        {ColorRole::brandInk, 6.0},         {ColorRole::accentSlate, 6.0},    {ColorRole::accentOlive, 6.0},
        {ColorRole::accentAmber, 6.0},      {ColorRole::accentTerracotta, 6.0}, {ColorRole::tertiaryDeep, 6.0},
        {ColorRole::successDeep, 6.0},
    };
    for (const auto& [role, ratio] : roles) {
        // A colour the theme also lays as a ground is a surface there, not a text.
        const QColor shown = opaqueOver(at(role), window);
        if (std::any_of(grounds.cbegin(), grounds.cend(), [&shown](const QColor& ground) { return ground == shown; })) {
            continue;
        }
        at(role) = readableOnGrounds(at(role), ink, window, grounds, ratio);
    }
    // A fill of a brand colour carries its on-colour's words: once the brand
    // has moved (a pale brand in the dark theme), its on-colour moves with it,
    // towards whichever of black and white reads on the fill.
    const std::pair<ColorRole, ColorRole> onColours[] = {
        {ColorRole::onBrandPrimary, ColorRole::brandPrimary},
        {ColorRole::onBrandSecondary, ColorRole::brandSecondary},
        {ColorRole::onBrandAccent, ColorRole::brandAccent},
    };
    for (const auto& [on, fill] : onColours) {
        const QColor ground = opaqueOver(at(fill), window);
        at(on) = readableOnGrounds(at(on), at(on), ground, {ground}, 4.6);
    }
}

} // namespace

QString colorRoleName(ColorRole role) {
    const auto index = static_cast<std::size_t>(role);
    return index < colorNames.size() ? QString::fromLatin1(colorNames[index]) : QString();
}

QString fontRoleName(FontRole role) {
    const auto index = static_cast<std::size_t>(role);
    return index < fontNames.size() ? QString::fromLatin1(fontNames[index]) : QString();
}

ResolvedTheme::ResolvedTheme(ThemePointer theme, ColorScheme scheme)
    : m_theme(std::move(theme)), m_scheme(scheme), m_serial(nextSerial.fetch_add(1)) {
    const auto colors = m_theme->colors();
    std::size_t index = 0;
#define PELOX_RESOLVE_COLOR(name) m_colors[index++] = colors->name().resolved(scheme);
#define PELOX_RESOLVE_DEFAULT_COLOR(name, ...) PELOX_RESOLVE_COLOR(name)
#define PELOX_SKIP_LIST(name)
    PELOX_THEME_COLORS(PELOX_RESOLVE_COLOR, PELOX_RESOLVE_DEFAULT_COLOR, PELOX_SKIP_LIST)
#undef PELOX_RESOLVE_COLOR
#undef PELOX_RESOLVE_DEFAULT_COLOR
#undef PELOX_SKIP_LIST
    makeTextsReadable(m_colors);
    for (const ThemeColor& color : colors->chartPalette()) {
        m_chartPalette.append(color.resolved(scheme));
    }

    const auto typography = m_theme->typography();
    index = 0;
#define PELOX_RESOLVE_TEXT_STYLE(name, style, weight) m_themeFonts[index++] = typography->name();
#define PELOX_RESOLVE_FONT(name, a, b, c) m_themeFonts[index++] = typography->name();
    PELOX_THEME_TYPOGRAPHY(PELOX_RESOLVE_TEXT_STYLE, PELOX_RESOLVE_FONT, PELOX_RESOLVE_FONT, PELOX_RESOLVE_FONT)
#undef PELOX_RESOLVE_TEXT_STYLE
#undef PELOX_RESOLVE_FONT
    for (std::size_t i = 0; i < fontRoleCount; ++i) {
        m_fonts[i] = m_themeFonts[i].toQFont();
    }

    m_layout = m_theme->layout();
    m_corners = m_theme->corners();
    m_shadows = m_theme->shadows();
    m_animations = m_theme->animations();
    m_states = m_theme->states();
    m_cards = m_theme->cards();
    m_palette = themePalette(*this);
}


} // namespace PeloxComponents
