// Gives the built-in pages of this folder their views in the settings
// window: notifications, permissions, data deletion, privacy policy, terms of
// service, privacy and profile. Registering again replaces them.
#pragma once

namespace SettingsKit {

void registerSystemSettingsPages();

} // namespace SettingsKit
