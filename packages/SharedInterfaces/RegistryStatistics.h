// Summary counts over the registered modules, for a module browser. Every
// category and platform has an entry, zero counts included.
#pragma once

#include "SharedInterfaces/ModuleCategory.h"
#include "SharedInterfaces/Platform.h"

#include <map>

namespace SharedInterfaces {

struct RegistryStatistics {
    int totalModules = 0;
    int activeModules = 0;
    std::map<ModuleCategory, int> modulesByCategory;
    std::map<Platform, int> modulesByPlatform;
    int authRequiredModules = 0;
    int noAuthModules = 0;

    bool operator==(const RegistryStatistics&) const = default;
};

} // namespace SharedInterfaces
