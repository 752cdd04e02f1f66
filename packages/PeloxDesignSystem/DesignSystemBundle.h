// The design-system module's resource bundle: the folder
// "Pelox-Foundation_PeloxDesignSystem.bundle" that holds the icon catalog
// resource and the icon images. It is looked for once, on first use, in three
// places in this order: the application's resource folder (<app dir>/../Resources),
// the resources compiled into the library that holds this code (":/"), and the
// application's own folder; the first that holds the bundle wins. When none
// does, the program stops with "unable to find bundle named
// Pelox-Foundation_PeloxDesignSystem": the bundle is part of the module.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace PeloxDesignSystem::DesignSystemBundle {

inline constexpr const char* bundleName = "Pelox-Foundation_PeloxDesignSystem.bundle";

// The three base folders, in the order they are tried.
QStringList candidateLocations();
// The first base folder holding the bundle, as the bundle's own path.
std::optional<QString> locate(const QStringList& candidates);
// The located bundle's path, found once per process.
const QString& module();
// A resource inside the bundle ("ovalyn-icons.json", "icons/activity.svg").
QString resourcePath(const QString& name);

} // namespace PeloxDesignSystem::DesignSystemBundle
