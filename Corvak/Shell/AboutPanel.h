// The "About Corvak" panel: the application's name, its version
// ("CFBundleShortVersionString", "1.0.0" when missing or not a text) and its
// build ("CFBundleVersion", "1" likewise). An empty text is shown empty.
#pragma once

#include <QString>

class QWidget;

namespace AppInfo {
class PropertyList;
}

namespace Corvak::AboutPanel {

QString version(const AppInfo::PropertyList& list);
QString build(const AppInfo::PropertyList& list);
void show(const AppInfo::PropertyList& list, QWidget* parent);

} // namespace Corvak::AboutPanel
