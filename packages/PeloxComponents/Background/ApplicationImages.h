// Images the application ships, looked up by name (wallpapers, named
// backgrounds): the Qt resource ":/<name>" or ":/Images/<name>", with or
// without a ".png", ".jpg" or ".jpeg" extension. A name that matches nothing
// gives a null image. The look-up can be replaced (tests, other folders).
#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace PeloxComponents::ApplicationImages {

using Lookup = std::function<QImage(const QString& name)>;

QImage image(const QString& name);
void setLookup(Lookup lookup);

} // namespace PeloxComponents::ApplicationImages
