// The category a feature module belongs to, with the symbol of its icon. The
// raw values are the stored and displayed names.
#pragma once

#include "platform/Coding/Enumeration.h"

#include <QString>

namespace SharedInterfaces {

enum class ModuleCategory {
    businessManagement,
    dataVisualization,
    productivity,
    communication,
    systemTools,
    utilities,
    developer,
    customization,
};

constexpr auto codingEnumeration(ModuleCategory) {
    return Coding::stringEnumeration<ModuleCategory>("ModuleCategory",
                                                     {
                                                         {ModuleCategory::businessManagement, "Business Management"},
                                                         {ModuleCategory::dataVisualization, "Data & Analytics"},
                                                         {ModuleCategory::productivity, "Productivity"},
                                                         {ModuleCategory::communication, "Communication"},
                                                         {ModuleCategory::systemTools, "System Tools"},
                                                         {ModuleCategory::utilities, "Utilities"},
                                                         {ModuleCategory::developer, "Developer Tools"},
                                                         {ModuleCategory::customization, "Customization"},
                                                     });
}

// The symbol name of the category's icon.
QString systemImage(ModuleCategory category);

} // namespace SharedInterfaces
