#include "SharedInterfaces/BackgroundConfiguration.h"

namespace SharedInterfaces {

QString displayName(BackgroundMode mode) {
    switch (mode) {
    case BackgroundMode::solid:
        return QStringLiteral("Solid");
    case BackgroundMode::gradient:
        return QStringLiteral("Gradient");
    case BackgroundMode::customGradient:
        return QStringLiteral("Custom Gradient");
    case BackgroundMode::wallpaper:
        return QStringLiteral("Wallpaper");
    case BackgroundMode::image:
        return QStringLiteral("Custom Image");
    }
    return {};
}

QString description(BackgroundMode mode) {
    switch (mode) {
    case BackgroundMode::solid:
        return QStringLiteral("Clean solid background using theme colors");
    case BackgroundMode::gradient:
        return QStringLiteral("Beautiful color gradients");
    case BackgroundMode::customGradient:
        return QStringLiteral("Design your own gradient");
    case BackgroundMode::wallpaper:
        return QStringLiteral("Choose from bundled wallpapers");
    case BackgroundMode::image:
        return QStringLiteral("Personal photos as background");
    }
    return {};
}

BackgroundConfiguration BackgroundConfigurationKey::defaultValue() {
    static const BackgroundConfiguration value = BackgroundConfiguration::defaultValue();
    return value;
}

void setBackgroundConfiguration(QWidget* widget, BackgroundConfiguration configuration) {
    setEnvironment<BackgroundConfigurationKey>(widget, std::move(configuration));
}

BackgroundConfiguration backgroundConfiguration(const QWidget* widget) {
    return environment<BackgroundConfigurationKey>(widget);
}

} // namespace SharedInterfaces
