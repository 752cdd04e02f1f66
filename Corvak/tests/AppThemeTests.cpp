// The application's theme at start-up: a fresh start selects "corvak" and
// stores it, a stored choice is kept, and the theme itself is a sound token
// theme with the app's colours.
#include "Corvak/Theme/CorvakTheme.h"

#include "PeloxComponents/ComponentRegistry/BrandConfiguration.h"
#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/DesignTokens/DesignTokenValidator.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include "PeloxDesignSystem/Tokens/DesignContrast.h"

#include "platform/AppInfo/PropertyList.h"
#include "testing/TemporarySettings.h"

#include <QDBusConnection>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;

TEST(AppTheme, TheBundledConfigurationCarriesTheThemesBrandColours) {
    const auto list = AppInfo::PropertyList::load(QStringLiteral(":/Info.json"), QString(), QProcessEnvironment());
    QStringList printed;
    const auto brand = PeloxComponents::BrandConfiguration::fromInfoPlist(
        list, [&printed](const QString& line) { printed << line; });
    EXPECT_TRUE(printed.isEmpty()) << printed.join(QLatin1Char('\n')).toStdString();
    const auto& colors = Corvak::CorvakTheme::tokenFile().colors;
    const auto light = [](const PeloxComponents::FlexibleColor& color) {
        return color.customColor() ? QColor(color.customColor()->light) : QColor();
    };
    const auto dark = [](const PeloxComponents::FlexibleColor& color) {
        return color.customColor() ? QColor(color.customColor()->dark) : QColor();
    };
    const auto darkOf = [](const std::optional<PeloxComponents::ThemeColor>& color) {
        return color ? color->light() : QColor();
    };
    const struct {
        const char* field;
        QColor read;
        QColor theme;
    } cases[] = {
        {"primary", brand.primary.light(), light(colors.brandPrimary)},
        {"secondary", brand.secondary.light(), light(colors.brandSecondary)},
        {"accent", brand.accent.light(), light(colors.brandAccent)},
        {"error", brand.error.light(), light(colors.error)},
        {"success", brand.success.light(), light(colors.success)},
        {"warning", brand.warning.light(), light(colors.warning)},
        {"primaryDark", darkOf(brand.primaryDark), dark(colors.brandPrimary)},
        {"secondaryDark", darkOf(brand.secondaryDark), dark(colors.brandSecondary)},
        {"accentDark", darkOf(brand.accentDark), dark(colors.brandAccent)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.theme.isValid()) << c.field;
        EXPECT_EQ(c.read.name(QColor::HexArgb), c.theme.name(QColor::HexArgb)) << c.field;
    }
}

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
