#include "SettingsKit/Pages/DisplaySettingsEffects.h"

#include "SettingsKit/Document/Settings.h"

#include "PeloxComponents/Theme/ThemeManager.h"

#include <QPointer>

#include <cmath>

namespace SettingsKit {

double interfaceScaleFactor(InterfaceScale scale) {
    switch (scale) {
    case InterfaceScale::small: return 0.9;
    case InterfaceScale::medium: return 1.0;
    case InterfaceScale::large: return 1.15;
    }
    return 1.0;
}

DisplayEffects displayEffects(const AppearanceSettings& appearance) {
    DisplayEffects effects;
    // A stored scale that is no positive number leaves the text as the theme sets it.
    const double text = std::isfinite(appearance.fontScale) && appearance.fontScale > 0 ? appearance.fontScale : 1.0;
    effects.fontScale = text * interfaceScaleFactor(appearance.interfaceScale);
    effects.reduceTransparency = !appearance.enableBlurEffects;
    effects.reduceMotion = !appearance.enableAnimations;
    return effects;
}

void applyDisplayEffects(const DisplayEffects& effects, PeloxComponents::ThemeManager& manager) {
    if (manager.fontScale() != effects.fontScale) {
        manager.setFontScale(effects.fontScale);
    }
    if (manager.reduceTransparency() != effects.reduceTransparency) {
        manager.setReduceTransparency(effects.reduceTransparency);
    }
    if (manager.reduceMotion() != effects.reduceMotion) {
        manager.setReduceMotion(effects.reduceMotion);
    }
}

void followDisplaySettings(Settings& settings, PeloxComponents::ThemeManager& manager) {
    QPointer<Settings> store(&settings);
    QPointer<PeloxComponents::ThemeManager> themes(&manager);
    const auto apply = [store, themes] {
        if (store && themes) {
            applyDisplayEffects(displayEffects(store->preferences().appearance), *themes);
        }
    };
    QObject::connect(&settings, &Settings::preferencesChanged, &manager, apply);
    apply();
}

} // namespace SettingsKit
