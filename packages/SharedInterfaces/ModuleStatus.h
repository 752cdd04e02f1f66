// The state of a registered module as the registry keeps it. Only `active`
// modules appear in the registry's browsing lists.
#pragma once

#include "platform/Coding/Enumeration.h"

namespace SharedInterfaces {

enum class ModuleStatus { active, inactive, error, loading, updating };

constexpr auto codingEnumeration(ModuleStatus) {
    return Coding::stringEnumeration<ModuleStatus>("ModuleStatus", {
                                                                       {ModuleStatus::active, "Active"},
                                                                       {ModuleStatus::inactive, "Inactive"},
                                                                       {ModuleStatus::error, "Error"},
                                                                       {ModuleStatus::loading, "Loading"},
                                                                       {ModuleStatus::updating, "Updating"},
                                                                   });
}

} // namespace SharedInterfaces
