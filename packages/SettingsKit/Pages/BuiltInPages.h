// Gives the settings window its built-in pages for API keys, appearance,
// about, data, general preferences and developer tools (each listed under the
// page catalogue's name once it has a view), and puts the settings kit's own
// galleries on the developer page. Calling it again changes nothing more.
// Main thread.
#pragma once

namespace SettingsKit {

void installBuiltInSettingsPages();

} // namespace SettingsKit
