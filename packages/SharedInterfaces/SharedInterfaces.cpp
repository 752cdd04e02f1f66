#include "SharedInterfaces/SharedInterfaces.h"

#include "SharedInterfaces/ModuleConfiguration.h"
#include "SharedInterfaces/ModuleRegistry.h"
#include "SharedInterfaces/RawValue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace SharedInterfaces {

void initialize(ConsoleLines console, ModuleRegistry* registry) {
    console(QStringLiteral("🚀 SharedInterfaces v1.0.0 initialized"));
    QPointer<ModuleRegistry> given(registry);
    const bool useShared = registry == nullptr;
    QTimer::singleShot(0, QCoreApplication::instance(), [console = std::move(console), given, useShared] {
        ModuleRegistry& target = useShared || !given ? ModuleRegistry::shared() : *given;
        (void)ModuleConfiguration::shared();
        QStringList platforms;
        for (const auto platform : Coding::allCases<Platform>()) {
            platforms.append(rawValue(platform));
        }
        console(QStringLiteral("✅ ModuleRegistry: Ready"));
        console(QStringLiteral("✅ ModuleConfiguration: Ready"));
        console(QStringLiteral("📊 Platform support: ") + platforms.join(QStringLiteral(", ")));
        console(QStringLiteral("📂 Categories: %1 available").arg(Coding::allCases<ModuleCategory>().size()));
        console(QStringLiteral("🎯 Registered modules: %1").arg(target.modules().size()));
    });
}

void initializePackage(const ConsoleLines& console) {
    console(QStringLiteral("🚀 Initializing SharedInterfaces system..."));
    console(QStringLiteral("📦 ModuleRegistry ready for module registration"));
}

} // namespace SharedInterfaces
