// The kinds of window background the user can choose. The raw values (the case
// names) are the stored form of the choice.
#pragma once

#include "platform/Coding/Enumeration.h"

#include <QString>

namespace SharedInterfaces {

enum class BackgroundMode { solid, gradient, customGradient, wallpaper, image };

constexpr auto codingEnumeration(BackgroundMode) {
    return Coding::stringEnumeration<BackgroundMode>("BackgroundMode", {
                                                                           {BackgroundMode::solid, "solid"},
                                                                           {BackgroundMode::gradient, "gradient"},
                                                                           {BackgroundMode::customGradient,
                                                                            "customGradient"},
                                                                           {BackgroundMode::wallpaper, "wallpaper"},
                                                                           {BackgroundMode::image, "image"},
                                                                       });
}

// The mode's title ("Custom Gradient") and one-line explanation.
QString displayName(BackgroundMode mode);
QString description(BackgroundMode mode);

} // namespace SharedInterfaces
