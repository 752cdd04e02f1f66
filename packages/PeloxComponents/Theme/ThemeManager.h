// The one owner of the user's appearance choices: the selected theme (by id,
// persisted), the light/dark mode, the window background and its data, the
// font scale and the secondary-text contrast boost. From these it builds the
// theme views draw with: themedCurrentTheme() is the selected theme adapted
// to the appearance, and resolvedTheme() that theme resolved for the colour
// scheme in force. Both are built once per change and cached; nothing is
// rebuilt per read.
//
// Settings (QSettings keys): "selectedThemeMode" (default "system"),
// "selectedTheme" ("universal-default"), "backgroundMode" ("solid"),
// "appearanceFontScale" (1.0), "appearanceSecondaryTextContrastBoost" (true),
// "appearanceReduceMotion", "appearanceReduceTransparency",
// "appearanceIncreaseContrast" (each false), "backgroundImageData", "selectedWallpaper", "customGradientData". A default
// is never written by itself; values that do not parse leave the state as it
// was.
//
// Change reporting: every operation emits changed() once at its end when
// anything differs (a theme assignment always counts), after bumping
// generation(). Theme-derived caches key on the generation. A manager that
// drives the application (applyToApplication) also sets the application's
// palette and font (and installs ThemeStyle) and clears cached pixmaps before
// it emits.
//
// Selecting a stored theme id: the catalogue's entry when there is one; else
// the replacement of a retired id (legacyThemeIdMap) when that is registered,
// which is then stored; else the "universal-default" entry, leaving the
// stored id alone; else the current theme stays.
//
// There is one manager per process, shared(), created on first use on the UI
// thread. Its start-up fills the theme library through the registrars that the
// design-token loader and the theme marketplace install (startupRegistrars())
// before that first use. Tests build their own managers on their own settings.
#pragma once

#include "PeloxComponents/Theme/ColorScheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeMode.h"

#include "SharedInterfaces/BackgroundConfiguration.h"
#include "SharedInterfaces/BackgroundMode.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QSettings;

namespace PeloxComponents {

class SystemColorScheme;
class ThemeLibrary;

class ThemeManager : public QObject {
    Q_OBJECT

public:
    enum class LibraryPolicy { includeCurated, appBundleOnly };

    // How themes reach the library at start-up, in this order: the kit's
    // curated token themes (only with LibraryPolicy::includeCurated), the
    // application's token files, the user's saved themes. Empty until the
    // subsystems that own them install them.
    struct Registrars {
        std::function<void(ThemeLibrary&)> curatedThemes;
        std::function<void(ThemeLibrary&)> bundleThemes;
        std::function<void(ThemeLibrary&)> savedThemes;
    };

    static ThemeManager& shared();
    static Registrars& startupRegistrars();
    // Read once, when a manager starts; set it before the first use of shared().
    static LibraryPolicy libraryPolicy();
    static void setLibraryPolicy(LibraryPolicy policy);
    static bool isInitialized();
    static QString fontScaleKey() { return QStringLiteral("appearanceFontScale"); }
    static QString secondaryTextContrastBoostKey() { return QStringLiteral("appearanceSecondaryTextContrastBoost"); }
    // The accessibility settings the desktop does not offer to Qt, kept with the
    // appearance: they mean what the system settings of the same names mean
    // (no implicit animation, solid panels instead of translucent ones, strong
    // borders). Views read them at paint time and hear of them through changed().
    static QString reduceMotionKey() { return QStringLiteral("appearanceReduceMotion"); }
    static QString reduceTransparencyKey() { return QStringLiteral("appearanceReduceTransparency"); }
    static QString increaseContrastKey() { return QStringLiteral("appearanceIncreaseContrast"); }
    // The 41 retired theme ids and their replacements.
    static const QHash<QString, QString>& legacyThemeIdMap();

    ThemeManager(ThemeLibrary& library, std::unique_ptr<QSettings> settings, SystemColorScheme& systemColorScheme,
                 Registrars registrars = startupRegistrars(), LibraryPolicy policy = libraryPolicy(),
                 QObject* parent = nullptr);
    ~ThemeManager() override;

    ThemeLibrary& library() const { return m_library; }
    SystemColorScheme& systemColorScheme() const { return m_systemColorScheme; }

    ThemeMode selectedThemeMode() const { return m_selectedThemeMode; }
    ColorScheme colorScheme() const { return m_colorScheme; }
    // The selected theme without appearance adjustments.
    ThemePointer currentTheme() const { return m_currentTheme; }
    SharedInterfaces::BackgroundMode backgroundMode() const { return m_backgroundMode; }
    double fontScale() const { return m_fontScale; }
    bool secondaryTextContrastBoost() const { return m_secondaryTextContrastBoost; }
    bool reduceMotion() const { return m_reduceMotion; }
    bool reduceTransparency() const { return m_reduceTransparency; }
    bool increaseContrast() const { return m_increaseContrast; }
    const std::optional<QByteArray>& backgroundImageData() const { return m_backgroundImageData; }
    const std::optional<QString>& selectedWallpaper() const { return m_selectedWallpaper; }
    const std::optional<QByteArray>& customGradientData() const { return m_customGradientData; }

    // Direct assignments: they change the state without storing it, except the
    // three background data, which are written through to the settings on
    // every assignment (none removes the key).
    void setSelectedThemeMode(ThemeMode mode);
    void setCurrentTheme(ThemePointer theme);
    void setBackgroundImageData(std::optional<QByteArray> data);
    void setSelectedWallpaper(std::optional<QString> name);
    void setCustomGradientData(std::optional<QByteArray> data);

    // Every catalogue theme, built now: for listings.
    QList<ThemePointer> themes() const;
    ThemeColor primaryColor() const;
    ThemeAppearance themeAppearance() const { return {m_fontScale, m_secondaryTextContrastBoost}; }
    ThemePointer themedCurrentTheme() const;
    // The mode's scheme, or the system's when the mode is system.
    ColorScheme effectiveColorScheme() const;
    // themedCurrentTheme() resolved for effectiveColorScheme().
    const ResolvedTheme& resolvedTheme() const;
    ResolvedThemePointer resolvedThemePointer() const;
    // Another theme (a subtree's) resolved the same way: adapted to the
    // appearance when `followsAppearance`, for the scheme in force. Cached until
    // the next change.
    const ResolvedTheme& resolve(const ThemePointer& theme, bool followsAppearance = true) const;
    std::uint64_t generation() const { return m_generation; }
    // The window background as the background views read it.
    SharedInterfaces::BackgroundConfiguration backgroundConfiguration() const;
    // True when the user's settings hold a theme selection ("selectedTheme").
    bool hasStoredThemeSelection() const;

    // Makes the theme current, stores its id, then resolves the stored id again.
    void setTheme(ThemePointer theme);
    // As setTheme() with the catalogue's theme of that id; an unknown id changes nothing.
    void setThemeById(const QString& id);
    // Sets and stores the mode, then posts "themeDidChange".
    void setThemeMode(ThemeMode mode);
    // Stores the scale (no range limit) and takes it from the store.
    void setFontScale(double scale);
    void setSecondaryTextContrastBoost(bool enabled);
    // Store the setting and take it from the store.
    void setReduceMotion(bool enabled);
    void setReduceTransparency(bool enabled);
    void setIncreaseContrast(bool enabled);
    void setBackgroundMode(SharedInterfaces::BackgroundMode mode);
    void updateColorScheme(ColorScheme scheme);

    // Keeps the application's palette and font following this manager from
    // now on and installs ThemeStyle, so standard widgets follow too. The
    // application calls it once, at start-up, on the process's manager.
    void applyToApplication();
    bool drivesApplication() const { return m_drivesApplication; }

signals:
    void changed();

private:
    class ChangeBatch;

    void start(const Registrars& registrars, LibraryPolicy policy);
    QString themeModeString() const;
    QString selectedThemeId() const;
    QString backgroundModeString() const;
    double storedFontScale() const;
    bool storedSecondaryTextContrastBoost() const;
    // A stored flag: true, false, "true", "false" or a number (non-zero is
    // true); anything else, or nothing stored, gives `fallback`.
    bool storedFlag(const QString& key, bool fallback) const;
    void loadAccessibilitySettings();
    void storeFlag(const QString& key, bool enabled, bool ThemeManager::*member);

    void loadThemeMode();
    void loadSelectedTheme();
    void applyThemeMode(ThemeMode mode);
    void assignCurrentTheme(ThemePointer theme);
    void markChanged(bool appearanceChanged);
    void finishChange();
    void applyToApplicationNow();

    ThemeLibrary& m_library;
    std::unique_ptr<QSettings> m_settings;
    SystemColorScheme& m_systemColorScheme;

    ThemeMode m_selectedThemeMode = ThemeMode::system;
    ColorScheme m_colorScheme = ColorScheme::light;
    ThemePointer m_currentTheme;
    SharedInterfaces::BackgroundMode m_backgroundMode = SharedInterfaces::BackgroundMode::solid;
    double m_fontScale = 1.0;
    bool m_secondaryTextContrastBoost = true;
    bool m_reduceMotion = false;
    bool m_reduceTransparency = false;
    bool m_increaseContrast = false;
    std::optional<QByteArray> m_backgroundImageData;
    std::optional<QString> m_selectedWallpaper;
    std::optional<QByteArray> m_customGradientData;

    int m_batchDepth = 0;
    bool m_dirty = false;
    bool m_started = false;
    bool m_drivesApplication = false;
    std::uint64_t m_generation = 0;

    struct ResolvedEntry {
        ThemePointer source;
        ResolvedThemePointer resolved;
    };
    mutable ThemePointer m_themedCurrentTheme;
    mutable ResolvedThemePointer m_resolved;
    mutable QHash<QPair<const Theme*, bool>, ResolvedEntry> m_resolveCache;
};

} // namespace PeloxComponents
