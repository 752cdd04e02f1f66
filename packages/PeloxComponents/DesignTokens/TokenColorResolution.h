// How token colours become theme colours that follow light and dark.
//
// - A system colour maps to the platform colour it names (systemColor()).
// - A light/dark pair of a theme with an id first looks for a colour generated
//   for that theme into the kit's resources ("Themes.xcassets/<id>/<key>.
//   colorset/Contents.json"); failing that it becomes an adaptive colour of
//   its two texts, read as hex (an unreadable side is clear).
//
// Both look-ups go through a process-wide cache guarded by its own lock: a
// pair is built once per "light|dark" key, a generated colour looked up once
// per "id|key" (a miss is remembered too). No colour is built and no file is
// read while a lock is held.
//
// TokenBasedColors answers the theme's colour contract from a colour set: the
// slots by name; secondary text moved 35 % toward primary text in the
// perceptual space when the contrast boost is on; the colours on brand
// colours, when the file leaves them out, white over a system colour and the
// better-reading of "#FFFFFF" and "#1D1D1B" over a pair; the chart palette
// under the keys "chartPalette-0", "chartPalette-1", …; extra colours by exact
// name.
#pragma once

#include "PeloxComponents/DesignTokens/ResourceBundle.h"
#include "PeloxComponents/DesignTokens/TokenColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace PeloxComponents {

// The platform colour a system colour names.
ThemeColor systemColor(SystemColor color);

class AdaptiveColorCache {
public:
    static AdaptiveColorCache& shared();

    // The light text's colour in light appearance, the dark text's in dark.
    ThemeColor color(const QString& light, const QString& dark);
    qsizetype size() const;

private:
    mutable std::mutex m_lock;
    QHash<QString, ThemeColor> m_cache;
};

class GeneratedColorSetCache {
public:
    // The cache over the kit's resources.
    static GeneratedColorSetCache& shared();
    explicit GeneratedColorSetCache(ResourceBundle bundle) : m_bundle(std::move(bundle)) {}

    std::optional<ThemeColor> color(const QString& themeID, const QString& key);

    // The colour of a colour-set file's bytes: its first entry without the
    // "luminosity"/"dark" appearance is the light colour, its first entry with
    // it the dark one; both needed, components as number texts.
    static std::optional<ThemeColor> colorFromColorSet(const QByteArray& bytes);

private:
    ResourceBundle m_bundle;
    std::mutex m_lock;
    QHash<QString, std::optional<ThemeColor>> m_cache;
};

class TokenBasedColors final : public ThemeColors {
public:
    TokenBasedColors(TokenColors tokens, std::optional<QString> themeID, bool contrastBoost);

    const TokenColors& tokens() const { return m_tokens; }
    const std::optional<QString>& themeID() const { return m_themeID; }
    bool contrastBoost() const { return m_contrastBoost; }

    // Resolving one value under a key: system colour, generated colour, pair.
    ThemeColor resolve(const FlexibleColor& color, const QString& key) const;

    // "#FFFFFF" or "#1D1D1B", whichever contrasts more with the colour text
    // (WCAG luminance; ties and unreadable texts: see the source).
    static QString contrastingTextHex(const QString& text);

#define PELOX_TOKEN_COLOR_OVERRIDE(name) ThemeColor name() const override;
#define PELOX_TOKEN_DEFAULT_COLOR_OVERRIDE(name, ...) ThemeColor name() const override;
#define PELOX_TOKEN_COLOR_LIST_OVERRIDE(name) QList<ThemeColor> name() const override;
    PELOX_THEME_COLORS(PELOX_TOKEN_COLOR_OVERRIDE, PELOX_TOKEN_DEFAULT_COLOR_OVERRIDE, PELOX_TOKEN_COLOR_LIST_OVERRIDE)
#undef PELOX_TOKEN_COLOR_OVERRIDE
#undef PELOX_TOKEN_DEFAULT_COLOR_OVERRIDE
#undef PELOX_TOKEN_COLOR_LIST_OVERRIDE
    std::optional<ThemeColor> custom(const QString& name) const override;

private:
    ThemeColor onColor(const std::optional<FlexibleColor>& own, const FlexibleColor& base, const QString& key) const;

    TokenColors m_tokens;
    std::optional<QString> m_themeID;
    bool m_contrastBoost = false;
};

} // namespace PeloxComponents
