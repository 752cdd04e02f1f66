/*
 * Describes the admin console to the module registry and registers it as a side effect of
 * constructing the single AdminModule.
 */
#include "PeloxAdminKit/Console/AdminModule.h"

#include "PeloxAdminKit/Console/PeloxAdminDashboard.h"

#include "SharedInterfaces/ModuleRegistry.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QTextStream>

namespace PeloxAdminKit {

using namespace Symbols::Literals;

namespace {

// Qt::endl flushes the stream, so the line appears at once.
void adminModuleSay(const char* line) { QTextStream(stdout) << line << Qt::endl; }

} // namespace

AdminModule::AdminModule() { SharedInterfaces::ModuleRegistry::shared().registerModule(makeModule()); }

const AdminModule& AdminModule::shared() {
    // A local static is constructed on the first call only, even with several threads, so the
    // registration in the constructor runs once.
    static const AdminModule module;
    return module;
}

SharedInterfaces::BasicAppModule AdminModule::makeModule() {
    using namespace SharedInterfaces;
    // The view is not created here: the inner function makes a new dashboard under the given
    // parent whenever it is called. The last two functions only print a line.
    return BasicAppModule(
        QStringLiteral("admin"), QStringLiteral("Admin"),
        QStringLiteral("Administration panel for user management, system settings, and analytics"),
        QStringLiteral("1.0.0"), QString::fromLatin1("person.badge.shield.checkmark.fill"_symbol), ModuleCategory::systemTools,
        true, {Platform::iOS, Platform::macOS}, {}, QStringLiteral("Pelox"), QStringLiteral("MIT"), QStringLiteral("1.0.0"),
        [] { return AnyView([](QWidget* parent) -> QWidget* { return new PeloxAdminDashboard(nullptr, {}, parent); }); },
        [] { adminModuleSay("[AdminModule] Admin module activated"); },
        [] { adminModuleSay("[AdminModule] Admin module deactivated"); });
}

} // namespace PeloxAdminKit
