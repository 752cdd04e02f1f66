/*
 * Describes the settings list as an application module and registers that description with the
 * shared module registry on first use.
 */
#include "SettingsKit/Content/SettingsModule.h"

#include "SettingsKit/Content/DefaultSettingsContainer.h"

#include "SharedInterfaces/ModuleRegistry.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QTextStream>

namespace SettingsKit {

using namespace Symbols::Literals;

namespace {

void say(const char* line) {
    // Qt::endl also flushes, so the line appears at once rather than when the stream is destroyed.
    QTextStream(stdout) << line << Qt::endl;
}

} // namespace

SettingsModule::SettingsModule() {
    SharedInterfaces::ModuleRegistry::shared().registerModule(descriptor());
}

const SettingsModule& SettingsModule::shared() {
    // The constructor does the registering, and a function-local static is constructed once even
    // when several threads arrive together.
    static const SettingsModule module;
    return module;
}

SharedInterfaces::BasicAppModule SettingsModule::descriptor() {
    using namespace SharedInterfaces;
    return BasicAppModule(
        QStringLiteral("settings"), QStringLiteral("Settings"), QStringLiteral("Application settings and preferences"),
        QStringLiteral("1.0.0"), QString::fromLatin1("gearshape.fill"_symbol), ModuleCategory::systemTools, false,
        {Platform::iOS, Platform::macOS}, {}, QStringLiteral("Pelox"), QStringLiteral("MIT"), QStringLiteral("1.0.0"),
        [] { return AnyView([](QWidget* parent) -> QWidget* { return new SettingsEmbeddedView(std::nullopt, parent); }); }, [] { say("Settings module activated"); },
        [] { say("Settings module deactivated"); });
}

} // namespace SettingsKit
