// The weather looks: names, the condition mapping, frames and the overlay's
// clock, which runs only while visible and never under reduce motion.
#include "FeedbackTestSupport.h"

#include "PeloxComponents/Kit/Weather/WeatherEffect.h"
#include "PeloxComponents/Kit/Weather/WeatherEffectShowcase.h"
#include "PeloxComponents/Kit/Weather/WeatherEffectView.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "platform/Symbols/Symbols.h"

#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QDBusConnection>
#include <QImage>
#include <QPainter>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace FeedbackTests;
using namespace PeloxComponents::Kit;
using Condition = WeatherCondition;

TEST(WeatherEffect, NamesSymbolsAndRawValues) {
    struct Case {
        WeatherEffect effect;
        const char* raw;
        const char* title;
        const char* symbol;
    };
    // One row for each look, holding the raw value, the title shown and the symbol. The raw value
    // is checked in both directions, so a name that is written can also be read back.
    const Case cases[] = {{WeatherEffect::rain, "rain", "Rain", "cloud.rain.fill"},
                          {WeatherEffect::storm, "storm", "Storm", "cloud.bolt.rain.fill"},
                          {WeatherEffect::snow, "snow", "Snow", "snowflake"},
                          {WeatherEffect::fog, "fog", "Fog", "cloud.fog.fill"},
                          {WeatherEffect::sunny, "sunny", "Sunny", "sun.max.fill"}};
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.raw);
        EXPECT_EQ(rawValue(sample.effect), QString::fromLatin1(sample.raw));
        EXPECT_EQ(weatherEffectFromRawValue(QString::fromLatin1(sample.raw)), sample.effect);
        EXPECT_EQ(displayName(sample.effect), QString::fromLatin1(sample.title));
        EXPECT_EQ(symbolName(sample.effect), QString::fromLatin1(sample.symbol));
        EXPECT_TRUE(Symbols::isKnown(symbolName(sample.effect)));
    }
    // Reading a raw value is case-sensitive: "rain" is a look, "Rain" is only its title. Text that
    // matches no look gives an empty optional, not a default look.
    EXPECT_FALSE(weatherEffectFromRawValue(QStringLiteral("Rain")).has_value());
    EXPECT_FALSE(weatherEffectFromRawValue(QStringLiteral("clouds")).has_value());
}

TEST(WeatherEffect, ConditionsMapOntoTheirLooks) {
    // The last row holds conditions without a look, for which weatherEffect() returns nullopt.
    // Dust, wind and plain cloud belong there, and so does sunFlurries, although flurries maps to
    // snow.
    const std::pair<std::optional<WeatherEffect>, std::vector<Condition>> table[] = {
        {WeatherEffect::rain,
         {Condition::drizzle, Condition::freezingDrizzle, Condition::freezingRain, Condition::heavyRain, Condition::rain,
          Condition::sunShowers}},
        {WeatherEffect::storm,
         {Condition::hurricane, Condition::isolatedThunderstorms, Condition::scatteredThunderstorms,
          Condition::strongStorms, Condition::thunderstorms, Condition::tropicalStorm}},
        {WeatherEffect::snow,
         {Condition::blizzard, Condition::blowingSnow, Condition::flurries, Condition::frigid, Condition::hail,
          Condition::heavySnow, Condition::sleet, Condition::snow, Condition::wintryMix}},
        {WeatherEffect::fog, {Condition::foggy, Condition::haze, Condition::smoky}},
        {WeatherEffect::sunny, {Condition::clear, Condition::hot, Condition::mostlyClear, Condition::partlyCloudy}},
        {std::nullopt,
         {Condition::blowingDust, Condition::breezy, Condition::cloudy, Condition::mostlyCloudy, Condition::sunFlurries,
          Condition::windy}},
    };
    // Counts the conditions tried: 6 + 6 + 9 + 3 + 4 + 6 = 34. When a condition is added and
    // weatherConditionCount grows with it, the test fails until the table has an entry for it too.
    int covered = 0;
    for (const auto& [effect, conditions] : table) {
        for (const Condition condition : conditions) {
            SCOPED_TRACE(rawValue(condition).toStdString());
            EXPECT_EQ(weatherEffect(condition), effect);
            EXPECT_EQ(weatherConditionFromRawValue(rawValue(condition)), condition);
            ++covered;
        }
    }
    EXPECT_EQ(covered, weatherConditionCount) << "every condition is in the table";
    EXPECT_FALSE(weatherConditionFromRawValue(QStringLiteral("volcanicAsh")).has_value());
}

TEST(WeatherEffect, FramesMoveWithTimeAndStormsFlash) {
    // Paints one frame on the same flat background each time, so that two images differ only
    // through the look and the time. The painter is ended before the image is returned, as the
    // image must not be handed on with a painter still active on it.
    const auto frame = [](WeatherEffect effect, double seconds) {
        QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(60, 80, 120));
        QPainter painter(&image);
        paintWeatherFrame(painter, QRectF(image.rect()), effect, seconds);
        painter.end();
        return image;
    };
    const QImage plain = [] {
        QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(60, 80, 120));
        return image;
    }();
    for (const WeatherEffect effect : allWeatherEffects) {
        SCOPED_TRACE(rawValue(effect).toStdString());
        EXPECT_NE(frame(effect, 1.0), plain) << "every look draws something";
        // Painting the same moment twice must give equal images, so a look may not draw on a
        // running random source or keep state between frames.
        EXPECT_EQ(frame(effect, 1.0), frame(effect, 1.0)) << "a frame depends only on size and time";
    }
    EXPECT_NE(frame(WeatherEffect::rain, 1.0), frame(WeatherEffect::rain, 1.3));
    // The flash is near its peak at 0.06 seconds and gone at 3. At 5.56 seconds the clock is 0.06
    // into the second cycle, so the flash is bright again. A negative time gives 0 and does not
    // wrap into an earlier cycle.
    EXPECT_GT(lightningIntensity(0.06), 0.9);
    EXPECT_EQ(lightningIntensity(3.0), 0);
    EXPECT_GT(lightningIntensity(5.5 + 0.06), 0.9) << "the flash comes back every 5.5 seconds";
    EXPECT_EQ(lightningIntensity(-1), 0);
    // Taken at 0.06 seconds, when the flash is above 0.9, so the storm must stand apart from plain
    // rain at the same moment.
    EXPECT_NE(frame(WeatherEffect::storm, 0.06), frame(WeatherEffect::rain, 0.06));
}

TEST(WeatherEffectOverlay, RunsOnlyWhileVisibleAndRestsUnderReduceMotion) {
    // Declared before the manager and its QSettings, and therefore destroyed after them.
    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    // No connection of this name is ever opened, so the scheme object gets a disconnected bus and
    // the test does not depend on the desktop it runs on.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    library.registerEntry(PeloxComponentsTests::oneColorEntry(QStringLiteral("calm"), QColor(200, 200, 200)));
    ThemeManager manager(library, std::make_unique<QSettings>(), system, ThemeManager::Registrars{});
    manager.setThemeById(QStringLiteral("calm"));
    // Declared after the manager, so the window and its overlays are destroyed while the manager
    // they use still exists.
    QWidget window;
    withThemeManager(&window, manager);
    auto* target = new QWidget(&window);
    target->resize(120, 90);
    WeatherEffectOverlay* overlay = weatherEffect(target, WeatherEffect::snow);
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(overlay->isAnimating()) << "hidden: no timer";
    window.show();
    // Checked straight after show(), with no event processing in between: becoming visible starts
    // the timer at once.
    EXPECT_TRUE(overlay->isAnimating());
    EXPECT_EQ(overlay->geometry(), target->rect());
    // The clock has to move off zero first; otherwise the later check that reduce motion sets it
    // back to 0 would prove nothing.
    EXPECT_TRUE(Testing::waitUntil([&] { return overlay->elapsedSeconds() > 0.02; }));
    // Reduce motion does more than pause: it stops the timer and rewinds the clock. Turning it off
    // again restarts the animation without a new show().
    manager.setReduceMotion(true);
    EXPECT_FALSE(overlay->isAnimating());
    EXPECT_EQ(overlay->elapsedSeconds(), 0);
    manager.setReduceMotion(false);
    EXPECT_TRUE(overlay->isAnimating());
    // Hiding the window is enough, as its children become hidden with it; the overlay itself is
    // never hidden directly.
    window.hide();
    EXPECT_FALSE(overlay->isAnimating());

    // Without a look the call still returns an overlay, so callers need no null check. It is
    // merely disabled, and showing the window does not start its timer.
    WeatherEffectOverlay* none = weatherEffect(target, std::nullopt);
    EXPECT_FALSE(none->isEffectEnabled());
    window.show();
    EXPECT_FALSE(none->isAnimating()) << "no look: no timer";
}

TEST(WeatherEffectShowcase, StartsOnRainAndReplacesTheCardOnAnotherLook) {
    WeatherEffectShowcaseView showcase;
    showcase.resize(600, 640);
    showcase.show();
    EXPECT_EQ(showcase.selected(), WeatherEffect::rain);
    QWidget* first = showcase.card();
    // Clicking the look already shown must leave the card alone, since a new card would start its
    // animation over.
    showcase.button(WeatherEffect::rain)->click();
    EXPECT_EQ(showcase.card(), first) << "the shown look keeps its card and clock";
    showcase.button(WeatherEffect::storm)->click();
    EXPECT_EQ(showcase.selected(), WeatherEffect::storm);
    // Only the addresses are compared. The old card is not used after the switch, because it may
    // no longer exist.
    EXPECT_NE(showcase.card(), first);
    EXPECT_EQ(showcase.overlay()->effect(), WeatherEffect::storm);
    EXPECT_EQ(showcase.button(WeatherEffect::fog)->objectName(), QStringLiteral("weatherShowcase.fog"));
}

} // namespace
