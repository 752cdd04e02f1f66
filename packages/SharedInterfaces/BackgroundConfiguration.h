// The window background in force: the mode and the data some modes need (the
// chosen wallpaper, the user's gradient design, the user's image bytes). The
// fields are independent: nothing checks that a mode's data is there or clears
// data a mode does not use; the drawing side decides what to show.
//
// It travels through the widget environment under BackgroundConfigurationKey:
// the application's root sets it, background views read it, and a read where
// nobody set one gives the default (solid, no data).
#pragma once

#include "SharedInterfaces/BackgroundMode.h"
#include "SharedInterfaces/Environment.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace SharedInterfaces {

struct BackgroundConfiguration {
    BackgroundMode mode = BackgroundMode::solid;
    std::optional<QString> selectedWallpaper;
    std::optional<QByteArray> customGradientData;
    std::optional<QByteArray> backgroundImageData;

    // Solid, with no data.
    static BackgroundConfiguration defaultValue() { return {}; }
};

struct BackgroundConfigurationKey {
    using Value = BackgroundConfiguration;
    static Value defaultValue();
};

// Sets the configuration for the widget and everything inside it.
void setBackgroundConfiguration(QWidget* widget, BackgroundConfiguration configuration);
// The configuration in force at the widget.
BackgroundConfiguration backgroundConfiguration(const QWidget* widget);

// Types that offer a background configuration of their own.
class BackgroundConfigurable {
public:
    virtual ~BackgroundConfigurable() = default;
    virtual BackgroundConfiguration backgroundConfiguration() const = 0;
};

} // namespace SharedInterfaces
