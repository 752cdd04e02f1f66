// The theme manager on a temporary settings file: first launch, stored and
// retired theme ids, bad stored values, selection operations, persistence,
// the mode notification, caching and change reporting.
#include "TestThemes.h"

#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemeNotifications.h"

#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponentsTests;
using SharedInterfaces::BackgroundMode;

class ThemeManagerTest : public ::testing::Test {
protected:
    // Acts as one launch of the app: each call builds a manager with its own QSettings on the
    // temporary store, while the library and the system colour scheme stay those of the fixture.
    // Calling it again in a test shows what a relaunch would read back.
    std::unique_ptr<ThemeManager> start(ThemeManager::Registrars registrars = {},
                                        ThemeManager::LibraryPolicy policy = ThemeManager::LibraryPolicy::includeCurated) {
        return std::make_unique<ThemeManager>(library, std::make_unique<QSettings>(), system, registrars, policy);
    }

    // QSettings objects on the same location within one process see each other's changes at once,
    // so a manager started afterwards reads this value without waiting for the file to be written.
    void store(const QString& key, const QVariant& value) {
        QSettings settings;
        settings.setValue(key, value);
    }

    // Reads past the manager, straight from the settings. A key that was not written gives an
    // invalid QVariant, which lets tests tell "absent" from "stored with the default value".
    QVariant stored(const QString& key) const { return QSettings().value(key); }

    // Declared first, so it is set up before the other members and torn down after them.
    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    // No D-Bus connection is opened under this name, so the desktop's own setting cannot reach the
    // tests; the white palette is what makes the scheme light.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
};

TEST_F(ThemeManagerTest, AFirstLaunchGivesTheDefaultsAndWritesNothing) {
    auto manager = start();
    EXPECT_EQ(manager->selectedThemeMode(), ThemeMode::system);
    EXPECT_EQ(manager->backgroundMode(), BackgroundMode::solid);
    EXPECT_EQ(manager->fontScale(), 1.0);
    EXPECT_TRUE(manager->secondaryTextContrastBoost());
    EXPECT_EQ(manager->backgroundImageData(), std::nullopt);
    EXPECT_EQ(manager->selectedWallpaper(), std::nullopt);
    EXPECT_EQ(manager->customGradientData(), std::nullopt);
    EXPECT_EQ(manager->colorScheme(), ColorScheme::light);
    // The catalogue is still empty here, so this is the built-in fallback and not a registered
    // entry.
    EXPECT_EQ(manager->currentTheme()->id(), "universal-default");
    EXPECT_FALSE(manager->hasStoredThemeSelection());
    EXPECT_FALSE(stored("selectedTheme").isValid());
    EXPECT_FALSE(stored("selectedThemeMode").isValid());
    EXPECT_TRUE(ThemeManager::isInitialized());

    // Once the catalogue has an entry under the default id, a new manager prefers it to the
    // built-in theme, shown by the red colour. Even then nothing is stored, as the user has not
    // chosen anything.
    library.registerEntry(oneColorEntry("universal-default", Qt::red));
    auto withEntry = start();
    EXPECT_EQ(withEntry->currentTheme()->colors()->brandPrimary(), ThemeColor(Qt::red));
    EXPECT_FALSE(stored("selectedTheme").isValid());
}

// The stored id is looked up in the catalogue first, then in the map of retired ids, and last
// comes the universal default. "finance" becomes "finance-dark-tokens" and is stored anew only if
// that theme is registered; otherwise the default is shown and "finance" stays stored, so the
// choice can return later. "christmas" maps to the default itself, yet wins under its own name
// when it is registered.
TEST_F(ThemeManagerTest, StoredThemeIdsResolveThroughTheCatalogueTheRetiredMapAndTheUniversalDefault) {
    struct Case {
        QString stored;
        QStringList registered;
        QString expectedTheme;
        QString expectedStored;
    };
    const Case cases[] = {
        {"christmas", {"universal-default"}, "universal-default", "universal-default"},
        {"christmas", {"christmas", "universal-default"}, "christmas", "christmas"},
        {"finance", {"finance-dark-tokens", "universal-default"}, "finance-dark-tokens", "finance-dark-tokens"},
        {"finance", {"universal-default"}, "universal-default", "finance"},
        {"midnight-purple", {"oled-black-tokens"}, "oled-black-tokens", "oled-black-tokens"},
        {"Dark", {"universal-default"}, "universal-default", "Dark"},
        {"gone", {}, "universal-default", "gone"},
        {"ocean", {"ocean", "universal-default"}, "ocean", "ocean"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.stored.toStdString());
        // A separate catalogue for each row, because entries left from an earlier row would change
        // which step of the look-up answers.
        ThemeLibrary catalogue;
        for (const auto& id : testCase.registered) {
            catalogue.registerEntry(oneColorEntry(id, Qt::darkCyan));
        }
        // Must come before the manager is built, since the stored id is resolved during
        // construction. The stored value is checked straight afterwards for the same reason.
        store("selectedTheme", testCase.stored);
        ThemeManager manager(catalogue, std::make_unique<QSettings>(), system, {});
        EXPECT_EQ(manager.currentTheme()->id(), testCase.expectedTheme);
        EXPECT_EQ(stored("selectedTheme").toString(), testCase.expectedStored);
    }
    // Fixes the size of the map, so an entry dropped or added by accident is noticed; an intended
    // change has to update the number.
    EXPECT_EQ(ThemeManager::legacyThemeIdMap().size(), 41);
}

// Each setting is judged by itself, and one that does not parse falls back alone. Names must match
// exactly: "Dark" with a capital and "gradient " with a trailing blank are both refused. Numbers
// and booleans are also accepted as text, such as "0.8" and "false". A scale of 40 parses and is
// kept, as there is no upper limit.
TEST_F(ThemeManagerTest, StoredValuesThatDoNotParseLeaveTheDefaults) {
    struct Case {
        QString mode;
        QString background;
        QVariant fontScale;
        QVariant boost;
        ThemeMode expectedMode;
        BackgroundMode expectedBackground;
        double expectedScale;
        bool expectedBoost;
    };
    const Case cases[] = {
        {"Dark", "Solid", "big", "maybe", ThemeMode::system, BackgroundMode::solid, 1.0, true},
        {"dark", "wallpaper", 1.25, false, ThemeMode::dark, BackgroundMode::wallpaper, 1.25, false},
        {"light", "customGradient", "0.8", "false", ThemeMode::light, BackgroundMode::customGradient, 0.8, false},
        {"", "gradient ", 40, "true", ThemeMode::system, BackgroundMode::solid, 40, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.mode.toStdString());
        // Every row writes all four keys, so no value from the row before can leak into this one.
        store("selectedThemeMode", testCase.mode);
        store("backgroundMode", testCase.background);
        store("appearanceFontScale", testCase.fontScale);
        store("appearanceSecondaryTextContrastBoost", testCase.boost);
        auto manager = start();
        EXPECT_EQ(manager->selectedThemeMode(), testCase.expectedMode);
        EXPECT_EQ(manager->backgroundMode(), testCase.expectedBackground);
        EXPECT_EQ(manager->fontScale(), testCase.expectedScale);
        EXPECT_EQ(manager->secondaryTextContrastBoost(), testCase.expectedBoost);
    }
}

TEST_F(ThemeManagerTest, TheAppThemeRegisteredBeforeSelectionStaysSelectedAcrossLaunches) {
    library.registerEntry(oneColorEntry("universal-default", Qt::gray));
    library.registerEntry(oneColorEntry("corvak", Qt::darkBlue, ThemeLibrary::ThemeCategory::brand, "Corvak"));
    {
        auto manager = start();
        manager->setThemeById("corvak");
        EXPECT_EQ(manager->currentTheme()->id(), "corvak");
    }
    auto relaunched = start();
    EXPECT_EQ(relaunched->currentTheme()->id(), "corvak");
    EXPECT_EQ(relaunched->currentTheme()->colors()->brandPrimary(), ThemeColor(Qt::darkBlue));
    EXPECT_EQ(stored("selectedTheme").toString(), "corvak");
}

TEST_F(ThemeManagerTest, SetThemeEndsWithTheCataloguesThemeForItsIdAndUnknownIdsChangeNothing) {
    library.registerEntry(oneColorEntry("moss", Qt::green));
    auto manager = start();
    // Same id as the catalogue's entry but another colour, which shows whose theme wins: the
    // result is green, so the object passed in served only to name the id.
    const auto passed = oneColorTheme("moss", Qt::magenta);
    manager->setTheme(passed);
    EXPECT_NE(manager->currentTheme(), passed);
    EXPECT_EQ(manager->currentTheme()->colors()->brandPrimary(), ThemeColor(Qt::green));
    EXPECT_EQ(stored("selectedTheme").toString(), "moss");

    const auto unlisted = oneColorTheme("unlisted", Qt::cyan);
    manager->setTheme(unlisted);
    // With no entry under its id, the passed object itself becomes current, and its id is stored
    // all the same.
    EXPECT_EQ(manager->currentTheme(), unlisted);
    EXPECT_EQ(stored("selectedTheme").toString(), "unlisted");

    // Created only now, so the two changes above are not counted.
    QSignalSpy changed(manager.get(), &ThemeManager::changed);
    manager->setThemeById("nowhere");
    EXPECT_EQ(manager->currentTheme(), unlisted);
    EXPECT_EQ(stored("selectedTheme").toString(), "unlisted");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ThemeManagerTest, TheModeIsStoredPostedAndAppliedByEveryManager) {
    auto manager = start();
    auto other = start();
    // Listens on the shared notification object, not on a manager; that object is how managers in
    // the same process learn of each other's changes.
    QSignalSpy posted(&ThemeNotifications::instance(), &ThemeNotifications::themeDidChange);
    manager->setThemeMode(ThemeMode::dark);
    EXPECT_EQ(stored("selectedThemeMode").toString(), "dark");
    EXPECT_EQ(manager->selectedThemeMode(), ThemeMode::dark);
    ASSERT_EQ(posted.count(), 1);
    EXPECT_EQ(posted.at(0).at(0).value<ThemeMode>(), ThemeMode::dark);
    EXPECT_EQ(manager->effectiveColorScheme(), ColorScheme::dark);

    // No event loop has run since setThemeMode(), so the other manager cannot have applied the
    // notification yet. Code that reads a second manager straight after a change has to expect the
    // old mode.
    EXPECT_EQ(other->selectedThemeMode(), ThemeMode::system) << "the notification is applied on the next turn";
    ASSERT_TRUE(Testing::waitUntil([&] { return other->selectedThemeMode() == ThemeMode::dark; }));

    EXPECT_EQ(preferredColorScheme(ThemeMode::dark), ColorScheme::dark);
    EXPECT_EQ(preferredColorScheme(ThemeMode::light), ColorScheme::light);
    EXPECT_EQ(preferredColorScheme(ThemeMode::system), std::nullopt);
    // Only in system mode does the scheme reported from outside decide; before this, dark was in
    // effect although the system was light.
    manager->setThemeMode(ThemeMode::system);
    manager->updateColorScheme(ColorScheme::dark);
    EXPECT_EQ(manager->effectiveColorScheme(), ColorScheme::dark);
    manager->updateColorScheme(ColorScheme::light);
    EXPECT_EQ(manager->effectiveColorScheme(), ColorScheme::light);
}

TEST_F(ThemeManagerTest, TheFontScaleIsStoredWithoutLimitAndTheAdaptedThemeIsBuiltOncePerChange) {
    library.registerEntry(oneColorEntry("universal-default", Qt::gray));
    auto manager = start();
    const auto first = manager->themedCurrentTheme();
    // Equal pointers show that the adapted theme comes from a cache; the line below checks the
    // same for the resolved theme by address.
    EXPECT_EQ(manager->themedCurrentTheme(), first);
    EXPECT_EQ(&manager->resolvedTheme(), &manager->resolvedTheme());

    manager->setFontScale(1.3);
    EXPECT_EQ(stored("appearanceFontScale").toDouble(), 1.3);
    EXPECT_EQ(manager->themeAppearance().fontScale, 1.3);
    const auto scaled = manager->themedCurrentTheme();
    EXPECT_NE(scaled, first);
    // The unscaled body size is 13, so a scale of 1.3 gives 16.9 theme points. The Qt font then
    // gets that figure times qtPointsPerThemePoint, as the two units differ.
    EXPECT_DOUBLE_EQ(scaled->typography()->body().pointSize, 13 * 1.3);
    EXPECT_DOUBLE_EQ(manager->resolvedTheme().font(FontRole::body).pointSizeF(), 13 * 1.3 * qtPointsPerThemePoint);

    manager->setFontScale(40);
    EXPECT_EQ(manager->fontScale(), 40);
    // 13 * 0 would ask for a font of size zero, which QFont does not accept, so the resolved theme
    // has to put a usable size in its place.
    manager->setFontScale(0);
    EXPECT_GT(manager->resolvedTheme().font(FontRole::body).pointSizeF(), 0) << "a broken scale still gives a font";
}

TEST_F(ThemeManagerTest, BackgroundDataIsWrittenThroughAndRemovedWhenCleared) {
    auto manager = start();
    manager->setSelectedWallpaper(QString("dunes"));
    manager->setBackgroundImageData(QByteArray("png-bytes"));
    manager->setBackgroundMode(BackgroundMode::wallpaper);
    EXPECT_EQ(stored("selectedWallpaper").toString(), "dunes");
    EXPECT_EQ(stored("backgroundImageData").toByteArray(), "png-bytes");
    EXPECT_EQ(stored("backgroundMode").toString(), "wallpaper");
    // The combined view must agree with the single setters; all three values are read back from
    // one object.
    const auto configuration = manager->backgroundConfiguration();
    EXPECT_EQ(configuration.mode, BackgroundMode::wallpaper);
    EXPECT_EQ(configuration.selectedWallpaper, QString("dunes"));
    EXPECT_EQ(configuration.backgroundImageData, QByteArray("png-bytes"));

    manager->setSelectedWallpaper(std::nullopt);
    // Clearing removes the key altogether. Storing an empty value instead would make a relaunch
    // find a wallpaper with an empty name.
    EXPECT_FALSE(QSettings().contains("selectedWallpaper"));

    auto relaunched = start();
    EXPECT_EQ(relaunched->backgroundMode(), BackgroundMode::wallpaper);
    EXPECT_EQ(relaunched->backgroundImageData(), QByteArray("png-bytes"));
    EXPECT_EQ(relaunched->selectedWallpaper(), std::nullopt);
}

TEST_F(ThemeManagerTest, StartUpRegistrarsRunInOrderAndThePolicyCanLeaveOutTheCuratedThemes) {
    QStringList calls;
    // The order of the members is the order of the calls: curated, app bundle, saved themes. It
    // matters because the library keeps the first registration of an id, so an earlier registrar
    // wins over a later one.
    ThemeManager::Registrars registrars{
        [&](ThemeLibrary& catalogue) {
            calls.append("curated");
            catalogue.registerEntry(oneColorEntry("curated", Qt::red));
        },
        [&](ThemeLibrary&) { calls.append("bundle"); },
        [&](ThemeLibrary&) { calls.append("saved"); },
    };
    // The returned manager is dropped at once. That is enough, since the registrars run during
    // construction and what they registered stays in the fixture's library.
    start(registrars, ThemeManager::LibraryPolicy::appBundleOnly);
    EXPECT_EQ(calls, QStringList({"bundle", "saved"}));
    EXPECT_EQ(library.entry("curated"), std::nullopt);

    calls.clear();
    start(registrars, ThemeManager::LibraryPolicy::includeCurated);
    EXPECT_EQ(calls, QStringList({"curated", "bundle", "saved"}));
    // The first start left no "curated" entry behind, so this one comes from the second start.
    EXPECT_TRUE(library.entry("curated").has_value());
}

TEST_F(ThemeManagerTest, EachOperationReportsOneChangeAndOnlyWhenSomethingDiffers) {
    library.registerEntry(oneColorEntry("a", Qt::red));
    auto manager = start();
    QSignalSpy changed(manager.get(), &ThemeManager::changed);
    // Kept as a starting value, because building the manager may already have moved the counter.
    const auto generation = manager->generation();

    manager->setThemeById("a");
    EXPECT_EQ(changed.count(), 1);
    // These three calls pass the values already in force (1.0, solid and light), so the count must
    // stay at 1. Such calls cause no needless redraw in listeners.
    manager->setFontScale(1.0);
    manager->setBackgroundMode(BackgroundMode::solid);
    manager->updateColorScheme(ColorScheme::light);
    EXPECT_EQ(changed.count(), 1);
    manager->setSecondaryTextContrastBoost(false);
    EXPECT_EQ(changed.count(), 2);
    // The counter moves in step with the signal: one for the theme, one for the contrast boost.
    EXPECT_EQ(manager->generation(), generation + 2);
    EXPECT_EQ(stored("appearanceSecondaryTextContrastBoost").toBool(), false);
}

TEST_F(ThemeManagerTest, AccessibilitySettingsAreStoredReadBackAndReported) {
    store("appearanceReduceMotion", "true");
    // QVariant's own conversion would turn the text "maybe" into true, as it does with any text
    // other than empty, "0" or "false". The expected false shows that the manager parses more
    // strictly and keeps its default.
    store("appearanceReduceTransparency", "maybe");
    auto manager = start();
    EXPECT_TRUE(manager->reduceMotion());
    EXPECT_FALSE(manager->reduceTransparency());
    EXPECT_FALSE(manager->increaseContrast());

    QSignalSpy changed(manager.get(), &ThemeManager::changed);
    // Already true from the stored text, so nothing is reported. The two calls after the check
    // each change a value, which gives the count of 2.
    manager->setReduceMotion(true);
    EXPECT_EQ(changed.count(), 0);
    manager->setIncreaseContrast(true);
    manager->setReduceMotion(false);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(manager->increaseContrast());
    EXPECT_FALSE(manager->reduceMotion());
    EXPECT_EQ(stored("appearanceIncreaseContrast").toBool(), true);
    // A second manager reads the new value while the first still exists, so it was written when
    // set and not at shutdown.
    EXPECT_TRUE(start()->increaseContrast());
}

} // namespace
