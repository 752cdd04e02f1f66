#include "PeloxComponents/Theme/ResolvedTheme.h"

#include "PeloxComponents/Theme/ThemePalette.h"

#include <atomic>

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
