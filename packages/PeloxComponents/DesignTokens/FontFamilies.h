// Which font families named by token typography are not installed. The
// installed families are asked of the font database once, on first use, and
// kept for the process; a name must match an installed family exactly. The
// system family names ("system", ".AppleSystemUIFont", or none) are never
// reported, and a sheet that names no other family never asks.
#pragma once

#include "PeloxComponents/DesignTokens/TokenTypography.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace PeloxComponents {

struct DesignTokenFile;

namespace FontFamilies {

const QSet<QString>& available();
bool isUnavailable(const QString& family);
// The missing families among the names, sorted in plain character order,
// each once.
QStringList unavailable(const QStringList& families);
// The missing families of the file's typography (the built-in sheet when it
// has none).
QStringList unavailable(const DesignTokenFile& file);

} // namespace FontFamilies

} // namespace PeloxComponents
