// The kit's resources (its symbols, and the token sheets the design-
// token loader reads) are compiled into the program as Qt resources under
// ":/PeloxComponents", so the kit's resource bundle can never be missing.
// Look-ups take a name, an extension and an optional subdirectory, as the
// bundle look-ups they stand in for.
//
// The baseline theme every theme entry point falls back to is built here: the
// token theme of "apple-baseline-tokens.json" when the kit carries that sheet
// and a token loader is installed, else the universal default theme. Failures
// are silent by design: there is always a theme to draw with.
#pragma once

#include "PeloxComponents/Theme/Theme.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace PeloxComponents::KitResources {

// ":/PeloxComponents", with the kit's resources loaded.
QString root();

// The resource's path, when the kit has it.
std::optional<QString> path(const QString& name, const QString& extension, const QString& subdirectory = {});
// The resource's bytes, when the kit has it and it can be read.
std::optional<QByteArray> read(const QString& name, const QString& extension, const QString& subdirectory = {});
// The file names (with extension) of the resources with this extension.
QStringList list(const QString& extension, const QString& subdirectory = {});

// Turns token-sheet bytes into a theme, or nothing when they do not load.
using TokenThemeLoader = std::function<ThemePointer(const QByteArray& bytes)>;
// Installed by the design-token loader; until then the baseline is the
// universal default theme.
void setTokenThemeLoader(TokenThemeLoader loader);

// A new baseline theme on every call.
ThemePointer baselineTheme();

} // namespace PeloxComponents::KitResources
