// The application's name, version and build as the settings screens show them
// and as support mails report them, read from the application's property list
// (AppInfo::PropertyList) at every call, so nothing is cached.
//
// - The display name is "CFBundleDisplayName" when it is a text (an empty text
//   counts), else "CFBundleName" when that is a text, else the name of the
//   running program. An entry of another kind (a number) counts as missing.
// - The version is "CFBundleShortVersionString" when it is a text, else "1.0";
//   the build is "CFBundleVersion" when it is a text, else "1".
#pragma once

#include <QString>

namespace AppInfo {
class PropertyList;
}

namespace SettingsKit {

QString appDisplayName(const AppInfo::PropertyList& list, const QString& processName);
QString appVersionString(const AppInfo::PropertyList& list);
QString appBuildString(const AppInfo::PropertyList& list);

// The same over the process's own property list and program name.
QString appDisplayName();
QString appVersionString();
QString appBuildString();

// The running program's name, as the process knows it.
QString processName();

} // namespace SettingsKit
