/*
 * Turns the optional desktop block of a token file into four shared, read-only objects for
 * colours, layout, window sizing and fonts. Colours and fonts keep their own copy of the block and
 * look a value up on each call, while layout and window metrics are settled once, during
 * construction. Fallback works value by value, so a half-filled block is fine. Font registration
 * stands apart from this and shares one process-wide set of bundle roots, guarded by a mutex.
 */
#include "PeloxComponents/MacOSDesignTokens/ResolvedMacOSExtras.h"

#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroupValues.h"
#include "PeloxComponents/Theme/ThemePlatformTypographyBridge.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>

#include <mutex>

namespace PeloxComponents {

namespace {

// The values are passed by position, so the order top, leading, bottom, trailing has to stay in
// step with EdgeInsets.
EdgeInsets insets(const TokenEdgeInsets& value) {
    return {value.top, value.leading, value.bottom, value.trailing};
}

class ResolvedMacOSColors final : public ThemeMacOSColors {
public:
    ResolvedMacOSColors(std::optional<MacOSTokenColorBlock> block, TokenColors iosColors)
        : m_block(std::move(block)), m_iosColors(std::move(iosColors)) {}

// Each name in the list must exist three times: as an optional field of the block, as a virtual of
// ThemeMacOSColors and as a function of SystemColors. The block is tested before its field,
// because without a block there is nothing to dereference.
#define PELOX_RESOLVED_MACOS_COLOR(name)                                                               \
    ThemeColor name() const override {                                                                 \
        if (m_block && m_block->name) {                                                                \
            return m_block->name->color();                                                             \
        }                                                                                              \
        return SystemColors::name();                                                                   \
    }
    PELOX_MACOS_BLOCK_COLORS(PELOX_RESOLVED_MACOS_COLOR)
#undef PELOX_RESOLVED_MACOS_COLOR

    QList<ThemeColor> alternatingContentBackgrounds() const override {
        // An empty list counts as a missing one, so callers that cycle through the colours by row
        // never receive zero entries.
        if (m_block && m_block->alternatingContentBackgrounds && !m_block->alternatingContentBackgrounds->empty()) {
            QList<ThemeColor> colors;
            for (const auto& color : *m_block->alternatingContentBackgrounds) {
                colors.append(color.color());
            }
            return colors;
        }
        return {SystemColors::controlBackground(), SystemColors::alternatingContentBackground()};
    }

    // Unlike the named colours, a family has no platform fallback: without a block, or without a
    // match in it, the caller gets nullopt and must choose for itself.
    std::optional<ThemeColor> familyColor(const QString& family, const QString& variant) const override {
        if (!m_block) {
            return std::nullopt;
        }
        const auto color = m_block->familyColor(family, variant);
        return color ? std::optional(color->color()) : std::nullopt;
    }

private:
    std::optional<MacOSTokenColorBlock> m_block;
    TokenColors m_iosColors;
};

class ResolvedMacOSDynamicFonts final : public ThemeMacOSDynamicFonts {
public:
    explicit ResolvedMacOSDynamicFonts(std::optional<MacOSTokenDynamicFontVariants> block)
        : m_block(std::move(block)) {}

// The key is pasted into the name of its fallback, so a key added to the list needs a fallback_
// function below or the class won't compile. An entry with a weight but no size still yields the
// whole fallback font.
#define PELOX_RESOLVED_DYNAMIC_FONT(name)                                                              \
    ThemeFont name() const override {                                                                  \
        return dynamicFont(m_block ? m_block->name : std::nullopt, fallback_##name());                 \
    }
    PELOX_MACOS_DYNAMIC_FONT_KEYS(PELOX_RESOLVED_DYNAMIC_FONT)
#undef PELOX_RESOLVED_DYNAMIC_FONT

private:
    // The desktop's fonts of the roles at the standard system size.
    static ThemeFont standard() { return ThemeFont::system(systemFontSize); }
    static ThemeFont fallback_controlContent() { return standard(); }
    static ThemeFont fallback_label() { return standard(); }
    static ThemeFont fallback_menu() { return standard(); }
    static ThemeFont fallback_menuBar() { return standard(); }
    static ThemeFont fallback_message() { return standard(); }
    static ThemeFont fallback_palette() { return standard(); }
    // This role and boldSystem are the two whose fallback is bold; the fixed-pitch role changes
    // the design instead.
    static ThemeFont fallback_titleBar() { return ThemeFont::system(systemFontSize, FontWeight::bold); }
    static ThemeFont fallback_toolTips() { return standard(); }
    static ThemeFont fallback_userDocument() { return standard(); }
    static ThemeFont fallback_userFixedPitchDocument() {
        return ThemeFont::system(systemFontSize, FontWeight::regular, FontDesign::monospaced);
    }
    static ThemeFont fallback_boldSystem() { return ThemeFont::system(systemFontSize, FontWeight::bold); }
    static ThemeFont fallback_system() { return standard(); }

    static constexpr double systemFontSize = 13;

    std::optional<MacOSTokenDynamicFontVariants> m_block;
};

// Absent sub-blocks are replaced by empty ones, so each metric needs a single value_or and falls
// back on its own. A sidebar that gives just a width of 300 ends up with 300, minimum 180, maximum
// 320 and row height 26.
MacOSLayoutPointer resolvedLayout(const std::optional<MacOSTokenLayoutBlock>& block) {
    const auto sidebar = block && block->sidebar ? *block->sidebar : MacOSTokenSidebar{};
    const auto toolbar = block && block->toolbar ? *block->toolbar : MacOSTokenToolbar{};
    const auto table = block && block->table ? *block->table : MacOSTokenTable{};
    ThemeMacOSLayoutValues values;
    values.sidebarWidth = sidebar.width.value_or(240);
    values.sidebarMinWidth = sidebar.minWidth.value_or(180);
    values.sidebarMaxWidth = sidebar.maxWidth.value_or(320);
    values.sidebarRowHeight = sidebar.rowHeight.value_or(26);
    values.sidebarIconSize = sidebar.iconSize.value_or(16);
    values.toolbarHeight = toolbar.height.value_or(38);
    values.toolbarItemSpacing = toolbar.itemSpacing.value_or(8);
    values.tableRowHeight = table.rowHeight.value_or(24);
    values.tableHeaderHeight = table.headerHeight.value_or(28);
    values.tableCellPadding = table.cellPadding ? insets(*table.cellPadding) : EdgeInsets{4, 8, 4, 8};
    values.outlineIndentation = table.outlineIndentation.value_or(16);
    // Content padding sits directly on the block, not in a sub-block, so the block itself has to
    // be tested here.
    values.contentPadding = block && block->contentPadding ? insets(*block->contentPadding) : EdgeInsets::all(20);
    return std::make_shared<const ValueThemeMacOSLayout>(values);
}

MacOSWindowPointer resolvedWindow(const std::optional<MacOSTokenWindowBlock>& block) {
    const auto window = block ? *block : MacOSTokenWindowBlock{};
    ThemeMacOSWindowValues values;
    values.minWidth = window.minWidth.value_or(600);
    values.minHeight = window.minHeight.value_or(400);
    values.defaultWidth = window.defaultWidth.value_or(1000);
    values.defaultHeight = window.defaultHeight.value_or(700);
    // The maxima stay optional: an unset one is passed on as unset, with no number put in its
    // place.
    values.maxWidth = window.maxWidth;
    values.maxHeight = window.maxHeight;
    values.cornerRadius = window.cornerRadius.value_or(10);
    return std::make_shared<const ValueThemeMacOSWindow>(values);
}

} // namespace

// Each part copies what it needs, so nothing refers to the caller's extensions once construction
// is over.
ResolvedMacOSExtras::ResolvedMacOSExtras(const std::optional<MacOSTokenExtensions>& macOS, TokenColors iosColors)
    : m_colors(std::make_shared<const ResolvedMacOSColors>(macOS ? macOS->colors : std::nullopt, std::move(iosColors))),
      m_layout(resolvedLayout(macOS ? macOS->layout : std::nullopt)),
      m_window(resolvedWindow(macOS ? macOS->window : std::nullopt)),
      m_fonts(std::make_shared<const ResolvedMacOSDynamicFonts>(macOS ? macOS->dynamicFontVariants : std::nullopt)) {}

// The size decides: without it, the entry's family and weight are ignored too.
ThemeFont dynamicFont(const std::optional<TokenTypographyEntry>& entry, const ThemeFont& fallback) {
    if (!entry || !entry->size) {
        return fallback;
    }
    const FontWeight weight = ThemePlatformTypographyBridge::fontWeight(entry->weight);
    if (entry->usesSystemFamily()) {
        return ThemeFont::system(*entry->size, weight);
    }
    // Dereferencing the family relies on usesSystemFamily() having answered true for an absent
    // one. Size 15 with family "Courier" gives Courier at 15.
    return ThemeFont{*entry->family, *entry->size, weight, FontDesign::standard};
}

void registerBundledFonts(const ResourceBundle& bundle, const SharedInterfaces::ConsoleLines& console) {
    static std::mutex lock;
    static QSet<QString> handled;
    {
        std::lock_guard guard(lock);
        // The root path is the key, so two bundle objects with the same root count as one.
        if (handled.contains(bundle.root())) {
            return;
        }
        // Marked before any file is registered, so a second caller returns at once and a refused
        // file isn't tried again. The lock covers the set alone, not the font work.
        handled.insert(bundle.root());
    }
    for (const QString& path : bundle.urls(QStringLiteral("ttf"))) {
        // The comparison is case-sensitive: "Body.TTF" is passed over.
        if (!path.endsWith(QStringLiteral(".ttf"))) {
            continue;
        }
        // A negative id means refusal. Registration has to stay on the left of the test, or an
        // empty console would keep the fonts from being registered.
        if (QFontDatabase::addApplicationFont(path) < 0 && console) {
            console(QStringLiteral("⚠️ PeloxComponents: failed to register bundled font ") + QFileInfo(path).fileName() +
                    QStringLiteral(": unknown error"));
        }
    }
}

} // namespace PeloxComponents
