// The appearance and general pages: the picker's options, when a mode is
// handed to the application (on show and on every change for the appearance
// page, on changes only for the general page), the general page's switches,
// its version rows and its reset, which writes the defaults at once.
#include "PageTestSupport.h"

#include "SettingsKit/Pages/AppearanceSettingsPage.h"
#include "SettingsKit/Pages/GeneralSettingsPage.h"

#include "SettingsKit/Document/SettingsCodec.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "platform/AppInfo/PropertyList.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonObject>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace SettingsKitPagesTests;

TEST(AppearancePicker, OffersSystemLightAndDarkWithTheirSymbols) {
    const struct {
        AppearanceMode mode;
        const char* title;
        const char* symbol;
    } cases[] = {{AppearanceMode::system, "System", "circle.lefthalf.filled"},
                 {AppearanceMode::light, "Light", "sun.max.fill"},
                 {AppearanceMode::dark, "Dark", "moon.fill"}};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(allAppearanceModes[index], cases[index].mode);
        EXPECT_EQ(appearanceModeTitle(cases[index].mode), QLatin1String(cases[index].title));
        EXPECT_EQ(appearanceModeSymbol(cases[index].mode), QLatin1String(cases[index].symbol));
    }
}

class AppearancePagesTest : public ::testing::Test {
protected:
    StoreFixture settings;
    std::vector<AppearanceMode> applied;
    AppearanceApplier apply = [this](AppearanceMode mode) { applied.push_back(mode); };

    static void pick(QWidget& page, const char* name) {
        auto* button = page.findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
};

TEST_F(AppearancePagesTest, TheAppearancePageAppliesTheStoredModeOnShowAndEachChange) {
    settings.store.update([](SettingsData& d) { d.general.appearanceMode = AppearanceMode::light; });
    AppearanceSettingsPage page(settings.store, apply);
    EXPECT_TRUE(applied.empty());
    page.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return !applied.empty(); }));
    EXPECT_EQ(applied, std::vector{AppearanceMode::light});

    pick(page, "appearance-light");
    EXPECT_EQ(applied.size(), 1u) << "the selected segment changes nothing";
    pick(page, "appearance-dark");
    EXPECT_EQ(settings.store.preferences().general.appearanceMode, AppearanceMode::dark);
    EXPECT_EQ(applied, (std::vector{AppearanceMode::light, AppearanceMode::dark}));
    settings.store.update([](SettingsData& d) { d.general.appearanceMode = AppearanceMode::system; });
    EXPECT_EQ(applied.back(), AppearanceMode::system) << "a change made elsewhere counts";
    EXPECT_EQ(page.picker()->selection(), AppearanceMode::system);

    auto* theme = page.findChild<SettingsText*>(QStringLiteral("appearanceThemeName"));
    ASSERT_NE(theme, nullptr);
    EXPECT_FALSE(theme->text().isEmpty());
}

TEST_F(AppearancePagesTest, TheGeneralPageAppliesChangesOnlyAndStoresItsSwitches) {
    settings.store.update([](SettingsData& d) { d.general.appearanceMode = AppearanceMode::dark; });
    GeneralSettingsPage page(settings.store, apply);
    page.show();
    EXPECT_TRUE(applied.empty()) << "opening the page applies nothing";
    pick(page, "appearance-light");
    EXPECT_EQ(applied, std::vector{AppearanceMode::light});

    pick(page, "menuBarSwitch");
    const auto& general = settings.store.preferences().general;
    EXPECT_TRUE(general.showInMenuBar);
    EXPECT_TRUE(general.isAutoSaveEnabled);
    EXPECT_FALSE(general.launchAtLogin);
    EXPECT_EQ(general.appearanceMode, AppearanceMode::light);

    settings.store.update([](SettingsData& d) { d.privacy.enableAnalytics = true; });
    page.findChild<QPushButton*>(QStringLiteral("resetAllSettings"))->click();
    EXPECT_EQ(settings.store.preferences(), SettingsData());
    EXPECT_EQ(applied.back(), AppearanceMode::system);
    EXPECT_FALSE(page.findChild<QAbstractButton*>(QStringLiteral("menuBarSwitch"))->isChecked());
    QFile file(settings.store.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "written when the action returns";
    const auto bytes = file.readAll();
    EXPECT_EQ(decodeSettings(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).value(),
              SettingsData());
}

TEST(GeneralPage, TheVersionRowsFallBackWhenTheListLacksThem) {
    const AppInfo::PropertyList empty(QJsonObject{}, QJsonObject{});
    EXPECT_EQ(generalAboutValues(empty, QStringLiteral("Debian GNU/Linux 12 (bookworm)")),
              (GeneralAboutValues{QStringLiteral("1.0.0"), QStringLiteral("1"), QStringLiteral("Debian GNU/Linux 12 (bookworm)")}));
    const AppInfo::PropertyList full(
        QJsonObject{{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("2.3.1")},
                    {QStringLiteral("CFBundleVersion"), QStringLiteral("57")}},
        QJsonObject{});
    EXPECT_EQ(generalAboutValues(full, QStringLiteral("x")).appVersion, QStringLiteral("2.3.1"));
    EXPECT_EQ(generalAboutValues(full, QStringLiteral("x")).buildNumber, QStringLiteral("57"));
}

} // namespace
