/*
 * Answers what the application is called and which version and build it is. The overloads that
 * take a property list hold the fallbacks, and those without arguments pass them the main list and
 * the process name.
 */
#include "SettingsKit/Parts/AppIdentity.h"

#include "platform/AppInfo/PropertyList.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace SettingsKit {

// A key that is present wins even if its text is empty; only an absent one falls through to the
// next.
QString appDisplayName(const AppInfo::PropertyList& list, const QString& processName) {
    if (auto name = list.string(QStringLiteral("CFBundleDisplayName"))) {
        return *name;
    }
    if (auto name = list.string(QStringLiteral("CFBundleName"))) {
        return *name;
    }
    return processName;
}

QString appVersionString(const AppInfo::PropertyList& list) {
    return list.string(QStringLiteral("CFBundleShortVersionString")).value_or(QStringLiteral("1.0"));
}

QString appBuildString(const AppInfo::PropertyList& list) {
    return list.string(QStringLiteral("CFBundleVersion")).value_or(QStringLiteral("1"));
}

QString appDisplayName() {
    return appDisplayName(AppInfo::PropertyList::main(), processName());
}

QString appVersionString() {
    return appVersionString(AppInfo::PropertyList::main());
}

QString appBuildString() {
    return appBuildString(AppInfo::PropertyList::main());
}

// The executable's path needs an application object, so without one, or with an empty file name,
// the application name is used.
QString processName() {
    if (QCoreApplication::instance()) {
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        if (!program.isEmpty()) {
            return program;
        }
    }
    return QCoreApplication::applicationName();
}

} // namespace SettingsKit
