// The Widgets page of the Settings window: how the cards of the dashboards
// and workspaces lift from the page, their depth ("flat", "soft", "raised",
// "floating") and their border ("none", "hairline", "strong", "accent"). The
// page is drawn from the description below and writes the two widget-surface
// preferences (PeloxWidgetTheme::WidgetAppearancePreference) as their raw
// strings; every open widget theme derives its design theme again at once.
#pragma once

#include "SharedInterfaces/ModuleSettingsSection.h"

class QWidget;

namespace Corvak {

QList<SharedInterfaces::ModuleSettingsSection> widgetSurfaceSettingsSections();
QWidget* makeWidgetSurfaceSettingsPage(QWidget* parent);

} // namespace Corvak
