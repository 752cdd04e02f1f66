// Registers the profile pages with the settings window: the profile editor
// as the built-in "Profile" page, and the help, rate and share pages (which
// the window lists when their address or store id is configured).
//
// makeAccountOverviewPage() is the profile settings page for a host to list:
// the signed-in user of the window's profile source (its name, e-mail
// address and sign-out), kept up to date while the page is open.
#pragma once

class QWidget;

namespace SettingsKit {

void registerProfileSettingsPages();
QWidget* makeAccountOverviewPage(QWidget* parent);

} // namespace SettingsKit
