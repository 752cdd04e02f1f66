// The application's own theme, "Corvak" (id "corvak"): the system surfaces,
// text and type of the universal default token file with Corvak's navy, sky
// and blue brand colours and its status colours, each with a light and a dark
// value. It is a token theme, so it follows the appearance (font scale,
// contrast boost) like the kit's themes.
//
// install() is the shell's start-up step: it registers the theme in the
// catalogue, lets the manager drive the application's palette, font and style,
// and selects the theme only when the user has no stored selection, so a
// choice made in Settings survives the next launch.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"

namespace PeloxComponents {
class ThemeManager;
}

namespace Corvak::CorvakTheme {

QString id();
PeloxComponents::DesignTokenFile tokenFile();
// A new theme on every call.
PeloxComponents::ThemePointer make();
PeloxComponents::ThemeLibrary::ThemeEntry entry();

void install(PeloxComponents::ThemeLibrary& library, PeloxComponents::ThemeManager& manager);

} // namespace Corvak::CorvakTheme
