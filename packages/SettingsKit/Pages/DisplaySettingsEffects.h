// What the Display page's text scale, interface scale and effect switches do
// to the running application. displayEffects() computes it from the
// appearance section of the settings document: the text scale times the
// interface scale's factor (small 0.9, medium 1, large 1.15) becomes the
// theme manager's font scale (so every theme font, the application font
// among them, grows or shrinks), blur effects off asks for reduced
// transparency and animations off for reduced motion.
//
// followDisplaySettings() applies it now and after every change of the
// document; the connection lives as long as both objects. Main thread.
#pragma once

#include "SettingsKit/Document/InterfaceSections.h"

namespace PeloxComponents {
class ThemeManager;
}

namespace SettingsKit {

class Settings;

struct DisplayEffects {
    double fontScale = 1.0;
    bool reduceTransparency = false;
    bool reduceMotion = false;
    bool operator==(const DisplayEffects&) const = default;
};

double interfaceScaleFactor(InterfaceScale scale);
DisplayEffects displayEffects(const AppearanceSettings& appearance);

void applyDisplayEffects(const DisplayEffects& effects, PeloxComponents::ThemeManager& manager);
void followDisplaySettings(Settings& settings, PeloxComponents::ThemeManager& manager);

} // namespace SettingsKit
