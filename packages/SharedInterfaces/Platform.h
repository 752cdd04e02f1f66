// The platforms a module may declare support for. Corvak itself runs where the
// original ran on macOS, so `macOS` is the current platform for every check.
#pragma once

#include "platform/Coding/Enumeration.h"

#include <QString>

namespace SharedInterfaces {

enum class Platform { iOS, macOS, iPadOS, watchOS };

constexpr auto codingEnumeration(Platform) {
    return Coding::stringEnumeration<Platform>("Platform", {
                                                               {Platform::iOS, "iOS"},
                                                               {Platform::macOS, "macOS"},
                                                               {Platform::iPadOS, "iPadOS"},
                                                               {Platform::watchOS, "watchOS"},
                                                           });
}

// The platform the program runs as.
inline constexpr Platform currentPlatform = Platform::macOS;

QString systemImage(Platform platform);

} // namespace SharedInterfaces
