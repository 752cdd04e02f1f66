// Registers the profile pages with the settings window: the profile editor
// as the built-in "Profile" page, and the help, rate and share pages (which
// the window lists when their address or store id is configured).
#pragma once

namespace SettingsKit {

void registerProfileSettingsPages();

} // namespace SettingsKit
