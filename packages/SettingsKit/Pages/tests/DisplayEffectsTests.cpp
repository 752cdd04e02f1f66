// What the Display page's scales and switches do to the running application:
// the effects computed from the stored appearance, and the theme manager and
// its fonts following the settings document.
#include "PageTestSupport.h"

#include "SettingsKit/Pages/DisplaySettingsEffects.h"

#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include "testing/TemporarySettings.h"

#include <QDBusConnection>
#include <QPalette>
#include <QSettings>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace SettingsKit;

TEST(DisplayEffects, TheScalesMultiplyAndTheSwitchesAskForLessEffect) {
    const struct {
        double fontScale;
        InterfaceScale interface;
        bool blur;
        bool animations;
        DisplayEffects expected;
    } cases[] = {
        {1.0, InterfaceScale::medium, true, true, {1.0, false, false}},
        {1.2, InterfaceScale::medium, true, true, {1.2, false, false}},
        {1.0, InterfaceScale::small, true, true, {0.9, false, false}},
        {1.2, InterfaceScale::large, true, true, {1.2 * 1.15, false, false}},
        {1.0, InterfaceScale::medium, false, true, {1.0, true, false}},
        {1.0, InterfaceScale::medium, true, false, {1.0, false, true}},
        {0.0, InterfaceScale::large, true, true, {1.15, false, false}},
        {std::numeric_limits<double>::quiet_NaN(), InterfaceScale::medium, true, true, {1.0, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fontScale);
        AppearanceSettings appearance;
        appearance.fontScale = c.fontScale;
        appearance.interfaceScale = c.interface;
        appearance.enableBlurEffects = c.blur;
        appearance.enableAnimations = c.animations;
        const auto effects = displayEffects(appearance);
        EXPECT_NEAR(effects.fontScale, c.expected.fontScale, 1e-9);
        EXPECT_EQ(effects.reduceTransparency, c.expected.reduceTransparency);
        EXPECT_EQ(effects.reduceMotion, c.expected.reduceMotion);
    }
}

TEST(DisplayEffects, TheThemeManagerAndTheApplicationFontFollowTheStoredAppearance) {
    Testing::TemporarySettings settings;
    SettingsKitPagesTests::StoreFixture fixture;
    PeloxComponents::ThemeLibrary library;
    PeloxComponents::SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    PeloxComponents::ThemeManager manager(library, std::make_unique<QSettings>(), system,
                                          PeloxComponents::ThemeManager::Registrars{});
    followDisplaySettings(fixture.store, manager);
    EXPECT_DOUBLE_EQ(manager.fontScale(), 1.0);
    const double bodySize = manager.resolvedTheme().font(PeloxComponents::FontRole::body).pointSizeF();
    fixture.store.update([](SettingsData& data) {
        data.appearance.fontScale = 1.2;
        data.appearance.interfaceScale = InterfaceScale::large;
        data.appearance.enableBlurEffects = false;
        data.appearance.enableAnimations = false;
    });
    EXPECT_NEAR(manager.fontScale(), 1.2 * 1.15, 1e-9);
    EXPECT_TRUE(manager.reduceTransparency());
    EXPECT_TRUE(manager.reduceMotion());
    EXPECT_NEAR(manager.resolvedTheme().font(PeloxComponents::FontRole::body).pointSizeF(), bodySize * 1.2 * 1.15,
                0.01)
        << "the theme's text follows";
    fixture.store.update([](SettingsData& data) { data.appearance = AppearanceSettings(); });
    EXPECT_DOUBLE_EQ(manager.fontScale(), 1.0);
    EXPECT_FALSE(manager.reduceTransparency());
    EXPECT_FALSE(manager.reduceMotion());
}

} // namespace
