// The application's theme at start-up: a fresh start selects "corvak" and
// stores it, a stored choice is kept, and the theme itself is a sound token
// theme with the app's colours.
#include "Corvak/Theme/CorvakTheme.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/DesignTokens/DesignTokenValidator.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include "PeloxDesignSystem/Tokens/DesignContrast.h"

#include "testing/TemporarySettings.h"

#include <QDBusConnection>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;

TEST(AppTheme, AFreshStartSelectsCorvakAndAStoredChoiceIsKept) {
    Testing::TemporarySettings temporary;
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    ThemeLibrary library;
    library.registerEntry(DesignTokenLoader::themeEntry(DesignTokenFile::universalDefault()));
    {
        ThemeManager manager(library, std::make_unique<QSettings>(), system, {});
        Corvak::CorvakTheme::install(library, manager);
        EXPECT_EQ(manager.currentTheme()->id(), "corvak");
        EXPECT_EQ(QSettings().value("selectedTheme").toString(), "corvak");
        EXPECT_TRUE(manager.drivesApplication());
        manager.setThemeById("universal-default");
    }
    {
        ThemeManager manager(library, std::make_unique<QSettings>(), system, {});
        Corvak::CorvakTheme::install(library, manager);
        EXPECT_EQ(manager.currentTheme()->id(), "universal-default");
        EXPECT_EQ(library.allThemeIds(), QStringList({"universal-default", "corvak"}));
    }
}

TEST(AppTheme, CarriesTheAppsColoursInBothAppearances) {
    const auto theme = Corvak::CorvakTheme::make();
    EXPECT_EQ(theme->name(), "Corvak");
    EXPECT_EQ(theme->colors()->brandPrimary(), ThemeColor::adaptive(QColor("#2E3D61"), QColor("#8EA6DB")));
    EXPECT_EQ(theme->colors()->error().light(), QColor("#D73A2F"));
    EXPECT_FALSE(
        DesignTokenValidator::hasErrors(DesignTokenValidator::validateTokenFile(Corvak::CorvakTheme::tokenFile())));
    EXPECT_EQ(Corvak::CorvakTheme::entry().category, ThemeLibrary::ThemeCategory::brand);
}

TEST(AppTheme, TextOnTheBrandFillsIsReadableInBothAppearances) {
    const auto theme = Corvak::CorvakTheme::make();
    const auto rgb = [](const QColor& c) { return PeloxDesignSystem::DesignContrast::Rgb{c.redF(), c.greenF(), c.blueF()}; };
    const auto& colors = *theme->colors();
    const struct {
        const char* name;
        ThemeColor fill;
        ThemeColor text;
    } pairs[] = {{"primary", colors.brandPrimary(), colors.onBrandPrimary()},
                 {"primary button", colors.buttonPrimary(), colors.onButtonPrimary()},
                 {"secondary", colors.brandSecondary(), colors.onBrandSecondary()},
                 {"accent", colors.brandAccent(), colors.onBrandAccent()}};
    for (const auto& pair : pairs) {
        for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
            EXPECT_GE(PeloxDesignSystem::DesignContrast::contrastRatio(rgb(pair.fill.resolved(scheme)),
                                                                        rgb(pair.text.resolved(scheme))),
                      3.0)
                << pair.name << (scheme == ColorScheme::dark ? " dark" : " light");
        }
    }
}

} // namespace
