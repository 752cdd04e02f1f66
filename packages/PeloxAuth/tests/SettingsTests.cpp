/*
 * Checks the text lookups of the settings enumerations and the way PlatformSettingsManager loads,
 * stores, resets, exports and imports its values. Each manager test works on an ini file in a
 * temporary folder of its own, and the fixture records the themes posted to the shared
 * notification center. The tests can so compare the getters, the stored keys and the posts with
 * one another. The fixture subscribes before a manager is built, because construction already
 * posts the theme.
 */
#include "PeloxAuth/NotificationCenter.h"
#include "PeloxAuth/PlatformSettingsManager.h"
#include "PeloxAuth/SettingsEnumerations.h"

#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxAuth;

TEST(SettingsEnumerations, RawValuesAreExactAndCanonicallyEquivalent) {
    EXPECT_EQ(SettingsCategories::fromRawValue(QStringLiteral("General")), SettingsCategory::general);
    EXPECT_FALSE(SettingsCategories::fromRawValue(QStringLiteral("general")).has_value());
    EXPECT_FALSE(FontSizeOptions::fromRawValue(QStringLiteral("Extra large")).has_value());
    // The first text spells the letter as n plus a combining tilde, the second as a single
    // character. A plain QString comparison tells the two apart, so the lookup has to treat
    // canonically equivalent texts as equal.
    EXPECT_EQ(LanguageOptions::fromRawValue(QStringLiteral("Espan\u0303ol")), LanguageOption::spanish);
    EXPECT_EQ(LanguageOptions::fromRawValue(QStringLiteral("Español")), LanguageOption::spanish);
    EXPECT_EQ(NotificationSounds::fromRawValue(QStringLiteral("None")), NotificationSound::none);

    const auto all = SettingsCategories::allCases();
    EXPECT_EQ(all.size(), 10);
    EXPECT_EQ(all.first(), SettingsCategory::general);
    EXPECT_EQ(SettingsCategories::extendedCategories().first(), SettingsCategory::account);
    EXPECT_EQ(SettingsCategories::extendedCategories().at(5), SettingsCategory::general);
    EXPECT_FALSE(SettingsCategories::extendedCategories().contains(SettingsCategory::advanced));
    EXPECT_EQ(SettingsCategories::coreCategories().last(), SettingsCategory::advanced);
    // A set drops duplicates, so it reaches the size of the full list only if no two categories
    // share an id.
    QSet<QString> ids;
    for (const auto category : all) {
        ids.insert(SettingsCategories::id(category));
    }
    EXPECT_EQ(ids.size(), all.size());
    EXPECT_DOUBLE_EQ(FontSizeOptions::scaleFactor(FontSizeOption::extraLarge), 1.2);
    EXPECT_EQ(LanguageOptions::languageCode(LanguageOption::japanese), QStringLiteral("ja"));
}

// The order of the members matters: the store's path is built from the folder, and members are
// destroyed in reverse, so QSettings can still write its file before the folder goes. The context
// object ends the subscription together with the fixture.
class PlatformSettingsTest : public ::testing::Test {
protected:
    PlatformSettingsTest() {
        QObject::connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, &context,
                         [this](const QString& name, const QVariant& object) {
                             if (name == Notifications::themeDidChange) {
                                 themes << object.value<ThemeOption>();
                             }
                         });
    }

    Testing::TemporaryFolder folder;
    QSettings store{folder.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat};
    QObject context;
    QList<ThemeOption> themes;
};

TEST_F(PlatformSettingsTest, AFreshStoreGivesTheDefaultsAndStoresOnlyTheTheme) {
    PlatformSettingsManager manager(store);
    EXPECT_EQ(manager.selectedTheme(), ThemeOption::system);
    EXPECT_EQ(manager.selectedLanguage(), LanguageOption::english);
    EXPECT_TRUE(manager.autoSyncEnabled() && manager.autoSaveEnabled() && manager.hapticFeedbackEnabled());
    // Building the manager writes the theme back, while the other defaults are only held in memory
    // and leave no key behind.
    EXPECT_EQ(store.allKeys(), QStringList{QStringLiteral("selectedTheme")});
    EXPECT_EQ(store.value(QStringLiteral("selectedTheme")).toString(), QStringLiteral("System"));
    EXPECT_EQ(themes, QList<ThemeOption>{ThemeOption::system});
    // Only the time of day is compared; the date that goes with it is left open.
    EXPECT_EQ(manager.quietHoursStart().time(), QTime(22, 0));
}

TEST_F(PlatformSettingsTest, StoredTextsThatNameNoCaseFallBack) {
    // The three entries take different paths: an unknown theme is replaced in the store at once,
    // an unknown language is replaced only in memory, and a readable switch is taken as stored.
    store.setValue(QStringLiteral("selectedTheme"), QStringLiteral("corvak"));
    store.setValue(QStringLiteral("selectedLanguage"), QStringLiteral("Klingon"));
    store.setValue(QStringLiteral("autoSyncEnabled"), false);
    PlatformSettingsManager manager(store);
    EXPECT_EQ(manager.selectedTheme(), ThemeOption::system);
    EXPECT_EQ(store.value(QStringLiteral("selectedTheme")).toString(), QStringLiteral("System"));
    EXPECT_EQ(manager.selectedLanguage(), LanguageOption::english);
    EXPECT_EQ(store.value(QStringLiteral("selectedLanguage")).toString(), QStringLiteral("Klingon")) << "until the next save";
    EXPECT_FALSE(manager.autoSyncEnabled());
}

TEST_F(PlatformSettingsTest, AssignmentsNotifyOnlyOnChangeButTheThemeHookAlwaysRuns) {
    PlatformSettingsManager manager(store);
    QStringList changes;
    QObject::connect(&manager, &PlatformSettingsManager::changed, [&](const QString& name) { changes << name; });
    // The theme is already system, so changed stays silent, yet the theme is posted a second time
    // after the post made during construction.
    manager.setSelectedTheme(ThemeOption::system);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(themes.size(), 2) << "posted again for an equal value";
    manager.setSelectedTheme(ThemeOption::dark);
    // Two assignments lead to a single cacheSize entry in the list below, so 100.0 has to be the
    // value already held and 250.0 the change.
    manager.setCacheSize(100.0);
    manager.setCacheSize(250.0);
    EXPECT_EQ(changes, (QStringList{QStringLiteral("selectedTheme"), QStringLiteral("cacheSize")}));
    // No save was asked for: assigning a theme writes it to the store by itself.
    EXPECT_EQ(store.value(QStringLiteral("selectedTheme")).toString(), QStringLiteral("Dark"));

    manager.updateProfile(QStringLiteral("Ada"), std::nullopt, std::nullopt);
    manager.setEmail(QStringLiteral("a@b.c"));
    // An absent argument clears its field instead of leaving it alone, which is why the name and
    // the separately set email both end up empty.
    manager.updateProfile(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(manager.displayName().isEmpty() && manager.email().isEmpty());
}

TEST_F(PlatformSettingsTest, ResetKeepsProfileSecurityAndQuietHoursAndSaves) {
    PlatformSettingsManager manager(store);
    manager.updateProfile(QStringLiteral("Ada"), QStringLiteral("a@b.c"), QStringLiteral("https://x/a.png"));
    manager.setTwoFactorEnabled(true);
    const auto start = QDateTime(QDate(2026, 1, 1), QTime(23, 30));
    manager.setQuietHoursStart(start);
    manager.setSelectedLanguage(LanguageOption::german);
    manager.setAutoSaveEnabled(false);
    manager.setDeveloperModeEnabled(true);

    // The values set above fall into two groups: profile, two-factor and quiet hours have to
    // survive, while language, auto-save and developer mode have to go back. The store is read as
    // well, since the reset also has to save.
    manager.resetToDefaults();

    EXPECT_EQ(manager.displayName(), QStringLiteral("Ada"));
    EXPECT_TRUE(manager.twoFactorEnabled());
    EXPECT_EQ(manager.quietHoursStart(), start);
    EXPECT_FALSE(manager.developerModeEnabled());
    EXPECT_EQ(store.value(QStringLiteral("selectedLanguage")).toString(), QStringLiteral("English"));
    EXPECT_TRUE(store.value(QStringLiteral("autoSaveEnabled")).toBool());
    EXPECT_EQ(store.value(QStringLiteral("selectedTheme")).toString(), QStringLiteral("System"));
}

TEST_F(PlatformSettingsTest, ExportAndImportCarryLanguageAndAutoSyncOnly) {
    PlatformSettingsManager manager(store);
    manager.setSelectedLanguage(LanguageOption::french);
    manager.setAutoSyncEnabled(false);
    manager.setSelectedTheme(ThemeOption::dark);
    const auto exported = *manager.exportSettings();

    // Moves every exported value away from what the document holds, so the import has to bring
    // French and the switched-off sync back. The theme moves too, to show that it stays light.
    manager.setSelectedLanguage(LanguageOption::english);
    manager.setAutoSyncEnabled(true);
    manager.setSelectedTheme(ThemeOption::light);
    ASSERT_TRUE(manager.importSettings(exported));
    EXPECT_EQ(manager.selectedLanguage(), LanguageOption::french);
    EXPECT_FALSE(manager.autoSyncEnabled());
    EXPECT_EQ(manager.selectedTheme(), ThemeOption::light) << "the theme is not imported";

    // The field read is the expected result of importSettings, and autoSync is the expected switch
    // afterwards, starting from true.
    struct Case {
        const char* document;
        bool read;
        bool autoSync;
    };
    // Only the exact text "false" turns the switch off; "yes" and "FALSE" both end with true. A
    // JSON boolean in that place refuses the whole document, including the language beside it,
    // while an empty object is accepted and changes neither value.
    for (const auto& item : {Case{R"({"autoSyncEnabled":"yes"})", true, true}, Case{R"({"autoSyncEnabled":"false"})", true, false},
                             Case{R"({"autoSyncEnabled":"FALSE"})", true, true}, Case{R"({})", true, true},
                             Case{R"({"autoSyncEnabled":false,"selectedLanguage":"Deutsch"})", false, true},
                             Case{"not json", false, true}}) {
        manager.setAutoSyncEnabled(true);
        manager.setSelectedLanguage(LanguageOption::french);
        // Removing the key turns it into a marker: it is present again only if the import went on
        // to save.
        store.remove(QStringLiteral("autoSaveEnabled"));
        EXPECT_EQ(manager.importSettings(QByteArray(item.document)), item.read) << item.document;
        EXPECT_EQ(manager.autoSyncEnabled(), item.autoSync) << item.document;
        EXPECT_EQ(manager.selectedLanguage(), LanguageOption::french) << "a refused document applies nothing";
        EXPECT_EQ(store.contains(QStringLiteral("autoSaveEnabled")), item.read) << "saved only when read";
    }
}

} // namespace
