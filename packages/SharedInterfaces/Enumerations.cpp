#include "SharedInterfaces/ModuleCategory.h"
#include "SharedInterfaces/Platform.h"

namespace SharedInterfaces {

QString systemImage(ModuleCategory category) {
    switch (category) {
    case ModuleCategory::businessManagement:
        return QStringLiteral("briefcase.fill");
    case ModuleCategory::dataVisualization:
        return QStringLiteral("chart.bar.fill");
    case ModuleCategory::productivity:
        return QStringLiteral("checklist");
    case ModuleCategory::communication:
        return QStringLiteral("message.fill");
    case ModuleCategory::systemTools:
        return QStringLiteral("gearshape.fill");
    case ModuleCategory::utilities:
        return QStringLiteral("wrench.fill");
    case ModuleCategory::developer:
        return QStringLiteral("terminal.fill");
    case ModuleCategory::customization:
        return QStringLiteral("paintbrush.fill");
    }
    return {};
}

QString systemImage(Platform platform) {
    switch (platform) {
    case Platform::iOS:
        return QStringLiteral("iphone");
    case Platform::macOS:
        return QStringLiteral("desktopcomputer");
    case Platform::iPadOS:
        return QStringLiteral("ipad");
    case Platform::watchOS:
        return QStringLiteral("applewatch");
    }
    return {};
}

} // namespace SharedInterfaces
