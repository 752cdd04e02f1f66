/*
 * Maps module categories and platforms to the symbol names of their icons. Both functions are
 * plain switches without a default branch, so a compiler that warns about unhandled enumerators
 * can point at a case left out here.
 */
#include "SharedInterfaces/ModuleCategory.h"
#include "SharedInterfaces/Platform.h"
#include "platform/Symbols/SymbolLiteral.h"

using namespace Symbols::Literals;

namespace SharedInterfaces {

QString systemImage(ModuleCategory category) {
    switch (category) {
    case ModuleCategory::businessManagement:
        return "briefcase.fill"_symbol;
    case ModuleCategory::dataVisualization:
        return "chart.bar.fill"_symbol;
    case ModuleCategory::productivity:
        return "checklist"_symbol;
    case ModuleCategory::communication:
        return "message.fill"_symbol;
    case ModuleCategory::systemTools:
        return "gearshape.fill"_symbol;
    case ModuleCategory::utilities:
        return "wrench.fill"_symbol;
    case ModuleCategory::developer:
        return "terminal.fill"_symbol;
    case ModuleCategory::customization:
        return "paintbrush.fill"_symbol;
    }
    // Reached only by a value that is none of the enumerators, for example one cast from an
    // unknown number; the caller then gets a null string.
    return {};
}

QString systemImage(Platform platform) {
    switch (platform) {
    case Platform::iOS:
        return "iphone"_symbol;
    case Platform::macOS:
        return "desktopcomputer"_symbol;
    case Platform::iPadOS:
        return "ipad"_symbol;
    case Platform::watchOS:
        return "applewatch"_symbol;
    }
    return {};
}

} // namespace SharedInterfaces
