#include "SharedInterfaces/SharedInterfaces.h"

#include "SharedInterfaces/ModuleConfiguration.h"
#include "SharedInterfaces/ModuleRegistry.h"
#include "SharedInterfaces/RawValue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace SharedInterfaces {

void initialize(ConsoleLines console, ModuleRegistry* registry) {
    console(QStringLiteral("🚀 SharedInterfaces v1.0.0 initialized"));
    QPointer<ModuleRegistry> given(registry);
    const bool useShared = registry == nullptr;
    QTimer::singleShot(0, QCoreApplication::instance(), [console = std::move(console), given, useShared] {
        ModuleRegistry& target = useShared || !given ? ModuleRegistry::shared() : *given;
        (void)ModuleConfiguration::shared();
        console(QStringLiteral("✅ ModuleRegistry: Ready"));
        console(QStringLiteral("✅ ModuleConfiguration: Ready"));
        // The modules' platform list names the platforms they were written
        // for; this build runs on one, the Linux desktop.
        console(QStringLiteral("📊 Platform support: Linux desktop"));
        console(QStringLiteral("📂 Categories: %1 available").arg(Coding::allCases<ModuleCategory>().size()));
        console(QStringLiteral("🎯 Registered modules: %1").arg(target.modules().size()));
    });
}

void initializePackage(const ConsoleLines& console) {
    console(QStringLiteral("🚀 Initializing SharedInterfaces system..."));
    console(QStringLiteral("📦 ModuleRegistry ready for module registration"));
}

} // namespace SharedInterfaces
