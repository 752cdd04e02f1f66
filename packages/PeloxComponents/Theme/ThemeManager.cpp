/*
 * Turns the stored appearance settings and the desktop's colour scheme into the theme that views
 * draw with, and reports changes to it. A setter opens a ChangeBatch, changes the state and, where
 * the choice persists, the settings, and calls markChanged(), which drops the caches. When the
 * outermost batch closes, finishChange() raises the generation, updates the application if this
 * manager drives it, and notifies. The getters rebuild dropped caches on the next read, from the
 * current theme to the adapted one to the resolved one. Start-up runs the same steps in a single
 * batch, but without notifying.
 */
#include "PeloxComponents/Theme/ThemeManager.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/KitResources.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeNotifications.h"
#include "PeloxComponents/Theme/ThemeStyle.h"

#include "SharedInterfaces/RawValue.h"

#include <QApplication>
#include <QPixmapCache>
#include <QSettings>

#include <atomic>

namespace PeloxComponents {

using SharedInterfaces::BackgroundMode;

namespace {

const QString themeModeKey = QStringLiteral("selectedThemeMode");
const QString selectedThemeKey = QStringLiteral("selectedTheme");
const QString backgroundModeKey = QStringLiteral("backgroundMode");
const QString backgroundImageDataKey = QStringLiteral("backgroundImageData");
const QString selectedWallpaperKey = QStringLiteral("selectedWallpaper");
const QString customGradientDataKey = QStringLiteral("customGradientData");

// A function-local static is built on first call, so the policy can be set at any point before the
// first manager without depending on initialisation order between source files.
ThemeManager::LibraryPolicy& policyStorage() {
    static ThemeManager::LibraryPolicy policy = ThemeManager::LibraryPolicy::includeCurated;
    return policy;
}

std::atomic<bool>& initializedFlag() {
    static std::atomic<bool> initialized{false};
    return initialized;
}

// Stores an optional setting (absent removes the key) and takes it into
// `member`; true when the value held changed.
template <typename T>
bool storeOptional(QSettings& settings, const QString& key, std::optional<T> value, std::optional<T>& member) {
    // The store is written before the comparison, so assigning an equal value still reaches the
    // settings but returns false and causes no report.
    if (value) {
        settings.setValue(key, *value);
    } else {
        settings.remove(key);
    }
    if (value == member) {
        return false;
    }
    member = std::move(value);
    return true;
}

} // namespace

// Collects the changes of one operation, so observers hear of them once, at
// the end, with every cache already up to date.
class ThemeManager::ChangeBatch {
public:
    // Batches nest by counting: setThemeMode() opens one (depth 1) and calls
    // setSelectedThemeMode(), which opens another (2). Closing the inner one goes back to 1 and
    // reports nothing; closing the outer one reaches 0 and reports once.
    explicit ChangeBatch(ThemeManager& manager) : m_manager(manager) { ++m_manager.m_batchDepth; }
    ~ChangeBatch() {
        if (--m_manager.m_batchDepth == 0 && m_manager.m_dirty) {
            m_manager.finishChange();
        }
    }
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;

private:
    ThemeManager& m_manager;
};

ThemeManager& ThemeManager::shared() {
    // The manager is allocated and not deleted, so its destructor does not run during process
    // exit, after Qt's own objects may be gone. A default QSettings takes its location from the
    // application's organisation and name, which must be set before this first call.
    static ThemeManager* manager = new ThemeManager(ThemeLibrary::shared(), std::make_unique<QSettings>(),
                                                    SystemColorScheme::shared());
    return *manager;
}

// The constructor's default argument copies this value, so registrars installed later do not reach
// a manager that already exists.
ThemeManager::Registrars& ThemeManager::startupRegistrars() {
    static Registrars registrars;
    return registrars;
}

ThemeManager::LibraryPolicy ThemeManager::libraryPolicy() {
    return policyStorage();
}

void ThemeManager::setLibraryPolicy(LibraryPolicy policy) {
    policyStorage() = policy;
}

// Becomes true when any manager begins to start, before its registrars run, and is not reset when
// a manager is destroyed.
bool ThemeManager::isInitialized() {
    return initializedFlag().load();
}

// None of the replacement ids is itself a retired id, so one look-up is enough and
// loadSelectedTheme() cannot go round in circles. Keep that so when adding an id.
const QHash<QString, QString>& ThemeManager::legacyThemeIdMap() {
    static const QHash<QString, QString> map = [] {
        const QString universal = QStringLiteral("universal-default");
        QHash<QString, QString> retired;
        for (const char* id : {"apple-system-default", "ios-default", "ios-default-tokens", "macos-default",
                               "macos-default-tokens", "macos-system-default", "christmas", "christmas-tokens",
                               "halloween", "halloween-tokens", "valentines", "valentines-tokens", "summer-vibes",
                               "summer-vibes-tokens", "earthy-organic", "earthy-organic-tokens", "warm-comfort",
                               "warm-comfort-tokens", "pastel-soft", "pastel-soft-tokens", "ocean-calm",
                               "ocean-calm-tokens", "healthcare", "healthcare-tokens", "vellimo", "vellimo-tokens"}) {
            retired.insert(QString::fromLatin1(id), universal);
        }
        for (const char* id : {"midnight-purple", "midnight-purple-tokens", "neon-synthwave", "neon-synthwave-tokens",
                               "dark-matter", "dark-matter-tokens"}) {
            retired.insert(QString::fromLatin1(id), QStringLiteral("oled-black-tokens"));
        }
        for (const char* id : {"corporate-slate", "corporate-slate-tokens", "startup-bold", "startup-bold-tokens"}) {
            retired.insert(QString::fromLatin1(id), QStringLiteral("corporate-navy-tokens"));
        }
        for (const char* id : {"large-text", "large-text-tokens"}) {
            retired.insert(QString::fromLatin1(id), QStringLiteral("high-contrast-tokens"));
        }
        for (const char* id : {"pill-spacious", "pill-spacious-tokens"}) {
            retired.insert(QString::fromLatin1(id), QStringLiteral("brutalist-compact-tokens"));
        }
        retired.insert(QStringLiteral("finance"), QStringLiteral("finance-dark-tokens"));
        return retired;
    }();
    return map;
}

ThemeManager::ThemeManager(ThemeLibrary& library, std::unique_ptr<QSettings> settings,
                           SystemColorScheme& systemColorScheme, Registrars registrars, LibraryPolicy policy,
                           QObject* parent)
    : QObject(parent), m_library(library), m_settings(std::move(settings)), m_systemColorScheme(systemColorScheme) {
    // The connections below come after start(), so the mode that loadThemeMode() posts while
    // starting does not come back to this manager.
    start(registrars, policy);
    m_started = true;

    // The manager follows "themeDidChange", applying the mode on the next turn
    // of the event loop; and it follows the desktop's light or dark choice.
    connect(&ThemeNotifications::instance(), &ThemeNotifications::themeDidChange, this, [this](ThemeMode mode) {
        // Both calls use this manager as their context object, so a queued mode change is dropped
        // if the manager is destroyed before the event loop reaches it.
        QMetaObject::invokeMethod(this, [this, mode] { applyThemeMode(mode); }, Qt::QueuedConnection);
    });
    connect(&m_systemColorScheme, &SystemColorScheme::changed, this,
            [this](ColorScheme scheme) { updateColorScheme(scheme); });
}

// The order matters: a current theme first, then the library, then the stored choices, since
// loadSelectedTheme() can only find ids that are already registered. The single batch folds all
// the loads into at most one generation step.
void ThemeManager::start(const Registrars& registrars, LibraryPolicy policy) {
    ChangeBatch batch(*this);
    // Set before anything can read it, because getters use m_currentTheme without a null check; it
    // also stays in place when loadSelectedTheme() finds nothing to assign.
    m_currentTheme = KitResources::baselineTheme();
    initializedFlag().store(true);

    // The library keeps the first entry of an id, so this order is also the precedence: a curated
    // theme wins over a bundled one with the same id, and a bundled one over a saved one.
    if (policy == LibraryPolicy::includeCurated && registrars.curatedThemes) {
        registrars.curatedThemes(m_library);
    }
    if (registrars.bundleThemes) {
        registrars.bundleThemes(m_library);
    }
    if (registrars.savedThemes) {
        registrars.savedThemes(m_library);
    }

    updateColorScheme(m_systemColorScheme.current());
    loadThemeMode();
    loadSelectedTheme();
    // Text that names no mode gives no value, and the member's initial mode stays.
    if (const auto mode = SharedInterfaces::fromRawValue<BackgroundMode>(backgroundModeString())) {
        if (*mode != m_backgroundMode) {
            m_backgroundMode = *mode;
            markChanged(false);
        }
    }
    if (const double scale = storedFontScale(); scale != m_fontScale) {
        m_fontScale = scale;
        markChanged(true);
    }
    if (const bool boost = storedSecondaryTextContrastBoost(); boost != m_secondaryTextContrastBoost) {
        m_secondaryTextContrastBoost = boost;
        markChanged(true);
    }
    loadAccessibilitySettings();
    // Tells a missing key from a stored empty value: only the missing key becomes an absent
    // optional.
    const auto stored = [this](const QString& key) -> std::optional<QVariant> {
        const QVariant value = m_settings->value(key);
        return value.isValid() ? std::optional(value) : std::nullopt;
    };
    const auto imageData = stored(backgroundImageDataKey);
    // The three setters write the loaded value back under its own key; an absent one removes a key
    // that is not there, so loading adds no key to the settings.
    setBackgroundImageData(imageData ? std::optional(imageData->toByteArray()) : std::nullopt);
    const auto wallpaper = stored(selectedWallpaperKey);
    setSelectedWallpaper(wallpaper ? std::optional(wallpaper->toString()) : std::nullopt);
    const auto gradient = stored(customGradientDataKey);
    setCustomGradientData(gradient ? std::optional(gradient->toByteArray()) : std::nullopt);
}

// Defined here because the header only forward-declares QSettings, and unique_ptr needs the
// complete type to delete it.
ThemeManager::~ThemeManager() = default;

QString ThemeManager::themeModeString() const {
    return m_settings->value(themeModeKey, QStringLiteral("system")).toString();
}

QString ThemeManager::selectedThemeId() const {
    return m_settings->value(selectedThemeKey, ThemeLibrary::defaultThemeId()).toString();
}

QString ThemeManager::backgroundModeString() const {
    return m_settings->value(backgroundModeKey, QStringLiteral("solid")).toString();
}

// Takes a stored number or numeric text, so "1.25" gives 1.25. A missing key or text such as
// "large" gives 1.0.
double ThemeManager::storedFontScale() const {
    const QVariant value = m_settings->value(fontScaleKey());
    bool isNumber = false;
    const double scale = value.toDouble(&isNumber);
    return value.isValid() && isNumber ? scale : 1.0;
}

bool ThemeManager::storedSecondaryTextContrastBoost() const {
    return storedFlag(secondaryTextContrastBoostKey(), true);
}

bool ThemeManager::storedFlag(const QString& key, bool fallback) const {
    const QVariant value = m_settings->value(key);
    if (!value.isValid()) {
        return fallback;
    }
    // Some settings formats, INI files among them, hand a bool back as text, hence the text path
    // below. Examples: " TRUE " is true, "0" is false, "2" is true, and "yes" gives the fallback.
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true") {
        return true;
    }
    if (text == u"false") {
        return false;
    }
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber ? number != 0 : fallback;
}

// Changes members without opening a batch, so it relies on the one that start() holds to report
// them.
void ThemeManager::loadAccessibilitySettings() {
    const std::pair<QString, bool ThemeManager::*> flags[] = {{reduceMotionKey(), &ThemeManager::m_reduceMotion},
                                                              {reduceTransparencyKey(), &ThemeManager::m_reduceTransparency},
                                                              {increaseContrastKey(), &ThemeManager::m_increaseContrast}};
    for (const auto& [key, member] : flags) {
        if (const bool stored = storedFlag(key, false); stored != this->*member) {
            // These flags are not part of themeAppearance(), so the adapted theme stays cached;
            // the report still goes out so that views repaint.
            this->*member = stored;
            markChanged(false);
        }
    }
}

void ThemeManager::storeFlag(const QString& key, bool enabled, bool ThemeManager::*member) {
    ChangeBatch batch(*this);
    m_settings->setValue(key, enabled);
    // Reads the value back through the parser and fallback that loadAccessibilitySettings() uses,
    // so the member holds what the next start would load.
    if (const bool stored = storedFlag(key, false); stored != this->*member) {
        this->*member = stored;
        markChanged(false);
    }
}

void ThemeManager::setReduceMotion(bool enabled) {
    storeFlag(reduceMotionKey(), enabled, &ThemeManager::m_reduceMotion);
}

void ThemeManager::setReduceTransparency(bool enabled) {
    storeFlag(reduceTransparencyKey(), enabled, &ThemeManager::m_reduceTransparency);
}

void ThemeManager::setIncreaseContrast(bool enabled) {
    storeFlag(increaseContrastKey(), enabled, &ThemeManager::m_increaseContrast);
}

// Needed beside selectedThemeId(), whose default id hides whether anything was stored.
bool ThemeManager::hasStoredThemeSelection() const {
    return m_settings->contains(selectedThemeKey);
}

// Call it only with a ChangeBatch open: it just sets the dirty flag, and the closing batch does
// the reporting. Pass true when the current theme, font scale or contrast boost changed, since the
// adapted theme is built from these; mode, colour scheme and background leave it valid. The
// resolved caches go in both cases, so references from resolvedTheme() and resolve() should not be
// kept across a change.
void ThemeManager::markChanged(bool appearanceChanged) {
    m_dirty = true;
    if (appearanceChanged) {
        m_themedCurrentTheme.reset();
    }
    m_resolved.reset();
    m_resolveCache.clear();
}

void ThemeManager::finishChange() {
    // Cleared first, so a listener that calls a setter from changed() starts a fresh batch with
    // its own report.
    m_dirty = false;
    ++m_generation;
    // Runs before the notifications, so listeners already find the new palette and font on the
    // application.
    if (m_drivesApplication) {
        applyToApplicationNow();
    }
    if (!m_started) {
        // Nothing can be attached to a manager that is still starting.
        return;
    }
    detail::themeManagerDidChange(*this);
    emit changed();
}

void ThemeManager::setSelectedThemeMode(ThemeMode mode) {
    // This setter does not touch the settings; setThemeMode() is the one that persists the choice.
    ChangeBatch batch(*this);
    if (mode != m_selectedThemeMode) {
        m_selectedThemeMode = mode;
        markChanged(false);
    }
}

// Null is ignored, which keeps m_currentTheme usable at all times. There is no comparison with the
// theme in place, so assigning the same one again counts as a change. The caller must hold a
// batch.
void ThemeManager::assignCurrentTheme(ThemePointer theme) {
    if (!theme) {
        return;
    }
    m_currentTheme = std::move(theme);
    markChanged(true);
}

void ThemeManager::setCurrentTheme(ThemePointer theme) {
    ChangeBatch batch(*this);
    assignCurrentTheme(std::move(theme));
}

void ThemeManager::setBackgroundImageData(std::optional<QByteArray> data) {
    ChangeBatch batch(*this);
    if (storeOptional(*m_settings, backgroundImageDataKey, std::move(data), m_backgroundImageData)) {
        markChanged(false);
    }
}

void ThemeManager::setSelectedWallpaper(std::optional<QString> name) {
    ChangeBatch batch(*this);
    if (storeOptional(*m_settings, selectedWallpaperKey, std::move(name), m_selectedWallpaper)) {
        markChanged(false);
    }
}

void ThemeManager::setCustomGradientData(std::optional<QByteArray> data) {
    ChangeBatch batch(*this);
    if (storeOptional(*m_settings, customGradientDataKey, std::move(data), m_customGradientData)) {
        markChanged(false);
    }
}

QList<ThemePointer> ThemeManager::themes() const {
    return m_library.allThemes();
}

ThemeColor ThemeManager::primaryColor() const {
    // Reads the selected theme itself, so the contrast boost and font scale play no part in this
    // colour.
    return m_currentTheme->colors()->brandPrimary();
}

ThemePointer ThemeManager::themedCurrentTheme() const {
    if (!m_themedCurrentTheme) {
        m_themedCurrentTheme = m_currentTheme->applyingAppearance(themeAppearance());
        // A null result from the adaptation means drawing with the selected theme as it is;
        // callers do not have to handle null.
        if (!m_themedCurrentTheme) {
            m_themedCurrentTheme = m_currentTheme;
        }
    }
    return m_themedCurrentTheme;
}

ColorScheme ThemeManager::effectiveColorScheme() const {
    return preferredColorScheme(m_selectedThemeMode).value_or(m_colorScheme);
}

// Holding the returned pointer keeps that resolved theme alive through later changes, which a
// reference from resolvedTheme() does not.
ResolvedThemePointer ThemeManager::resolvedThemePointer() const {
    if (!m_resolved) {
        m_resolved = std::make_shared<const ResolvedTheme>(themedCurrentTheme(), effectiveColorScheme());
    }
    return m_resolved;
}

const ResolvedTheme& ThemeManager::resolvedTheme() const {
    return *resolvedThemePointer();
}

const ResolvedTheme& ThemeManager::resolve(const ThemePointer& theme, bool followsAppearance) const {
    // No theme of its own means the manager's resolved theme, whatever followsAppearance says.
    if (!theme) {
        return resolvedTheme();
    }
    // The flag is part of the key because the same theme may be wanted both adapted and plain,
    // with different results.
    const auto key = qMakePair(theme.get(), followsAppearance);
    auto found = m_resolveCache.find(key);
    if (found == m_resolveCache.end()) {
        ThemePointer drawn = followsAppearance ? theme->applyingAppearance(themeAppearance()) : theme;
        if (!drawn) {
            drawn = theme;
        }
        // The entry also holds the source theme. Without that, the theme could be freed and a new
        // one allocated at the same address would hit the old entry.
        found = m_resolveCache.insert(
            key, {theme, std::make_shared<const ResolvedTheme>(std::move(drawn), effectiveColorScheme())});
    }
    // The reference points at the shared object and not into the hash, so later insertions that
    // move hash entries leave it valid.
    return *found->resolved;
}

SharedInterfaces::BackgroundConfiguration ThemeManager::backgroundConfiguration() const {
    // The fields are filled by position, and gradient and image data have the same type, so
    // swapping them would compile without complaint.
    return {m_backgroundMode, m_selectedWallpaper, m_customGradientData, m_backgroundImageData};
}

void ThemeManager::loadThemeMode() {
    const auto mode = themeModeFromRawValue(themeModeString());
    // Unreadable text ends here: the mode stays and nothing is posted.
    if (!mode) {
        return;
    }
    if (*mode != m_selectedThemeMode) {
        m_selectedThemeMode = *mode;
        markChanged(false);
    }
    // Posted even when the mode was already in force, so setThemeMode() with the current mode
    // still reaches the listeners. The caller's batch is still open, so this comes before
    // changed().
    ThemeNotifications::instance().postThemeDidChange(*mode);
}

void ThemeManager::applyThemeMode(ThemeMode mode) {
    // Neither stores nor posts the mode, so handling "themeDidChange" cannot set off another one.
    setSelectedThemeMode(mode);
}

// Example: "halloween" is stored and not in the library. The map gives "universal-default"; if
// that is registered, it is assigned and stored, and the nested call finds it at the first
// look-up. A registered entry wins over the map even when its id is listed as retired. Callers
// must hold a batch, which turns the repeated assignments into one report.
void ThemeManager::loadSelectedTheme() {
    const QString id = selectedThemeId();
    if (const auto entry = m_library.entry(id); entry && entry->factory) {
        assignCurrentTheme(entry->factory());
        return;
    }
    const auto replacement = legacyThemeIdMap().constFind(id);
    if (replacement != legacyThemeIdMap().constEnd()) {
        if (const auto entry = m_library.entry(*replacement); entry && entry->factory) {
            assignCurrentTheme(entry->factory());
            // Must come before the nested call, which reads the id from the settings again.
            m_settings->setValue(selectedThemeKey, *replacement);
            loadSelectedTheme();
            return;
        }
    }
    // The stored id is kept, so a theme missing from the library now is selected again at a later
    // start once it is registered.
    if (const auto fallback = m_library.entry(ThemeLibrary::defaultThemeId()); fallback && fallback->factory) {
        assignCurrentTheme(fallback->factory());
    }
}

// Register the theme first. The reload at the end looks the id up in the catalogue, so the current
// theme becomes a new one from the entry's factory, and an unregistered id ends at its replacement
// or the default entry when one is available.
void ThemeManager::setTheme(ThemePointer theme) {
    if (!theme) {
        return;
    }
    ChangeBatch batch(*this);
    // Read before the move, which leaves the pointer empty.
    const QString id = theme->id();
    assignCurrentTheme(std::move(theme));
    m_settings->setValue(selectedThemeKey, id);
    loadSelectedTheme();
}

void ThemeManager::setThemeById(const QString& id) {
    const auto entry = m_library.entry(id);
    if (!entry || !entry->factory) {
        return;
    }
    // Built and checked before the batch opens, so a factory that yields null leaves both settings
    // and state untouched.
    ThemePointer theme = entry->factory();
    if (!theme) {
        return;
    }
    ChangeBatch batch(*this);
    // Stores the id the theme itself reports, which is the one loadSelectedTheme() then looks up;
    // it should match the entry's id.
    m_settings->setValue(selectedThemeKey, theme->id());
    assignCurrentTheme(std::move(theme));
    loadSelectedTheme();
}

void ThemeManager::setThemeMode(ThemeMode mode) {
    ChangeBatch batch(*this);
    setSelectedThemeMode(mode);
    m_settings->setValue(themeModeKey, rawValue(mode));
    // Reads the mode back from the store and posts it, so the stored text has to be written first.
    loadThemeMode();
}

void ThemeManager::setFontScale(double scale) {
    ChangeBatch batch(*this);
    m_settings->setValue(fontScaleKey(), scale);
    if (const double stored = storedFontScale(); stored != m_fontScale) {
        m_fontScale = stored;
        // The scale is built into the adapted theme, so true is needed here; with false, views
        // would keep drawing at the old size.
        markChanged(true);
    }
}

void ThemeManager::setSecondaryTextContrastBoost(bool enabled) {
    ChangeBatch batch(*this);
    m_settings->setValue(secondaryTextContrastBoostKey(), enabled);
    if (const bool stored = storedSecondaryTextContrastBoost(); stored != m_secondaryTextContrastBoost) {
        m_secondaryTextContrastBoost = stored;
        markChanged(true);
    }
}

void ThemeManager::setBackgroundMode(BackgroundMode mode) {
    ChangeBatch batch(*this);
    if (mode != m_backgroundMode) {
        m_backgroundMode = mode;
        markChanged(false);
    }
    m_settings->setValue(backgroundModeKey, SharedInterfaces::rawValue(mode));
    // Takes the mode from the store as start() does; when the text reads back as the same mode,
    // nothing more happens.
    if (const auto stored = SharedInterfaces::fromRawValue<BackgroundMode>(backgroundModeString());
        stored && *stored != m_backgroundMode) {
        m_backgroundMode = *stored;
        markChanged(false);
    }
}

void ThemeManager::updateColorScheme(ColorScheme scheme) {
    ChangeBatch batch(*this);
    // The scheme is tracked even while a fixed light or dark mode hides it, so switching back to
    // system uses the desktop's current choice at once.
    if (scheme != m_colorScheme) {
        m_colorScheme = scheme;
        markChanged(false);
    }
}

void ThemeManager::applyToApplication() {
    // Set so that finishChange() repeats the update from now on. The call below applies the
    // present theme without raising the generation or emitting changed().
    m_drivesApplication = true;
    applyToApplicationNow();
}

void ThemeManager::applyToApplicationNow() {
    // Palette, font and style belong to QApplication; with a plain QCoreApplication, or none,
    // there is nothing to set.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    const ResolvedTheme& theme = resolvedTheme();
    QApplication::setPalette(theme.palette());
    QApplication::setFont(theme.font(FontRole::body));
    // Installed only when the style is not already a ThemeStyle, so later changes do not replace
    // it each time. QApplication takes ownership of the new style.
    if (dynamic_cast<ThemeStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new ThemeStyle);
    }
    // Cached pixmaps may have been painted in the old colours and would otherwise go on being
    // shown.
    QPixmapCache::clear();
}

} // namespace PeloxComponents

#include "moc_ThemeManager.cpp"
