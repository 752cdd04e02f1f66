// Registers the profile pages with the settings window: the profile editor
// as the built-in "Profile" page.
#pragma once

namespace SettingsKit {

void registerProfileSettingsPages();

} // namespace SettingsKit
