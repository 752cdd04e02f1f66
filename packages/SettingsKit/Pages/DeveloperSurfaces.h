// The surfaces the developer page (F12) opens that no other screen places:
// component galleries, sheets galleries and consoles. Any library or the
// application adds its own entry; the page lists them in the order added and
// opens each in a window of its own. Adding an entry with an id already listed
// replaces it in place. An entry that may stay open only while some access
// holds (the administrator's screens) is told of each window opened for it,
// so its owner can close that window when the access ends. Main thread.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace SettingsKit {

struct DeveloperSurface {
    QString id;
    QString title;
    QString summary;
    // A symbol name for the row's badge.
    QString symbol;
    // The surface, owned by `parent`.
    std::function<QWidget*(QWidget* parent)> make;
    // Called with each window the developer page opens for the surface, once
    // the surface is in it.
    std::function<void(QWidget* window)> opened;
};

void addDeveloperSurface(DeveloperSurface surface);
void removeDeveloperSurface(const QString& id);
const std::vector<DeveloperSurface>& developerSurfaces();

// Adds the settings kit's own galleries: the settings parts and the settings sheets.
void addSettingsGalleries();

} // namespace SettingsKit
